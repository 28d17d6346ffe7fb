// Words of the exchange files' text lines: tabs, other unprintable characters and commas
// separate words like blanks, and at most 20 characters of a word are used.
#pragma once
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> LineWords(std::string_view line);
// A real in any fixed or exponent notation; false when the word is no number.
bool WordReal(const std::string& word, float& value);
// An integer, also from a word written with a decimal point; false when it is no number.
bool WordInteger(const std::string& word, int& value);
// The line with tabs, unprintable characters and commas made blanks, and nothing else
// but blanks: true.
bool BlankLine(std::string_view line);
