#pragma once
// The program's own calendar: day numbers, weekdays, month lengths and date moves on RDate and
// RTime; the Japanese public holidays computed by rule for any range of years (substitute
// holidays and days between two holidays included), replaced or extended by the user's holiday
// files; the Japanese eras, built in or read from the user's era file; sunrise and sunset for
// 73 places in Japan, which tell day from night.
//
// A day number is the modified Julian day: 1858-11-17 is 0, 2000-01-01 is 51544. Dates up to
// 1582-10-04 count in the Julian calendar, later ones in the Gregorian calendar. A date with a
// field outside 1 .. 10000 has day number 0.
//
// Everything here runs on the main thread. The user files ("Holiday.txt", "AddHoliday.txt",
// "Gengo.txt") are read from the calendar data folder once per process; SetCalendarDataPath
// points the module at another folder and forgets what was read.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Unit_Type.h"

// ---------------------------------------------------------------------------------------------
// Today

// Set by RefreshToday.
extern RDate TodayDate;
extern int32_t TodayWeekday;  // 0 Sunday .. 6 Saturday
extern int32_t TodayDayNo;
void RefreshToday();

// ---------------------------------------------------------------------------------------------
// Dates

RDate GetTodayDate();
RDate MakeDate(int32_t Year, int32_t Month, int32_t Day);
RDate DateTimeToDate(TDateTime Value);
// 0 when the date or the time is empty or they make no valid moment.
TDateTime DateAndTimeToDateTime(const RDate& Date, const RTime& Time);
int32_t GetDayNo(const RDate& Date);
int32_t GetDayNoOf(int32_t Year, int32_t Month, int32_t Day);
// Month 0 is December of the year before, 13 January of the next; a negative year gives 31.
int32_t GetMonthDays(int32_t Year, int32_t Month);
// Sorts newest first.
int32_t CompareDateDescending(const RDate& A, const RDate& B);
// A 31st moved by whole months becomes the last day of a shorter month; days roll over months.
RDate IncDate(const RDate& Date, int32_t Years, int32_t Months, int32_t Days);
int32_t GetWeekdayNo(const RDate& Date);
// The day of the month of the Nth (1..5) Weekday (0 Sunday .. 6); Nth 6 is the last one.
// 0 when there is none.
int32_t GetNthWeekdayDay(int32_t Year, int32_t Month, int32_t Nth, int32_t Weekday);

// ---------------------------------------------------------------------------------------------
// Times

RTime MakeTime(int32_t Hour, int32_t Minute);
RTime DateTimeToTime(TDateTime Value);
RTime GetNowTime();
void GetNowHourMinuteSecond(int32_t& Hour, int32_t& Minute, int32_t& Second);
int32_t GetMinutesBetween(const RTime& A, const RTime& B);
bool IsTimeBefore(const RTime& A, const RTime& B);

// ---------------------------------------------------------------------------------------------
// Holidays

// The folder of the user's holiday and era files, with or without a trailing "/". Setting it
// frees the shared holiday object and the era list, so the next question reads the files again.
void SetCalendarDataPath(const String& Folder);
String GetCalendarDataPath();

// One line of a holiday file: yyyymmdd followed by the name.
struct RManualHolidayInfo {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    String Name;
};
using AManualHolidayInfo = std::vector<RManualHolidayInfo>;

// Holiday numbers of one year: index (Month - 1) * 31 + (Day - 1), every month given 31 slots.
// 0 no holiday, 1 substitute holiday, 2 day between holidays, 3 and up a holiday rule, -(k + 1)
// line k of the holiday file.
using AMonthDayTable = std::array<int32_t, 372>;

class THoliday {
public:
    // Reads "Holiday.txt" (the complete list: no day then comes from the rules) or, without it,
    // "AddHoliday.txt" (days added to or renamed in the rules) from DataPath; computes nothing.
    explicit THoliday(const String& DataPath);
    virtual ~THoliday() = default;

    // Makes sure the years StartYear to EndYear are analysed (0 means today's year; EndYear 0
    // means StartYear).
    void RefreshHoliday(int32_t StartYear, int32_t EndYear);
    bool IsHoliday(const RDate& Date) const;
    // The name of the date's holiday; empty when none or outside the analysed years.
    String GetHolidayText(const RDate& Date) const;

private:
    int32_t HolidayNumber(const RDate& Date) const;
    void ReadHolidayFile(const String& FileName);

    std::vector<AMonthDayTable> FHolidayTable;
    AManualHolidayInfo FManualHoliday;
    int32_t FAnalyzeStartYear = 0;
    int32_t FAnalyzeEndYear = 0;
    bool FAllHolidayFileLoaded = false;
};

// Through the one shared THoliday, created on first use and refreshed for the date's year.
bool IsHolidayDate(const RDate& Date);
String GetHolidayNameOfDate(const RDate& Date);

// ---------------------------------------------------------------------------------------------
// Eras

struct RGengoInfo {
    int32_t StartYear = 0;
    int32_t StartMonth = 0;
    int32_t StartDay = 0;
    int32_t EndYear = 0;  // both ends belong to the era
    int32_t EndMonth = 0;
    int32_t EndDay = 0;
    String GengoChar;  // one-letter abbreviation, "R"
    String GengoName;  // "令和"
};
using AGengoInfos = std::vector<RGengoInfo>;

// Fills the era list once: from "Gengo.txt" when it exists, else the five built-in eras.
void LoadGengoInfos();
// Index -1 and GengoYear 0 when no era holds the date; a day in two eras belongs to the later.
void GetGengo(const RDate& Date, int32_t& Index, int32_t& GengoYear);
String GetGengoChar(int32_t Index);
String GetGengoName(int32_t Index);

// ---------------------------------------------------------------------------------------------
// Sunrise and sunset

// The place names of the sunrise areas, by TSunriseSunsetArea.
extern const Char* const SunriseSunsetAreaNames[TSunriseSunsetAreaCount];

// Japan Standard Time of sunrise and sunset at the area on the date.
void GetSunriseSunset(const RDate& Date, TSunriseSunsetArea Area, RTime& Sunrise, RTime& Sunset);
// Sunrise <= Time < Sunset.
bool IsBetweenSunriseSunset(const RTime& Time, const RTime& Sunrise, const RTime& Sunset);
bool IsDaytimeNow(TSunriseSunsetArea Area);
