/*
 * Tests word helpers where only blanks separate words, so commas and tabs stay in a word. NextWord
 * reads from the 1-based pos, blank-pads or cuts the word to wordlen, and moves pos past it.
 * AppendWord keeps one blank between words and never writes the line's last position.
 */
#include "support/text_words.h"

#include <gtest/gtest.h>

TEST(TextWords, NextWordWalksThroughALine)
{
    const std::string line = "  AB  CDE";
    int pos = 1;
    std::string word;
    // "AB" occupies 3–4 and pos becomes 5. After "CDE" (7–9), pos is 10, which is n + 1, and a
    // further call yields a blank word.
    NextWord(line, 9, pos, word, 10);
    EXPECT_EQ(word, "AB        ");
    EXPECT_EQ(pos, 5);
    NextWord(line, 9, pos, word, 10);
    EXPECT_EQ(word, "CDE       ");
    EXPECT_EQ(pos, 10);
    NextWord(line, 9, pos, word, 10);
    EXPECT_EQ(word, "          ");
    EXPECT_EQ(pos, 10);

    pos = 1;
    NextWord("ABCDEFG,H\tI", 11, pos, word, 3);
    EXPECT_EQ(word, "ABC") << "cut to wordlen; commas and tabs belong to the word";
    EXPECT_EQ(pos, 12);
    pos = 0;
    // A pos of 0 yields a blank word and leaves pos unchanged.
    NextWord("AB", 2, pos, word, 2);
    EXPECT_EQ(word, "  ");
    EXPECT_EQ(pos, 0);

    EXPECT_EQ(CountWords("  one two  three ", 17), 3);
    EXPECT_EQ(CountWords("     ", 5), 0);
}

TEST(TextWords, AppendWordLeavesOneBlankAndNeverTheLastPosition)
{
    std::string line(12, ' ');
    int pos = 1;
    // The trailing blanks of "ONE   " are not copied. After "TWO" ends at 7, pos is 9, which
    // leaves room for the separating blank.
    AppendWord(line, 12, pos, "ONE   ", 6);
    AppendWord(line, 12, pos, "TWO", 3);
    EXPECT_EQ(line, "ONE TWO     ");
    EXPECT_EQ(pos, 9);
    // "THREE" is cut to fill 9 to 11, so that 12 stays blank. pos then becomes 13, and after that
    // later words are ignored.
    AppendWord(line, 12, pos, "THREE", 5);
    EXPECT_EQ(line, "ONE TWO THR ") << "cut so it does not reach position 12";
    EXPECT_EQ(pos, 13);
    AppendWord(line, 12, pos, "X", 1);
    EXPECT_EQ(line, "ONE TWO THR ");
    EXPECT_EQ(pos, 13);
}
