// Words of the exchange files' text lines: tabs, other unprintable characters and commas
// separate words like blanks, and at most 20 characters of a word are used.
#pragma once
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> LineWords(std::string_view line);
// A real in any fixed or exponent notation; false when the word is no number or one a
// float cannot hold (NaN, infinity, beyond the float range).
bool WordReal(const std::string& word, float& value);
// What a word holds for a real field: a number, no number at all (text), or a number no
// float can hold, which refuses its row rather than be stored as infinity.
enum class WordKind { Number, Text, Unfit };
WordKind ReadWordReal(const std::string& word, float& value);

// The rows of an import refused for a number no float can hold: counted, the first named.
struct RefusedRows {
    int count = 0;
    int firstRow = 0;
    std::string firstText;
    void Note(int row, const std::string& text);
    // "N rows of FILE were refused ..." naming the first; blank when none was.
    std::string Message(const std::string& path) const;
    // text, then the message on a new line when a row was refused: one box for a failure.
    std::string After(const std::string& text, const std::string& path) const;
};
// The line with tabs, unprintable characters and commas made blanks, and nothing else
// but blanks: true.
bool BlankLine(std::string_view line);
