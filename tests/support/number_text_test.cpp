/*
 * Tests the conversions between numbers and text: formatting a real into a field, reading reals
 * and integers under the blank and asterisk conventions, adding a decimal point, and reading
 * values after keys. The readers are also checked against reference readers defined here, which
 * compact the blanks into a std::string and parse with strtoll and strtod. ReadsAsTheReference
 * compares the two bit for bit over the first 20 characters. It is fed by 300000 random texts and
 * by hand-picked texts at the edge of the quick conversion.
 */
#include "support/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

// Small and middling magnitudes get five decimals, left-justified in 12 characters. 0.0005, 2e6
// and -200000 switch to a right-justified E form with three decimals. nkeep grows as the magnitude
// shrinks, from 8 for 0 and for hundreds and thousands to 12 for 0.005 and the E forms.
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
        // A sign, overflow and underflow, which the quick conversion hands to the slow one.
        {"+1.5", false, 1.5f},
        {"1E999", false, std::numeric_limits<float>::infinity()},
        {"-1D999", false, -std::numeric_limits<float>::infinity()},
        {"1E-999", false, 0.0f},
        {"1.4E-45", false, std::numeric_limits<float>::denorm_min()},
    };
    // An asterisk anywhere reads as 1e20 without failing. An empty or blank text reads as 0. Inner
    // blanks are dropped, so "1 5" is 15.
    for (const Case& c : cases) {
        float value = -1.0f;
        const std::string text = c.text;
        // ReadRealText returns true on failure; the value is compared only when the read
        // succeeded.
        EXPECT_EQ(ReadRealText(text, value, static_cast<int>(text.size())), c.failed) << c.text;
        if (!c.failed) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // For integers, an asterisk gives 9999999 and inner blanks are dropped. A point, or a value
    // beyond any int, fails and leaves n at its last value, 17.
    int n = 0;
    EXPECT_FALSE(ReadIntText("1*", n, 2));
    EXPECT_EQ(n, 9999999);
    EXPECT_FALSE(ReadIntText(" 4 2", n, 4));
    EXPECT_EQ(n, 42);
    EXPECT_TRUE(ReadIntText("4.2", n, 3));
    EXPECT_FALSE(ReadIntText("+17", n, 3));
    EXPECT_EQ(n, 17);
    EXPECT_TRUE(ReadIntText("99999999999999999999", n, 20)) << "beyond any integer";
    EXPECT_EQ(n, 17);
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
    // The returned count and the rewritten text are checked together. An all-blank text and a text
    // with no room left (ten digits) come back unchanged.
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(AddDecimalPoint(text), c.result) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

TEST(NumberText, ValuesAfterKeys)
{
    // The key matches regardless of case. A blank after the key gives 0, only text(1:n) is read,
    // so n = 6 leaves "TRACE1" and gives 1, and a long run of digits stops at 2147483647.
    EXPECT_EQ(IntAfterKey("trace12.dat", 11, "TRACE", 5), 12);
    EXPECT_EQ(IntAfterKey("TRACE 12", 8, "TRACE", 5), 0);
    EXPECT_EQ(IntAfterKey("TRACE12", 6, "TRACE", 5), 1) << "only text(1:n)";
    EXPECT_EQ(IntAfterKey("SHOT", 4, "TRACE", 5), 0);
    EXPECT_EQ(IntAfterKey("T99999999999999", 15, "T", 1), 2147483647) << "saturates, no overflow";

    std::string line = "Gain=  2.5 rest";
    float gain = 0;
    // On a match the value is read and the line is left starting just after the key. Without a
    // match both the line and the value stay as they were.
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
    // Finding the key alone makes the call return true, even when the word after it does not read.
    EXPECT_TRUE(IntValueAfterKey("Count=", line, count));
    EXPECT_EQ(count, 17) << "a word that does not read leaves the value";
    line = "Show=T";
    bool show = false;
    EXPECT_TRUE(FlagAfterKey("Show=", line, show));
    EXPECT_TRUE(show);
}

namespace {

// The field readers as they were first written, building strings at every step: the
// stack-buffer readers must give the very same results.
std::string ReferenceCompacted(std::string_view field)
{
    // Drops every blank, as the readers do, so "1 5" compacts to "15".
    std::string out;
    for (char c : field)
        if (c != ' ')
            out.push_back(c);
    return out;
}

bool ReferenceReadInteger(std::string_view field, long long& value)
{
    const std::string s = ReferenceCompacted(field);
    // An empty field reads as 0; a lone sign fails.
    if (s.empty()) {
        value = 0;
        return true;
    }
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i == s.size())
        return false;
    for (std::size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9')
            return false;
    // errno is cleared first because strtoll sets it only on a range error. The caller also
    // rejects values outside int.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE)
        return false;
    value = v;
    return true;
}

bool ReferenceReadReal(std::string_view field, double& value)
{
    const std::string s = ReferenceCompacted(field);
    if (s.empty()) {
        value = 0.0;
        return true;
    }
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::string mantissa;
    // The mantissa keeps the sign and at most one point and stops at the first other character. At
    // least one digit is required, so "." and "-" fail.
    if (s[i] == '+' || s[i] == '-')
        mantissa.push_back(s[i++]);
    bool point = false;
    int digits = 0;
    for (; i < s.size(); ++i) {
        if (digit(s[i])) {
            mantissa.push_back(s[i]);
            ++digits;
        } else if (s[i] == '.' && !point) {
            mantissa.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    long exponent = 0;
    if (i < s.size()) {
        const char c = s[i];
        // The exponent may start with E, D or Q in either case, or directly with a sign, so
        // "1.5-3" reads as 1.5e-3. Any other character fails.
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q')
            ++i;
        else if (c != '+' && c != '-')
            return false;
        std::size_t start = i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (i == s.size())
            return false;
        for (std::size_t j = i; j < s.size(); ++j)
            if (!digit(s[j]))
                return false;
        // At most 6 exponent digits after the sign: "2E000005" reads as 2e5, while "2E0000005"
        // fails.
        if (s.size() - i > 6)
            return false;
        // start sits before the sign, so strtol reads the exponent with its sign.
        exponent = std::strtol(s.c_str() + start, nullptr, 10);
    }
    // The number is rebuilt with an 'e' for strtod, so D, Q and sign-only exponents all take one
    // conversion. The double is rounded to float by the caller.
    value = std::strtod((mantissa + "e" + std::to_string(exponent)).c_str(), nullptr);
    return true;
}

// Texts as descriptor strings hold them: numbers in every notation, with blanks, signs,
// exponent letters and stray characters mixed in, some longer than the 20 read.
std::string RandomNumberText(std::mt19937& random)
{
    // In 60 of 100 cases a number is printed in one of eight formats. Its magnitude runs from
    // 1e-20 to 1e19, times (-50..49) × (1 + 0..99/7). A blank may be inserted inside it, or up to
    // 24 leading blanks added.
    std::uniform_int_distribution<int> pick(0, 99);
    std::string text;
    if (pick(random) < 60) {
        const double magnitude = std::pow(10.0, pick(random) % 40 - 20);
        const double v = (pick(random) - 50) * magnitude * (1.0 + pick(random) / 7.0);
        static const char* const formats[] = {"%g", "%.9g", "%.17g", "%e", "%f", "%.3E", "%+.12e", "%.0f"};
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, formats[pick(random) % 8], v);
        text = buffer;
        if (pick(random) < 20)
            text.insert(static_cast<std::size_t>(pick(random)) % (text.size() + 1), " ");
        if (pick(random) < 10)
            text.insert(0, std::string(static_cast<std::size_t>(pick(random) % 25), ' '));
    } else {
        static const char alphabet[] = "0123456789012345+-..eEdDqQx *";
        // The other 40 cases are up to 31 characters drawn from the alphabet, whose terminating
        // zero is excluded by the -1.
        const int n = pick(random) % 32;
        for (int k = 0; k < n; ++k)
            text.push_back(alphabet[pick(random) % (sizeof alphabet - 1)]);
    }
    // Half the texts are set to exactly 30 characters; resize pads short ones and cuts longer
    // ones.
    if (pick(random) < 50)
        text.resize(30, ' ');
    return text;
}

// ReadRealText and ReadIntText of text against the readers that build the strings; false
// after the first difference (reported).
bool ReadsAsTheReference(const std::string& text)
{
    // Only the first 20 characters are passed to the references, as only those count for the
    // readers.
    const std::string_view field = std::string_view(text).substr(0, std::min<std::size_t>(text.size(), 20));
    // The asterisk is looked for in the whole text, not just the field, and such a text must read
    // as 1e20.
    const bool asterisk = text.find('*') != std::string::npos;

    // Starts at -7 so a failed read can be seen to leave the value alone.
    float real = -7.0f;
    const bool realFailed = ReadRealText(text, real, static_cast<int>(text.size()));
    double reference = 0.0;
    const bool referenceOk = ReferenceReadReal(field, reference);
    if (asterisk) {
        EXPECT_FALSE(realFailed) << text;
        EXPECT_EQ(real, 1e20f) << text;
    } else {
        // On a disagreement about failure the values are not compared, and the text is reported at
        // once.
        EXPECT_EQ(realFailed, !referenceOk) << '"' << text << '"';
        if (realFailed != !referenceOk)
            return false;
        // Compares bit patterns, so 0 and -0 count as different results.
        if (referenceOk)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(real), std::bit_cast<std::uint32_t>(static_cast<float>(reference)))
                << '"' << text << '"';
        else
            EXPECT_EQ(real, -7.0f) << text;
    }

    int integer = -7;
    const bool intFailed = ReadIntText(text, integer, static_cast<int>(text.size()));
    long long referenceInt = 0;
    // The reference result must also fit an int; otherwise the reader must fail and leave -7.
    const bool intOk = ReferenceReadInteger(field, referenceInt) && referenceInt >= INT_MIN && referenceInt <= INT_MAX;
    // With an asterisk the integer result is not checked.
    if (!asterisk) {
        EXPECT_EQ(intFailed, !intOk) << '"' << text << '"';
        EXPECT_EQ(integer, intOk ? static_cast<int>(referenceInt) : -7) << '"' << text << '"';
    }
    // HasFailure covers every expectation so far in the running test, so the ASSERT_TRUE loop
    // stops at the first differing text.
    return !::testing::Test::HasFailure();
}

} // namespace

TEST(NumberText, ReadersMatchTheStringBuildingReadersOnRandomTexts)
{
    // A fixed seed gives the same 300000 texts on every run.
    std::mt19937 random(20261212);
    for (int n = 0; n < 300000; ++n)
        ASSERT_TRUE(ReadsAsTheReference(RandomNumberText(random)));
}

TEST(NumberText, ReadersMatchTheStringBuildingReadersAtTheEdgesOfTheShortDecimals)
{
    // Up to 15 digits with at most one point and a power of ten up to 22 are scaled
    // directly; one digit more, a larger power, a second point, a sign of the other kind,
    // a Fortran exponent or a lone point or sign go the long way.
    const char* const texts[] = {
        "999999999999999",  "9999999999999999",  "-999999999999999", "0.123456789012345", "0.1234567890123456",
        "0.000000000000001", "123456789.012345", "-0",               "-0.0",              "0",
        "5.",               "-.5",               ".5",               ".",                 "-",
        "1.2.3",            "12 3",              "--1",              "+1.5",              "0.1",
        "0.3",              "-0.00025",          "1666.66",          "2000",              "007",
        "1.5 ",             "1.5x",              "4.270400E-005",    "0.00025   ",        "-0.01",
        "1E22",             "1e23",              "123456789012345e7", "5e-22",            "5.0e-23",
        "1.5e",             "1.5e+",             "2E0000005",        "2E000005",          "-0e5",
        "7.5E+3",           "1e-0",              "1.5-3",            "1.5E3.5",           "e5",
    };
    // Each text is tried bare and padded to 30 blanks, as words in a descriptor line may be.
    for (const char* text : texts) {
        std::string padded = text;
        EXPECT_TRUE(ReadsAsTheReference(padded));
        padded.resize(30, ' ');
        EXPECT_TRUE(ReadsAsTheReference(padded));
    }
    // A word past the last one is empty, without characters at all: it reads as 0.
    float real = -7.0f;
    EXPECT_FALSE(ReadRealText(std::string_view(), real, 30));
    EXPECT_EQ(real, 0.0f);
}
