// Calendar arithmetic over packed dates and times.
#include "support/dates.h"

namespace {

int FullYear(int year)
{
    if (year >= 100)
        return year;
    return year < 70 ? 2000 + year : 1900 + year;
}

bool IsLeap(int year)
{
    return year % 4 == 0;
}

// Leap years among 1 .. year - 1 (floor division, so years before 1 count right too).
std::int64_t LeapsBefore(std::int64_t year)
{
    const std::int64_t y = year - 1;
    return y >= 0 ? y / 4 : -((-y + 3) / 4);
}

std::int64_t SecondsSince(int base, int date, int time)
{
    int year = 0, month = 0, day = 0;
    UnpackDate(date, year, month, day);
    year = FullYear(year);
    const int hh = time / 10000;
    const int mm = (time % 10000) / 100;
    const int ss = time % 100;
    const std::int64_t days = DaysBeforeYear(year, base) + DayOfYear(year, month, day) - 1;
    return 3600 * hh + 60 * mm + ss + 86400 * days;
}

} // namespace

int PackDate(int year, int month, int day)
{
    return FullYear(year) * 10000 + month * 100 + day;
}

void UnpackDate(int date, int& year, int& month, int& day)
{
    year = date / 10000;
    month = (date % 10000) / 100;
    day = date % 100;
}

int DayOfYear(int year, int month, int day)
{
    static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (month < 1 || month > 12)
        return day;
    year = FullYear(year);
    return before[month - 1] + day + (month >= 3 && IsLeap(year) ? 1 : 0);
}

std::int64_t DaysBeforeYear(int year, int base)
{
    // Closed form: a year from a damaged header must not cost a loop over the years.
    const std::int64_t y = FullYear(year);
    const std::int64_t b = FullYear(base);
    if (y <= b)
        return 0;
    return 365 * (y - b) + LeapsBefore(y) - LeapsBefore(b);
}

std::int64_t SecondsSince1990(int date, int time)
{
    return SecondsSince(1990, date, time);
}

std::int64_t SecondsSince1970(int date, int time)
{
    return SecondsSince(1970, date, time);
}
