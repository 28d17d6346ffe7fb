// Date arithmetic of trace headers. A two-digit year below 70 means 20xx, 70 to 99 means
// 19xx; a year of 100 or more is taken as it is. Leap years are those divisible by 4.
#pragma once
#include <cstdint>

int PackDate(int year, int month, int day); // YYYYMMDD
void UnpackDate(int date, int& year, int& month, int& day);
// Day within the year, 1 on 1 January.
int DayOfYear(int year, int month, int day);
// Days from 1 January of base to 1 January of year.
std::int64_t DaysBeforeYear(int year, int base);
// Seconds from 1 January 1990 (or 1970) 00:00:00 of a date YYMMDD or YYYYMMDD and a
// time HHMMSS.
std::int64_t SecondsSince1990(int date, int time);
std::int64_t SecondsSince1970(int date, int time);
