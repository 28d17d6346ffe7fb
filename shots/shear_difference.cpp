/*
 * Turns a balance position or a typed factor into the pair of weights for the shear-wave
 * difference, checks that two records pair up, and forms the weighted difference sample by sample.
 * Every Balance function returns a position within 0 ... 100. ShotDifferenceSamples relies on the
 * mismatch check having passed and only guards against short sample arrays.
 */
#include "shots/shear_difference.h"

#include <cmath>
#include <cstdio>

ShearBalance BalanceAtPosition(int p)
{
    if (p < 0 || p > 100)
        p = 50;
    // Position 25 gives left 1.5 and right 0.5; position 50 gives 1 and 1.
    return {p, static_cast<float>(100 - p) / 50.0f, static_cast<float>(p) / 50.0f};
}

ShearBalance BalanceForRightFactor(float right)
{
    if (!std::isfinite(right))
        return BalanceAtPosition(50);
    const float scaled = right * 50.0f;
    // Truncation: a right factor of 0.73 scales to 36.5 and gives position 36; 2.4 scales past 100
    // and is held at 100.
    const int p = scaled >= 100.0f ? 100 : scaled <= 0.0f ? 0 : static_cast<int>(scaled);
    ShearBalance b = BalanceAtPosition(p);
    b.rightFactor = right;
    return b;
}

ShearBalance BalanceForLeftFactor(float left)
{
    if (!std::isfinite(left))
        return BalanceAtPosition(50);
    const float scaled = left * 50.0f;
    // Rounding, unlike the right factor: a left factor of 0.7 scales to 35 and gives position 65,
    // whose right factor is 1.3.
    const int rounded = scaled >= 100.0f ? 100 : scaled <= 0.0f ? 0 : static_cast<int>(std::lround(scaled));
    ShearBalance b = BalanceAtPosition(100 - rounded);
    b.leftFactor = left;
    return b;
}

std::string ShearShotsMismatch(const TraceRecord& left, const TraceRecord& right)
{
    if (left.NTRACE == right.NTRACE && left.NSAMP == right.NSAMP && left.SAMPINT == right.SAMPINT)
        return "";
    char text[400];
    std::snprintf(text, sizeof text,
                  "The two shots cannot be subtracted: %s has %d traces of %d samples at %g ms, %s has %d "
                  "traces of %d samples at %g ms.",
                  FixedTextTrim(left.TRNAME).c_str(), left.NTRACE, left.NSAMP, left.SAMPINT,
                  FixedTextTrim(right.TRNAME).c_str(), right.NTRACE, right.NSAMP, right.SAMPINT);
    return text;
}

void ShotDifferenceSamples(const TraceRecord& left, const TraceRecord& right, const ShearBalance& balance,
                           TraceRecord& difference)
{
    const int ns = difference.NSAMP;
    const int ntr = difference.NTRACE;
    if (ns < 1 || ntr < 1)
        return;
    const float* l = left.TRACES.data();
    const float* r = right.TRACES.data();
    float* d = difference.TRACES.data();
    const std::size_t count = static_cast<std::size_t>(ns) * static_cast<std::size_t>(ntr);
    // A record with fewer samples than its counts imply is left untouched rather than read past
    // its end.
    if (left.TRACES.size() < count || right.TRACES.size() < count || difference.TRACES.size() < count)
        return;
    // The traces are taken as one flat array of ns x ntr samples, laid out alike in all three
    // records.
    for (std::size_t k = 0; k < count; ++k)
        d[k] = r[k] * balance.rightFactor - l[k] * balance.leftFactor;
}
