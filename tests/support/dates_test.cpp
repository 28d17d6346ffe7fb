/*
 * Checks dates packed as yyyymmdd integers, with two-digit years read as 2000 + y below some limit
 * (5 gives 2005) and 1900 + y above it (85 gives 1985). It also checks day-of-year with leap years
 * and second counts since 1970 and 1990, where times are packed as hhmmss.
 */
#include "support/dates.h"

#include <gtest/gtest.h>

TEST(Dates, PackUnpackAndDayOfYear)
{
    EXPECT_EQ(PackDate(2024, 3, 1), 20240301);
    EXPECT_EQ(PackDate(5, 1, 2), 20050102);
    EXPECT_EQ(PackDate(85, 1, 2), 19850102);
    int y = 0, m = 0, d = 0;
    UnpackDate(19991231, y, m, d);
    EXPECT_EQ(y, 1999);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(d, 31);
    EXPECT_EQ(DayOfYear(2023, 3, 1), 60);
    EXPECT_EQ(DayOfYear(2024, 3, 1), 61);
    // The year 24 is read as the leap year 2024, so 31 December is day 366.
    EXPECT_EQ(DayOfYear(24, 12, 31), 366);
    EXPECT_EQ(DayOfYear(2024, 2, 29), 60);
    EXPECT_EQ(DaysBeforeYear(1972, 1970), 730);
    EXPECT_EQ(DaysBeforeYear(1973, 1970), 1096);
    EXPECT_EQ(DaysBeforeYear(1970, 1990), 0);
}

TEST(Dates, SecondsSinceEpochs)
{
    // The 2nd of January 1970 at 00:00:01 is one day plus one second, 86,401.
    EXPECT_EQ(SecondsSince1970(700102, 1), 86401);
    EXPECT_EQ(SecondsSince1970(19700102, 1), 86401);
    EXPECT_EQ(SecondsSince1970(101, 0), SecondsSince1970(20000101, 0)) << "000101 is the year 2000";
    EXPECT_EQ(SecondsSince1970(20000101, 0), 946684800);
    // A time of 10203 is 1 h 2 min 3 s, which is 3,723 seconds.
    EXPECT_EQ(SecondsSince1990(900101, 10203), 3723);
    EXPECT_EQ(SecondsSince1990(19910101, 0), 365 * 86400);
    // A year from a damaged header costs no loop over the years.
    EXPECT_GT(SecondsSince1970(2147480101, 0), 0);
}
