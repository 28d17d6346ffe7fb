// Changing fixed-length texts in place. A routine given n changes str(1:n) only, blank-
// padding a shorter string to n first; a length below 1 changes nothing.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

void ReplaceChar(std::string& str, int n, char oldChar, char newChar);
void FillChars(std::string& str, int n, char ch);
// Copies n characters of src (blanks past its end) into dst, first to last.
void CopyChars(std::string& dst, std::string_view src, int n);
// Shifts str(1:n) by s places (s > 0 towards the end), blanks filling in; characters
// pushed past n are lost. s = 0 and shifts of n or more places change nothing.
void ShiftText(std::string& str, int n, int s);
// Replaces every occurrence of old(1:nold) by new(1:nnew) in place, never re-scanning
// inserted text; returns the number of replacements.
int ReplaceAll(std::string& str, int n, std::string_view oldText, int nold, std::string_view newText,
               int nnew);
// The same operation under a second name.
int ReplaceText(std::string& str, int n, std::string_view oldText, int nold, std::string_view newText,
                int nnew);
// Within the trimmed text every run of blanks becomes one blank.
void CollapseBlanks(std::string& text);
void UpperCase(std::string& str, int n);
// A-Z become a-z in str(i1:i2).
void LowerCaseRange(std::string& str, int i1, int i2);
// Blanks the run of ch ending str(1:n) and sets n to the last remaining character.
void StripTrailingChar(std::string& str, int& n, char ch);
// Removes every character that is neither a blank nor a digit, closing up the text.
void StripNonDigits(std::string& str, int n);
// Blanks unprintable characters (codes 0-31, 127, 169-223, 253-255); returns how many.
int CleanText(std::string& str, int n);
// The same over a raw byte buffer, such as a header read from a binary file.
int CleanTextRaw(char* bytes, int n);
// Whether bytes(1:n) are all printable ASCII (codes 32-126): then CleanTextRaw changes
// nothing. Inline: every descriptor string of every trace file is looked at.
inline bool PlainText(const char* bytes, int n)
{
    // Eight characters at a time (does any byte lie below 32 or above 126?), the last eight
    // overlapping those before.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    if (n < 8) {
        bool plain = true;
        for (int at = 0; at < n; ++at) {
            const auto code = static_cast<unsigned char>(bytes[at]);
            plain &= code >= 32 && code <= 126;
        }
        return plain;
    }
    auto outside = [&](int at) {
        std::uint64_t w;
        std::memcpy(&w, bytes + at, sizeof w);
        const std::uint64_t below32 = (w - kOnes * 32) & ~w;
        const std::uint64_t above126 = (w + kOnes * (127 - 126)) | w;
        return (below32 | above126) & kHighBits;
    };
    std::uint64_t any = outside(n - 8);
    for (int at = 0; at + 8 < n; at += 8)
        any |= outside(at);
    return any == 0;
}
