/*
 * Tests editing helpers that treat a std::string as a fixed field of n characters. Text pushed
 * past n is lost, and room opened inside the field is filled with blanks. Positions in range
 * arguments are 1-based and inclusive, as the LowerCaseRange cases show. CleanText blanks
 * unprintable codes and returns how many it changed, and the edge table pins the exact limits of
 * each blanked range.
 */
#include "support/text_edit.h"

#include <gtest/gtest.h>

// A positive s shifts right and fills blanks at the start, and a negative s shifts left and fills
// at the end. When |s| is n or more (10 and −12), the text is left unchanged, while 9 still leaves
// one character.
TEST(TextEdit, ShiftText)
{
    struct Case {
        int s;
        const char* expected;
    } cases[] = {
        {3, "   ABCDEFG"},   {-3, "DEFGHIJ   "}, {10, "ABCDEFGHIJ"},
        {-12, "ABCDEFGHIJ"}, {0, "ABCDEFGHIJ"},  {9, "         A"},
    };
    for (const Case& c : cases) {
        std::string text = "ABCDEFGHIJ";
        ShiftText(text, 10, c.s);
        EXPECT_EQ(text, c.expected) << "s=" << c.s;
    }
    std::string text = "ABCDEFGHIJ";
    // With n = 4, only "ABCD" shifts: D drops out and "EFGHIJ" after the field stays.
    ShiftText(text, 4, 1);
    EXPECT_EQ(text, " ABCEFGHIJ") << "characters beyond n are never touched";
}

TEST(TextEdit, ReplaceAll)
{
    struct Case {
        const char* text;
        int n;
        const char* oldText;
        const char* newText;
        const char* expected;
        int count;
    } cases[] = {
        {"?????", 5, "??", " ", "  ?  ", 2},
        {"1E5       ", 10, "E", ".E", "1.E5      ", 1}, // the inserted E is not replaced again
        {"1E5", 3, "E", ".E", "1.E", 1},                // the 5 is pushed past n
        {"a,b,,c", 6, ",", "", "abc   ", 3},            // deletion closes up
        {"abc,", 4, ",", "", "abc ", 1},                // an occurrence ending at n is blanked
        {"A B  ", 5, " ", "", "AB   ", 2},              // blank fill is not deleted forever
        {"xxxx", 4, "xx", "yyy", "yyyx", 1},            // longer: the tail moves right, the end is lost
        {"none", 4, "q", "z", "none", 0},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const std::string oldText = c.oldText;
        const std::string newText = c.newText;
        EXPECT_EQ(ReplaceAll(text, c.n, oldText, static_cast<int>(oldText.size()), newText,
                             static_cast<int>(newText.size())),
                  c.count)
            << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
    std::string text = "abc";
    // An old text of length 0 matches nothing and returns 0 without touching the text.
    EXPECT_EQ(ReplaceText(text, 3, "b", 0, "x", 1), 0) << "nold < 1";
    EXPECT_EQ(ReplaceText(text, 3, "b", 1, "x", 1), 1);
    EXPECT_EQ(text, "axc");
}

TEST(TextEdit, CaseCopyFillAndCollapse)
{
    std::string text = "abc-XYZ";
    UpperCase(text, 5);
    EXPECT_EQ(text, "ABC-XYZ");
    // Positions 5 to 6 (1-based) are "XY". A start after the end, as in (3, 2), changes nothing.
    LowerCaseRange(text, 5, 6);
    EXPECT_EQ(text, "ABC-xyZ");
    LowerCaseRange(text, 3, 2);
    EXPECT_EQ(text, "ABC-xyZ");

    std::string dst = "123456";
    // Only the first 4 characters are written: the source fills 2 of them, blanks fill the rest,
    // and "56" is kept.
    CopyChars(dst, "ab", 4);
    EXPECT_EQ(dst, "ab  56") << "blanks past the source's end";
    FillChars(dst, 2, '*');
    EXPECT_EQ(dst, "**  56");
    ReplaceChar(dst, 6, ' ', '_');
    EXPECT_EQ(dst, "**__56");
    std::string shortText = "ab";
    FillChars(shortText, 4, '-');
    EXPECT_EQ(shortText, "----") << "a shorter string is padded to n";

    std::string spaced = "  A   B C  ";
    // Each run of blanks becomes one blank and the length stays 11, so the six characters left are
    // followed by five blanks.
    CollapseBlanks(spaced);
    EXPECT_EQ(spaced, " A B C     ");
}

TEST(TextEdit, StripTrailingCharAndNonDigits)
{
    std::string text = "10.000";
    int n = 6;
    // Each trailing ch within the first n characters is blanked and n shrinks to match: three
    // zeros go, leaving n = 3.
    StripTrailingChar(text, n, '0');
    EXPECT_EQ(text, "10.   ");
    EXPECT_EQ(n, 3);
    StripTrailingChar(text, n, '.');
    EXPECT_EQ(text, "10    ");
    EXPECT_EQ(n, 2);
    StripTrailingChar(text, n, '5');
    EXPECT_EQ(n, 2) << "nothing when str(n) is not ch";

    text = "000";
    n = 3;
    StripTrailingChar(text, n, '0');
    EXPECT_EQ(text, "   ");
    EXPECT_EQ(n, 0);

    text = "1ab2";
    // Digits and blanks are kept in order and moved to the front, and everything else is removed,
    // with blanks filled in at the end.
    StripNonDigits(text, 4);
    EXPECT_EQ(text, "12  ");
    text = "x 1-2y";
    StripNonDigits(text, 6);
    EXPECT_EQ(text, " 12   ");
}

TEST(TextEdit, CleanTextBlanksUnprintables)
{
    // Of these, the tab, the form feed, 0xAA, 0x7F and 0xFE fall in blanked ranges, which gives
    // the count of 5, while 0xE9 is kept.
    std::string text = "A\tB\fC\xE9\xAA\x7F\xFE";
    EXPECT_EQ(CleanText(text, static_cast<int>(text.size())), 5);
    EXPECT_EQ(text, "A B C\xE9   ") << "accented letters in 224-252 survive";
    std::string tag = "\x01\x02OK";
    // With n = 1, only the first character is looked at.
    EXPECT_EQ(CleanText(tag, 1), 1);
    EXPECT_EQ(tag, " \x02OK");
    EXPECT_EQ(CleanText(tag, 0), 0);

    // Every code at the edges of the blanked ranges.
    struct Edge {
        unsigned code;
        bool blanked;
    } edges[] = {{0, true},    {31, true},   {32, false},  {126, false}, {127, true},  {128, false},
                 {168, false}, {169, true},  {223, true},  {224, false}, {252, false}, {253, true},
                 {255, true}};
    for (const Edge& e : edges) {
        std::string one(1, static_cast<char>(e.code));
        EXPECT_EQ(CleanText(one, 1), e.blanked ? 1 : 0) << e.code;
        EXPECT_EQ(one[0], e.blanked ? ' ' : static_cast<char>(e.code)) << e.code;
        // Long texts are looked at several characters at a time, the last ones overlapping
        // those before: every place of every length counts.
        for (const int n : {7, 8, 9, 16, 20}) {
            for (int at = 0; at < n; ++at) {
                std::string row(static_cast<std::size_t>(n), 'A');
                row[static_cast<std::size_t>(at)] = static_cast<char>(e.code);
                EXPECT_EQ(PlainText(row.data(), n), e.code >= 32 && e.code <= 126) << e.code << " at " << at;
                EXPECT_EQ(CleanText(row, n), e.blanked ? 1 : 0) << e.code << " at " << at;
                EXPECT_EQ(row[static_cast<std::size_t>(at)], e.blanked ? ' ' : static_cast<char>(e.code));
            }
        }
    }
}
