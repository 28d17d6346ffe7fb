// Data-driven axes of the travel-time, velocity-analysis and simple refraction plots.
#include "views/axis_scaling.h"

#include <algorithm>

#include "support/array_stats.h"
#include "support/plot_axis_ranges.h"
#include "support/plot_frames.h"
#include "views/shot_curve.h"

namespace {

// Widens lo and hi by the shot's first pickCount picked times. Synthetic times count only when
// SyntheticTimesCurrent holds for the shot.
void WidenByShotTimes(const Spread& spread, int shot, float& lo, float& hi)
{
    const SpreadShot& s = spread.shots(shot);
    WidenMinMax(s.TRTIMES.data(), s.pickCount, lo, hi);
    if (SyntheticTimesCurrent(spread, shot))
        WidenMinMax(s.SYNTIMES.data(), s.pickCount, lo, hi);
}

// NiceAxisRange turns the data range into start, step and interval counts. Clearing the log flag
// makes the axis linear.
void SetLinearX(GraphFrame& frame, float lo, float hi)
{
    NiceAxisRange(lo, hi, frame.XSTART, frame.XSTEP, frame.NXINT, frame.NXMINOR);
    frame.LXLOG = FrameLogical(false);
}

void SetLinearY(GraphFrame& frame, float lo, float hi)
{
    NiceAxisRange(lo, hi, frame.YSTART, frame.YSTEP, frame.NYINT, frame.NYMINOR);
    frame.LYLOG = FrameLogical(false);
}

} // namespace

// Spans the offsets of all shots together, so every shot's curve fits one distance axis.
void ScaleDistanceAxis(GraphFrame& frame, const Spread& spread)
{
    float lo = 1e30f;
    float hi = -1e30f;
    for (int k = 1; k <= spread.shotCount; ++k) {
        const SpreadShot& s = spread.shots(k);
        WidenMinMax(s.OFFSETS.data(), s.pickCount, lo, hi);
    }
    SetLinearX(frame, lo, hi);
}

void ScaleTimeAxis(GraphFrame& frame, const Spread& spread)
{
    float lo = 1e30f;
    float hi = -1e30f;
    for (int k = 1; k <= spread.shotCount; ++k)
        WidenByShotTimes(spread, k, lo, hi);
    // Travel times are read from the shot instant: the axis starts at 0 whatever the data.
    SetLinearY(frame, 0.0f, hi);
}

// Starting lo at 0 and hi at -0 keeps 0 in the range: times 12 to 48 give 0 to 48, while a
// negative time still lowers lo. A shot outside 1..shotCount passes 0 and -0.
void ScaleShotTimeAxis(GraphFrame& frame, const Spread& spread, int shot)
{
    float lo = 0.0f;
    float hi = -0.0f;
    if (shot >= 1 && shot <= spread.shotCount)
        WidenByShotTimes(spread, shot, lo, hi);
    SetLinearY(frame, lo, hi);
}

void ScaleCurveDistance(GraphFrame& frame, const FArray<float>& positions, int n)
{
    float lo = 1e30f;
    float hi = -1e30f;
    WidenMinMax(positions.data(), n, lo, hi);
    SetLinearX(frame, lo, hi);
}

void ScaleCurveTimes(GraphFrame& frame, const FArray<float>& timesA, const FArray<float>& timesB,
                     const FArray<float>& timesC, int n)
{
    float lo = 1e30f;
    float hi = -1e30f;
    // Only timesB's minimum is clamped at 0. B from -5 to 30 gives 0 to 30, then A from -2 to 40
    // widens that to -2 to 40, so negative A or C times still show.
    WidenMinMax(timesB.data(), n, lo, hi);
    lo = std::max(0.0f, lo);
    WidenMinMax(timesA.data(), n, lo, hi);
    WidenMinMax(timesC.data(), n, lo, hi);
    SetLinearY(frame, lo, hi);
}
