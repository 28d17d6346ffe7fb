// Array statistics with the program's blank conventions.
#include "support/array_stats.h"

#include <algorithm>
#include <cmath>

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

void WidenMinMax(const float* arr, int n, float& min, float& max)
{
    for (int i = 0; i < n; ++i) {
        const float v = arr[i];
        const float a = std::abs(v);
        if (std::isnan(v) || !(a == 0.0f || (a >= 1e-30f && a <= 1e15f)))
            continue;
        min = std::min(min, v);
        max = std::max(max, v);
    }
}
