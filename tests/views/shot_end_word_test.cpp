#include <gtest/gtest.h>

#include <cmath>

#include "views/shot_end_word.h"

namespace {

TEST(ShotEndWord, NamesTheEndAndTheOffEndFromThreeAndAHalfUnits)
{
    struct Case {
        float shot, g1, g2;
        const char* word;
    };
    const Case cases[] = {
        {0, 0, 100, "Left End"},
        {-3.4f, 0, 100, "Left End"},
        {-3.5f, 0, 100, "Left Off-End"},
        {50, 0, 100, "Interior"},
        {100, 0, 100, "Right End"},
        {110, 100, 0, "Right Off-End"},
        {103.4f, 0, 100, "Right End"},
        {5, 5, 5, "Left End"},
        // Positions a damaged or partly filled project can hold: no word at all.
        {1e20f, 0, 100, ""},
        {0, 1e20f, 100, ""},
        {0, 0, -1e20f, ""},
        {NAN, 0, 100, ""},
        {0, NAN, 100, ""},
        {INFINITY, 0, 100, ""},
        {-INFINITY, 0, 100, ""},
        {3e9f, 0, 100, "Right Off-End"},
    };
    for (const Case& c : cases) {
        std::string expected = c.word;
        expected.resize(20, ' ');
        EXPECT_EQ(ShotEndWord(c.shot, c.g1, c.g2), expected) << c.shot << " " << c.g1 << " " << c.g2;
    }
}

} // namespace
