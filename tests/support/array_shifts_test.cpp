/*
 * Checks that shifting an int, char or bool array by s places fills the vacated places with 0, a
 * space or false, and that a shift of n or more places either way leaves it as it was. Also checks
 * that inserting at 1-based position k pushes later elements right and drops the last one.
 */
#include "support/array_shifts.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ArrayShifts, ShiftFillsVacatedPlaces)
{
    // Shifts of 5 and -7 on five elements keep the array unchanged rather than clearing it.
    struct Case {
        int s;
        std::vector<int> expected;
    } cases[] = {
        {2, {0, 0, 1, 2, 3}}, {-1, {2, 3, 4, 5, 0}}, {0, {1, 2, 3, 4, 5}},
        {5, {1, 2, 3, 4, 5}}, {-7, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        std::vector<int> v = {1, 2, 3, 4, 5};
        ShiftInts(v.data(), 5, c.s);
        EXPECT_EQ(v, c.expected) << "s=" << c.s;
    }
    char text[] = "ABCD";
    ShiftChars(text, 4, 1);
    EXPECT_STREQ(text, " ABC");
    bool flags[] = {true, true, true};
    ShiftFlags(flags, 3, -2);
    EXPECT_FALSE(flags[1]);
    EXPECT_TRUE(flags[0]);
}

TEST(ArrayShifts, InsertLosesTheLastElement)
{
    std::vector<float> v = {1, 2, 3, 4};
    // Inserting 9 at position 2 pushes 2 and 3 right, and the 4 falls off the end.
    InsertReal(v.data(), 2, 4, 9.0f);
    EXPECT_EQ(v, (std::vector<float>{1, 9, 2, 3}));
    InsertReal(v.data(), 4, 4, 7.0f);
    EXPECT_EQ(v, (std::vector<float>{1, 9, 2, 7}));
    InsertReal(v.data(), 5, 4, 0.0f);
    InsertReal(v.data(), 0, 4, 0.0f);
    EXPECT_EQ(v, (std::vector<float>{1, 9, 2, 7})) << "k outside 1..n";
}
