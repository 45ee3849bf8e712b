/*
 * Checks how dates, times, weekdays and holidays turn into text in their numbered styles, and how
 * codes inside a format string are replaced. In most tables the row index is the style number, and
 * the last row shows that a style past the end gives an empty text. Tests that depend on eras or
 * holidays run in a fixture that points the calendar at an empty folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "base/Unit_DateTime.h"
#include "base/Unit_DateTimeStr.h"
#include "platform/Vcl_String.h"

namespace {

// No user holiday or era file takes part.
class DateTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(FPath);
        SetCalendarDataPath(Utf8ToString(FPath.string()));
    }
    void TearDown() override {
        // The path is reset before the folder goes, so the calendar is not left pointing at a
        // deleted place.
        SetCalendarDataPath(String());
        std::filesystem::remove_all(FPath);
    }
    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::filesystem::path FPath =
        std::filesystem::temp_directory_path() / ("vellumo-datetext-" + std::to_string(::getpid()));
};

// Year 8 of its era, counted from 2019 as year 1: 2026 - 2019 + 1 = 8.
const RDate kDate = MakeDate(2026, 1, 2);  // a Friday

}  // namespace

TEST_F(DateTextTest, YearMonthDayAndWeekdayStyles) {
    const char16_t* const years[] = {u"2026", u"２０２６", u"二〇二六", u"R8", u"R８", u"令和8", u"令和８", u"令和八", u""};
    for (int32_t s = 0; s <= 8; ++s) EXPECT_EQ(YearToText(kDate, s), years[s]) << s;
    EXPECT_EQ(YearToText(MakeDate(1800, 1, 1), 5), u"1800");  // no era: plain digits
    // Era years are written as a number with tens, 64 as 六十四, while style 2 above spells the year
    // digit by digit. This date is the last day of its era.
    EXPECT_EQ(YearToText(MakeDate(1989, 1, 7), 7), u"昭和六十四");

    const char16_t* const months[] = {u"1",  u" 1",      u"01",   u"１",  u"一",  u"睦月",
                                      u"むつき", u"JANUARY", u"January", u"JAN", u"Jan", u""};
    for (int32_t s = 0; s <= 11; ++s) EXPECT_EQ(MonthToText(1, s), months[s]) << s;
    EXPECT_EQ(MonthToText(12, 6), u"しわす");
    // Month 13 has no name, so a name style gives an empty text, but a digit style still prints
    // the number as it is.
    EXPECT_EQ(MonthToText(13, 8), u"");
    EXPECT_EQ(MonthToText(13, 0), u"13");

    const char16_t* const days[] = {u"12", u"12", u"12", u"１２", u"十二", u""};
    for (int32_t s = 0; s <= 5; ++s) EXPECT_EQ(DayToText(12, s), days[s]) << s;
    // Only a one-digit day shows the padding: 12 looks the same in styles 0 to 2.
    EXPECT_EQ(DayToText(2, 1), u" 2");

    const char16_t* const weekdays[] = {u"水", u"WEDNESDAY", u"Wednesday", u"WED", u"Wed", u"WE", u"We", u"W", u"w", u""};
    for (int32_t s = 0; s <= 9; ++s) EXPECT_EQ(WeekdayToText(3, s), weekdays[s]) << s;
    // Weekdays run from 0 for Sunday to 6 for Saturday, so 7 is already out of range.
    EXPECT_EQ(WeekdayToText(7, 0), u"");
    EXPECT_EQ(DateToWeekdayText(kDate, 0), u"金");
}

TEST(UnitDateTimeStr, TimeStyles) {
    struct Row {
        int32_t Style;
        const char16_t* Morning;    // 8:03
        const char16_t* Afternoon;  // 16:03
    };
    // 8:03 shows where hours and minutes are padded, and 16:03 shows the change to the twelve-hour
    // clock, 16 - 12 = 4.
    const Row rows[] = {
        {0, u"8:03", u"16:03"},          {1, u"08:03", u"16:03"},       {2, u"8:03AM", u"4:03PM"},
        {3, u"08:03AM", u"04:03PM"},     {4, u"8:03am", u"4:03pm"},     {5, u"08:03am", u"04:03pm"},
        {6, u"AM8:03", u"PM4:03"},       {7, u"AM08:03", u"PM04:03"},   {8, u"am8:03", u"pm4:03"},
        {9, u"am08:03", u"pm04:03"},     {10, u"8時3分", u"16時3分"},   {11, u"8時03分", u"16時03分"},
        {12, u"午前8時3分", u"午後4時3分"}, {13, u"午前08時03分", u"午後04時03分"},
        {14, u"８時３分", u"１６時３分"},  {15, u"午前８時３分", u"午後４時３分"},
        {16, u"0803", u"1603"},          {17, u"", u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TimeToText(MakeTime(8, 3), r.Style), r.Morning) << r.Style;
        EXPECT_EQ(TimeToText(MakeTime(16, 3), r.Style), r.Afternoon) << r.Style;
    }
    // Midnight stays hour 0 and noon stays 12, so 12 is taken off only for hours above 12.
    EXPECT_EQ(TimeToText(MakeTime(0, 5), 2), u"0:05AM");
    EXPECT_EQ(TimeToText(MakeTime(12, 30), 2), u"12:30PM");
}

TEST_F(DateTextTest, DateStyles) {
    const char16_t* const dates[] = {
        u"2026年1月2日", u"2026年01月02日", u"2026/1/2", u"2026/01/02", u"2026.1.2", u"2026.01.02",
        u"20260102",     u"２０２６年１月２日", u"R8/1/2", u"R8.1.2", u"令和8年1月2日", u"令和八年一月二日", u"",
    };
    for (int32_t s = 0; s <= 12; ++s) EXPECT_EQ(DateToText(kDate, s), dates[s]) << s;

    const char16_t* const withWeek[] = {
        u"2026年1月2日（金）", u"2026/1/2(金)", u"2026/01/02(金)", u"2026.1.2(金)", u"2026/1/2 金曜日",
        u"2026/01/02 金曜日", u"2026.01.02 金曜日", u"2026/1/2 FRIDAY", u"2026/01/02 FRIDAY",
        u"2026/1/2 Friday", u"2026/01/02 Friday", u"2026/1/2 Fri", u"2026/01/02 Fri",
        u"２０２６年１月２日（金）", u"R8/1/2(金)", u"R8.1.2(金)", u"令和8年1月2日（金）",
        u"令和八年一月二日（金）", u"",
    };
    for (int32_t s = 0; s <= 18; ++s) EXPECT_EQ(DateToTextWithWeek(kDate, s), withWeek[s]) << s;
    // The three numbers are the year, month and day styles used above: 0 gives 2026, and 2 pads
    // with a zero to 01 and 02.
    EXPECT_EQ(DateToTextBySeparator(kDate, u"-", 0, 2, 2), u"2026-01-02");
    // The clock moves on during the test, so only the lengths can be checked.
    EXPECT_EQ(TodayToNumberText().size(), 8u);
    EXPECT_EQ(NowTimeToNumberText().size(), 6u);
}

TEST_F(DateTextTest, HolidayWithSpace) {
    const RDate newYear = MakeDate(2026, 1, 1);
    EXPECT_EQ(GetHolidayTextWithSpace(newYear, 1), u" 元日");
    EXPECT_EQ(GetHolidayTextWithSpace(newYear, 2), u"元日 ");
    EXPECT_EQ(GetHolidayTextWithSpace(newYear, 3), u"　元日");
    EXPECT_EQ(GetHolidayTextWithSpace(newYear, 4), u"元日　");
    EXPECT_EQ(GetHolidayTextWithSpace(newYear, 0), u"元日");
    // Without a holiday the space is dropped too, so the caller's text gets no stray blank.
    for (int32_t kind = 0; kind <= 5; ++kind) EXPECT_EQ(GetHolidayTextWithSpace(kDate, kind), u"") << kind;
}

TEST_F(DateTextTest, FormatCodes) {
    struct Row {
        const char16_t* Format;
        RDate Date;
        const char16_t* Expected;
    };
    // The inserted name "Saturday" contains the letters t, d and y, which makes it a good trap for
    // code that searches its own output again.
    const RDate saturday = MakeDate(2026, 1, 3);
    // A code is one letter and a style number, with the styles of the functions above. In the
    // second row h01 brings its own leading blank, which joins the blank of the format, so two
    // stand before the holiday name.
    const Row rows[] = {
        {u"y05年m00月d00日(w00) t11", kDate, u"令和8年1月2日(金) 8時03分"},
        {u"y00/m02/d02 w04 t16 h01", MakeDate(2026, 1, 1), u"2026/01/01 Thu 0803  元日"},
        {u"y0年", kDate, u"y0年"},            // one digit and then no digit: not a code
        {u"d3", kDate, u"２"},                 // one digit at the very end is read
        {u"w02 t00", saturday, u"Saturday 8:03"},  // the "t" inside Saturday is not a code
        {u"m08 h00", MakeDate(2026, 3, 20), u"March 春分の日"},  // nor the "h" inside March
        {u"wy0", kDate, u"w2026"},             // nor inserted digits a style
        {u"m08 m08", kDate, u"January m08"},  // each code once, at its first place
        {u"day d01", kDate, u"day d01"},      // "d" followed by "ay": left, and not looked for again
        {u"h01", kDate, u""},                 // no holiday
        {u"", kDate, u""},
        {u"text", kDate, u"text"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FormatDateTimeText(r.Format, r.Date, MakeTime(8, 3)), r.Expected) << StringToUtf8(r.Format);
}
