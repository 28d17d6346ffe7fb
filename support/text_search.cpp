// Searches over blank-padded texts.
#include "support/text_search.h"

#include "support/fixed_text.h"

int TrimLen(std::string_view str, int n)
{
    // Counts down from n, so the first non-blank found is the last in the text.
    for (int i = n; i >= 1; --i)
        if (CharAt(str, i) != ' ')
            return i;
    return 0;
}

int FirstNonBlank(std::string_view str, int n)
{
    for (int i = 1; i <= n; ++i)
        if (CharAt(str, i) != ' ')
            return i;
    return 0;
}

int FindText(std::string_view str, int n, std::string_view sub, int m)
{
    // Covers an empty text or an empty sub, as well as negative lengths.
    if (n < 1 || m < 1)
        return 0;
    // Where neither text is read past its end (no blank padding), the library's search
    // gives the same first position, many times faster: number and keyword parsing calls
    // this for every word of a file.
    if (static_cast<std::size_t>(n) <= str.size() && static_cast<std::size_t>(m) <= sub.size()) {
        // find gives a 0-based index, so 1 is added: "abcab" searched for "ca" returns 3.
        const std::size_t at =
            str.substr(0, static_cast<std::size_t>(n)).find(sub.substr(0, static_cast<std::size_t>(m)));
        return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
    }
    // Starts run from 1 to n - m + 1, so every match lies wholly inside str(1:n). With n = 5 and m
    // = 2, the starts are 1 to 4.
    for (int i = 1; i + m - 1 <= n; ++i) {
        int k = 1;
        while (k <= m && CharAt(str, i + k - 1) == CharAt(sub, k))
            ++k;
        if (k > m)
            return i;
    }
    return 0;
}

int LastCharPos(std::string_view str, int n, char ch)
{
    for (int i = n; i >= 1; --i)
        if (CharAt(str, i) == ch)
            return i;
    return 0;
}

int LastCharIndex(std::string_view str, int n, char ch)
{
    return LastCharPos(str, n, ch);
}

int CountChar(std::string_view str, int n, char ch)
{
    int count = 0;
    // Each match adds the bool as 1.
    for (int i = 1; i <= n; ++i)
        count += CharAt(str, i) == ch;
    return count;
}

// For "ab12c34" with n = 7, this returns 6. With n = 5, the scan skips 'c' and returns 3.
int LastDigitRunStart(std::string_view str, int n)
{
    int i = n;
    while (i >= 1 && !IsDigitChar(CharAt(str, i)))
        --i;
    if (i < 1)
        return 0;
    while (i > 1 && IsDigitChar(CharAt(str, i - 1)))
        --i;
    return i;
}

// For "ab12c34" with start 3, this returns 4. The run never extends past n.
int DigitRunEnd(std::string_view str, int n, int start)
{
    if (start < 1 || start > n || !IsDigitChar(CharAt(str, start)))
        return 0;
    int i = start;
    while (i < n && IsDigitChar(CharAt(str, i + 1)))
        ++i;
    return i;
}
