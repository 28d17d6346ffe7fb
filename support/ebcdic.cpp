// EBCDIC (code page 500 for the characters a header uses) to ASCII.
#include "support/ebcdic.h"

#include "support/fixed_text.h"

#include <array>

namespace {

// Builds the lookup for all 256 codes: every entry starts as a blank, then the single codes and
// the runs overwrite theirs, so any code in neither list converts to a blank.
std::array<char, 256> MakeTable()
{
    std::array<char, 256> t;
    t.fill(' ');
    const struct {
        unsigned code;
        char ascii;
    } singles[] = {
        {0x4A, '['},  {0x4B, '.'}, {0x4C, '<'},  {0x4D, '('}, {0x4E, '+'}, {0x4F, '!'},
        {0x5A, ']'},  {0x5B, '$'}, {0x5C, '*'},  {0x5D, ')'}, {0x5E, ';'}, {0x5F, '^'},
        {0x60, '-'},  {0x61, '/'}, {0x6A, '|'},  {0x6B, ','}, {0x6C, '%'}, {0x6D, '_'},
        {0x6E, '>'},  {0x6F, '?'}, {0x79, '\''}, {0x7A, ':'}, {0x7B, '#'}, {0x7C, '@'},
        {0x7D, '\''}, {0x7E, '='}, {0x7F, '"'},  {0xC0, '{'}, {0xD0, '}'}, {0xE0, '\\'},
    };
    for (const auto& s : singles)
        t[s.code] = s.ascii;
    const struct {
        unsigned first;
        char from;
        int count;
    } runs[] = {
        {0x81, 'a', 9}, {0x91, 'j', 9}, {0xA2, 's', 8},  {0xC1, 'A', 9},
        {0xD1, 'J', 9}, {0xE2, 'S', 8}, {0xF0, '0', 10},
    };
    // Each run gives count consecutive codes consecutive characters: {0xF0, '0', 10} sets codes
    // 0xF0..0xF9 to '0'..'9'. Each case of letters takes three runs (9, 9 and 8, 26 in all)
    // because its codes are not contiguous.
    for (const auto& r : runs)
        for (int k = 0; k < r.count; ++k)
            t[r.first + k] = static_cast<char>(r.from + k);
    return t;
}

} // namespace

void EbcdicToAscii(std::string& str, int n)
{
    // A function-local static, so the table is built on the first call only.
    static const std::array<char, 256> table = MakeTable();
    PadTo(str, n);
    // The cast to unsigned char makes bytes above 0x7F index 128..255 instead of a negative
    // subscript.
    for (int i = 0; i < n; ++i)
        str[i] = table[static_cast<unsigned char>(str[i])];
}
