// In-place edits of blank-padded texts.
#include "support/text_edit.h"

#include "support/fixed_text.h"
#include "support/text_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

void ReplaceChar(std::string& str, int n, char oldChar, char newChar)
{
    PadTo(str, n);
    for (int i = 0; i < n; ++i)
        if (str[i] == oldChar)
            str[i] = newChar;
}

void FillChars(std::string& str, int n, char ch)
{
    PadTo(str, n);
    for (int i = 0; i < n; ++i)
        str[i] = ch;
}

void CopyChars(std::string& dst, std::string_view src, int n)
{
    PadTo(dst, n);
    for (int i = 1; i <= n; ++i)
        dst[i - 1] = CharAt(src, i);
}

void ShiftText(std::string& str, int n, int s)
{
    // A shift of n or more either way leaves the text unchanged rather than blank. For example,
    // "ABCD" with n 4 becomes " ABC" for s 1 and "BCD " for s -1.
    if (n < 1 || s == 0 || s >= n || -s >= n)
        return;
    PadTo(str, n);
    auto first = str.begin();
    auto last = first + n;
    if (s > 0) {
        std::move_backward(first, last - s, last);
        std::fill(first, first + s, ' ');
    } else {
        std::move(first - s, last, first);
        std::fill(last + s, last, ' ');
    }
}

int ReplaceAll(std::string& str, int n, std::string_view oldText, int nold, std::string_view newText,
               int nnew)
{
    if (n < 1 || nold < 1)
        return 0;
    PadTo(str, n);
    // Both texts are blank-padded or cut to their counts.
    const std::string pattern = Leading(oldText, nold);
    const std::string replacement = Leading(newText, std::max(nnew, 0));
    const int len = static_cast<int>(replacement.size());
    int pos = 1;
    int count = 0;
    while (pos <= n) {
        // FindText's result is 1-based within the rest from pos, so found - 1 added to pos gives
        // the match's own position.
        const int found = FindText(std::string_view(str).substr(pos - 1), n - pos + 1, pattern, nold);
        if (found == 0)
            break;
        ++count;
        pos += found - 1;
        // Taken before the edit: a match that reaches exactly the end of the text is the last one
        // replaced. For example, "A.B.C" with "." → "--" and n 5 gives "A--B-" with count 2,
        // because the tail shifts out past n.
        const bool endsText = pos + nold - 1 == n;
        if (nold != len) {
            // Shifting the tail alone makes room for the replacement or closes up.
            std::string tail = str.substr(pos - 1, n - pos + 1);
            ShiftText(tail, n - pos + 1, len - nold);
            // ShiftText leaves the tail as it is when the shrink covers the whole tail, so the
            // tail is blanked here instead.
            if (len - nold <= -(n - pos + 1))
                std::fill(tail.begin(), tail.end(), ' ');
            str.replace(pos - 1, tail.size(), tail);
        }
        const int copied = std::min(len, n - pos + 1);
        str.replace(pos - 1, copied, replacement, 0, copied);
        pos += copied;
        // Deleting leaves pos in place: stop once only blank fill is left to scan.
        if (endsText || (copied == 0 && TrimLen(std::string_view(str).substr(pos - 1), n - pos + 1) == 0))
            break;
    }
    return count;
}

int ReplaceText(std::string& str, int n, std::string_view oldText, int nold, std::string_view newText,
                int nnew)
{
    // The same as ReplaceAll.
    return ReplaceAll(str, n, oldText, nold, newText, nnew);
}

void CollapseBlanks(std::string& text)
{
    // Trailing blanks are dropped and each run of blanks becomes one, a leading run included; the
    // result is padded back to the old size. For example, "A   B  " becomes "A B" followed by four
    // blanks.
    const int n = TrimLen(text, static_cast<int>(text.size()));
    std::string out;
    out.reserve(text.size());
    for (int i = 0; i < n; ++i)
        if (text[i] != ' ' || out.empty() || out.back() != ' ')
            out.push_back(text[i]);
    out.resize(text.size(), ' ');
    text.swap(out);
}

void UpperCase(std::string& str, int n)
{
    PadTo(str, n);
    for (int i = 0; i < n; ++i)
        str[i] = ToUpperChar(str[i]);
}

void LowerCaseRange(std::string& str, int i1, int i2)
{
    // Positions are 1-based and inclusive; i1 < 1 or i1 > i2 changes nothing.
    if (i1 < 1 || i1 > i2)
        return;
    PadTo(str, i2);
    for (int i = i1; i <= i2; ++i)
        str[i - 1] = ToLowerChar(str[i - 1]);
}

void StripTrailingChar(std::string& str, int& n, char ch)
{
    // Works only when position n holds ch. The trailing run of ch becomes blanks, then TrimLen
    // drops blanks before it. For example, "AB.." with n 4 becomes "AB  " with n 2.
    if (n < 1 || CharAt(str, n) != ch)
        return;
    PadTo(str, n);
    while (n >= 1 && str[n - 1] == ch) {
        str[n - 1] = ' ';
        --n;
    }
    n = TrimLen(str, n);
}

void StripNonDigits(std::string& str, int n)
{
    if (n < 1)
        return;
    PadTo(str, n);
    auto first = str.begin();
    // Digits and blanks move forward in their order and the rest of the n characters become
    // blanks; for example, "1a2 b" becomes "12   ".
    auto kept = std::remove_if(first, first + n, [](char c) { return c != ' ' && !IsDigitChar(c); });
    std::fill(kept, first + n, ' ');
}

int CleanTextRaw(char* bytes, int n)
{
    // Through a table, without a branch per character, and only when some character may
    // need it: most texts are plain ASCII.
    static constexpr std::array<bool, 256> unprintable = [] {
        std::array<bool, 256> table{};
        for (unsigned code = 0; code < 256; ++code)
            table[code] = code < 32 || code == 127 || (code >= 169 && code <= 223) || code >= 253;
        return table;
    }();
    // When PlainText reports the text as plain, it returns 0 without touching a byte.
    if (PlainText(bytes, n))
        return 0;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const bool bad = unprintable[static_cast<unsigned char>(bytes[i])];
        bytes[i] = bad ? ' ' : bytes[i];
        // The bool adds 1 for each character replaced, so the result counts the blanks put in.
        count += bad;
    }
    return count;
}

int CleanText(std::string& str, int n)
{
    // n < 1 returns 0 before any padding, so the string stays as it is.
    if (n < 1)
        return 0;
    PadTo(str, n);
    return CleanTextRaw(str.data(), n);
}
