// Searching fixed-length texts: positions are 1-based, 0 means not found, and a length
// below 1 finds nothing.
#pragma once
#include <string_view>

// Position of the last non-blank character of str(1:n); 0 when blank.
int TrimLen(std::string_view str, int n);
// Position of the first non-blank character; 0 when blank.
int FirstNonBlank(std::string_view str, int n);
// First occurrence of sub(1:m) lying wholly inside str(1:n); case-sensitive.
int FindText(std::string_view str, int n, std::string_view sub, int m);
// Last occurrence of ch, scanning from the end.
int LastCharPos(std::string_view str, int n, char ch);
// The same result under a second name.
int LastCharIndex(std::string_view str, int n, char ch);
int CountChar(std::string_view str, int n, char ch);
// Start of the last run of digits in str(1:n); 0 when there is no digit.
int LastDigitRunStart(std::string_view str, int n);
// Last digit of the run that begins at start; 0 when str(start) is no digit or start > n.
int DigitRunEnd(std::string_view str, int n, int start);
