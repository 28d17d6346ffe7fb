// Round linear axes, decades and data ranges.
#include "support/plot_axis_ranges.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Truncation towards zero that stays defined for NaN and huge values.
int TruncToInt(float v)
{
    // NaN maps to 0 and values beyond the int range map to INT_MAX or INT_MIN, because a plain
    // cast of such a float is undefined behaviour.
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// Round-number loops must end even where a step no longer changes a 32-bit real.
constexpr int kMaxSteps = 100000;

// A linear axis gets its round range from NiceAxisRange. A log axis is marked by step 0, with
// minor holding the first decade's exponent and count the number of decades. For example, lo 3 and
// hi 2000 give first 0 and last 4, so minor is 0 and count is 4.
void AutoscaleAxis(float lo, float hi, bool logAxis, float& start, float& step, int& count, int& minor)
{
    if (!logAxis) {
        NiceAxisRange(lo, hi, start, step, count, minor);
        return;
    }
    int first = 0;
    int last = 0;
    LogDecades(lo, hi, first, last);
    step = 0;
    minor = first;
    count = last - first;
}

// Takes a step of 1, 1.5, 2, 2.5, 3, 4, 5, 8 or 10 times a power of ten, then checks whether nint
// steps from start reach hi. Each failed pass widens the target by 0.5/nint and tries again. After
// 200 failed passes, the values from the last pass stay.
void NiceSteps(float lo, float hi, float& start, float& step, int& minor, int nint)
{
    static const float kSteps[] = {1.5f, 2, 2.5f, 3, 4, 5, 8, 10};
    static const int kMinors[] = {3, 4, 5, 6, 4, 5, 4, 5};
    float widen = 1;
    for (int pass = 0; pass < 200; ++pass) {
        // When lo and hi nearly coincide, the range is taken as 2*hi.
        float d = std::fabs(hi - lo) < 1e-20f ? 2 * hi : hi - lo;
        // A range close to 0 is taken from 0.
        if (lo > 0 && lo / d < 0.35f)
            d = hi;
        if (d == 0)
            d = 1;
        // Worked example with lo 0, hi 7 and nint 5: d is 7, r is 1.4, p is 1 and m is 1.4. That
        // picks step 1.5 with minor 3 and start 0, and 5 * 1.5 = 7.5 reaches 7, so the pass
        // returns.
        float r = std::fabs(d) * widen / static_cast<float>(nint);
        float p = std::pow(10.0f, std::floor(std::log10(r)));
        float m = r / p;
        step = 10;
        minor = 5;
        if (m <= 1) {
            step = 1;
        } else {
            for (int k = 0; k < 8; ++k) {
                if (kSteps[k] >= m) {
                    step = kSteps[k];
                    minor = kMinors[k];
                    break;
                }
            }
        }
        step *= p;
        // For a negative lo, start lies one whole step past the multiple of step nearest zero. For
        // example, lo -3 with step 1 gives -4, not -3.
        start = lo >= 0 ? 0 : -(std::trunc(-lo / step) + 1) * step;
        // When the step is smaller than a positive lo, start becomes the multiple of step at or
        // below lo instead of 0.
        if (step < lo)
            start = std::trunc(lo / step) * step;
        if (hi <= static_cast<float>(nint) * step + start)
            return;
        widen += 0.5f / static_cast<float>(nint);
    }
}

} // namespace

void NiceAxisRange(float lo, float hi, float& start, float& step, int& count, int& minor)
{
    // Bring the range to at least 100 units, remembering the scale.
    float a = lo;
    float b = hi;
    float f = 1;
    float r = 0;
    // Multiplies a and b by 10 until the range is at least 100, for at most 50 passes. f holds the
    // inverse scale, which is applied to the results at the end. A zero range is widened by 10 on
    // each side; a negative or NaN range becomes 0..1.
    for (int pass = 0; pass < 50; ++pass) {
        r = b - a;
        if (r == 0) {
            a -= 10;
            b += 10;
            r = 20;
        } else if (r < 0 || std::isnan(r)) {
            a = 0;
            b = 1;
            r = 1;
        }
        if (r >= 100)
            break;
        a *= 10;
        b *= 10;
        f *= 0.1f;
    }

    // p is the power of ten at or below r, and m is the leading part of r/p plus 1.1, truncated.
    // For r 350: p is 100 and m is 4, so span is 400 and st is 100. For r 150: m is 2, span is 200
    // and st is 50.
    float p = std::pow(10.0f, std::trunc(std::log10(r)));
    int m = TruncToInt(r / p + 1.1f);
    float span = p * static_cast<float>(m);
    float st = m >= 4 ? span / static_cast<float>(m)
                      : (m >= 2 ? span / static_cast<float>(2 * m) : span / static_cast<float>(4 * m));
    minor = 5;

    // The start: the last whole step at or below a.
    float t = a < 0 ? -2 * span : 0;
    if (t > a || a >= t + st)
        t = std::floor(a / st) * st;
    for (int k = 0; k < 4 && t > a; ++k)
        t -= st;
    for (int k = 0; k < 4 && a >= t + st; ++k)
        t += st;

    // Counts intervals until u reaches b; kMaxSteps bounds the loop.
    int c = 1;
    float u = t + st;
    for (int k = 0; k < kMaxSteps && u < b; ++k) {
        ++c;
        u += st;
    }
    float over = u - b;
    float under = a - t;
    float half = st / 2;
    // With four or fewer intervals, the step is halved wherever at least half a step of slack lies
    // above b or below a. For example, 0..120 first gives st 50 and c 3 reaching 150; over is 30
    // and at least 25, so the result is st 25 with c 5, covering 0..125.
    if (c <= 4) {
        if (half <= over) {
            st = half;
            c = 2 * c - 1;
            if (half <= under) {
                t += half;
                c -= 1;
            }
        } else if (half <= under) {
            t += half;
            st = half;
            c = 2 * c - 1;
        }
    }
    // Drops whole steps that lie entirely below a, then entirely above b.
    for (int k = 0; k < kMaxSteps && a - t > st; ++k) {
        t += st;
        c -= 1;
    }
    for (int k = 0; k<kMaxSteps&& static_cast<float>(c) * st + t - b> st; ++k)
        c -= 1;
    // Doubles the step until fewer than 6 intervals remain, rounding the count up.
    while (c >= 6) {
        st *= 2;
        c = (c + 1) / 2;
    }
    count = c;
    // Undoes the scaling of the first loop.
    step = st * f;
    start = t * f;
}

void NiceAxisSteps(float lo, float hi, float& start, float& step, int& minor, int& nint)
{
    if (nint < 1)
        nint = 2;
    // The mirrored solve is used only when hi <= 0 and lo < 0.
    if (hi > 0 || -lo <= 0) {
        NiceSteps(lo, hi, start, step, minor, nint);
        return;
    }
    // A range below 0 is solved mirrored and turned back.
    NiceSteps(-hi, -lo, start, step, minor, nint);
    // In negated coordinates the mirrored axis covers start..start+nint*step, so the true start is
    // the negation of its top.
    start = -(start + static_cast<float>(nint) * step);
}

void LogDecades(float a, float b, int& first, int& last)
{
    // Adding 1e-20 keeps log10 finite at zero. Below 1, one is subtracted before truncation so
    // that truncation toward zero still rounds down. For example, a 0.05 gives log10 of -1.3,
    // hence first -2 (0.01); b 2000 gives last 4.
    float ga = std::fabs(a) + 1e-20f;
    float gb = std::fabs(b) + 1e-20f;
    first = ga >= 1 ? TruncToInt(std::log10(ga)) : TruncToInt(std::log10(ga) - 1);
    last = gb >= 1 ? TruncToInt(std::log10(gb) + 1) : TruncToInt(std::log10(gb));
    if (last <= first)
        last = first + 1;
}

void OctaveRange(float a, float b, int& lo, int& hi)
{
    constexpr float kLog2 = 0.30103f;
    // kLog2 is log10(2), so each quotient is log2 of the value; the rounding is as in LogDecades.
    // For example, a 5 gives lo 2, and b 5 gives hi 3.
    lo = a >= 1 ? TruncToInt(std::log10(a) / kLog2) : TruncToInt(std::log10(a) / kLog2 - 1);
    hi = b >= 1 ? TruncToInt(std::log10(b) / kLog2 + 1) : TruncToInt(std::log10(b) / kLog2);
}

void AutoscaleX(float lo, float hi, GraphFrame& f)
{
    // Only bit 0 of LXLOG selects the log axis.
    AutoscaleAxis(lo, hi, f.LXLOG & 1, f.XSTART, f.XSTEP, f.NXINT, f.NXMINOR);
}

void AutoscaleY(float lo, float hi, GraphFrame& f)
{
    AutoscaleAxis(lo, hi, f.LYLOG & 1, f.YSTART, f.YSTEP, f.NYINT, f.NYMINOR);
}

void AbsRange(const float* v, int n, float& lo, float& hi)
{
    // Values are only widened into lo and hi, so the caller must seed them; n <= 0 leaves both
    // unchanged.
    for (int i = 0; i < n; ++i) {
        float a = std::fabs(v[i]);
        if (std::isnan(a) || a <= 1e-15f || a >= 1e15f)
            continue;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
}

void IntRange(const int* iv, int n, int& lo, int& hi)
{
    for (int i = 0; i < n; ++i) {
        lo = std::min(lo, iv[i]);
        hi = std::max(hi, iv[i]);
    }
}
