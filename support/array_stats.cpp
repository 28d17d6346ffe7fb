// Array statistics with the program's blank conventions.
#include "support/array_stats.h"
#include "support/vector_clones.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr float kBlankAbove = 1e10f;

} // namespace

float SumReals(const float* arr, int n)
{
    float sum = 0.0f;
    for (int i = 0; i < n; ++i)
        sum += arr[i];
    return sum;
}

float MeanValid(const float* arr, int n)
{
    float sum = 0.0f;
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (arr[i] <= kBlankAbove) {
            sum += arr[i];
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

float RmsValid(const float* arr, int n)
{
    float sum = 0.0f;
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (arr[i] <= kBlankAbove) {
            sum += arr[i] * arr[i];
            ++count;
        }
    return count > 0 ? std::sqrt(sum / static_cast<float>(count)) : 0.0f;
}

float DotStride(const float* x, int ix, const float* y, int iy, int n)
{
    float sum = 0.0f;
    for (int i = 0; i < n; ++i)
        sum += x[static_cast<long>(i) * ix] * y[static_cast<long>(i) * iy];
    return sum;
}

void SubtractScaled(float* y, float f, const float* x, int n)
{
    for (int i = 0; i < n; ++i)
        y[i] -= f * x[i];
}

void OffsetWithFloor(float* arr, int n, float offset, float floor)
{
    for (int i = 0; i < n; ++i)
        arr[i] = std::max(floor, arr[i] + offset);
}

void OffsetWithFloorInt(int* arr, int n, int offset, int floor)
{
    for (int i = 0; i < n; ++i)
        arr[i] = std::max(floor, arr[i] + offset);
}

int CountBeforeEnd(const float* arr, int n)
{
    int count = 0;
    while (count < n && arr[count] < 1e20f)
        ++count;
    return count;
}

int NearestIndex(const float* arr, int n, float value)
{
    int best = 0;
    float bestDistance = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float d = std::abs(arr[i] - value);
        if (best == 0 || d < bestDistance) {
            best = i + 1;
            bestDistance = d;
        }
    }
    return best;
}

int NearestIndexWithin(float value, const float* arr, int n)
{
    int best = -1;
    float bestDistance = 1e20f;
    for (int i = 0; i < n; ++i) {
        const float d = std::abs(arr[i] - value);
        if (d < bestDistance) {
            best = i + 1;
            bestDistance = d;
        }
    }
    return best;
}

namespace {

// Whether WidenMinMax takes v: not NaN, magnitude 0 or within 1e-30 .. 1e15. Written
// without branches so that the loop below runs on vector registers.
inline bool KeptForRange(float v)
{
    const float a = std::abs(v);
    return (a == 0.0f) | ((a >= 1e-30f) & (a <= 1e15f));
}

// The scalar rule, in order: of equal values the first one seen is kept.
void WidenMinMaxInOrder(const float* arr, int n, float& min, float& max)
{
    for (int i = 0; i < n; ++i) {
        const float v = arr[i];
        if (!KeptForRange(v))
            continue;
        min = std::min(min, v);
        max = std::max(max, v);
    }
}

} // namespace

namespace {

// The vector form of WidenMinMaxInOrder over n values (a whole number of steps of 8 x
// kVectors), widening lo and hi lane by lane.
template <int kVectors, typename Floats>
__attribute__((always_inline)) inline void WidenLanesKept(const float* values, int n, Floats* lo, Floats* hi)
{
    using Masks = std::int32_t __attribute__((vector_size(32)));
    constexpr int kWidth = 8;
    const Floats floor = Floats{} + 1e-30f;
    const Floats ceiling = Floats{} + 1e15f;
    const Floats zero = {};
    for (int i = 0; i < n; i += kWidth * kVectors) {
#pragma GCC unroll 4
        for (int j = 0; j < kVectors; ++j) {
            Floats v;
            std::memcpy(&v, values + i + j * kWidth, sizeof v);
            Masks bits;
            std::memcpy(&bits, &v, sizeof bits);
            bits &= Masks{} + 0x7FFFFFFF;
            Floats a;
            std::memcpy(&a, &bits, sizeof a);
            const Masks keep = (a == zero) | ((a >= floor) & (a <= ceiling));
            lo[j] = (keep & (v < lo[j])) ? v : lo[j];
            hi[j] = (keep & (hi[j] < v)) ? v : hi[j];
        }
    }
}

// WidenMinMax over words taken from in (as IEEE floats, most significant byte first when
// swap) and, when out is given, stored there as floats: one pass that converts and
// measures. Vector lanes, merged at the end; only zeros can tell the lanes' order apart (0
// and -0 compare equal), so a result of zero is taken again in order. The pass takes the
// plain minimum and maximum and, beside them, the range of the magnitudes' bit patterns:
// only when that shows a value to leave out (NaN, above 1e15, dust below 1e-30) are the
// values gone over again with the rule applied to each.
template <bool swap>
__attribute__((always_inline)) inline void WidenMinMaxLanes(const void* in, float* out, int n, float& min,
                                                            float& max)
{
    using Floats = float __attribute__((vector_size(32)));
    using Words = std::uint32_t __attribute__((vector_size(32)));
    using Bytes = unsigned char __attribute__((vector_size(32)));
    constexpr int kWidth = 8;
    constexpr int kVectors = 2;
    constexpr int kStep = kWidth * kVectors;
    const auto* src = static_cast<const unsigned char*>(in);
    const float* values = out ? out : static_cast<const float*>(in);
    auto scalarRun = [&](int from, int to, float& lo, float& hi) {
        if (out) {
            for (int i = from; i < to; ++i) {
                std::uint32_t word;
                std::memcpy(&word, src + 4 * static_cast<std::size_t>(i), 4);
                if (swap)
                    word = __builtin_bswap32(word);
                std::memcpy(out + i, &word, 4);
            }
        }
        WidenMinMaxInOrder(values + from, to - from, lo, hi);
    };
    if (n < 8 * kStep) {
        scalarRun(0, n, min, max);
        return;
    }
    Floats lo[kVectors];
    Floats hi[kVectors];
    Words largest[kVectors];     // of the magnitudes' bits
    Words smallestLess1[kVectors]; // of the magnitudes' bits less 1: 0 comes out largest
    for (int j = 0; j < kVectors; ++j) {
        lo[j] = Floats{} + min;
        hi[j] = Floats{} + max;
        largest[j] = Words{};
        smallestLess1[j] = Words{} + 0xFFFFFFFFu;
    }
    const int whole = n - n % kStep;
    for (int i = 0; i < whole; i += kStep) {
#pragma GCC unroll 4
        for (int j = 0; j < kVectors; ++j) {
            const std::size_t at = static_cast<std::size_t>(i + j * kWidth);
            Floats v;
            if constexpr (swap) {
                Bytes b;
                std::memcpy(&b, src + 4 * at, sizeof b);
                // Each word's bytes reversed (a form GCC and clang both take).
                b = __builtin_shufflevector(b, b, 3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 19,
                                            18, 17, 16, 23, 22, 21, 20, 27, 26, 25, 24, 31, 30, 29, 28);
                std::memcpy(&v, &b, sizeof v);
            } else {
                std::memcpy(&v, src + 4 * at, sizeof v);
            }
            if (out)
                std::memcpy(out + at, &v, sizeof v);
            Words bits;
            std::memcpy(&bits, &v, sizeof bits);
            bits &= Words{} + 0x7FFFFFFFu;
            largest[j] = largest[j] < bits ? bits : largest[j];
            bits -= 1u;
            smallestLess1[j] = bits < smallestLess1[j] ? bits : smallestLess1[j];
            lo[j] = v < lo[j] ? v : lo[j];
            hi[j] = hi[j] < v ? v : hi[j];
        }
    }
    std::uint32_t top = 0;
    std::uint32_t bottomLess1 = 0xFFFFFFFFu;
    for (int j = 0; j < kVectors; ++j)
        for (int k = 0; k < kWidth; ++k) {
            top = std::max(top, largest[j][k]);
            bottomLess1 = std::min(bottomLess1, smallestLess1[j][k]);
        }
    if (top > std::bit_cast<std::uint32_t>(1e15f) || bottomLess1 < std::bit_cast<std::uint32_t>(1e-30f) - 1u) {
        for (int j = 0; j < kVectors; ++j) {
            lo[j] = Floats{} + min;
            hi[j] = Floats{} + max;
        }
        WidenLanesKept<kVectors>(values, whole, lo, hi);
    }
    float mn = min;
    float mx = max;
    for (int j = 0; j < kVectors; ++j)
        for (int k = 0; k < kWidth; ++k) {
            mn = std::min(mn, lo[j][k]);
            mx = std::max(mx, hi[j][k]);
        }
    scalarRun(whole, n, mn, mx);
    // Taken in order, a range ending in zero ends in the first zero seen: the caller's, or
    // the first of the values.
    auto firstZero = [&](float preset) {
        if (preset == 0.0f)
            return preset;
        for (int i = 0; i < n; ++i)
            if (values[i] == 0.0f)
                return values[i];
        return preset; // not reached: a zero was seen
    };
    min = mn == 0.0f ? firstZero(min) : mn;
    max = mx == 0.0f ? firstZero(max) : mx;
}

} // namespace

KESTRAIL_VECTOR_CLONES void WidenMinMax(const float* arr, int n, float& min, float& max)
{
    // A reader takes every sample's range, so this runs over whole files.
    WidenMinMaxLanes<false>(arr, nullptr, n, min, max);
}

KESTRAIL_VECTOR_CLONES void CopyFloatsWidenMinMax(const void* in, float* out, int n, float& min, float& max)
{
    WidenMinMaxLanes<false>(in, out, n, min, max);
}

KESTRAIL_VECTOR_CLONES void BigEndianFloatsWidenMinMax(const void* in, float* out, int n, float& min,
                                                       float& max)
{
    WidenMinMaxLanes<true>(in, out, n, min, max);
}
