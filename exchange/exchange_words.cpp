// Word splitting and number reading for the exchange files.
#include "exchange/exchange_words.h"

#include <cmath>
#include <limits>

#include "support/fortran_format.h"

namespace {

// A longer word keeps its first 20 characters; the rest is dropped rather than made into a new
// word.
constexpr std::size_t kWordChars = 20;

// Control characters, blank, DEL and comma separate words. Through the unsigned cast, bytes above
// 127 count as word characters.
bool Separator(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 127 || c == ',';
}

} // namespace

std::vector<std::string> LineWords(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Separator(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !Separator(line[i]))
            ++i;
        // Runs of separators make no empty words, so "1,,3" gives two words and the later column
        // numbers shift.
        if (i > start)
            words.emplace_back(line.substr(start, std::min(i - start, kWordChars)));
    }
    return words;
}

WordKind ReadWordReal(const std::string& word, float& value)
{
    double v = 0;
    // Blanks in the word are ignored; any word the G20.0 read refuses is Text.
    if (ReadFormatted(word, "(BN,G20.0)", {&v}) != 0)
        return WordKind::Text;
    // e.g. 1E39 reads but exceeds float's range, so its row is refused rather than stored as
    // infinity.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return WordKind::Unfit;
    value = static_cast<float>(v);
    return WordKind::Number;
}

bool WordReal(const std::string& word, float& value)
{
    return ReadWordReal(word, value) == WordKind::Number;
}

void RefusedRows::Note(int row, const std::string& text)
{
    // Only the first noted row is kept for the message; later ones are just counted.
    if (count++ == 0) {
        firstRow = row;
        firstText = text;
    }
}

std::string RefusedRows::Message(const std::string& path) const
{
    if (count == 0)
        return {};
    return std::to_string(count) + (count == 1 ? " row" : " rows") + " of " + path +
           (count == 1 ? " was" : " were") +
           " refused: a value is NaN, infinite or beyond +/-3.4E38, which cannot be stored." +
           "\r\nThe first is row " + std::to_string(firstRow) + ":\r\n" + firstText;
}

bool BlankLine(std::string_view line)
{
    for (char c : line)
        if (!Separator(c))
            return false;
    return true;
}

std::string RefusedRows::After(const std::string& text, const std::string& path) const
{
    return count > 0 ? text + "\r\n" + Message(path) : text;
}
