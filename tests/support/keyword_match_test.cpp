/*
 * Tests keyword matching, where a pattern's capitals must be typed and its lower-case letters may
 * be left off, and AbbreviateKeywords, which lowers the letters past the prefix that tells one
 * keyword from the others.
 */
#include "support/keyword_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(KeywordMatch, CapitalsRequiredLowerCaseOptional)
{
    struct Case {
        const char* word;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"O         ", "Open      ", true},  {"OP        ", "Open      ", true},
        {"OPEN      ", "Open      ", true},  {"Open      ", "Open      ", true},
        {"open      ", "Open      ", false}, // position 1 is a required capital
        {"OPENX     ", "Open      ", false}, // position 5 requires a blank
        {"OPENFILE  ", "Open      ", false}, {"OX        ", "Open      ", false},
        {"          ", "Open      ", false}, {"SAVE      ", "SaveAs    ", false},
        {"SAVEAS    ", "SaveAs    ", true},  {"SAVEAS    ", "Save      ", false},
        {"SAVE      ", "Save      ", true},  {"RELOAD    ", "Reload    ", true},
        {"RELOAD    ", "RELOAD    ", true},  {"Read      ", "Read      ", true},
        {"Write     ", "Read      ", false}, {"LOAD", "Load      ", true}, // a shorter word is blank-padded
    };
    // Each pair is compared over 10 characters. The pattern's trailing blanks must meet blanks, so
    // a word longer than its pattern fails.
    for (const Case& c : cases)
        EXPECT_EQ(MatchKeyword(c.word, c.pattern, 10), c.matches) << c.word << " vs " << c.pattern;
}

TEST(KeywordMatch, AbbreviateKeywordsKeepsTheDistinguishingPrefix)
{
    std::vector<std::string> words = {"LOAD      ", "LIST      ", "SAVE      ", "SAVEAS    "};
    // Capitals kept are the longest common prefix with any other word plus one. LOAD and LIST
    // share 1, so LO stays. SAVEAS shares 4 with SAVE, so SAVEA stays, and SAVE keeps all four.
    AbbreviateKeywords(words, 4);
    EXPECT_EQ(words, (std::vector<std::string>{"LOad      ", "LIst      ", "SAVE      ", "SAVEAs    "}));
    EXPECT_TRUE(MatchKeyword("LO        ", words[0], 10));
    EXPECT_FALSE(MatchKeyword("L         ", words[0], 10));

    std::vector<std::string> one = {"RELOAD    "};
    // With no other word the common prefix is 0, so only the first letter stays capital.
    AbbreviateKeywords(one, 1);
    EXPECT_EQ(one[0], "Reload    ");
    // Compares without regard to case: A and B match a and b, and the comparison stops at C
    // against X, giving 2.
    EXPECT_EQ(CommonPrefixLen("ABCD", "abXd", 4), 2);
}
