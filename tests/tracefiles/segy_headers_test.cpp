// SEG-Y header layout: the program's EBCDIC table and the byte order of header fields.
#include "tracefiles/segy_headers.h"

#include <gtest/gtest.h>

#include <array>

TEST(SegyHeaders, AsciiToEbcdicTable)
{
    const struct {
        unsigned char ascii;
        unsigned char ebcdic;
    } cases[] = {
        {'A', 0xC1},
        {'I', 0xC9},
        {'J', 0xD1},
        {'R', 0xD9},
        {'S', 0xE2},
        {'Z', 0xE9},
        {'a', 0x81},
        {'i', 0x89},
        {'j', 0x91},
        {'r', 0x99},
        {'s', 0xA2},
        {'z', 0xA9},
        {'0', 0xF0},
        {'9', 0xF9},
        {'[', 0x4A},
        {'.', 0x4B},
        {'<', 0x4C},
        {'(', 0x4D},
        {'+', 0x4E},
        {'!', 0x4F},
        {']', 0x5A},
        {'$', 0x5B},
        {'*', 0x5C},
        {')', 0x5D},
        {';', 0x5E},
        {'^', 0x5F},
        {'-', 0x60},
        {'/', 0x61},
        {'|', 0x6A},
        {',', 0x6B},
        // The program's own placement of these five, one off the usual code page.
        {'%', 0x6D},
        {'_', 0x6E},
        {'>', 0x6F},
        {'?', 0x70},
        {'\'', 0x79},
        {':', 0x7A},
        {'#', 0x7B},
        {'@', 0x7C},
        {'=', 0x7E},
        {'"', 0x7F},
        {'{', 0xC0},
        {'}', 0xD0},
        {'\\', 0xE0},
        // Everything else is the EBCDIC blank.
        {' ', 0x40},
        {'&', 0x40},
        {'`', 0x40},
        {'~', 0x40},
        {0x00, 0x40},
        {0x0A, 0x40},
        {0x7F, 0x40},
        {0xC1, 0x40},
        {0xFF, 0x40},
    };
    // Each character goes through AsciiToEbcdic alone in a one-byte buffer, so a case checks only
    // its own mapping. On failure the message prints the input code.
    for (const auto& c : cases) {
        char text[1] = {static_cast<char>(c.ascii)};
        AsciiToEbcdic(text, 1);
        EXPECT_EQ(static_cast<unsigned char>(text[0]), c.ebcdic) << "ASCII " << int(c.ascii);
    }
}

TEST(SegyHeaders, TraceHeaderSwapLeavesTheUnswappedBytes)
{
    std::array<unsigned char, 240> th;
    // Each byte holds its own 0-based index, so after a swap a byte's value tells which position
    // it came from.
    for (int k = 0; k < 240; ++k)
        th[k] = static_cast<unsigned char>(k);
    const auto original = th;
    SwapSegyTraceHeader(th.data());
    EXPECT_EQ(th[0], 3);   // 1-4 as int32
    EXPECT_EQ(th[28], 29); // 29-30 as int16
    EXPECT_EQ(th[36], 39); // 37-40 as int32
    EXPECT_EQ(th[68], 69); // 69-70 as int16
    EXPECT_EQ(th[72], 75); // 73-76 as int32
    // 179 at index 178 means bytes 179-180 were exchanged as a 16-bit field. 235 at index 232
    // means bytes 233-236 were reversed as 32 bits. The loops check that bytes 181-232 and 237-240
    // stay put.
    EXPECT_EQ(th[178], 179);
    EXPECT_EQ(th[232], 235);
    for (int k = 180; k < 232; ++k)
        EXPECT_EQ(th[k], k) << k;
    for (int k = 236; k < 240; ++k)
        EXPECT_EQ(th[k], k) << k;
    // A second swap restores every byte, so the swap is its own inverse.
    SwapSegyTraceHeader(th.data());
    EXPECT_EQ(th, original);
}

TEST(SegyHeaders, BinaryHeaderSwapStopsAtByte60)
{
    std::array<unsigned char, 400> bin;
    for (int k = 0; k < 400; ++k)
        bin[k] = static_cast<unsigned char>(k);
    SwapSegyBinaryHeader(bin.data());
    // 8 at index 11 shows bytes 9-12 reversed as 32 bits, and 13 at index 12 shows bytes 13-14
    // exchanged as a pair. 58 at index 59 shows bytes 59-60 exchanged. Indexes 60 and 62 unchanged
    // show that nothing from byte 61 on moves.
    EXPECT_EQ(bin[0], 3);
    EXPECT_EQ(bin[11], 8);
    EXPECT_EQ(bin[12], 13);
    EXPECT_EQ(bin[59], 58);
    EXPECT_EQ(bin[60], 60);
    EXPECT_EQ(bin[62], 62);
}

TEST(SegyHeaders, FieldsAndIntegerFields)
{
    unsigned char h[8] = {};
    // 40000 does not fit a signed 16-bit field, so reading it back as uint16 shows that its low 16
    // bits were stored. The 32-bit field at byte 3 covers bytes 3-6 and does not overlap.
    SegyPut16(h, 1, 40000); // low 16 bits kept
    EXPECT_EQ(static_cast<std::uint16_t>(SegyGet16(h, 1)), 40000);
    SegyPut32(h, 3, -5);
    EXPECT_EQ(SegyGet32(h, 3), -5);
    // SegyIntField right-justifies in the given width, counting a minus sign. When the number
    // needs more digits than the width, it fills the width with asterisks.
    EXPECT_EQ(SegyIntField(3, 6), "     3");
    EXPECT_EQ(SegyIntField(-12, 5), "  -12");
    EXPECT_EQ(SegyIntField(123456, 5), "*****");
}
