// Searches over blank-padded texts.
#include "support/text_search.h"

#include "support/fixed_text.h"

int TrimLen(std::string_view str, int n)
{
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
    if (n < 1 || m < 1)
        return 0;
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
    for (int i = 1; i <= n; ++i)
        count += CharAt(str, i) == ch;
    return count;
}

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

int DigitRunEnd(std::string_view str, int n, int start)
{
    if (start < 1 || start > n || !IsDigitChar(CharAt(str, start)))
        return 0;
    int i = start;
    while (i < n && IsDigitChar(CharAt(str, i + 1)))
        ++i;
    return i;
}
