// Array statistics with the program's blank conventions.
#include "support/array_stats.h"
#include "support/vector_clones.h"

#include <algorithm>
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

KESTRAIL_VECTOR_CLONES void WidenMinMax(const float* arr, int n, float& min, float& max)
{
    // Vector lanes, merged at the end (a reader takes every sample's range, so this runs
    // over whole files). Only zeros can tell the lanes' order apart (0 and -0 compare
    // equal): a result of zero is taken again in order.
    using Floats = float __attribute__((vector_size(32)));
    using Masks = std::int32_t __attribute__((vector_size(32)));
    constexpr int kWidth = 8;
    constexpr int kVectors = 4;
    constexpr int kStep = kWidth * kVectors;
    if (n < 4 * kStep) {
        WidenMinMaxInOrder(arr, n, min, max);
        return;
    }
    const Floats floor = Floats{} + 1e-30f;
    const Floats ceiling = Floats{} + 1e15f;
    const Floats zero = {};
    const Masks magnitudeBits = Masks{} + 0x7FFFFFFF;
    Floats lo[kVectors];
    Floats hi[kVectors];
    for (int j = 0; j < kVectors; ++j) {
        lo[j] = Floats{} + min;
        hi[j] = Floats{} + max;
    }
    const int whole = n - n % kStep;
    for (int i = 0; i < whole; i += kStep) {
        for (int j = 0; j < kVectors; ++j) {
            Floats v;
            std::memcpy(&v, arr + i + j * kWidth, sizeof v);
            Masks bits;
            std::memcpy(&bits, &v, sizeof bits);
            bits &= magnitudeBits;
            Floats a;
            std::memcpy(&a, &bits, sizeof a);
            const Masks keep = (a == zero) | ((a >= floor) & (a <= ceiling));
            lo[j] = (keep & (v < lo[j])) ? v : lo[j];
            hi[j] = (keep & (hi[j] < v)) ? v : hi[j];
        }
    }
    float mn = min;
    float mx = max;
    for (int j = 0; j < kVectors; ++j)
        for (int k = 0; k < kWidth; ++k) {
            mn = std::min(mn, lo[j][k]);
            mx = std::max(mx, hi[j][k]);
        }
    WidenMinMaxInOrder(arr + whole, n - whole, mn, mx);
    if (mn == 0.0f || mx == 0.0f) {
        WidenMinMaxInOrder(arr, n, min, max);
        return;
    }
    min = mn;
    max = mx;
}
