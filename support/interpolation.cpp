// Interpolation and bracketing in monotonic tables.
#include "support/interpolation.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr float kBlankAbove = 1e10f;

// True when x lies within the interval of nodes i, i + 1 (0-based), which has width.
template <typename X> bool InInterval(const X* xs, int i, X x)
{
    const X a = xs[i];
    const X b = xs[i + 1];
    if (a == b)
        return false;
    return a < b ? (x >= a && x <= b) : (x <= a && x >= b);
}

// Finds the 0-based interval holding x (x lies strictly inside the table), trying the
// hinted one and its neighbours first. The answer is the first interval holding x, as a
// scan from the start finds it, so that a node shared by two intervals (a step in the
// table) gives the same value whatever the hint was. -1 only for a table that is not
// monotonic.
template <typename X> int FindInterval(const X* xs, int n, X x, int& hint)
{
    int found = -1;
    for (int i : {hint, hint - 1, hint + 1})
        if (i >= 0 && i < n - 1 && InInterval(xs, i, x)) {
            found = i;
            break;
        }
    if (found < 0) {
        for (int i = 0; i < n - 1 && found < 0; ++i)
            if (InInterval(xs, i, x))
                found = i;
        if (found < 0)
            return -1;
    }
    for (;;) {
        int before = found - 1;
        while (before >= 0 && xs[before] == xs[before + 1])
            --before; // zero-width intervals hold nothing
        if (before < 0 || !InInterval(xs, before, x))
            break;
        found = before;
    }
    return hint = found;
}

// Where x lies against the ends: 0 inside, -1 at or before the start, +1 at or beyond
// the end, in the table's own direction.
template <typename X> int EndSide(const X* xs, int n, X x)
{
    const bool increasing = xs[n - 1] >= xs[0];
    if (increasing ? x >= xs[n - 1] : x <= xs[n - 1])
        return 1;
    if (increasing ? x <= xs[0] : x >= xs[0])
        return -1;
    return 0;
}

template <typename X> float InterpolateReal(const X* xs, const float* ys, int n, X x, int& hint, int& index)
{
    index = 1;
    if (n < 1)
        return 0.0f;
    if (n == 1)
        return ys[0];
    if (const int side = EndSide(xs, n, x)) {
        index = side > 0 ? n : 1;
        return side > 0 ? ys[n - 1] : ys[0];
    }
    const int i = FindInterval(xs, n, x, hint);
    if (i < 0)
        return ys[0];
    index = i + 1;
    const float y0 = ys[i];
    const float y1 = ys[i + 1];
    if (y0 > kBlankAbove || y1 > kBlankAbove)
        return std::abs(x - xs[i]) <= std::abs(xs[i + 1] - x) ? y0 : y1;
    return static_cast<float>(y0 + (x - xs[i]) * (y1 - y0) / (xs[i + 1] - xs[i]));
}

} // namespace

float InterpLinear(const float* xs, const float* ys, int n, float x)
{
    int hint = 0;
    return InterpLinear(xs, ys, n, x, hint);
}

float InterpLinear(const float* xs, const float* ys, int n, float x, int& hint)
{
    int index = 0;
    return InterpolateReal(xs, ys, n, x, hint, index);
}

float InterpLinearD(const double* xs, const float* ys, int n, double x, int& index)
{
    int hint = 0;
    return InterpolateReal(xs, ys, n, x, hint, index);
}

int InterpLinearInt(const int* xs, const int* ys, int n, int x)
{
    int hint = 0;
    if (n < 1)
        return 0;
    if (n == 1)
        return ys[0];
    if (const int side = EndSide(xs, n, x))
        return side > 0 ? ys[n - 1] : ys[0];
    const int i = FindInterval(xs, n, x, hint);
    if (i < 0)
        return ys[0];
    const double step = static_cast<double>(x - xs[i]) * (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]);
    return ys[i] + static_cast<int>(std::round(step)); // std::round: halves away from zero
}

float LagrangeInterp(const float* xs, const float* ys, float x, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        if (x == xs[i])
            return ys[i];
        double term = ys[i];
        for (int j = 0; j < n; ++j)
            if (j != i)
                term *= (static_cast<double>(x) - xs[j]) / (static_cast<double>(xs[i]) - xs[j]);
        sum += term;
    }
    return static_cast<float>(sum);
}

namespace {

// The answers of BracketIndex decided by the ends of the table alone; -1 for the rest.
int BracketAtEnds(const float* xs, int n, float x)
{
    if (n < 1)
        return 1;
    const bool increasing = xs[0] < xs[n - 1];
    if (increasing ? x < xs[0] : x > xs[0])
        return 1;
    if (x == xs[0] || x == xs[n - 1])
        return 0;
    if (increasing ? xs[n - 1] < x : xs[n - 1] > x)
        return n + 1;
    return -1;
}

} // namespace

int BracketIndex(const float* xs, int n, float x)
{
    if (const int end = BracketAtEnds(xs, n, x); end >= 0)
        return end;
    const bool increasing = xs[0] < xs[n - 1];
    auto before = [increasing](float a, float b) { return increasing ? a < b : a > b; };
    for (int i = 1; i < n; ++i) {
        if (x == xs[i])
            return 0;
        if (before(x, xs[i]))
            return i + 1;
    }
    return n + 1;
}

int BracketIndexOrdered(const float* xs, int n, float x)
{
    if (const int end = BracketAtEnds(xs, n, x); end >= 0)
        return end;
    // A NaN is before and after nothing: the scan meets no node.
    if (std::isnan(x))
        return n + 1;
    const bool increasing = xs[0] < xs[n - 1];
    auto before = [increasing](float a, float b) { return increasing ? a < b : a > b; };
    // The first node at or after x, as the scan from the second node finds it.
    int lo = 1;
    int hi = n;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (before(xs[mid], x))
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == n)
        return n + 1;
    return x == xs[lo] ? 0 : lo + 1;
}

int BracketIndexTies(const float* xs, int n, float x)
{
    if (n < 1)
        return 1;
    const bool increasing = n == 1 || xs[0] < xs[n - 1];
    auto atOrBefore = [increasing](float a, float b) { return increasing ? a <= b : a >= b; };
    if (atOrBefore(x, xs[0]))
        return 1;
    if (atOrBefore(xs[n - 1], x))
        return n + 1;
    for (int i = 1; i < n; ++i)
        if (atOrBefore(x, xs[i]))
            return i + 1;
    return n + 1;
}
