/*
 * Tests the conversions between IEEE single floats and IBM hexadecimal floating-point words, and
 * between signed integer widths. IbmBytes and FromIbm wrap one-value calls, so a case can be
 * written as a float and a list of four bytes. The IBM tests use fixed words, then a sweep of
 * every exponent, sign and many fractions checked against the value f·16^(e−64)/2^24 that each
 * word stands for. Other tests pass the same buffer as both source and destination, so the
 * conversions are checked in place as well as between separate arrays.
 */
#include "support/sample_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Returns the four bytes in the order IeeteToIbm writes them, so each case compares one whole
// vector and a failure prints every byte.
std::vector<unsigned char> IbmBytes(float value)
{
    unsigned char bytes[4];
    IeeeToIbm(&value, bytes, 1);
    return {bytes, bytes + 4};
}

// Takes the vector by value so that a braced byte list can be passed straight in.
float FromIbm(std::vector<unsigned char> bytes)
{
    float value = 0;
    IbmToIeee(bytes.data(), &value, 1);
    return value;
}

} // namespace

// Worked example: 1.0 gives exponent byte 0x41 (65) and fraction 0x100000, and 2^20 · 16^(65−64) /
// 2^24 = 1. Both signed zeros are expected as four zero bytes, so the sign of zero is not kept.
TEST(SampleFormats, IeeeToIbmBigEndian)
{
    struct Case {
        float value;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {1.0f, {0x41, 0x10, 0x00, 0x00}},     {-1.0f, {0xC1, 0x10, 0x00, 0x00}},
        {0.0f, {0x00, 0x00, 0x00, 0x00}},     {-0.0f, {0x00, 0x00, 0x00, 0x00}},
        {118.625f, {0x42, 0x76, 0xA0, 0x00}}, {0.15625f, {0x40, 0x28, 0x00, 0x00}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IbmBytes(c.value), c.bytes) << c.value;
}

TEST(SampleFormats, IbmToIeee)
{
    EXPECT_EQ(FromIbm({0x41, 0x10, 0x00, 0x00}), 1.0f);
    EXPECT_EQ(FromIbm({0xC1, 0x10, 0x00, 0x00}), -1.0f);
    EXPECT_EQ(FromIbm({0xC2, 0x76, 0xA0, 0x00}), -118.625f);
    EXPECT_EQ(FromIbm({0x40, 0x00, 0x00, 0x00}), 0.0f) << "zero fraction";
    // Exponent 0x7F with a full fraction is far above FLT_MAX, and the expected result is a clamp
    // to FLT_MAX rather than infinity.
    EXPECT_EQ(FromIbm({0x7F, 0xFF, 0xFF, 0xFF}), FLT_MAX) << "overflow gives the largest finite float";
    EXPECT_EQ(FromIbm({0xFF, 0xFF, 0xFF, 0xFF}), -FLT_MAX);
    EXPECT_EQ(FromIbm({0x00, 0x10, 0x00, 0x00}), 0.0f) << "underflow";
    // Traced: exponent 0x21 is 33 and fraction 0x400000 is 2^22, so the value is 2^22 · 2^−124 /
    // 2^24 = 2^−126, which is FLT_MIN.
    EXPECT_EQ(FromIbm({0x21, 0x40, 0x00, 0x00}), FLT_MIN) << "the smallest normal float";
    EXPECT_EQ(FromIbm({0x21, 0x3F, 0xFF, 0xFF}), 0.0f) << "below it: no denormals";
    // Exponent 0x60 is 96: (2^24 − 1) · 2^128 / 2^24 = (1 − 2^−24) · 2^128, which is exactly
    // FLT_MAX.
    EXPECT_EQ(FromIbm({0x60, 0xFF, 0xFF, 0xFF}), FLT_MAX) << "the largest float, exactly";
    // Fraction 0x0076A0 is 30368, and 30368 · 16^2 / 2^24 = 30368 / 65536, so leading zero hex
    // digits in the fraction must still be honoured.
    EXPECT_EQ(FromIbm({0x42, 0x00, 0x76, 0xA0}), 0.46337890625f) << "a fraction that is not normalised";
    EXPECT_FALSE(std::signbit(FromIbm({0x80, 0x00, 0x00, 0x00}))) << "negative zero reads as zero";
    EXPECT_FALSE(std::signbit(FromIbm({0x80, 0x10, 0x00, 0x00}))) << "as does a negative underflow";

    // Whole traces in either byte order and of IEEE words most significant byte first.
    const unsigned char big[] = {0xC2, 0x76, 0xA0, 0x00, 0x41, 0x10, 0x00, 0x00};
    // These are the same two words as big, with each group of four bytes reversed.
    const unsigned char little[] = {0x00, 0xA0, 0x76, 0xC2, 0x00, 0x00, 0x10, 0x41};
    float values[2];
    IbmToIeee(big, values, 2);
    EXPECT_EQ(values[0], -118.625f);
    EXPECT_EQ(values[1], 1.0f);
    LittleEndianIbmToIeee(little, values, 2);
    EXPECT_EQ(values[0], -118.625f);
    EXPECT_EQ(values[1], 1.0f);
    const unsigned char ieee[] = {0x3F, 0x80, 0x00, 0x00, 0xC0, 0x20, 0x00, 0x00};
    BigEndianToFloats(ieee, values, 2);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_EQ(values[1], -2.5f);
}

TEST(SampleFormats, IbmWordsOfEveryExponentAgreeWithTheirValue)
{
    // Every exponent, both signs and fractions across their range (normalised or not),
    // converted a trace at a time, against the value f 16^(e-64) / 2^24 the word stands
    // for: exact when a normal float holds it, else the largest float or zero.
    std::vector<std::uint32_t> fractions = {0, 1, 0x0FFFFF, 0x100000, 0x7FFFFF, 0x800000, 0xFFFFFF};
    // The odd step of 4099 from 3 spreads about four thousand fractions over the 24-bit range with
    // varied low bits, beside the fixed edge values above.
    for (std::uint32_t f = 3; f < 0x1000000; f += 4099)
        fractions.push_back(f);
    std::vector<std::uint32_t> words;
    for (std::uint32_t sign : {0u, 0x80000000u})
        for (std::uint32_t e = 0; e < 128; ++e)
            for (std::uint32_t f : fractions)
                words.push_back(sign | e << 24 | f);
    // Each word is stored most significant byte first, as IbmToIeee reads it in the earlier cases.
    std::vector<unsigned char> big(4 * words.size());
    for (std::size_t k = 0; k < words.size(); ++k)
        for (int b = 0; b < 4; ++b)
            big[4 * k + b] = static_cast<unsigned char>(words[k] >> (24 - 8 * b));
    std::vector<float> values(words.size());
    IbmToIeee(big.data(), values.data(), static_cast<int>(words.size()));
    int wrong = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::uint32_t w = words[k];
        // 16^(e−64) / 2^24 is rewritten as 2^(4e−256−24). A double holds the result exactly,
        // because the fraction has at most 24 bits and the exponent stays between −280 and 228.
        const double magnitude =
            std::ldexp(static_cast<double>(w & 0xFFFFFF), 4 * static_cast<int>((w >> 24) & 0x7F) - 256 - 24);
        float expected = 0.0f;
        // Anything below FLT_MIN is expected as +0 whatever its sign, matching the
        // negative-underflow check above. Clamping to FLT_MAX before the cast keeps the cast in
        // range.
        if (magnitude >= FLT_MIN)
            expected = static_cast<float>(std::min(magnitude, static_cast<double>(FLT_MAX))) *
                       ((w & 0x80000000u) ? -1.0f : 1.0f);
        std::uint32_t got;
        std::uint32_t want;
        // Bit patterns are compared rather than values, so +0 against −0 and any off-by-one
        // rounding both count as wrong.
        std::memcpy(&got, &values[k], 4);
        std::memcpy(&want, &expected, 4);
        // Every mismatch is counted, but only the first five are printed, to keep a broken
        // conversion from flooding the log.
        if (got != want && ++wrong <= 5)
            ADD_FAILURE() << std::hex << "word " << w << " gives " << got << ", not " << want;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(SampleFormats, RoundTripInPlace)
{
    std::vector<float> values = {1.0f, -2.5f, 3.0e-5f, 7.0e10f, 12345.678f, -0.0078125f};
    std::vector<float> buffer = values;
    // The float storage is overwritten with IBM words and then read back from the same place, so
    // each conversion must allow source and destination to be one buffer.
    IeeeToIbm(buffer.data(), buffer.data(), static_cast<int>(buffer.size()));
    IbmToIeee(buffer.data(), buffer.data(), static_cast<int>(buffer.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(buffer[i], values[i], std::abs(values[i]) * 1e-6f) << values[i];
    EXPECT_EQ(buffer[0], 1.0f);
    EXPECT_EQ(buffer[1], -2.5f);
}

TEST(SampleFormats, IntegerWidthsWithSignInPlace)
{
    // Widening in one buffer: the bytes sit at its start.
    std::vector<std::int32_t> buffer(3);
    const std::int8_t bytes[] = {-1, 127, -128};
    std::memcpy(buffer.data(), bytes, 3);
    // The three bytes sit in the first int32. Writing any widened value covers bytes that have not
    // been read yet, so this checks that in-place widening still gives −1, 127 and −128.
    Int8ToInt32(reinterpret_cast<std::int8_t*>(buffer.data()), buffer.data(), 3);
    EXPECT_EQ(buffer, (std::vector<std::int32_t>{-1, 127, -128}));

    std::int16_t shorts[3];
    Int8ToInt16(bytes, shorts, 3);
    EXPECT_EQ(shorts[0], -1);
    EXPECT_EQ(shorts[2], -128);
    std::int32_t ints[3];
    const std::int16_t wide[] = {-32768, 5, -2};
    Int16ToInt32(wide, ints, 3);
    EXPECT_EQ(ints[0], -32768);
    EXPECT_EQ(ints[2], -2);

    const std::int32_t big[] = {0x12345678, -1, 0x1FF};
    // The narrowing calls take the destination first, unlike the widening ones. The expected
    // results keep the low bits: 0x12345678 gives 0x5678, and 0x1FF gives the int8 byte 0xFF, that
    // is −1.
    Int32ToInt16(shorts, big, 3);
    EXPECT_EQ(shorts[0], 0x5678);
    EXPECT_EQ(shorts[1], -1);
    std::int8_t low[3];
    Int32ToInt8(low, big, 3);
    EXPECT_EQ(low[0], 0x78);
    EXPECT_EQ(low[2], -1);
}
