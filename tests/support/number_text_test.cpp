#include "support/number_text.h"

#include <gtest/gtest.h>

TEST(NumberText, FormatRealFieldKeepsWhatSuitsTheMagnitude)
{
    struct Case {
        float value;
        const char* text;
        int nkeep;
    } cases[] = {
        {0.0f, "0.00000     ", 8},   {12.5f, "12.50000    ", 9},       {0.05f, "0.05000     ", 11},
        {0.5f, "0.50000     ", 10},  {0.005f, "0.00500     ", 12},     {0.0005f, "   5.000E-04", 12},
        {2e6f, "   2.000E+06", 12},  {-123.4f, "-123.40000  ", 8},     {1234.5f, "1234.50000  ", 8},
        {-12.5f, "-12.50000   ", 9}, {-200000.0f, "  -2.000E+05", 12},
    };
    for (const Case& c : cases) {
        std::string text;
        int nkeep = 0;
        FormatRealField(text, c.value, nkeep);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(nkeep, c.nkeep) << c.value;
    }
}

TEST(NumberText, ReadTextsWithBlankConventions)
{
    struct Case {
        const char* text;
        bool failed;
        float value;
    } cases[] = {
        {"***", false, 1e20f},
        {"", false, 0.0f},
        {"          ", false, 0.0f},
        {"1 5", false, 15.0f},
        {"-2.5E1", false, -25.0f},
        {"abc", true, 0.0f},
        {"1                        7", false, 1.0f}, // only the first 20 characters count
    };
    for (const Case& c : cases) {
        float value = -1.0f;
        const std::string text = c.text;
        EXPECT_EQ(ReadRealText(text, value, static_cast<int>(text.size())), c.failed) << c.text;
        if (!c.failed) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    int n = 0;
    EXPECT_FALSE(ReadIntText("1*", n, 2));
    EXPECT_EQ(n, 9999999);
    EXPECT_FALSE(ReadIntText(" 4 2", n, 4));
    EXPECT_EQ(n, 42);
    EXPECT_TRUE(ReadIntText("4.2", n, 3));
}

TEST(NumberText, AddDecimalPoint)
{
    struct Case {
        const char* text;
        const char* after;
        int result;
    } cases[] = {
        {"1e5       ", "1.E5      ", 1}, {"12.5      ", "12.5      ", 3},  {"125       ", "125.      ", 3},
        {"          ", "          ", 0}, {"1234567890", "1234567890", 10}, {"1E5E6     ", "1.E5.E6   ", 2},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(AddDecimalPoint(text), c.result) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

TEST(NumberText, ValuesAfterKeys)
{
    EXPECT_EQ(IntAfterKey("trace12.dat", 11, "TRACE", 5), 12);
    EXPECT_EQ(IntAfterKey("TRACE 12", 8, "TRACE", 5), 0);
    EXPECT_EQ(IntAfterKey("TRACE12", 6, "TRACE", 5), 1) << "only text(1:n)";
    EXPECT_EQ(IntAfterKey("SHOT", 4, "TRACE", 5), 0);
    EXPECT_EQ(IntAfterKey("T99999999999999", 15, "T", 1), 2147483647) << "saturates, no overflow";

    std::string line = "Gain=  2.5 rest";
    float gain = 0;
    EXPECT_TRUE(RealAfterKey("Gain=", line, gain));
    EXPECT_EQ(gain, 2.5f);
    EXPECT_EQ(line.substr(0, 10), "  2.5 rest");
    line = "Other= 3";
    EXPECT_FALSE(RealAfterKey("Gain=", line, gain));
    EXPECT_EQ(line, "Other= 3");
    EXPECT_EQ(gain, 2.5f);

    line = "Count= 17";
    int count = 0;
    EXPECT_TRUE(IntValueAfterKey("Count=", line, count));
    EXPECT_EQ(count, 17);
    line = "Count= x";
    EXPECT_TRUE(IntValueAfterKey("Count=", line, count));
    EXPECT_EQ(count, 17) << "a word that does not read leaves the value";
    line = "Show=T";
    bool show = false;
    EXPECT_TRUE(FlagAfterKey("Show=", line, show));
    EXPECT_TRUE(show);
}
