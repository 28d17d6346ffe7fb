// Numbers to display text and back, with the program's blank conventions: a real above
// 1e10 is no value (stored as 1e20), the integer blank is 9999999, and a text holding an
// asterisk (an overflowed field) reads as the blank.
#pragma once
#include <string>
#include <string_view>

// Writes value into a 12-character text and returns in nkeep how many leading characters
// to show: eight for large numbers, more places for small ones, the exponent form where
// a fixed field would overflow or show no significant digit.
void FormatRealField(std::string& text, float value, int& nkeep);
// Reads a real with (BN,G20.0) from the text's first 20 characters. Returns true when
// the read failed (value then not to be used).
bool ReadRealText(std::string_view text, float& value, int len);
// The same for an integer with (BN,I20).
bool ReadIntText(std::string_view text, int& value, int len);
// Upper-cases the text and makes sure a number in it has a decimal point: before every
// "E" when it has exponents (returns the count), else after the last character (returns
// its position); returns the point's position when there is one.
int AddDecimalPoint(std::string& text);
// The integer of the digits right after the first occurrence of key(1:nkey) (given in
// capitals) in text(1:n), case-insensitive; 0 when there are none.
int IntAfterKey(std::string_view text, int n, std::string_view key, int nkey);
// When key occurs in line: line becomes what follows the key, and the next word of it
// is read into value ((BN,G20.0), (I10) or (L1)); a word that does not read leaves value
// as it was. Returns whether the key was found.
bool RealAfterKey(std::string_view key, std::string& line, float& value);
bool IntValueAfterKey(std::string_view key, std::string& line, int& value);
bool FlagAfterKey(std::string_view key, std::string& line, bool& value);
