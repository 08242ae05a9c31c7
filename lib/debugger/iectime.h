#pragma once

// IEC DATE and DT values as the controller holds them: seconds since
// 1970-01-01 00:00:00 (32-bit, wrapping) and a nanosecond part.

#include <cstdint>
#include <string>

namespace ZELStudio {

// Calendar fields of a moment.
struct DateAndTime
{
    int32_t second = 0;
    int32_t minute = 0;
    int32_t hour = 0;
    int32_t day = 1;
    int32_t month = 1;
    int32_t year = 1970;
};

// Seconds, then nanoseconds.
struct IecTimespec
{
    uint32_t seconds = 0;
    uint32_t nanoseconds = 0;
};

// Days before each month and, last, the year's length; row 1 for leap years.
extern const uint16_t __mon_yday[2][13];

DateAndTime convert_seconds_to_date_and_time(uint32_t seconds);
// The start of a date; {0, 0} for a month outside 1..12 or a day past the
// month's end. Dates before 1970 wrap modulo 2^32.
IecTimespec __date_to_timespec(int32_t day, int32_t month, int32_t year);
// A moment; an invalid date leaves only the time of day.
IecTimespec __dt_to_timespec(double second, double minute, double hour, int32_t day, int32_t month, int32_t year);
bool startsWith(const std::string& text, const std::string& prefix);

} // namespace ZELStudio
