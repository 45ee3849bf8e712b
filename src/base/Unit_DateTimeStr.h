#pragma once
// Dates, weekdays, times and holiday names as text, in numbered styles: the styles of the year
// (Western digits, full-width, kanji, Japanese era), of the month (digits, traditional names,
// English names), of the day, the weekday and the time of day; the fixed date and
// date-with-weekday styles of the date insertion; and a user format in which short codes stand
// for those styles. A style number outside its range gives the empty text.

#include <cstdint>

#include "base/Unit_Type.h"

// 0 2026, 1 ２０２６, 2 二〇二六, 3 R8, 4 R８, 5 令和8, 6 令和８, 7 令和八 (3 to 7 fall back to 0
// for a date in no era).
String YearToText(const RDate& Date, int32_t Style);
// 0 1, 1 " 1", 2 01, 3 １, 4 一, 5 睦月, 6 むつき, 7 JANUARY, 8 January, 9 JAN, 10 Jan.
String MonthToText(int32_t Month, int32_t Style);
// 0 12, 1 blank-padded, 2 zero-padded, 3 １２, 4 十二.
String DayToText(int32_t Day, int32_t Style);
// For Wednesday: 0 水, 1 WEDNESDAY, 2 Wednesday, 3 WED, 4 Wed, 5 WE, 6 We, 7 W, 8 w.
String WeekdayToText(int32_t WeekdayNo, int32_t Style);
String DateToWeekdayText(const RDate& Date, int32_t Style);
// Styles 0 to 16, from 8:03 to 午前08時03分 and 0803.
String TimeToText(const RTime& Time, int32_t Style);
// The holiday name with a blank: Kind 1 half-width before, 2 after, 3 full-width before,
// 4 after; empty when the date is no holiday.
String GetHolidayTextWithSpace(const RDate& Date, int32_t Kind);
// Year, month and day joined by Separator; the separator "漢" writes 年, 月 and 日.
String DateToTextBySeparator(const RDate& Date, const String& Separator, int32_t YearStyle, int32_t MonthStyle,
                             int32_t DayStyle);
// Styles 0 to 11: 2026年1月2日, 2026/01/02, R8.1.2, 令和八年一月二日...
String DateToText(const RDate& Date, int32_t Style);
// Styles 0 to 17: 2026年1月2日（金）, 2026/1/2 FRIDAY...
String DateToTextWithWeek(const RDate& Date, int32_t Style);
String TodayToText(int32_t Style);
String TodayToTextWithWeek(int32_t Style);
// yyyymmdd.
String TodayToNumberText();
String NowTimeToText(int32_t Style);
// hhmmss.
String NowTimeToNumberText();
// Replaces the codes y, m, d, w, t and h, each followed by a style number of up to two digits
// (y05 is YearToText style 5, h01 the holiday with a blank before it). Each code is replaced at
// its first place in Format at most once; text inserted for one code is never searched for
// another. A code whose first place is not followed by a number stays as it is.
String FormatDateTimeText(const String& Format, const RDate& Date, const RTime& Time);
String FormatNowDateTime(const String& Format);
