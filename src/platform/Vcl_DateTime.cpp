/*
 * Converts between calendar parts, system clock time and TDateTime day counts. Encoding checks the
 * parts, turns the date into a whole day number and joins the time of day as a fraction; decoding
 * splits the value into days and whole milliseconds, then works back to the parts. Clock time
 * passes through localtime_r, so Now and Date follow the local time zone.
 */
#include "platform/Vcl_DateTime.h"

#include <cmath>
#include <ctime>

namespace {

// Days from 1899-12-30 for a valid civil date, and the way back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the end of the year before, which puts the leap day last in
    // the year and keeps it out of the month formula.
    y -= m <= 2;
    // Division truncates towards zero; the shift by 399 makes it round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era 4 and doe 135080 add up to 719468, which leaves exactly UnixDateDelta.
    return era * 146097 + doe - 719468 + UnixDateDelta;  // 719468: 0000-03-01 to 1970-01-01
}

void CivilFromDays(int64_t days, int32_t& year, int32_t& month, int32_t& day) {
    const int64_t z = days - UnixDateDelta + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The leap days passed so far are taken out first, so that dividing by 365 gives the year
    // within the era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March, so 10 and 11 are January and February, which belong to the next
    // calendar year.
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
    month = static_cast<int32_t>(m);
    day = static_cast<int32_t>(d);
}

// Whole days and the milliseconds of the day; the day part of a negative value counts back
// while its fraction still counts forward from midnight.
void SplitDateTime(TDateTime value, int64_t& days, int64_t& msOfDay) {
    const double whole = std::trunc(value);
    days = static_cast<int64_t>(whole);
    msOfDay = std::llround(std::fabs(value - whole) * static_cast<double>(MSecsPerDay));
    if (msOfDay >= MSecsPerDay) {
        msOfDay -= MSecsPerDay;
        days += value < 0 ? -1 : 1;
    }
}

TDateTime LocalTmToDateTime(const std::tm& t, int32_t msec) {
    TDateTime r = 0;
    // A leap second, 60, is folded into 59 because TryEncodeTime refuses it. If encoding fails, r
    // stays 0.
    TryEncodeDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                      t.tm_sec > 59 ? 59 : t.tm_sec, msec, r);
    return r;
}

}  // namespace

bool IsLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// A month outside 1 to 12 has 0 days.
int32_t DaysInMonth(int32_t year, int32_t month) {
    static const int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int32_t year, int32_t month, int32_t day, TDateTime& result) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    result = static_cast<double>(DaysFromCivil(year, month, day));
    return true;
}

bool TryEncodeTime(int32_t hour, int32_t min, int32_t sec, int32_t msec, TDateTime& result) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 ||
        msec > 999)
        return false;
    // 06:00 is 21600000 ms, which gives 0.25 of a day.
    const int64_t ms = ((hour * 60LL + min) * 60 + sec) * 1000 + msec;
    result = static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
    return true;
}

bool TryEncodeDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t min,
                       int32_t sec, int32_t msec, TDateTime& result) {
    TDateTime d, t;
    if (!TryEncodeDate(year, month, day, d) || !TryEncodeTime(hour, min, sec, msec, t))
        return false;
    // For 1899-12-29 06:00, d is -1 and t is 0.25. Subtracting gives -1.25; adding would give
    // -0.75, which reads as 18:00 on 1899-12-30.
    result = d < 0 ? d - t : d + t;
    return true;
}

TDateTime EncodeDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t min,
                         int32_t sec, int32_t msec) {
    TDateTime r = 0;
    // 0 is also the valid moment 1899-12-30 00:00; use TryEncodeDateTime where the two must be
    // told apart.
    return TryEncodeDateTime(year, month, day, hour, min, sec, msec, r) ? r : 0;
}

void DecodeDateTime(TDateTime value, int32_t& year, int32_t& month, int32_t& day, int32_t& hour,
                    int32_t& min, int32_t& sec, int32_t& msec) {
    int64_t days, ms;
    SplitDateTime(value, days, ms);
    CivilFromDays(days, year, month, day);
    msec = static_cast<int32_t>(ms % 1000);
    ms /= 1000;
    sec = static_cast<int32_t>(ms % 60);
    ms /= 60;
    min = static_cast<int32_t>(ms % 60);
    hour = static_cast<int32_t>(ms / 60);
}

void DecodeDate(TDateTime value, int32_t& year, int32_t& month, int32_t& day) {
    int32_t h, n, s, ms;
    DecodeDateTime(value, year, month, day, h, n, s, ms);
}

void DecodeTime(TDateTime value, int32_t& hour, int32_t& min, int32_t& sec, int32_t& msec) {
    int32_t y, m, d;
    DecodeDateTime(value, y, m, d, hour, min, sec, msec);
}

TDateTime UnixTimeToLocalDateTime(int64_t seconds, int32_t nanoseconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // Nanoseconds are cut, not rounded, so 999999999 gives 999 ms and stays within the range the
    // encoder accepts.
    return LocalTmToDateTime(local, nanoseconds / 1000000);
}

TDateTime Now() {
    std::timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return UnixTimeToLocalDateTime(ts.tv_sec, static_cast<int32_t>(ts.tv_nsec));
}

TDateTime Date() {
    return std::trunc(Now());
}
