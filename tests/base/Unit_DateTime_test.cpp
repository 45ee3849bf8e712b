/*
 * Checks the calendar code: day numbers, month lengths, moved dates, holidays, eras and sunrise
 * times. The plain date arithmetic needs no files. The other tests run in a fixture that points
 * the shared calendar at an empty folder, and they switch to prepared data by calling
 * SetCalendarDataPath again. The broadest check walks through every day from 1948 to 2030 and
 * compares two ways of finding a holiday name with a published list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "base/Unit_DateTime.h"
#include "platform/Vcl_String.h"

namespace {

const std::string kCalendarData = std::string(VELLUMO_TEST_DATA) + "/calendar";

String DataFolder(const char* sub) { return Utf8ToString(kCalendarData + "/" + sub); }

// An empty folder of its own, so the user's real holiday and era files never take part.
std::filesystem::path EmptyFolderPath() {
    // Built from the process id and the name of the running test, so SetUp and TearDown arrive at
    // the same path without storing it. It can be called only while a test runs, because there is
    // no current test info otherwise.
    return std::filesystem::temp_directory_path() /
           ("vellumo-calendar-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

String EmptyFolder() {
    const auto path = EmptyFolderPath();
    // Repeated calls within one test return the same folder, emptied each time, so anything
    // written there before is lost.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return Utf8ToString(path.string());
}

// The form has to match the keys of the published list exactly, with zeros in front, because the
// dates are looked up as text.
std::string Iso(const RDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return buf;
}

// The national holidays as published, one "yyyy-mm-dd name" a line.
std::map<std::string, std::string> PublishedHolidays() {
    // A line holds ten bytes of date, one blank and then the name from byte 11 on; shorter lines
    // are skipped. A file that cannot be opened simply gives an empty list.
    std::map<std::string, std::string> list;
    std::ifstream in(kCalendarData + "/JapaneseHolidays1948-2030.txt");
    std::string line;
    while (std::getline(in, line))
        if (line.size() > 11) list[line.substr(0, 10)] = line.substr(11);
    return list;
}

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override { SetCalendarDataPath(EmptyFolder()); }
    void TearDown() override {
        SetCalendarDataPath(String());
        std::filesystem::remove_all(EmptyFolderPath());
    }
};

}  // namespace

TEST(UnitDateTime, DayNumbersAndWeekdays) {
    struct Row {
        int32_t Y, M, D, DayNo;
    };
    // Dates that do not exist give 0, which is also the proper number of 1858-11-17, so the number
    // alone cannot tell the two apart. From 2000-01-01 to 2000-03-01 there are 31 + 29 = 60 days.
    const Row rows[] = {
        {1582, 10, 4, -100841}, {1582, 10, 15, -100840},  // consecutive days across the calendar switch
        {1858, 11, 17, 0},      {1858, 11, 16, -1},       {2000, 1, 1, 51544},
        {2000, 3, 1, 51604},    {1, 1, 1, -678577},       {0, 1, 1, 0},
        {2024, 10001, 1, 0},    {2024, 1, 0, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(GetDayNoOf(r.Y, r.M, r.D), r.DayNo) << r.Y << "-" << r.M << "-" << r.D;
    EXPECT_EQ(GetWeekdayNo(MakeDate(2000, 1, 1)), 6);
    EXPECT_EQ(GetWeekdayNo(MakeDate(2026, 1, 2)), 5);
    // A positive result for the earlier date puts the newest dates first when sorting.
    EXPECT_GT(CompareDateDescending(MakeDate(2024, 1, 1), MakeDate(2024, 1, 2)), 0);
}

TEST(UnitDateTime, MonthLengths) {
    EXPECT_EQ(GetMonthDays(2024, 2), 29);
    EXPECT_EQ(GetMonthDays(1900, 2), 28);
    EXPECT_EQ(GetMonthDays(2000, 2), 29);
    EXPECT_EQ(GetMonthDays(1500, 2), 28);  // Gregorian leap rule for every year
    EXPECT_EQ(GetMonthDays(2024, 0), 31);  // December of the year before
    EXPECT_EQ(GetMonthDays(2024, 14), 28);  // February of 2025
    EXPECT_EQ(GetMonthDays(2023, 14), 29);
    // A year below the valid range gives 31 whatever the month, even for February.
    EXPECT_EQ(GetMonthDays(-1, 2), 31);
}

TEST(UnitDateTime, MovingDates) {
    struct Row {
        RDate From;
        int32_t Years, Months, Days;
        RDate Expected;
    };
    // Years and months move first. Without a day step, a day too large for the new month is cut,
    // so January 31 becomes February 29. With one, the step is added to the uncut day: 31 + 1 is
    // February 32, and 32 - 29 gives March 3.
    const Row rows[] = {
        {MakeDate(2024, 1, 31), 0, 1, 0, MakeDate(2024, 2, 29)},
        {MakeDate(2024, 1, 31), 0, 1, 1, MakeDate(2024, 3, 3)},  // February 32 rolls over
        {MakeDate(2024, 3, 1), 0, 0, -1, MakeDate(2024, 2, 29)},
        {MakeDate(2024, 2, 29), 1, 0, 0, MakeDate(2025, 2, 28)},
        {MakeDate(2024, 1, 15), 0, -13, 0, MakeDate(2022, 12, 15)},
        {MakeDate(2024, 12, 31), 0, 0, 1, MakeDate(2025, 1, 1)},
        {MakeDate(2024, 1, 1), 0, 0, -366, MakeDate(2022, 12, 31)},
        {MakeDate(2024, 5, 0), 0, 0, 5, MakeDate(2024, 5, 0)},  // no day: unchanged
    };
    for (const Row& r : rows)
        EXPECT_TRUE(IncDate(r.From, r.Years, r.Months, r.Days).Equal(r.Expected))
            << Iso(r.From) << " " << r.Years << " " << r.Months << " " << r.Days << " gives "
            << Iso(IncDate(r.From, r.Years, r.Months, r.Days));
}

TEST(UnitDateTime, NthWeekday) {
    // March 2026 has Mondays on 2, 9, 16, 23 and 30, but February stops at 23. A fifth Monday
    // there gives 0, while 6 asks for the last one and finds 23. Weekday 7 is out of range and
    // gives 0 as well.
    EXPECT_EQ(GetNthWeekdayDay(2026, 3, 1, 1), 2);
    EXPECT_EQ(GetNthWeekdayDay(2026, 3, 5, 1), 30);
    EXPECT_EQ(GetNthWeekdayDay(2026, 3, 6, 1), 30);  // the last Monday
    EXPECT_EQ(GetNthWeekdayDay(2026, 2, 5, 1), 0);
    EXPECT_EQ(GetNthWeekdayDay(2026, 2, 6, 1), 23);
    EXPECT_EQ(GetNthWeekdayDay(2026, 2, 1, 7), 0);
}

TEST(UnitDateTime, TimesAndDateTimeValues) {
    // Whole days are counted before the point and the time is the fraction behind it: noon adds
    // 0.5, and 0.75 * 24 is 18:00.
    EXPECT_DOUBLE_EQ(DateAndTimeToDateTime(MakeDate(2000, 1, 1), MakeTime(12, 0)), 36526.5);
    // An impossible date or time makes the whole value 0; nothing rolls over into the next day or
    // month.
    EXPECT_EQ(DateAndTimeToDateTime(MakeDate(2000, 2, 30), MakeTime(12, 0)), 0);
    EXPECT_EQ(DateAndTimeToDateTime(MakeDate(2000, 1, 1), MakeTime(-1, 0)), 0);
    EXPECT_EQ(DateAndTimeToDateTime(MakeDate(2000, 1, 1), MakeTime(24, 0)), 0);
    EXPECT_TRUE(DateTimeToDate(36526.75).Equal(MakeDate(2000, 1, 1)));
    EXPECT_TRUE(DateTimeToTime(36526.75).Equal(MakeTime(18, 0)));
    EXPECT_EQ(GetMinutesBetween(MakeTime(8, 50), MakeTime(10, 5)), 75);
    EXPECT_TRUE(IsTimeBefore(MakeTime(8, 59), MakeTime(9, 0)));
    EXPECT_FALSE(IsTimeBefore(MakeTime(9, 0), MakeTime(9, 0)));
}

// Every day from 1948 to 2030 against the published list, analysed at once and year by year.
TEST_F(CalendarTest, NationalHolidaysMatchThePublishedList) {
    const auto published = PublishedHolidays();
    // Stops here if the list could not be read, since otherwise every holiday would be reported as
    // a mismatch.
    ASSERT_GT(published.size(), 1000u);

    THoliday holiday(EmptyFolder());
    holiday.RefreshHoliday(1948, 2030);
    int mismatches = 0;
    for (RDate d = MakeDate(1948, 1, 1); d.Year <= 2030; d = IncDate(d, 0, 0, 1)) {
        const auto it = published.find(Iso(d));
        const std::string expected = it == published.end() ? "" : it->second;
        const std::string whole = StringToUtf8(holiday.GetHolidayText(d));
        const std::string single = StringToUtf8(GetHolidayNameOfDate(d));
        // IsHoliday must agree with the name as well: it is true exactly on the days that have
        // one.
        if (whole != expected || single != expected || holiday.IsHoliday(d) != !expected.empty()) {
            ADD_FAILURE() << Iso(d) << " expected '" << expected << "', got '" << whole << "' / '" << single << "'";
            // Gives up at the 21st mismatch, so that one broken rule does not flood the output.
            if (++mismatches > 20) break;
        }
    }
}

TEST_F(CalendarTest, SubstituteAndBetweenDays) {
    struct Row {
        RDate Date;
        const char16_t* Name;
    };
    // The rules change over the years, so several rows lie on either side of a change. 体育の日, for
    // example, left October 10 for the second Monday of the month, which is October 8 in 2001.
    const Row rows[] = {
        {MakeDate(2026, 9, 22), u"国民の休日"},  // between 敬老の日 and 秋分の日
        {MakeDate(1993, 9, 21), u""},
        {MakeDate(2019, 4, 30), u"国民の休日"},  // between 昭和の日 and 天皇の即位の日
        {MakeDate(2019, 5, 2), u"国民の休日"},
        {MakeDate(2019, 5, 4), u"みどりの日"},
        {MakeDate(2019, 5, 6), u"振替休日"},      // 05-05 was a Sunday
        {MakeDate(2019, 12, 23), u""},            // no emperor's birthday in 2019
        {MakeDate(2009, 5, 6), u"振替休日"},      // 05-03 Sunday: first day after the run
        {MakeDate(1987, 5, 4), u"振替休日"},      // before 2007: the very next day
        {MakeDate(1973, 4, 30), u"振替休日"},
        {MakeDate(1973, 2, 12), u""},             // 02-11 a Sunday before substitutes began
        {MakeDate(2001, 10, 8), u"体育の日"},
        {MakeDate(2001, 10, 10), u""},
        {MakeDate(2020, 10, 12), u""},            // moved to 07-24 that year
        {MakeDate(2022, 10, 10), u"スポーツの日"},
        {MakeDate(2021, 8, 9), u"振替休日"},      // 山の日 moved to Sunday 08-08
    };
    for (const Row& r : rows) EXPECT_EQ(GetHolidayNameOfDate(r.Date), r.Name) << Iso(r.Date);
    EXPECT_FALSE(IsHolidayDate(MakeDate(2026, 9, 24)));
    EXPECT_FALSE(IsHolidayDate(RDate()));
}

TEST_F(CalendarTest, UserHolidayFiles) {
    // Added days rename or extend the rules.
    THoliday added(DataFolder("AddHoliday"));
    // With 0 as the second year, just the first one is analysed.
    added.RefreshHoliday(2026, 0);
    EXPECT_EQ(added.GetHolidayText(MakeDate(2026, 5, 5)), u"記念日テスト");
    EXPECT_EQ(added.GetHolidayText(MakeDate(2026, 11, 11)), u"独自の休日");
    EXPECT_EQ(added.GetHolidayText(MakeDate(2026, 1, 1)), u"元日");
    EXPECT_EQ(added.GetHolidayText(MakeDate(2027, 1, 1)), u"");  // outside the analysed years
    // A new refresh replaces the analysed years and does not add to them, so 2026 is empty
    // afterwards.
    added.RefreshHoliday(2027, 0);
    EXPECT_EQ(added.GetHolidayText(MakeDate(2027, 1, 1)), u"元旦");
    EXPECT_EQ(added.GetHolidayText(MakeDate(2026, 5, 5)), u"");

    // The complete list replaces the rules.
    THoliday all(DataFolder("AllHoliday"));
    all.RefreshHoliday(2026, 0);
    EXPECT_FALSE(all.IsHoliday(MakeDate(2026, 1, 1)));
    EXPECT_EQ(all.GetHolidayText(MakeDate(2026, 1, 2)), u"正月休み");
    EXPECT_EQ(all.GetHolidayText(MakeDate(2026, 5, 5)), u"こどもの日");
    // May 4 is a holiday by the rules but is missing from the list, so it does not count.
    EXPECT_FALSE(all.IsHoliday(MakeDate(2026, 5, 4)));

    // The shared object reads the files of the data folder.
    SetCalendarDataPath(DataFolder("AddHoliday"));
    // A new path takes effect at once, even for a year the shared object has already been asked
    // about.
    EXPECT_EQ(GetHolidayNameOfDate(MakeDate(2026, 5, 5)), u"記念日テスト");
    SetCalendarDataPath(EmptyFolder());
    EXPECT_EQ(GetHolidayNameOfDate(MakeDate(2026, 5, 5)), u"こどもの日");
}

// Era boundaries with the built-in eras and with "Gengo.txt".
TEST_F(CalendarTest, Eras) {
    struct Row {
        RDate Date;
        const char16_t* Char;
        const char16_t* Name;
        int32_t Year;
    };
    // Pairs of neighbouring days test both ends of an era. The first calendar year counts as 1
    // however short it is, so 1989-01-07 is 1989 - 1926 + 1 = 64. Before the first era the index
    // is -1 and the year 0.
    const Row common[] = {
        {MakeDate(1989, 1, 7), u"S", u"昭和", 64},   {MakeDate(1989, 1, 8), u"H", u"平成", 1},
        {MakeDate(2019, 4, 30), u"H", u"平成", 31},  {MakeDate(2019, 5, 1), u"R", u"令和", 1},
        {MakeDate(1926, 12, 25), u"S", u"昭和", 1},  {MakeDate(1868, 10, 23), u"M", u"明治", 1},
        {MakeDate(1868, 10, 22), u"", u"", 0},
    };
    auto check = [](const Row& r) {
        int32_t index, year;
        GetGengo(r.Date, index, year);
        // The index goes on unchecked, so both lookups have to accept -1 and return an empty text.
        EXPECT_EQ(GetGengoChar(index), r.Char) << Iso(r.Date);
        EXPECT_EQ(GetGengoName(index), r.Name) << Iso(r.Date);
        EXPECT_EQ(year, r.Year) << Iso(r.Date);
        if (r.Year == 0) { EXPECT_EQ(index, -1); }
    };
    for (const Row& r : common) check(r);
    // The last built-in era has no end: 2100 - 2019 + 1 = 82. With the file loaded below, the same
    // day belongs to a further era.
    check({MakeDate(2100, 1, 1), u"R", u"令和", 82});

    SetCalendarDataPath(DataFolder("Gengo"));
    for (const Row& r : common) check(r);
    check({MakeDate(2100, 1, 1), u"X", u"未来", 1});
    EXPECT_EQ(GetGengoChar(6), u"");

    // Empty and unreadable lines hold zeros: they match no date, not even day number 0.
    const auto broken = EmptyFolderPath() / "broken";
    std::filesystem::create_directories(broken);
    // A line is the first day, the last day, the letter and the name, without separators. The
    // stream is a temporary, so the file is closed before the calendar is pointed at it.
    std::ofstream(broken / "Gengo.txt") << "1989010820190430H平成\n\nxxxxyyzz\n";
    SetCalendarDataPath(Utf8ToString(broken.string()));
    // This date has day number 0, so a line of zeros would match it as an era running from 0 to 0.
    check({MakeDate(1858, 11, 17), u"", u"", 0});
    check({RDate(), u"", u"", 0});
    check({MakeDate(2000, 1, 1), u"H", u"平成", 12});
}

TEST_F(CalendarTest, SunriseAndSunset) {
    RTime rise, set;
    GetSunriseSunset(MakeDate(2026, 6, 21), ssaTokyo, rise, set);
    EXPECT_EQ(rise.Hour, 4);
    // Sunset is close to 19:00 on this day, so the hour is given some room.
    EXPECT_GE(set.Hour, 18);
    EXPECT_LT(set.Hour, 20);

    // Each place and date is computed, not taken from the last answer of the day.
    RTime riseNaha, setNaha;
    GetSunriseSunset(MakeDate(2026, 6, 21), ssaNaha, riseNaha, setNaha);
    // In June the sun rises later in Naha, which lies far to the south-west of Tokyo.
    EXPECT_TRUE(IsTimeBefore(rise, riseNaha));
    RTime riseWinter, setWinter;
    GetSunriseSunset(MakeDate(2026, 12, 21), ssaTokyo, riseWinter, setWinter);
    EXPECT_EQ(riseWinter.Hour, 6);
    EXPECT_EQ(setWinter.Hour, 16);
    RTime again, againSet;
    // Asking the first question again after two others would reveal an answer kept for the wrong
    // place or date.
    GetSunriseSunset(MakeDate(2026, 6, 21), ssaTokyo, again, againSet);
    EXPECT_TRUE(again.Equal(rise));

    // An area outside the list sets both times to 0:00, overwriting the Tokyo values still held
    // here.
    GetSunriseSunset(MakeDate(2026, 6, 21), static_cast<TSunriseSunsetArea>(73), rise, set);
    EXPECT_TRUE(rise.Equal(MakeTime(0, 0)));
    EXPECT_TRUE(set.Equal(MakeTime(0, 0)));

    // Sunrise itself belongs to the day, sunset no longer does.
    EXPECT_TRUE(IsBetweenSunriseSunset(MakeTime(5, 0), MakeTime(5, 0), MakeTime(18, 0)));
    EXPECT_FALSE(IsBetweenSunriseSunset(MakeTime(18, 0), MakeTime(5, 0), MakeTime(18, 0)));
    // The two blanks at the end are part of the stored name.
    EXPECT_EQ(String(SunriseSunsetAreaNames[ssaTsu]), u"三重県津市  ");
}
