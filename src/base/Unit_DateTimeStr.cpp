/*
 * Turns dates, times, weekdays and holidays into display text, each piece chosen by a style
 * number. Small converters write one piece each; the fixed date styles are table rows that join
 * those pieces through one shared function, and a free format string can place them anywhere.
 * Eras, weekdays, holidays and the clock come from the calendar module. A style number outside a
 * converter's range gives an empty text rather than an error, except for the holiday text, which
 * then comes without a space.
 */
#include "base/Unit_DateTimeStr.h"

#include <algorithm>
#include <vector>

#include "base/Unit_DateTime.h"
#include "base/Unit_Str.h"

namespace {

const Char* const kMonthNames[12] = {u"睦月", u"如月", u"弥生", u"卯月", u"皐月", u"水無月",
                                     u"文月", u"葉月", u"長月", u"神無月", u"霜月", u"師走"};
const Char* const kMonthReadings[12] = {u"むつき", u"きさらぎ", u"やよい", u"うげつ", u"さつき", u"みなづき",
                                        u"ふみづき", u"はづき", u"ながつき", u"かんなづき", u"しもつき", u"しわす"};
const Char* const kMonthEnglish[12] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                       u"July",    u"August",   u"September", u"October", u"November", u"December"};
const Char* const kWeekdayNames[7] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
const Char* const kWeekdayEnglish[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                        u"Thursday", u"Friday", u"Saturday"};

String Left(const String& s, size_t n) { return s.substr(0, std::min(n, s.size())); }

// The styles shared by months and days (0 to 4).
String NumberInStyle(int32_t Value, int32_t Style) {
    switch (Style) {
        case 0: return IntToText(Value);
        case 1: return IntToTextFormat(Value, 2, false, false);
        case 2: return IntToTextFormat(Value, 2, false, true);
        case 3: return IntToZenkakuText(Value);
        case 4: return IntToKanjiNumber(Value);
        default: return String();
    }
}

// Separator, year, month and day styles of the fixed date styles.
struct RDateStyle {
    const Char* Separator;
    int32_t YearStyle, MonthStyle, DayStyle;
};
// The row position is the style number callers pass to DateToText, so a new row belongs at the
// end. Raise the written size together with the rows: a size larger than the row count would leave
// a null Separator. Row 10, for example, gives 令和6年5月1日 for 2024-05-01 when the era list has 令和.
const RDateStyle kDateStyles[12] = {
    {u"漢", 0, 0, 0}, {u"漢", 0, 2, 2}, {u"/", 0, 0, 0}, {u"/", 0, 2, 2}, {u".", 0, 0, 0}, {u".", 0, 2, 2},
    {u"", 0, 2, 2},   {u"漢", 1, 3, 3}, {u"/", 3, 0, 0}, {u".", 3, 0, 0}, {u"漢", 5, 0, 0}, {u"漢", 7, 4, 4},
};

// The date part, then the weekday between Before and After in a weekday style.
struct RDateWeekStyle {
    RDateStyle Date;
    const Char* Before;
    int32_t WeekdayStyle;
    const Char* After;
};
// Here too the position is the public style number, separate from the numbering of kDateStyles.
// Row 4 takes the plain "/" date, a space, the weekday sign and 曜日, so 2024-05-01 becomes
// "2024/5/1 水曜日".
const RDateWeekStyle kDateWeekStyles[18] = {
    {{u"漢", 0, 0, 0}, u"（", 0, u"）"}, {{u"/", 0, 0, 0}, u"(", 0, u")"},     {{u"/", 0, 2, 2}, u"(", 0, u")"},
    {{u".", 0, 0, 0}, u"(", 0, u")"},    {{u"/", 0, 0, 0}, u" ", 0, u"曜日"},  {{u"/", 0, 2, 2}, u" ", 0, u"曜日"},
    {{u".", 0, 2, 2}, u" ", 0, u"曜日"}, {{u"/", 0, 0, 0}, u" ", 1, u""},      {{u"/", 0, 2, 2}, u" ", 1, u""},
    {{u"/", 0, 0, 0}, u" ", 2, u""},     {{u"/", 0, 2, 2}, u" ", 2, u""},      {{u"/", 0, 0, 0}, u" ", 4, u""},
    {{u"/", 0, 2, 2}, u" ", 4, u""},     {{u"漢", 1, 3, 3}, u"（", 0, u"）"}, {{u"/", 3, 0, 0}, u"(", 0, u")"},
    {{u".", 3, 0, 0}, u"(", 0, u")"},    {{u"漢", 5, 0, 0}, u"（", 0, u"）"}, {{u"漢", 7, 4, 4}, u"（", 0, u"）"},
};

String DateInStyle(const RDate& Date, const RDateStyle& s) {
    return DateToTextBySeparator(Date, s.Separator, s.YearStyle, s.MonthStyle, s.DayStyle);
}

}  // namespace

// Styles 0 to 2 write the calendar year, 3 to 7 the era and the year within it. The range check at
// the top lets the default branches stand for exactly 7 and 2.
String YearToText(const RDate& Date, int32_t Style) {
    if (Style < 0 || Style > 7) return String();
    if (Style >= 3) {
        int32_t index, year;
        GetGengo(Date, index, year);
        // A date that no era holds falls back to the calendar year in plain digits, whatever
        // digits the era style would use. This also keeps index -1 away from the era name lookups.
        if (index < 0) return IntToText(Date.Year);
        switch (Style) {
            case 3: return GetGengoChar(index) + IntToText(year);
            case 4: return GetGengoChar(index) + IntToZenkakuText(year);
            case 5: return GetGengoName(index) + IntToText(year);
            case 6: return GetGengoName(index) + IntToZenkakuText(year);
            default: return GetGengoName(index) + IntToKanjiNumber(year);
        }
    }
    switch (Style) {
        case 0: return IntToText(Date.Year);
        case 1: return IntToZenkakuText(Date.Year);
        default: return IntToKanjiDigits(Date.Year);
    }
}

String MonthToText(int32_t Month, int32_t Style) {
    // Number styles leave before the month is checked; only the name styles from 5 up need 1 to
    // 12, because they index the tables with Month - 1.
    if (Style >= 0 && Style <= 4) return NumberInStyle(Month, Style);
    if (Style < 5 || Style > 10 || Month < 1 || Month > 12) return String();
    const String english = kMonthEnglish[Month - 1];
    switch (Style) {
        case 5: return kMonthNames[Month - 1];
        case 6: return kMonthReadings[Month - 1];
        case 7: return UpperCase(english);
        case 8: return english;
        case 9: return UpperCase(Left(english, 3));
        default: return Left(english, 3);
    }
}

String DayToText(int32_t Day, int32_t Style) { return NumberInStyle(Day, Style); }

String WeekdayToText(int32_t WeekdayNo, int32_t Style) {
    // Guards the table lookups; the numbering, 0 for Sunday, must match that of GetWeekdayNo.
    if (WeekdayNo < 0 || WeekdayNo > 6) return String();
    const String english = kWeekdayEnglish[WeekdayNo];
    switch (Style) {
        case 0: return kWeekdayNames[WeekdayNo];
        case 1: return UpperCase(english);
        case 2: return english;
        case 3: return UpperCase(Left(english, 3));
        case 4: return Left(english, 3);
        case 5: return UpperCase(Left(english, 2));
        case 6: return Left(english, 2);
        // One letter does not identify a day: Sunday and Saturday both give "S", Tuesday and
        // Thursday both "T".
        case 7: return Left(english, 1);
        case 8: return LowerCase(Left(english, 1));
        default: return String();
    }
}

String DateToWeekdayText(const RDate& Date, int32_t Style) { return WeekdayToText(GetWeekdayNo(Date), Style); }

String TimeToText(const RTime& Time, int32_t Style) {
    const int32_t H = Time.Hour;
    // Noon stays 12 while midnight becomes 0: 12:05 is written with 12 and PM, 0:05 with 0 and AM,
    // 13:05 with 1 and PM. Without the special case noon would show as 0.
    const int32_t h = H == 12 ? 12 : H % 12;
    const bool morning = H < 12;
    const String ap = morning ? u"am" : u"pm";
    const String AP = morning ? u"AM" : u"PM";
    const String jp = morning ? u"午前" : u"午後";
    const String MM = IntToTextFormat(Time.Min, 2, false, true);
    auto pad = [](int32_t v) { return IntToTextFormat(v, 2, false, true); };
    switch (Style) {
        case 0: return IntToText(H) + u":" + MM;
        case 1: return pad(H) + u":" + MM;
        case 2: return IntToText(h) + u":" + MM + AP;
        case 3: return pad(h) + u":" + MM + AP;
        case 4: return IntToText(h) + u":" + MM + ap;
        case 5: return pad(h) + u":" + MM + ap;
        case 6: return AP + IntToText(h) + u":" + MM;
        case 7: return AP + pad(h) + u":" + MM;
        case 8: return ap + IntToText(h) + u":" + MM;
        case 9: return ap + pad(h) + u":" + MM;
        case 10: return IntToText(H) + u"時" + IntToText(Time.Min) + u"分";
        case 11: return IntToText(H) + u"時" + MM + u"分";
        case 12: return jp + IntToText(h) + u"時" + IntToText(Time.Min) + u"分";
        case 13: return jp + pad(h) + u"時" + MM + u"分";
        case 14: return IntToZenkakuText(H) + u"時" + IntToZenkakuText(Time.Min) + u"分";
        case 15: return jp + IntToZenkakuText(h) + u"時" + IntToZenkakuText(Time.Min) + u"分";
        case 16: return pad(H) + MM;
        default: return String();
    }
}

String GetHolidayTextWithSpace(const RDate& Date, int32_t Kind) {
    const String name = GetHolidayNameOfDate(Date);
    // Leaves before a space is added, so an ordinary day puts no stray blank into the surrounding
    // text.
    if (name.empty()) return String();
    // Kinds 1 and 2 put a normal space before or after the name, 3 and 4 a full-width one; any
    // other number gives the bare name.
    switch (Kind) {
        case 1: return u" " + name;
        case 2: return name + u" ";
        case 3: return u"　" + name;
        case 4: return name + u"　";
        default: return name;
    }
}

String DateToTextBySeparator(const RDate& Date, const String& Separator, int32_t YearStyle, int32_t MonthStyle,
                             int32_t DayStyle) {
    // 漢 is a mark that is never printed: it selects 年, 月 and 日 after the three parts. Any other
    // separator is put twice, between the parts, with nothing after the day.
    const bool kanji = Separator == u"漢";
    return YearToText(Date, YearStyle) + (kanji ? String(u"年") : Separator) + MonthToText(Date.Month, MonthStyle) +
           (kanji ? String(u"月") : Separator) + DayToText(Date.Day, DayStyle) + (kanji ? String(u"日") : String());
}

String DateToText(const RDate& Date, int32_t Style) {
    if (Style < 0 || Style >= static_cast<int32_t>(std::size(kDateStyles))) return String();
    return DateInStyle(Date, kDateStyles[Style]);
}

String DateToTextWithWeek(const RDate& Date, int32_t Style) {
    if (Style < 0 || Style >= static_cast<int32_t>(std::size(kDateWeekStyles))) return String();
    const RDateWeekStyle& s = kDateWeekStyles[Style];
    return DateInStyle(Date, s.Date) + s.Before + DateToWeekdayText(Date, s.WeekdayStyle) + s.After;
}

String TodayToText(int32_t Style) {
    // TodayDate holds only what the last RefreshToday set, so it must be refreshed before it is
    // read.
    RefreshToday();
    return DateToText(TodayDate, Style);
}

String TodayToTextWithWeek(int32_t Style) {
    RefreshToday();
    return DateToTextWithWeek(TodayDate, Style);
}

String TodayToNumberText() {
    RefreshToday();
    // An empty separator runs the three parts together, the same combination as row 6 of
    // kDateStyles.
    return DateToTextBySeparator(TodayDate, String(), 0, 2, 2);
}

String NowTimeToText(int32_t Style) { return TimeToText(GetNowTime(), Style); }

// Builds the text itself because no style of TimeToText carries seconds.
String NowTimeToNumberText() {
    int32_t h, m, s;
    GetNowHourMinuteSecond(h, m, s);
    return IntToTextFormat(h, 2, false, true) + IntToTextFormat(m, 2, false, true) + IntToTextFormat(s, 2, false, true);
}

// Replaces up to six codes, each a letter with a style number of up to two characters, and copies
// the rest of Format unchanged. Here "m" is the month; minutes come only with the time code "t".
String FormatDateTimeText(const String& Format, const RDate& Date, const RTime& Time) {
    if (Format.empty()) return String();
    // Each code is looked up in the format itself, so a letter inside an inserted text (the "t"
    // of "Saturday", the "h" of "March") can never be taken for a later code, nor inserted digits
    // for a code's style: searching the rewritten text would drop the time from "w02 t11" on
    // every Saturday.
    struct RSlot {
        size_t At;      // place of the code letter (0-based)
        size_t Length;  // the letter and its digits
        String Text;
    };
    std::vector<RSlot> slots;
    slots.reserve(6);
    const Char codes[6] = {u'y', u'm', u'd', u'w', u't', u'h'};
    for (Char code : codes) {
        // Only the first place of each letter is tried. If no usable number follows it, the letter
        // stays as ordinary text and a later occurrence is not looked at.
        const size_t at = Format.find(code);
        if (at == String::npos) continue;
        const String digits = Format.substr(at + 1, 2);
        const int32_t style = TextToInt(digits, -1);
        if (style < 0) continue;
        String text;
        switch (code) {
            case u'y': text = YearToText(Date, style); break;
            case u'm': text = MonthToText(Date.Month, style); break;
            case u'd': text = DayToText(Date.Day, style); break;
            case u'w': text = DateToWeekdayText(Date, style); break;
            case u't': text = TimeToText(Time, style); break;
            default: text = GetHolidayTextWithSpace(Date, style); break;
        }
        // A style the converter does not know still makes a slot, with empty text, so the code
        // vanishes from the result. The length uses digits.size() because a code at the end of
        // Format may have fewer than two characters after it.
        slots.push_back(RSlot{at, 1 + digits.size(), std::move(text)});
    }
    // Slots were found in the order of the codes array, but the copying below moves forward
    // through Format and needs them by position.
    std::sort(slots.begin(), slots.end(), [](const RSlot& a, const RSlot& b) { return a.At < b.At; });
    String result;
    size_t from = 0;
    for (const RSlot& slot : slots) {
        // Copies the plain text between the previous code and this one. For "y00/m00" and May 2024
        // the slots start at 0 and 4, each 3 long: "2024", then the one character from 3, then
        // "5", giving "2024/5".
        result.append(Format, from, slot.At - from);
        result += slot.Text;
        from = slot.At + slot.Length;
    }
    // Adds what follows the last code, or the whole Format when there were no slots. A code at the
    // very end makes from equal to the length, which append accepts and adds nothing.
    result.append(Format, from, String::npos);
    return result;
}

String FormatNowDateTime(const String& Format) { return FormatDateTimeText(Format, GetTodayDate(), GetNowTime()); }
