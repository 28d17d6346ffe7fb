#include <gtest/gtest.h>

#include <cmath>

#include "views/shot_end_word.h"

namespace {

struct Case {
    float shot, g1, g2;
    const char* word;
    char code;
};

const Case kCases[] = {
    {0, 0, 100, "Left End", 'A'},
    {-3.4f, 0, 100, "Left End", 'A'},
    {-3.5f, 0, 100, "Left Off-End", 'C'},
    {50, 0, 100, "Interior", 'E'},
    {100, 0, 100, "Right End", 'B'},
    {110, 100, 0, "Right Off-End", 'D'},
    {103.4f, 0, 100, "Right End", 'B'},
    {5, 5, 5, "Left End", 'A'},
    // Positions a damaged or partly filled project can hold: no word at all.
    {1e20f, 0, 100, "", ' '},
    {0, 1e20f, 100, "", ' '},
    {0, 0, -1e20f, "", ' '},
    {NAN, 0, 100, "", ' '},
    {0, NAN, 100, "", ' '},
    {INFINITY, 0, 100, "", ' '},
    {-INFINITY, 0, 100, "", ' '},
    {3e9f, 0, 100, "Right Off-End", 'D'},
};

TEST(ShotEndWord, NamesTheEndAndTheOffEndFromThreeAndAHalfUnits)
{
    for (const Case& c : kCases) {
        std::string expected = c.word;
        expected.resize(20, ' ');
        EXPECT_EQ(ShotEndWord(c.shot, c.g1, c.g2), expected) << c.shot << " " << c.g1 << " " << c.g2;
    }
}

// The letter takes the first end as the left one as given, so reversed ends differ from
// the word: a shot between 100 and 0 lies "left" of 100.
TEST(ShotEndCode, NamesTheEndsInTheOrderGiven)
{
    for (const Case& c : kCases)
        EXPECT_EQ(ShotEndCode(c.shot, c.g1, c.g2), c.code) << c.shot << " " << c.g1 << " " << c.g2;
    EXPECT_EQ(ShotEndCode(50, 100, 0), 'C');
    EXPECT_EQ(ShotEndWord(50, 100, 0), "Interior            ");
    EXPECT_EQ(ShotEndCode(-3.5f, 0, 100), 'C');
}

} // namespace
