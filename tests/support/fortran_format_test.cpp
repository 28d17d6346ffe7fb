/*
 * Tests WriteFormatted and ReadFormatted, which write or read one record through a Fortran-style
 * format, and FormatRecords and ReadRecords, which do the same across several records. Each
 * returns 0 on success and -1 on a malformed format, a value of the wrong kind for its edit, or
 * more values than one record holds. FormatRecords starts a new record at a slash or when the
 * format runs out and reverts. ReadRecords pulls its lines on demand through a RecordSource
 * callback.
 */
#include "support/fortran_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Starting from "(unset)" makes a call that writes nothing fail the comparison, and the inner
// check flags any return other than 0.
std::string Written(std::string_view format, std::initializer_list<FormatValue> values)
{
    std::string text = "(unset)";
    EXPECT_EQ(WriteFormatted(text, format, values), 0) << format;
    return text;
}

} // namespace

TEST(FortranFormatWrite, NumbersInTheirFields)
{
    // A field too narrow for its value is filled with asterisks. F12.5 for 1234567 would need 7
    // digits, a point and 5 decimals, 13 columns, and I2 for -96 needs 3. 1e20 is an ordinary
    // number to the writer: asterisks in F8.1 but 1.0E+20 in 1PE8.1. An exponent of three digits
    // drops its E. G uses the fixed form with four trailing blanks while the value fits, and the E
    // form otherwise.
    struct Case {
        const char* format;
        FormatValue value;
        const char* expected;
    } cases[] = {
        {"(F12.5)", 1234567.0f, "************"},
        {"(F8.2)", -3.5f, "   -3.50"},
        {"(I5)", 96, "   96"},
        {"(I2)", -96, "**"},
        {"(F10.1)", 2000.0f, "    2000.0"},
        {"(F12.5)", 0.0f, "     0.00000"},
        {"(F5.2)", 0.125, " 0.13"}, // a binary half rounds away from zero
        {"(F5.2)", -0.125, "-0.13"},
        {"(F5.2)", 2.675f, " 2.67"}, // really 2.67499995...
        {"(F4.2)", 0.5f, "0.50"},
        {"(F3.2)", 0.5f, ".50"},      // the leading zero goes when the field is full
        {"(F5.2)", -0.001f, " 0.00"}, // no minus sign on a zero
        {"(F4.0)", 99.5f, "100."},
        {"(F8.1)", 1e20f, "********"}, // a blank in F8.1
        {"(1P,E12.3)", 0.0005f, "   5.000E-04"},
        {"(1P,E12.3)", -1.0f, "  -1.000E+00"},
        {"(1P,E12.3)", 0.0f, "   0.000E+00"},
        {"(1P,E12.3)", 9.9996f, "   1.000E+01"}, // rounding carries into the exponent
        {"(E12.3)", 1234.5f, "   0.123E+04"},
        {"(1PE8.1)", 1e20f, " 1.0E+20"},
        {"(1PE13.5)", 1.0e-120, "  1.00000-120"},
        {"(E9.3)", -0.5, "-.500E+00"},
        {"(1PG11.4)", 12.5f, "  12.50    "},
        {"(1PG11.4)", 0.0f, "  0.000    "},
        {"(1PG11.4)", 123456.0f, " 1.2346E+05"},
        {"(1PG11.4)", 0.05f, " 5.0000E-02"},
        {"(1PG10.1)", 0.5f, "   0.5    "},
        {"(G10.3)", 99.96f, "  100.    "}, // rounds to 100: fixed form
        {"(L1)", true, "T"},
        {"(L3)", false, "  F"},
        {"(A5)", std::string("ab"), "   ab"},
        {"(A2)", std::string("abc"), "ab"},
        {"(A)", std::string("as is "), "as is "},
        {"(F8.2)", std::numeric_limits<float>::quiet_NaN(), "     NaN"},
        {"(F2.0)", std::numeric_limits<double>::infinity(), "**"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.format, {c.value}), c.expected) << c.format;
}

TEST(FortranFormatWrite, LayoutsLiteralsRepeatsAndRecords)
{
    // 2H takes the next two characters, both blanks, as a literal. F48.0 then right-justifies "5."
    // in 48 columns, which puts 46 blanks before it.
    EXPECT_EQ(Written("(2H  ,F48.0)", {5.0f}), "  " + std::string(46, ' ') + "5.");
    EXPECT_EQ(Written("('TRACE: ',I5,' has ',I5,' Samples, not ',I5)", {3, 100, 200}),
              "TRACE:     3 has   100 Samples, not   200");
    EXPECT_EQ(Written("(1X, F9.2, 2X, I3)", {1.5f, 7}), "      1.50    7");
    EXPECT_EQ(Written("(3F6.1)", {1.0f, 2.0f}), "   1.0   2.0") << "stops at the first edit without a value";
    EXPECT_EQ(Written("(I3,' end')", {1}), "  1 end") << "literals after the last value are written";
    // 1P multiplies the F output by ten, so 1.0 prints as 10.0; the next line shows 0P undoing it.
    EXPECT_EQ(Written("(1P,E10.2,F6.1)", {1.0f, 1.0f}), "  1.00E+00  10.0") << "1P scales a later F";
    EXPECT_EQ(Written("(1PE10.2,0P,F6.1)", {1.0f, 1.0f}), "  1.00E+00   1.0");
    EXPECT_EQ(Written("(2(I2,'|'))", {1, 2}), " 1| 2|");
    EXPECT_EQ(Written("('it''s')", {}), "it's");

    std::vector<std::string> records;
    const std::vector<FormatValue> values = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    // The format needs no parentheses here. After three values it is used up and starts again on a
    // new record, so five values make records of three and two fields.
    ASSERT_EQ(FormatRecords(records, "3F10.2", values), 0);
    EXPECT_EQ(records, (std::vector<std::string>{"      1.00      2.00      3.00", "      4.00      5.00"}));
    ASSERT_EQ(FormatRecords(records, "('N',I2/'M',I2)", std::vector<FormatValue>{1, 2}), 0);
    EXPECT_EQ(records, (std::vector<std::string>{"N 1", "M 2"}));
    // Reversion goes back to the last parenthesized group (I2), so the 'H' literal is not written
    // again on the second record.
    ASSERT_EQ(FormatRecords(records, "('H',(I2))", std::vector<FormatValue>{1, 2}), 0);
    EXPECT_EQ(records, (std::vector<std::string>{"H 1", " 2"})) << "reversion to the last group";
}

TEST(FortranFormatWrite, RefusesBadFormatsAndMismatchedValues)
{
    std::string text;
    // In order: F without decimals, an unknown edit, an unclosed and an overclosed parenthesis, a
    // 3H count that takes the closing parenthesis, an unclosed quote, a negative X, a zero-width
    // I, and an out-of-range scale factor.
    const char* bad[] = {"(F10)",   "(Q5)",  "(I5",  "(F10.2))",   "(3H12)",
                         "('open)", "(-2X)", "(I0)", "(99999999P)"};
    for (const char* format : bad)
        EXPECT_EQ(WriteFormatted(text, format, {1.0f}), -1) << format;
    EXPECT_EQ(WriteFormatted(text, "(I5)", {1.0f}), -1) << "a real in an I field";
    EXPECT_EQ(WriteFormatted(text, "(F5.1)", {1}), -1) << "an integer in an F field";
    EXPECT_EQ(WriteFormatted(text, "(A5)", {true}), -1);
    EXPECT_EQ(WriteFormatted(text, "('x')", {1}), -1) << "values but no data edit";
    EXPECT_EQ(WriteFormatted(text, "(I2)", {1, 2}), -1) << "one text holds one record";
    // 100000 single edits are accepted, but 1000 groups of 1000 edits go past the limit on
    // expanded edits and are refused.
    EXPECT_EQ(WriteFormatted(text, "(100000I1)", {1}), 0);
    EXPECT_EQ(WriteFormatted(text, "(1000(1000I1))", {1}), -1) << "expansion is bounded";
}

TEST(FortranFormatRead, NumbersFromFields)
{
    // BN ignores blanks, so "1 5" reads as 15, and an empty or all-blank field reads as 0. "
    // 125" in F6.2 has no point, so two decimals are implied: 1.25. D also works as an exponent
    // letter. F4.0 reads only the first 4 characters, giving 1234. An exponent that overflows
    // fails instead of giving infinity.
    struct Case {
        const char* text;
        const char* format;
        bool ok;
        double expected;
    } cases[] = {
        {"1 5", "(BN,G20.0)", true, 15},    {"1.5E2", "(BN,G20.0)", true, 150},
        {"", "(BN,G20.0)", true, 0},        {"     ", "(BN,G20.0)", true, 0},
        {"abc", "(BN,G20.0)", false, 0},    {"  -2.5", "(F10.2)", true, -2.5},
        {"   125", "(F6.2)", true, 1.25},   // implied decimals
        {"1.5-3", "(E10.2)", true, 1.5e-3}, // exponent without a letter
        {"2D1", "(G10.0)", true, 20},       {"1.5E", "(G10.0)", false, 0},
        {"+", "(G10.0)", false, 0},         {"1.2.3", "(G10.0)", false, 0},
        {"12345678", "(F4.0)", true, 1234}, // the field is 4 wide
        {"1,5", "(G10.0)", false, 0},       {"1E999999999", "(G20.0)", false, 0},
    };
    for (const Case& c : cases) {
        // Starting the target at -99 makes a successful read that never stores anything show up as
        // a mismatch.
        double value = -99;
        EXPECT_EQ(ReadFormatted(c.text, c.format, {&value}), c.ok ? 0 : -1) << c.text << " " << c.format;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.expected) << c.text << " " << c.format;
        }
    }
    float f = 0;
    // An explicit point in the field overrides the 0 decimals of F6.0, and the result matches 0.1f
    // exactly.
    EXPECT_EQ(ReadFormatted("   0.1", "(F6.0)", {&f}), 0);
    EXPECT_EQ(f, 0.1f);
}

TEST(FortranFormatRead, IntegersLogicalsTextsAndLayouts)
{
    // With BN the blank in "  1 2" is dropped, giving 12. A point or a lone minus fails, and a
    // value beyond int range fails instead of wrapping.
    struct IntCase {
        const char* text;
        bool ok;
        int expected;
    } ints[] = {{"  1 2", true, 12}, {"", true, 0},   {" -7", true, -7},
                {"1.0", false, 0},   {"-", false, 0}, {"99999999999999999999", false, 0}};
    for (const IntCase& c : ints) {
        int value = -1;
        EXPECT_EQ(ReadFormatted(c.text, "(BN,I20)", {&value}), c.ok ? 0 : -1) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
    }

    // L1 accepts t, T and F; a dot, X or a blank fail. The wider L4 below accepts leading blanks
    // and a dot before the T.
    struct FlagCase {
        const char* text;
        bool ok;
        bool expected;
    } flags[] = {{"t", true, true},   {"T", true, true},   {"F", true, false},
                 {".", false, false}, {"X", false, false}, {" ", false, false}};
    for (const FlagCase& c : flags) {
        bool value = !c.expected;
        EXPECT_EQ(ReadFormatted(c.text, "(L1)", {&value}), c.ok ? 0 : -1) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
    }
    bool flag = false;
    EXPECT_EQ(ReadFormatted("  .T", "(L4)", {&flag}), 0);
    EXPECT_TRUE(flag);

    std::string a, b;
    int n = 0;
    // A2 takes "AB", 2X skips the two blanks, I2 reads 12, and the last A takes what is left,
    // "xyz".
    EXPECT_EQ(ReadFormatted("AB  12xyz", "(A2,2X,I2,A)", {&a, &n, &b}), 0);
    EXPECT_EQ(a, "AB");
    EXPECT_EQ(n, 12);
    EXPECT_EQ(b, "xyz");
    EXPECT_EQ(ReadFormatted("AB", "(A5)", {&a}), 0);
    EXPECT_EQ(a, "AB   ") << "blank-padded past the end of the record";
    float x = 0;
    // A quoted literal in a read format skips as many columns as it has characters, here the two
    // of "X=".
    EXPECT_EQ(ReadFormatted("X=  2.5", "('X=',F5.1)", {&x}), 0);
    EXPECT_EQ(x, 2.5f);
    EXPECT_EQ(ReadFormatted("1", "(I5)", {&a}), -1) << "a text for an I field";
    EXPECT_EQ(ReadFormatted("1 2", "(I2)", {&n, &n}), -1) << "one text is one record";
}

TEST(FortranFormatRead, RecordsAcrossLines)
{
    const std::vector<std::string> lines = {"  1.00  2.00  3.00", "  4.00"};
    std::size_t at = 0;
    // The source hands out the next line and returns false once the lines run out; ReadRecords
    // calls it each time it needs another record.
    RecordSource next = [&](std::string& record) {
        if (at == lines.size())
            return false;
        record = lines[at++];
        return true;
    };
    std::vector<float> v(4);
    std::vector<FormatTarget> targets = {&v[0], &v[1], &v[2], &v[3]};
    ASSERT_EQ(ReadRecords(next, "(3F6.2)", targets), 0);
    EXPECT_EQ(v, (std::vector<float>{1, 2, 3, 4}));
    at = 0;
    targets.push_back(&v[0]);
    targets.push_back(&v[0]);
    // With six targets the second line supplies fields 4 to 6, and fields past its end read as
    // blanks. A seventh target needs a third line, which the source cannot give.
    EXPECT_EQ(ReadRecords(next, "(3F6.2)", targets), 0) << "fields past the end of a record read as blanks";
    at = 0;
    targets.push_back(&v[0]);
    EXPECT_EQ(ReadRecords(next, "(3F6.2)", targets), -1) << "input ends early";
}

TEST(FortranFormat, SkipsColumnsToTheRight)
{
    // The line is 5 + 8 + 2 + 4 + 50 + 8 = 77 columns wide, and the empty A8 text is written as
    // eight blanks.
    const char* header = "(TR5, A8, TR2, A4, 5F10.3, A8)";
    const std::string line = Written(header, {std::string("LINE1   "), std::string("M   "), 1.0f, 0.0f, 0.0f, 0.0f,
                                              0.0f, std::string("")});
    EXPECT_EQ(line, "     LINE1     M        1.000     0.000     0.000     0.000     0.000        ");
    EXPECT_EQ(line.size(), 77u);
    // Three skipped columns then " 7" make "    7"; the TR2 after the last value writes nothing.
    EXPECT_EQ(Written("(TR3,I2,TR2)", {7}), "    7") << "a skip after the last value adds nothing";
    EXPECT_EQ(Written("(tr2,I1)", {4}), "  4");

    std::string title, unit;
    float factor = 0;
    // Reading with the same format skips the same columns. Only three targets are given, so
    // reading stops after the first F10.3.
    ASSERT_EQ(ReadFormatted(line, header, {&title, &unit, &factor}), 0);
    EXPECT_EQ(title, "LINE1   ");
    EXPECT_EQ(unit, "M   ");
    EXPECT_FLOAT_EQ(factor, 1.0f);

    std::string text;
    // Refused: an absolute T, a TR without a count, a repeat count on TR, and TX.
    for (const char* bad : {"(T5,I1)", "(TR,I1)", "(2TR3,I1)", "(TX,I1)"})
        EXPECT_EQ(WriteFormatted(text, bad, {1}), -1) << bad;
}
