// FillSurfaceVelocities, ConvertSegmentDepths and FillStationGaps.
#include "grm/segment_depths.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/interpolation.h"
#include "support/message_boxes.h"

namespace {

// Values at or above these are blanks: kBlank is what a depth gets when it cannot be computed, and
// kBlankAbove is the limit past which Valid rejects a value.
constexpr float kBlank = 1e20f;
constexpr float kBlankAbove = 1e10f;

// A value counts only when it is at most 1e10 and not NaN, so kBlank and NaN both fail.
bool Valid(float v) { return v <= kBlankAbove && !std::isnan(v); }

} // namespace

void FillSurfaceVelocities(const float* positions, float* velocities, int n)
{
    // These are 1-based indices of the first and last valid velocity, with 0 meaning none has been
    // found yet.
    int first = 0;
    int last = 0;
    for (int k = 1; k <= n; ++k)
        if (Valid(velocities[k - 1])) {
            if (first == 0)
                first = k;
            last = k;
        }
    if (first == 0) {
        ShowInfo("No valid surface velocities");
        return;
    }
    for (int k = 1; k < first; ++k)
        velocities[k - 1] = velocities[first - 1];
    for (int k = last + 1; k <= n; ++k)
        velocities[k - 1] = velocities[last - 1];
    // p is the last valid station so far. Each later valid station k fills the gap p+1..k-1 by
    // linear interpolation. Example: positions 0, 10, 20 with velocities 500, blank, 700 give
    // station 2 the value 500 + 10 × 200 / 20 = 600.
    int p = first;
    for (int k = first + 1; k <= last; ++k) {
        if (!Valid(velocities[k - 1]))
            continue;
        const float xp = positions[p - 1];
        const float vp = velocities[p - 1];
        const float span = positions[k - 1] - xp;
        for (int m = p + 1; m < k; ++m)
            velocities[m - 1] = span != 0 ? vp + (positions[m - 1] - xp) * (velocities[k - 1] - vp) / span : vp;
        p = k;
    }
}

void ConvertSegmentDepths(TimeInterceptResults& results, int k, const float* positions, const float* velocities,
                          int n)
{
    // An index outside the held segments changes nothing.
    if (k < 1 || k > results.Segments.Extent())
        return;
    GrmSegment& segment = results.Segments(k);
    // The loop bound is the smallest of the point count and the three array extents, so no array
    // is read or written past its end.
    const int count = std::min({segment.PointCount, segment.Positions.Extent(), segment.TimeDepths.Extent(),
                                segment.Depths.Extent()});
    const bool convert = segment.Layer <= 1;
    // Without a piece velocity V2 is blank, which makes every depth blank.
    const float v2 = segment.PieceVelocities.Extent() >= 1 ? segment.PieceVelocities(1) : kBlank;
    for (int i = 1; i <= count; ++i) {
        const float tG = segment.TimeDepths(i);
        const float v1 = n > 0 ? InterpLinear(positions, velocities, n, segment.Positions(i)) : kBlank;
        float depth = kBlank;
        if (convert && Valid(tG) && Valid(v1) && Valid(v2)) {
            // Example: tG 10, V1 1000 and V2 2000 give h = 1 and a depth of 10 × 1 × 2000 /
            // sqrt(4e6 − 1e6) ≈ 11.55. When V2 is not above V1 the root would be of zero or a
            // negative number, so the factor is dropped.
            const float h = v1 * 0.001f;
            depth = v2 > v1 ? tG * h * v2 / std::sqrt(v2 * v2 - v1 * v1) : tG * h;
        }
        segment.Depths(i) = depth;
    }
}

void FillStationGaps(int mode, bool extrapolate, const float* positions, float* values, int n)
{
    // The known values are all gathered before any gap is filled, so a filled gap never serves as
    // a source for a later one.
    std::vector<float> knownX, knownV;
    for (int i = 0; i < n; ++i)
        if (values[i] < 1e10f) {
            knownX.push_back(positions[i]);
            knownV.push_back(values[i]);
        }
    if (knownX.empty())
        return;
    const int m = static_cast<int>(knownX.size());
    for (int i = 0; i < n; ++i) {
        if (values[i] < 1e10f)
            continue;
        const float x = positions[i];
        if (!extrapolate && (x < knownX.front() || x > knownX.back()))
            continue;
        if (mode == 1) {
            int best = 0;
            // The <= lets a later station win a tie. Example: with known stations at 0 and 10, a
            // gap at 5 takes the value at 10.
            for (int k = 1; k < m; ++k)
                if (std::fabs(knownX[k] - x) <= std::fabs(knownX[best] - x))
                    best = k;
            values[i] = knownV[best];
        } else {
            values[i] = InterpLinear(knownX.data(), knownV.data(), m, x);
        }
    }
}
