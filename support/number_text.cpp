// Display texts of numbers.
#include "support/number_text.h"

#include "support/fixed_text.h"
#include "support/fortran_edit.h"
#include "support/fortran_format.h"
#include "support/text_edit.h"
#include "support/text_search.h"
#include "support/text_words.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>

namespace {

constexpr float kRealBlank = 1e20f;
constexpr int kIntBlank = 9999999;

// An asterisk in the first len characters (the blanks past the text's end hold none).
bool HasAsterisk(std::string_view text, int len)
{
    return len > 0 && text.substr(0, static_cast<std::size_t>(len)).find('*') != std::string_view::npos;
}

// Whether text holds only blanks.
bool AllBlank(std::string_view text)
{
    static constexpr std::string_view kBlanks = "                                ";
    while (text.size() > kBlanks.size()) {
        if (text.substr(0, kBlanks.size()) != kBlanks)
            return false;
        text.remove_prefix(kBlanks.size());
    }
    return text == kBlanks.substr(0, text.size());
}

// Digits with an optional '-' in front, then only blanks; false for anything else.
bool ReadPlainInteger(std::string_view field, long long& value)
{
    if (field.empty() || field[0] == '+' || field[0] == ' ')
        return false;
    const char* const end = field.data() + field.size();
    const auto [stop, ec] = std::from_chars(field.data(), end, value);
    return ec == std::errc() && AllBlank({stop, static_cast<std::size_t>(end - stop)});
}

// Most values of all: at most 15 digits with at most one point among them, an optional
// '-' in front and an optional exponent ("E-005"), then blanks. The digits as an integer
// and the power of ten they are scaled by (at most 22) are both exact in a double, so the
// one multiplication or division rounds as from_chars does.
bool ReadShortDecimal(std::string_view field, double& value)
{
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') <= 9; };
    const char* p = field.data();
    const char* const end = p + field.size();
    // At most count characters from from on, never past the end (an empty field may
    // have no characters at all).
    auto limit = [end](const char* from, std::ptrdiff_t count) { return from + std::min(end - from, count); };
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t digits = 0;
    const char* const first = p;
    // At most 16 digits are gathered (no overflow); more than 15 go the long way.
    const char* stop = limit(first, 16);
    for (; p < stop && isDigit(*p); ++p)
        digits = digits * 10 + static_cast<unsigned>(*p - '0');
    const int whole = static_cast<int>(p - first);
    int fraction = 0;
    if (p < end && *p == '.') {
        const char* const from = ++p;
        stop = limit(from, 16);
        for (; p < stop && isDigit(*p); ++p)
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
        fraction = static_cast<int>(p - from);
    }
    const int count = whole + fraction;
    if (count == 0 || count > 15)
        return false;
    int scale = -fraction;
    if (p < end) {
        if (*p == 'E' || *p == 'e') {
            ++p;
            const bool negativeExponent = p < end && *p == '-';
            p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
            const char* const from = p;
            stop = limit(from, 7);
            int exponent = 0;
            for (; p < stop && isDigit(*p); ++p)
                exponent = exponent * 10 + (*p - '0');
            if (p == from || p - from > 6)
                return false;
            scale += negativeExponent ? -exponent : exponent;
            if (scale < -22 || scale > 22)
                return false;
        }
        if (p < end && !AllBlank({p, static_cast<std::size_t>(end - p)}))
            return false;
    }
    const auto mantissa = static_cast<double>(digits);
    const double magnitude = scale >= 0 ? mantissa * kTens[scale] : mantissa / kTens[-scale];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The usual value, a plain decimal such as "-0.00025" or "4.2704E-005" followed by blanks,
// straight through from_chars, which rounds as the field reader's strtod does. Anything
// else (a blank inside, a '+' in front, a Fortran exponent such as "1.5-3" or "1D3", more
// than six exponent digits, overflow) returns false and goes the long way.
bool ReadPlainDecimal(std::string_view field, double& value)
{
    if (ReadShortDecimal(field, value))
        return true;
    if (field.empty())
        return false;
    const char first = field[0];
    // from_chars would also take "inf" and "nan", which a field never holds.
    if (!((first >= '0' && first <= '9') || first == '.' || first == '-'))
        return false;
    if (first == '-' && !(field.size() > 1 && ((field[1] >= '0' && field[1] <= '9') || field[1] == '.')))
        return false;
    const char* const end = field.data() + field.size();
    const auto [stop, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || !AllBlank({stop, static_cast<std::size_t>(end - stop)}))
        return false;
    const std::string_view number(field.data(), static_cast<std::size_t>(stop - field.data()));
    const std::size_t exponentAt = number.find_first_of("eE");
    if (exponentAt == std::string_view::npos)
        return true;
    std::size_t digitsFrom = exponentAt + 1;
    if (digitsFrom < number.size() && (number[digitsFrom] == '-' || number[digitsFrom] == '+'))
        ++digitsFrom;
    return number.size() - digitsFrom <= 6;
}

// Cuts the line to what follows the key's first occurrence and returns its next word.
bool WordAfterKey(std::string_view key, std::string& line, std::string& word)
{
    const int n = static_cast<int>(line.size());
    const int nkey = static_cast<int>(key.size());
    const int at = FindText(line, n, key, nkey);
    if (at == 0)
        return false;
    line = line.substr(static_cast<std::size_t>(at - 1 + nkey)) +
           std::string(static_cast<std::size_t>(at - 1 + nkey), ' ');
    int pos = 1;
    NextWord(line, n, pos, word, 20);
    return true;
}

// Reads the word after the key with format; a word that does not read leaves value.
template <typename T>
bool ValueAfterKey(std::string_view key, std::string& line, std::string_view format, T& value)
{
    std::string word;
    if (!WordAfterKey(key, line, word))
        return false;
    T read{};
    if (ReadFormatted(word, format, {&read}) == 0)
        value = read;
    return true;
}

} // namespace

void FormatRealField(std::string& text, float value, int& nkeep)
{
    WriteFormatted(text, "(F12.5)", {value});
    if (FindText(text, 12, "*", 1) > 0) {
        WriteFormatted(text, "(1P,E12.3)", {value});
        nkeep = 12;
        return;
    }
    const int b = FirstNonBlank(text, 12);
    text = text.substr(static_cast<std::size_t>(b - 1)) + std::string(static_cast<std::size_t>(b - 1), ' ');
    const float a = std::abs(value);
    if (value == 0.0f || (value > 0 ? b <= 4 : b <= 3)) {
        nkeep = 8;
    } else if (a < 0.001f) {
        WriteFormatted(text, "(1P,E12.3)", {value});
        nkeep = 12;
    } else if (a < 0.01f) {
        nkeep = 12;
    } else if (a < 0.1f) {
        nkeep = 11;
    } else if (a < 1.0f) {
        nkeep = 10;
    } else {
        nkeep = 9;
    }
}

bool ReadRealText(std::string_view text, float& value, int len)
{
    // A short plain decimal holds no asterisk: it is read before one is looked for.
    double v = 0.0;
    if (text.size() <= 20 && ReadShortDecimal(text, v)) {
        value = static_cast<float>(v);
        return false;
    }
    if (HasAsterisk(text, len)) {
        value = kRealBlank;
        return false;
    }
    // What (BN,G20.0) reads from the first 20 characters, without parsing the format each
    // time: descriptor strings read thousands of values a file.
    const std::string_view field = text.substr(0, std::min<std::size_t>(text.size(), 20));
    if (!ReadPlainDecimal(field, v) && !ReadRealField(field, 0, 0, v))
        return true;
    value = static_cast<float>(v);
    return false;
}

bool ReadIntText(std::string_view text, int& value, int len)
{
    if (HasAsterisk(text, len)) {
        value = kIntBlank;
        return false;
    }
    // What (BN,I20) reads from the first 20 characters; digits then blanks, the usual
    // case, without gathering them first.
    const std::string_view field = text.substr(0, std::min<std::size_t>(text.size(), 20));
    long long v = 0;
    if (!ReadPlainInteger(field, v) && !ReadIntegerField(field, v))
        return true;
    if (v < INT_MIN || v > INT_MAX)
        return true;
    value = static_cast<int>(v);
    return false;
}

int AddDecimalPoint(std::string& text)
{
    const int n = static_cast<int>(text.size());
    UpperCase(text, n);
    const int point = FindText(text, n, ".", 1);
    if (FindText(text, n, "E", 1) > 0 && point == 0)
        return ReplaceAll(text, n, "E", 1, ".E", 2);
    if (point > 0)
        return point;
    const int last = TrimLen(text, n);
    if (last > 0 && last < n)
        text[static_cast<std::size_t>(last)] = '.';
    return last;
}

int IntAfterKey(std::string_view text, int n, std::string_view key, int nkey)
{
    if (n < 1 || nkey < 1)
        return 0;
    std::string upper = Leading(text, n);
    UpperCase(upper, n);
    const int at = FindText(upper, n, key, nkey);
    if (at == 0)
        return 0;
    const int start = at + nkey;
    const int end = DigitRunEnd(upper, n, start);
    long long value = 0;
    for (int i = start; end > 0 && i <= end; ++i)
        value = std::min<long long>(value * 10 + (upper[static_cast<std::size_t>(i - 1)] - '0'), INT_MAX);
    return static_cast<int>(value);
}

bool RealAfterKey(std::string_view key, std::string& line, float& value)
{
    return ValueAfterKey(key, line, "(BN,G20.0)", value);
}

bool IntValueAfterKey(std::string_view key, std::string& line, int& value)
{
    return ValueAfterKey(key, line, "(I10)", value);
}

bool FlagAfterKey(std::string_view key, std::string& line, bool& value)
{
    return ValueAfterKey(key, line, "(L1)", value);
}
