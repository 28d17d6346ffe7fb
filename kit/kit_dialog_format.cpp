/*
 * Formats reals through Fortran-style edit descriptors and reads typed numbers back. KitFormatReal
 * parses a descriptor such as "(1PG13.5)" into a Descriptor, which gives an optional scale factor
 * kP, the letter, width w, decimals d and exponent digits Ee. A descriptor it cannot parse, or one
 * out of bounds, falls back to free form: the shortest text that reads back as the same float. F,
 * E and G output that is too long first loses a leading zero, then becomes w stars. The result is
 * trimmed of spaces. KitReadNumber returns 0 for empty or starred text, -1 for text it cannot
 * parse, and 1 with the value.
 */
#include "kit/detail/kit_dialog_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A 'D' descriptor is stored as 'E', so only F, E, G or 0 reach the formatters.
struct Descriptor {
    char letter = 0; // F, E, D, G; 0 = free form
    int scale = 0;   // kP
    int width = 0;   // 0 = as narrow as the value needs
    int decimals = 0;
    int exponentDigits = 2;
};

// Digits stop being taken once the value reaches 1000, so "12345" reads 1234 and leaves the 5
// unread. Parse then refuses it for not reaching the end. Returns false when no digit is present.
bool ReadCount(const std::string& s, size_t& i, int& value)
{
    size_t start = i;
    value = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && value < 1000)
        value = value * 10 + (s[i++] - '0');
    return i > start;
}

// Spaces and parentheses are dropped and letters upper-cased first. "(1PG13.5)" becomes "1PG13.5":
// scale 1, letter G, width 13, decimals 5.
Descriptor Parse(const std::string& text)
{
    std::string s;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '(' && c != ')')
            s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Descriptor d;
    size_t i = 0;
    int sign = 1;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        sign = s[i++] == '-' ? -1 : 1;
    size_t mark = i;
    int count = 0;
    // Digits not followed by P are no scale factor, so the position goes back to read them as the
    // letter's place.
    if (ReadCount(s, i, count) && i < s.size() && s[i] == 'P') {
        d.scale = sign * count;
        ++i;
    } else {
        i = mark;
    }
    if (i >= s.size() || (s[i] != 'F' && s[i] != 'E' && s[i] != 'D' && s[i] != 'G'))
        return Descriptor{};
    d.letter = s[i++] == 'D' ? 'E' : s[i - 1];
    // A descriptor with a letter but no width gives free form.
    if (!ReadCount(s, i, d.width))
        return Descriptor{.letter = 0};
    if (i < s.size() && s[i] == '.') {
        ++i;
        ReadCount(s, i, d.decimals);
    }
    // An exponent count of 0 is taken as the default 2.
    if (i < s.size() && s[i] == 'E') {
        ++i;
        ReadCount(s, i, d.exponentDigits);
        if (d.exponentDigits < 1)
            d.exponentDigits = 2;
    }
    // Wider than any field shows: taken as free form rather than trusted.
    if (i != s.size() || d.width < 1 || d.width > 100 || d.decimals > 30 || d.exponentDigits > 4)
        return Descriptor{};
    return d;
}

std::string Stars(int width)
{
    return std::string(static_cast<size_t>(width), '*');
}

// Fits a number's text into w characters, dropping an optional leading zero first.
std::string Fit(std::string s, int width)
{
    if (static_cast<int>(s.size()) <= width)
        return s;
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return static_cast<int>(s.size()) <= width ? s : Stars(width);
}

std::string FixedText(double value, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string s = buffer;
    // For example, 3.7 with no decimals gives "4.", and -0.001 with two decimals gives "0.00".
    if (decimals == 0)
        s += '.'; // Fortran keeps the point of an F field without decimals
    // A negative value that rounds to zero shows no sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

std::string FormatF(double value, int width, int decimals)
{
    return Fit(FixedText(value, decimals), width);
}

// k is clamped to 0 through d+1. With k 0 the mantissa is "0." followed by d digits; otherwise k
// digits come before the point and d-k+1 after. For 123.456 under 1PE12.4, "%.4e" gives
// 1.2346e+02, the exponent is 2+1-1 = 2, and the text is "1.2346E+02". Under E12.4 it is
// "0.1235E+03".
std::string FormatE(double value, const Descriptor& d)
{
    int k = d.scale < 0 ? 0 : d.scale;
    if (k > d.decimals + 1)
        k = d.decimals + 1;
    int significant = k == 0 ? d.decimals : d.decimals + 1;
    if (significant < 1)
        significant = 1;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    std::string text = buffer;
    size_t e = text.find('e');
    std::string digits;
    for (size_t j = 0; j < e; ++j)
        if (std::isdigit(static_cast<unsigned char>(text[j])))
            digits += text[j];
    int exponent = value == 0.0 ? 0 : std::atoi(text.c_str() + e + 1) + 1 - k;
    if (value == 0.0)
        exponent = 0;
    std::string mantissa(value < 0.0 ? "-" : "");
    mantissa.append(k == 0 ? "0" : digits.substr(0, static_cast<size_t>(k)));
    mantissa.push_back('.');
    mantissa.append(digits, static_cast<size_t>(k));
    std::string expo = std::to_string(std::abs(exponent));
    // An exponent one digit wider than asked for drops the letter E, as in "+100"; any wider gives
    // stars.
    if (static_cast<int>(expo.size()) > d.exponentDigits + 1)
        return Stars(d.width);
    if (static_cast<int>(expo.size()) < d.exponentDigits)
        expo.insert(0, static_cast<size_t>(d.exponentDigits) - expo.size(), '0');
    std::string s = mantissa + (static_cast<int>(expo.size()) > d.exponentDigits ? "" : "E") +
                    (exponent < 0 ? "-" : "+") + expo;
    return Fit(s, d.width);
}

// Decimals count significant digits, at least 1. The F branches use w-4 as their width. For
// 123.456 under G13.5, "%.4e" gives 1.2346e+02, so 3 digits come before the point and the text is
// F9.2, "123.46". A value below 0.1 or at least 10^d goes to E with the scale factor.
std::string FormatG(double value, const Descriptor& d)
{
    int decimals = d.decimals < 1 ? 1 : d.decimals;
    if (value == 0.0)
        return FormatF(0.0, d.width - 4, decimals - 1);
    // Digits before the point once rounded to the descriptor's significant digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", decimals - 1, std::fabs(value));
    int before = std::atoi(std::string(buffer).substr(std::string(buffer).find('e') + 1).c_str()) + 1;
    if (before >= 0 && before <= decimals)
        return FormatF(value, d.width - 4, decimals - before);
    return FormatE(value, d);
}

// The shortest text that reads back as the same single-precision value.
std::string FormatFree(double value)
{
    if (!std::isfinite(value))
        return value != value ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    float target = static_cast<float>(value);
    double magnitude = std::fabs(value);
    bool plain = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e9);
    char buffer[400];
    // Tries 1 to 9 significant digits and stops at the first whose text strtof reads back as the
    // same float. For 0.1f, one digit already gives "0.1". After 9 digits the last text is kept.
    for (int digits = 1; digits <= 9; ++digits) {
        if (plain) {
            int decimals =
                digits - 1 - static_cast<int>(std::floor(std::log10(magnitude == 0.0 ? 1.0 : magnitude)));
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 1 ? 1 : decimals, value);
        } else {
            std::snprintf(buffer, sizeof buffer, "%.*E", digits - 1, value);
        }
        if (std::strtof(buffer, nullptr) == target)
            break;
    }
    std::string s = buffer;
    // Trailing zeros are cut but one digit stays after the point: "2.50" becomes "2.5" and "3.0"
    // stays.
    if (plain) {
        size_t point = s.find('.');
        size_t last = s.find_last_not_of('0');
        s.erase(std::max(last + 1, point + 2));
    }
    return s;
}

// Only spaces count; tabs and line ends stay.
std::string Trim(const std::string& s)
{
    size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string KitFormatReal(double value, const std::string& descriptor)
{
    Descriptor d = Parse(descriptor);
    if (d.letter == 0)
        return FormatFree(value);
    // Infinities and NaN under a descriptor fill the whole width with stars.
    if (!std::isfinite(value))
        return Stars(d.width);
    switch (d.letter) {
    case 'F':
        // A scale factor before F would show the value multiplied; shown as is instead.
        return Trim(FormatF(value, d.width, d.decimals));
    case 'E':
        return Trim(FormatE(value, d));
    default:
        return Trim(FormatG(value, d));
    }
}

// Trailing tabs and line ends are dropped after the space trim. A star means an overflowed field
// and counts as empty.
int KitReadNumber(const std::string& text, double& value)
{
    std::string s = Trim(text);
    while (!s.empty() && (s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.pop_back();
    if (s.empty() || s.find('*') != std::string::npos)
        return 0;
    // Fortran D exponents are read as E, so "1.5D3" gives 1500.
    for (char& c : s)
        if (c == 'D' || c == 'd')
            c = 'E';
    // A leading plus is removed because from_chars does not accept one.
    if (s[0] == '+')
        s.erase(0, 1);
    double parsed = 0.0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    // Trailing text of any kind makes the read fail, and value is left untouched on failure.
    if (error != std::errc() || end != s.data() + s.size())
        return -1;
    value = parsed;
    return 1;
}
