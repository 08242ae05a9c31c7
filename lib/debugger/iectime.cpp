#include "iectime.h"

#include <cmath>

namespace ZELStudio {

const uint16_t __mon_yday[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

namespace {

bool isLeap(int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Leap days in the years before y (Gregorian), counted from year 1.
int64_t leapsBefore(int64_t y)
{
    return floorDiv(y - 1, 4) - floorDiv(y - 1, 100) + floorDiv(y - 1, 400);
}

} // namespace

DateAndTime convert_seconds_to_date_and_time(uint32_t seconds)
{
    DateAndTime out;
    uint32_t days = seconds / 86400;
    const uint32_t rest = seconds % 86400;
    out.hour = int32_t(rest / 3600);
    out.minute = int32_t((rest % 3600) / 60);
    out.second = int32_t(rest % 60);
    uint32_t year = 1970;
    while (days >= 365u + (isLeap(year) ? 1u : 0u)) {
        days -= 365u + (isLeap(year) ? 1u : 0u);
        ++year;
    }
    const int leap = isLeap(year) ? 1 : 0;
    int month = 1;
    while (month < 12 && days >= __mon_yday[leap][month])
        ++month;
    out.year = int32_t(year);
    out.month = month;
    out.day = int32_t(days - __mon_yday[leap][month - 1] + 1);
    return out;
}

IecTimespec __date_to_timespec(int32_t day, int32_t month, int32_t year)
{
    if (month < 1 || month > 12)
        return {};
    const int leap = isLeap(year) ? 1 : 0;
    const int64_t yday = int64_t(day) + __mon_yday[leap][month - 1];
    if (yday > __mon_yday[leap][month])
        return {};
    const int64_t days = (int64_t(year) - 1970) * 365 + leapsBefore(year) - leapsBefore(1970) + yday - 1;
    return {uint32_t(uint64_t(days * 86400)), 0};
}

IecTimespec __dt_to_timespec(double second, double minute, double hour, int32_t day, int32_t month, int32_t year)
{
    const IecTimespec date = __date_to_timespec(day, month, year);
    const double t = second + (minute + hour * 60) * 60;
    const int64_t whole = int64_t(t);
    return {uint32_t(uint64_t(date.seconds) + uint64_t(whole)), uint32_t(int64_t((t - double(whole)) * 1000000000.0))};
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace ZELStudio
