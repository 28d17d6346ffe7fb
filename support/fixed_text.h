// Fixed-length, blank-padded texts held in std::string: the n leading characters are
// the text, and characters past the string's end count as blanks.
#pragma once
#include <string>
#include <string_view>

// Character i (1-based) of str, a blank beyond its end.
inline char CharAt(std::string_view str, int i)
{
    return i >= 1 && static_cast<std::size_t>(i) <= str.size() ? str[static_cast<std::size_t>(i - 1)] : ' ';
}

// Makes str at least n characters long by blank padding, so a routine may change str(1:n).
inline void PadTo(std::string& str, int n)
{
    if (n > 0 && str.size() < static_cast<std::size_t>(n))
        str.resize(static_cast<std::size_t>(n), ' ');
}

// str(1:n) as its own text, blank-padded to n.
inline std::string Leading(std::string_view str, int n)
{
    std::string out(str.substr(0, n > 0 ? static_cast<std::size_t>(n) : 0));
    PadTo(out, n);
    return out;
}

// str without its trailing blanks (the text of a blank-padded field).
inline std::string TrimmedRight(std::string_view str)
{
    const std::size_t end = str.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : str.substr(0, end + 1));
}

inline bool IsDigitChar(char c)
{
    return c >= '0' && c <= '9';
}
inline bool IsLowerChar(char c)
{
    return c >= 'a' && c <= 'z';
}
inline bool IsUpperChar(char c)
{
    return c >= 'A' && c <= 'Z';
}
inline char ToUpperChar(char c)
{
    return IsLowerChar(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char ToLowerChar(char c)
{
    return IsUpperChar(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
