// Display texts of numbers.
#include "support/number_text.h"

#include "support/fixed_text.h"
#include "support/fortran_edit.h"
#include "support/fortran_format.h"
#include "support/text_edit.h"
#include "support/text_search.h"
#include "support/text_words.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr float kRealBlank = 1e20f;
constexpr int kIntBlank = 9999999;

bool HasAsterisk(std::string_view text, int len)
{
    return FindText(text, len, "*", 1) > 0;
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
    if (HasAsterisk(text, len)) {
        value = kRealBlank;
        return false;
    }
    // What (BN,G20.0) reads from the first 20 characters, without parsing the format each
    // time: descriptor strings read thousands of values a file.
    double v = 0.0;
    if (!ReadRealField(text.substr(0, std::min<std::size_t>(text.size(), 20)), 0, 0, v))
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
    // What (BN,I20) reads from the first 20 characters.
    long long v = 0;
    if (!ReadIntegerField(text.substr(0, std::min<std::size_t>(text.size(), 20)), v) || v < INT_MIN ||
        v > INT_MAX)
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
