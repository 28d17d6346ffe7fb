// Sample format conversions. Elements go through memcpy so that input and output may
// share one buffer of another element type.
#include "support/sample_formats.h"

#include "support/binary_file.h"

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

std::uint32_t IbmWordToIeee(std::uint32_t word)
{
    std::uint32_t f = word & 0x00FFFFFFu;
    if (f == 0)
        return 0;
    const std::uint32_t sign = word & 0x80000000u;
    int e = 4 * static_cast<int>((word >> 24) & 0x7F) - 130;
    while ((f & 0x00800000u) == 0) {
        f <<= 1;
        --e;
    }
    if (e >= 255)
        return sign | 0x7F7FFFFFu;
    if (e <= 0)
        return 0;
    return sign | (static_cast<std::uint32_t>(e) << 23) | (f & 0x007FFFFFu);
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

void IbmToIeee(const void* ibm, float* ieee, int n)
{
    ConvertWords(ibm, ieee, n, [](std::uint32_t word) {
        SwapBytes4(&word, 1);
        return IbmWordToIeee(word);
    });
}
