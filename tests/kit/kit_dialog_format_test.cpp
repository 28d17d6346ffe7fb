#include "kit/detail/kit_dialog_format.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    double value;
    const char* descriptor;
    const char* shown;
};

TEST(KitFormatReal, WritesAsTheEditDescriptorSays)
{
    const FormatCase cases[] = {
        {0.03125, "(F9.3)", "0.031"},
        {-12.5, "(F9.1)", "-12.5"},
        {12.0, "(F6.0)", "12."},
        {100.0, "(F4.1)", "****"},      // too wide: the field fills with asterisks
        {1.0e20, "(F8.1)", "********"}, // the blank value in a fixed field
        {0.5, "(F3.2)", ".50"},         // the optional leading zero goes first
        {-0.0004, "(F7.2)", "0.00"},    // no sign on a value that rounds to zero
        {123.456, "(1PE13.5)", "1.23456E+02"},
        {0.000123, "(1PE8.1)", "1.2E-04"},
        {123.456, "(E12.4)", "0.1235E+03"},
        {-2.5e-12, "(1PE13.5)", "-2.50000E-12"},
        {12.5, "(1PG11.4)", "12.50"},
        {12345.6, "(1PG11.4)", "1.2346E+04"},
        {0.05, "(1PG11.4)", "5.0000E-02"},
        {0.0, "(1PG11.4)", "0.000"},
        {100.0, "(1pf11.1)", "100.0"}, // a scale factor does not multiply a fixed field
        {-0.04, "(f10.1)", "0.0"},
        {0.25, "(F)", "0.25"},
        {100.0, "(F)", "100.0"},
        {0.1, "(F)", "0.1"},
        {3.0e-7, "(F)", "3E-07"},
        {7.0, "nonsense", "7.0"},
        {1.5, "(F200.150)", "1.5"}, // beyond any field: free form, not a huge buffer
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(KitFormatReal(c.value, c.descriptor), c.shown) << c.value << " " << c.descriptor;
}

TEST(KitReadNumber, ReadsTypedAndShownNumbers)
{
    struct ReadCase {
        const char* text;
        int result;
        double value;
    };
    const ReadCase cases[] = {
        {" 12.5 ", 1, 12.5},         {"-3", 1, -3.0},  {"+3", 1, 3.0},    {"1.2D3", 1, 1200.0},
        {"1.23456E+02", 1, 123.456}, {".5", 1, 0.5},   {"", 0, 0.0},      {"   ", 0, 0.0},
        {"********", 0, 0.0},        {"abc", -1, 0.0}, {"1.5x", -1, 0.0},
    };
    for (const ReadCase& c : cases) {
        double value = 0.0;
        EXPECT_EQ(KitReadNumber(c.text, value), c.result) << '"' << c.text << '"';
        if (c.result == 1) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

} // namespace
