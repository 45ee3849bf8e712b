#pragma once
// Date and time as the toolkit counts them: a TDateTime is the number of days since
// 1899-12-30 00:00 with the time of day as the fraction. Before that day the value is negative
// and the fraction still counts forward from midnight: -1.25 is 1899-12-29 06:00.

#include <cstdint>

#include "platform/Vcl_Types.h"

inline constexpr int64_t MSecsPerDay = 86400000;
// Days from 1899-12-30 to 1970-01-01, the start of the system's clock.
inline constexpr int32_t UnixDateDelta = 25569;

// The present moment in local time, to the millisecond.
TDateTime Now();
// Today at midnight, local time.
TDateTime Date();

bool IsLeapYear(int32_t year);
int32_t DaysInMonth(int32_t year, int32_t month);

// False (and Result left alone) for a year outside 1..9999, a month, day, hour, minute, second or
// millisecond out of its range.
bool TryEncodeDate(int32_t year, int32_t month, int32_t day, TDateTime& result);
bool TryEncodeTime(int32_t hour, int32_t min, int32_t sec, int32_t msec, TDateTime& result);
bool TryEncodeDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t min,
                       int32_t sec, int32_t msec, TDateTime& result);
// As the Try forms; an invalid part gives 0.
TDateTime EncodeDateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                         int32_t min = 0, int32_t sec = 0, int32_t msec = 0);

// Splits a moment into its parts, the time rounded to the nearest millisecond.
void DecodeDateTime(TDateTime value, int32_t& year, int32_t& month, int32_t& day, int32_t& hour,
                    int32_t& min, int32_t& sec, int32_t& msec);
void DecodeDate(TDateTime value, int32_t& year, int32_t& month, int32_t& day);
void DecodeTime(TDateTime value, int32_t& hour, int32_t& min, int32_t& sec, int32_t& msec);

// A moment of the system clock (seconds since 1970-01-01 00:00 UTC) as a local TDateTime.
TDateTime UnixTimeToLocalDateTime(int64_t seconds, int32_t nanoseconds = 0);
