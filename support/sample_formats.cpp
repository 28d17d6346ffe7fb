// Sample format conversions. Elements go through memcpy so that input and output may
// share one buffer of another element type.
#include "support/sample_formats.h"

#include "support/binary_file.h"
#include "support/vector_clones.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstring>

namespace {

template <typename To, typename From> void Widen(const From* in, To* out, int n)
{
    const auto* src = reinterpret_cast<const unsigned char*>(in);
    auto* dst = reinterpret_cast<unsigned char*>(out);
    for (int i = n - 1; i >= 0; --i) {
        From v;
        std::memcpy(&v, src + sizeof(From) * i, sizeof v);
        const To w = static_cast<To>(v);
        std::memcpy(dst + sizeof(To) * i, &w, sizeof w);
    }
}

template <typename To, typename From> void Narrow(const From* in, To* out, int n)
{
    const auto* src = reinterpret_cast<const unsigned char*>(in);
    auto* dst = reinterpret_cast<unsigned char*>(out);
    for (int i = 0; i < n; ++i) {
        From v;
        std::memcpy(&v, src + sizeof(From) * i, sizeof v);
        const To w = static_cast<To>(v); // keeps the low bits (two's complement)
        std::memcpy(dst + sizeof(To) * i, &w, sizeof w);
    }
}

std::uint32_t IeeeWordToIbm(std::uint32_t bits)
{
    // Zero, negative zero and denormals (exponent field 0) have no hidden bit: IBM zero.
    if ((bits & 0x7F800000u) == 0)
        return 0;
    int e = static_cast<int>((bits >> 23) & 0xFF) - 126;
    std::uint32_t f = (bits & 0x007FFFFFu) | 0x00800000u;
    while (e % 4 != 0) {
        ++e;
        f >>= 1;
    }
    const std::uint32_t exponent = static_cast<std::uint32_t>(e / 4 + 64) & 0x7F;
    return (bits & 0x80000000u) | (exponent << 24) | f;
}

// Without branches and in 32-bit lanes, so that whole traces convert on wide vector
// registers. The 24-bit fraction is exact as a float; the word's power of 16 (less the
// fraction's 24 bits) then moves its exponent field. Beyond the float range the value
// saturates (overflow) or becomes 0 (underflow, no denormals).
std::uint32_t IbmWordToIeee(std::uint32_t word)
{
    const auto f = static_cast<std::int32_t>(word & 0x00FFFFFFu);
    const auto shift = 4 * static_cast<std::int32_t>((word >> 24) & 0x7Fu) - 4 * 64 - 24;
    const auto fraction = std::bit_cast<std::int32_t>(static_cast<float>(f));
    const std::int32_t exponent = (fraction >> 23) + shift; // biased, of the result
    std::uint32_t bits = static_cast<std::uint32_t>(fraction) + (static_cast<std::uint32_t>(shift) << 23);
    bits = exponent > 254 ? std::bit_cast<std::uint32_t>(FLT_MAX) : bits;
    bits = exponent < 1 || f == 0 ? 0u : bits;
    return bits == 0 ? 0 : bits | (word & 0x80000000u);
}

// Converts n 4-byte words; input and output may be one buffer.
template <typename Convert> void ConvertWords(const void* in, void* out, int n, Convert convert)
{
    const auto* src = static_cast<const unsigned char*>(in);
    auto* dst = static_cast<unsigned char*>(out);
    for (int i = 0; i < n; ++i) {
        std::uint32_t word;
        std::memcpy(&word, src + 4 * i, 4);
        word = convert(word);
        std::memcpy(dst + 4 * i, &word, 4);
    }
}

} // namespace

void Int8ToInt16(const std::int8_t* bytes, std::int16_t* shorts, int n)
{
    Widen(bytes, shorts, n);
}

void Int8ToInt32(const std::int8_t* bytes, std::int32_t* ints, int n)
{
    Widen(bytes, ints, n);
}

void Int16ToInt32(const std::int16_t* shorts, std::int32_t* ints, int n)
{
    Widen(shorts, ints, n);
}

void Int32ToInt16(std::int16_t* shorts, const std::int32_t* ints, int n)
{
    Narrow(ints, shorts, n);
}

void Int32ToInt8(std::int8_t* bytes, const std::int32_t* ints, int n)
{
    Narrow(ints, bytes, n);
}

void IeeeToIbm(const float* ieee, void* ibm, int n)
{
    ConvertWords(ieee, ibm, n, [](std::uint32_t bits) {
        std::uint32_t word = IeeeWordToIbm(bits);
        SwapBytes4(&word, 1); // the file holds IBM words big-endian
        return word;
    });
}

KESTRAIL_VECTOR_CLONES void IbmToIeee(const void* ibm, float* ieee, int n)
{
    ConvertWords(ibm, ieee, n, [](std::uint32_t word) {
        return IbmWordToIeee(__builtin_bswap32(word)); // the file holds IBM words big-endian
    });
}

KESTRAIL_VECTOR_CLONES void LittleEndianIbmToIeee(const void* ibm, float* ieee, int n)
{
    ConvertWords(ibm, ieee, n, [](std::uint32_t word) { return IbmWordToIeee(word); });
}

KESTRAIL_VECTOR_CLONES void BigEndianToFloats(const void* words, float* floats, int n)
{
    ConvertWords(words, floats, n, [](std::uint32_t word) { return __builtin_bswap32(word); });
}
