/*
 * Tests the search helpers. Each takes an explicit length n and answers with 1-based positions,
 * using 0 for "none". Characters at or past n are never looked at, and positions past the string's
 * end count as blanks.
 */
#include "support/text_search.h"

#include <gtest/gtest.h>

TEST(TextSearch, TrimAndFirstNonBlank)
{
    // TrimLen is the position of the last non-blank within n: for "  AB  ", that is 4, or 3 when n
    // stops inside the word.
    EXPECT_EQ(TrimLen("  AB  ", 6), 4);
    EXPECT_EQ(TrimLen("  AB  ", 3), 3);
    EXPECT_EQ(TrimLen("      ", 6), 0);
    EXPECT_EQ(TrimLen("AB", 0), 0);
    EXPECT_EQ(TrimLen("AB", 10), 2) << "past the string's end counts as blank";
    EXPECT_EQ(FirstNonBlank("  AB", 4), 3);
    EXPECT_EQ(FirstNonBlank("    ", 4), 0);
}

TEST(TextSearch, FindTextStaysInsideTheLength)
{
    struct Case {
        const char* str;
        int n;
        const char* sub;
        int m;
        int expected;
    } cases[] = {
        {"ABCDEF", 6, "CD", 2, 3}, {"ABCDEF", 3, "CD", 2, 0},  // would run past n
        {"ABCDEF", 4, "CD", 2, 3}, {"abcABC", 6, "ABC", 3, 4}, // case-sensitive
        {"ABC", 3, "", 0, 0},      {"ABC", 0, "A", 1, 0},      {"AB", 2, "ABC", 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindText(c.str, c.n, c.sub, c.m), c.expected) << c.str << " " << c.sub << " n=" << c.n;
}

TEST(TextSearch, CharactersAndDigitRuns)
{
    EXPECT_EQ(LastCharPos("a.b.c", 5, '.'), 4);
    EXPECT_EQ(LastCharIndex("a.b.c", 5, '.'), 4);
    EXPECT_EQ(LastCharPos("abc", 5, 'x'), 0);
    EXPECT_EQ(CountChar("a.b.c", 5, '.'), 2);
    EXPECT_EQ(CountChar("a.b.c", 3, '.'), 1);

    // Only the first n characters count, so with n = 7 the last digit run is "12", starting at 5,
    // rather than "345".
    EXPECT_EQ(LastDigitRunStart("SHOT12A345B", 11), 8);
    EXPECT_EQ(LastDigitRunStart("SHOT12A345B", 7), 5);
    EXPECT_EQ(LastDigitRunStart("NONE", 4), 0);
    // The third argument is where the run starts. The result is its last digit position, capped at
    // n, or 0 when that position holds no digit or lies past n.
    EXPECT_EQ(DigitRunEnd("SHOT12A345", 10, 5), 6);
    EXPECT_EQ(DigitRunEnd("SHOT12A345", 10, 8), 10);
    EXPECT_EQ(DigitRunEnd("SHOT12A345", 9, 8), 9);
    EXPECT_EQ(DigitRunEnd("SHOT12A345", 10, 4), 0);
    EXPECT_EQ(DigitRunEnd("SHOT12A345", 10, 11), 0);
}
