// Blank-separated words of a line: reading them one by one and building lines of them.
#pragma once
#include <string>
#include <string_view>

// Copies the next word of line(1:n) at or after pos into word (wordlen characters, blank-
// padded, cut) and moves pos to the blank after it (n + 1 at the end of the line). With
// no word left, word is blank and pos unchanged. Only blanks separate words.
void NextWord(std::string_view line, int n, int& pos, std::string& word, int wordlen);
// Number of words NextWord finds in line(1:n).
int CountWords(std::string_view line, int n);
// Copies the trimmed word into line at pos and moves pos past it and one blank; the word
// never reaches the last position of the line.
void AppendWord(std::string& line, int linelen, int& pos, std::string_view word, int wordlen);
