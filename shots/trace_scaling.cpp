// Scaling of the trace display.
#include "shots/trace_scaling.h"

#include "support/array_stats.h"
#include "support/message_boxes.h"
#include "support/plot_axis_ranges.h"
#include "support/plot_frames.h"
#include "tracefiles/real_to_int.h"

#include <algorithm>
#include <cmath>

namespace {

// The page size of the frame; FrameGeometry divides it by the interval counts, so the frame keeps
// this size whatever the counts.
constexpr float kFrameWidth = 8.0f;
constexpr float kFrameHeight = 6.0f;
constexpr int kMostTraceIntervals = 12;

// The trace-number axis: steps of a power of two, at most 12 intervals.
void TraceNumberAxis(int ntr, const TRPARMS& params, float& start, float& step, int& count, int& minor)
{
    // m is the smaller of overlap and clip; the start is pulled back by half of it so that trace
    // 1's deflection fits, but never beyond 0.
    const float m = params.overlap > params.clip ? params.clip : params.overlap;
    start = std::min(0.0f, 1.0f - 0.5f * m);
    minor = 1;
    step = 1.0f;
    // Up to 12 intervals give unit steps; more start the halving below.
    count = ntr + NintToInt32(m);
    if (count <= kMostTraceIntervals)
        return;
    const int target = ntr + NintToInt32(params.clip);
    // Each pass halves the count and doubles the step, adding one interval when the axis would end
    // before ntr + round(clip). For ntr 30 with overlap and clip 0: 15 steps of 2 reach 30; then 7
    // steps of 4 reach 28 < 30, so 8 steps, giving an axis from 0 to 32.
    while (count > kMostTraceIntervals) {
        count /= 2;
        step *= 2.0f;
        if (TruncToInt32(start + static_cast<float>(count) * step) < target)
            ++count;
    }
}

void FrameGeometry(GraphFrame& frame, float x, float y)
{
    frame.XLEN = kFrameWidth / static_cast<float>(frame.NXINT);
    frame.YLEN = kFrameHeight / static_cast<float>(frame.NYINT);
    frame.XORIG = x;
    frame.YORIG = y;
    frame.LBOTTOM = FrameLogical(true);
    frame.LLEFT = FrameLogical(true);
    frame.LRIGHT = FrameLogical(true);
    // The coefficients are worked out from the start, step and length fields, so they must come
    // after these are set.
    XAxisCoefficients(frame);
    YAxisCoefficients(frame);
}

} // namespace

void ScaleTraceDisplay(const TraceRecord& record, GraphFrame& frame, TRPARMS& params, bool fitToPicks)
{
    frame.LXLOG = FrameLogical(false);
    frame.LYLOG = FrameLogical(false);
    const int ntr = record.NTRACE;
    const int ns = record.NSAMP;
    // Only the two log flags are written before these returns; params and the rest of the frame
    // stay as they were.
    if (ntr <= 0) {
        ShowInfo("NO TRACES AVAILABLE FOR SCALING");
        return;
    }
    if (ns <= 0) {
        ShowInfo("NO SAMPLES AVAILABLE FOR SCALING");
        return;
    }
    params.firstTrace = 0;
    params.lastTrace = 0;
    // Caps the position and pick loops at the shortest of the arrays.
    const int n = std::min({ntr, record.GEOLOC.Extent(), record.IBPICK.Extent()});

    float tmin = record.DELAY;
    float tmax = static_cast<float>(ns) * record.SAMPINT + record.DELAY;
    // Every trace's pick, 0 included, adds the time pick * dt + DELAY to the range.
    if (fitToPicks && IsTrue32(record.LPICKS) && n > 0) {
        tmin = 1e30f;
        tmax = -1e30f;
        for (int k = 1; k <= n; ++k) {
            const float t = static_cast<float>(record.IBPICK(k)) * record.SAMPINT + record.DELAY;
            tmin = std::min(tmin, t);
            tmax = std::max(tmax, t);
        }
    }

    float pmin = 1e30f;
    float pmax = -1e30f;
    WidenMinMax(record.GEOLOC.data(), n, pmin, pmax);
    // Positions that are all blank leave the range empty: as unusable as equal ones.
    const bool noPositions = pmin > pmax;
    // The mean trace spacing: positions from 0 to 110 over 12 traces give 10, one trace gives 1,
    // and blank or equal positions give 0.
    const float sp = noPositions ? 0.0f : (ntr > 1 ? std::fabs(pmax - pmin) / static_cast<float>(ntr - 1) : 1.0f);
    if (sp <= 0) {
        if (IsTrue32(params.byPosition))
            ShowInfo("Trace positions are not valid. View properties changed to plot by trace number.");
        params.byPosition = kFalse32;
    }
    // Widens the range by half an overlap of spacings on each side, so the outer traces'
    // deflections fit.
    pmin -= 0.5f * sp * params.overlap;
    pmax += 0.5f * sp * params.overlap;

    const bool vertical = IsTrue32(params.vertical);
    float tStart = 0;
    float tStep = 0;
    int tCount = 0;
    int tMinor = 0;
    NiceAxisRange(tmin, tmax, tStart, tStep, tCount, tMinor);
    float aStart = 0;
    float aStep = 0;
    int aCount = 0;
    int aMinor = 0;
    if (IsTrue32(params.byPosition))
        NiceAxisRange(pmin, pmax, aStart, aStep, aCount, aMinor);
    else
        TraceNumberAxis(ntr, params, aStart, aStep, aCount, aMinor);
    // Vertical displays put traces across on x and time down y; otherwise time runs along x.
    if (vertical) {
        frame.XSTART = aStart, frame.XSTEP = aStep, frame.NXINT = aCount, frame.NXMINOR = aMinor;
        frame.YSTART = tStart, frame.YSTEP = tStep, frame.NYINT = tCount, frame.NYMINOR = tMinor;
    } else {
        frame.XSTART = tStart, frame.XSTEP = tStep, frame.NXINT = tCount, frame.NXMINOR = tMinor;
        frame.YSTART = aStart, frame.YSTEP = aStep, frame.NYINT = aCount, frame.NYMINOR = aMinor;
    }
    // Flips y: the start moves to the far end and the step changes sign. Start 0, step 0.1 and 5
    // intervals become start 0.5 and step -0.1.
    frame.YSTART += static_cast<float>(frame.NYINT) * frame.YSTEP;
    frame.YSTEP = -frame.YSTEP;
    FrameGeometry(frame, 1.75f, 1.25f);
}

void ScaleWaveletFrame(const float* samples, float dt, int count, GraphFrame& frame)
{
    if (count <= 0) {
        ShowInfo("NO SAMPLES AVAILABLE FOR SCALING");
        return;
    }
    frame.LXLOG = FrameLogical(false);
    frame.LYLOG = FrameLogical(false);
    float lo = 1e30f;
    float hi = -1e30f;
    WidenMinMax(samples, count, lo, hi);
    // The time axis starts at 0 whatever the record's delay.
    NiceAxisRange(0.0f, static_cast<float>(count - 1) * dt, frame.XSTART, frame.XSTEP, frame.NXINT, frame.NXMINOR);
    NiceAxisRange(lo, hi, frame.YSTART, frame.YSTEP, frame.NYINT, frame.NYMINOR);
    FrameGeometry(frame, 1.25f, 1.25f);
}

void RoundedAxisSteps(float value, float range, float& start, float& step, int& count, int& minor)
{
    // Whole numbers kept as reals: a step or start beyond 32-bit integers keeps the rule.
    const float k = std::round(range / 10.0f);
    count = 1;
    if (!(k > 1.0f))
        return;
    start = std::round(value / k) * k;
    step = k;
    count = TruncToInt32(range + 0.9999f - start);
    minor = 5;
}

void ScaleTraceRangeAxis(const TRPARMS& params, float& start, float& step, int& count, int& minor)
{
    // Counts at least one trace even when lastTrace is below firstTrace, then shifts the axis so
    // it starts at firstTrace.
    const int traces = std::max(1, params.lastTrace - params.firstTrace + 1);
    TraceNumberAxis(traces, params, start, step, count, minor);
    start += static_cast<float>(std::max(0, params.firstTrace - 1));
}
