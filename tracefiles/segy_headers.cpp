// Byte layout of SEG-Y headers: field access, byte order, EBCDIC text.
#include "tracefiles/segy_headers.h"

#include <array>
#include <bit>
#include <cstring>

#include "support/binary_file.h"

// Byte reversal below turns machine order into most-significant-first order.
static_assert(std::endian::native == std::endian::little);

// Reads the two bytes starting at 1-based position pos (offset pos-1) in machine order; memcpy
// lets pos fall on any byte, aligned or not.
std::int16_t SegyGet16(const unsigned char* header, int pos)
{
    std::int16_t v;
    std::memcpy(&v, header + pos - 1, 2);
    return v;
}

std::int32_t SegyGet32(const unsigned char* header, int pos)
{
    std::int32_t v;
    std::memcpy(&v, header + pos - 1, 4);
    return v;
}

// Only the low 16 bits are kept, so 70000 is stored as 4464 (70000 - 65536).
void SegyPut16(unsigned char* header, int pos, std::int32_t value)
{
    const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
    std::memcpy(header + pos - 1, &v, 2);
}

void SegyPut32(unsigned char* header, int pos, std::int32_t value)
{
    std::memcpy(header + pos - 1, &value, 4);
}

// The header is swapped in place, so a second call restores the original order.
void SwapSegyBinaryHeader(unsigned char* header)
{
    SwapBytes4(header, 3);
    SwapBytes2(header + 12, 24);
}

void SwapSegyTraceHeader(unsigned char* header)
{
    SwapBytes4(header, 7);       // 1-28
    SwapBytes2(header + 28, 4);  // 29-36
    SwapBytes4(header + 36, 8);  // 37-68
    SwapBytes2(header + 68, 2);  // 69-72
    SwapBytes4(header + 72, 4);  // 73-88
    // 46 int16 fields span 92 bytes: offset 88 through 179, which is bytes 89-180.
    SwapBytes2(header + 88, 46); // 89-180
    SwapBytes4(header + 232, 1); // 233-236
}

namespace {

// Every byte starts as 0x40, so any character not named below maps to the EBCDIC blank.
std::array<unsigned char, 256> MakeEbcdicTable()
{
    std::array<unsigned char, 256> t;
    t.fill(0x40);
    // Gives consecutive codes across a range: 'A' to 'I' become 0xC1 to 0xC9.
    auto run = [&](char first, char last, unsigned char code) {
        for (int c = first; c <= last; ++c)
            t[static_cast<unsigned char>(c)] = static_cast<unsigned char>(code + (c - first));
    };
    run('A', 'I', 0xC1);
    run('J', 'R', 0xD1);
    run('S', 'Z', 0xE2);
    run('a', 'i', 0x81);
    run('j', 'r', 0x91);
    run('s', 'z', 0xA2);
    run('0', '9', 0xF0);
    // Gives each character of chars the next code in turn: in "-/" at 0x60, '-' gets 0x60 and '/'
    // gets 0x61.
    auto set = [&](const char* chars, unsigned char code) {
        for (const char* p = chars; *p; ++p)
            t[static_cast<unsigned char>(*p)] = code++;
    };
    set("[.<(+!", 0x4A);
    set("]$*);^", 0x5A);
    set("-/", 0x60);
    set("|,", 0x6A);
    // The program's own table: these four and the apostrophe sit one place off the
    // usual EBCDIC code page, and its reader undoes exactly this table.
    set("%_>?", 0x6D);
    set("'", 0x79);
    set(":#@", 0x7A);
    set("=\"", 0x7E);
    set("{", 0xC0);
    set("}", 0xD0);
    set("\\", 0xE0);
    return t;
}

} // namespace

void AsciiToEbcdic(char* text, int n)
{
    // The table is built once, on the first call; C++ makes that static initialisation
    // thread-safe.
    static const std::array<unsigned char, 256> table = MakeEbcdicTable();
    for (int i = 0; i < n; ++i)
        text[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
}

// The minus sign counts toward width: -5 in width 4 gives "  -5", and 12345 in width 4 gives
// "****".
std::string SegyIntField(std::int64_t value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) > width)
        return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}
