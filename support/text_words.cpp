// Word tokenizer and line builder over blank-padded texts.
#include "support/text_words.h"

#include "support/fixed_text.h"
#include "support/text_search.h"

#include <algorithm>

void NextWord(std::string_view line, int n, int& pos, std::string& word, int wordlen)
{
    // The word is blanked first, so a short word or no word leaves blanks. A negative wordlen
    // gives an empty word.
    word.assign(static_cast<std::size_t>(std::max(wordlen, 0)), ' ');
    if (n < 1 || pos < 1 || pos > n)
        return;
    int start = pos;
    while (start <= n && CharAt(line, start) == ' ')
        ++start;
    if (start > n)
        return;
    int end = start;
    while (end <= n && CharAt(line, end) != ' ')
        ++end;
    // pos moves past the whole word even when the copy below cuts it at wordlen.
    pos = end; // the blank after the word, or n + 1
    for (int i = start; i < end && i - start < wordlen; ++i)
        word[i - start] = CharAt(line, i);
}

int CountWords(std::string_view line, int n)
{
    int count = 0;
    int pos = 1;
    std::string word;
    for (;;) {
        // Ten characters are enough here, since only whether the word is blank is tested. A found
        // word always starts with a non-blank character.
        NextWord(line, n, pos, word, 10);
        if (TrimLen(word, 10) == 0)
            return count;
        ++count;
    }
}

void AppendWord(std::string& line, int linelen, int& pos, std::string_view word, int wordlen)
{
    int a = TrimLen(word, wordlen);
    // With linelen 10, pos 8 and "abcd", a becomes 2 and positions 8 to 9 are written.
    if (pos + a > linelen)
        a = linelen - pos;
    if (a < 1 || pos < 1)
        return;
    // Lengthens line so that every written position exists.
    PadTo(line, pos + a - 1);
    for (int i = 0; i < a; ++i)
        line[pos - 1 + i] = CharAt(word, i + 1);
    pos += a + 1;
}
