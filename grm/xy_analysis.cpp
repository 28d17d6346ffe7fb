// XYAnalysis and the size of its fan.
#include "grm/xy_analysis.h"

#include <algorithm>
#include <cmath>

#include "grm/grm_segment_access.h"
#include "kit/kit_windows.h"
#include "support/array_stats.h"
#include "support/plot_axis_ranges.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "survey/spread_storage.h"

namespace {

// kBlank fills points that no entry computes, and kNone seeds an empty Range.
constexpr float kBlank = 1e20f;
constexpr float kNone = 1e30f;
constexpr float kLargestRange = 10;

// Smallest and largest of the values widened into it.
struct Range {
    // lo stays above hi until some values widen the range, which is how Empty reports it.
    float lo = kNone;
    float hi = -kNone;

    void Widen(const FArray<float>& values, int n) { WidenMinMax(values.data(), n, lo, hi); }
    bool Empty() const { return lo > hi; }
};

// Both sets afresh with `entries` blank entries of `room` points; false when the memory
// cannot be had (both sets are then empty).
bool RebuildCurveSets(VelAnalCurves& velocity, TimeDepthCurves& timeDepth, int entries, int room,
                      float spacing)
{
    int status = 0;
    for (Spread* set : {&velocity, &timeDepth}) {
        FreeSpread(*set, status);
        *set = Spread{};
        status = 0;
        AllocSpread(*set, entries, status);
        if (status != 0)
            break;
        set->shotCount = entries;
        set->pickCapacity = room;
        set->stationSpacing = spacing;
        // Every point is preset to a blank offset and time with layer 0. An entry that is never
        // computed therefore holds no drawable point.
        for (int k = 1; k <= entries && status == 0; ++k) {
            SpreadShot& entry = set->shots(k);
            AllocShotArrays(entry, room, status);
            if (status != 0)
                break;
            std::fill_n(entry.OFFSETS.data(), room, kBlank);
            std::fill_n(entry.TRTIMES.data(), room, kBlank);
            std::fill_n(entry.ILAYER.data(), room, 0);
        }
        // This break also leaves the outer loop, so the second set is not built after the first
        // fails.
        if (status != 0)
            break;
    }
    if (status == 0)
        return true;
    // On failure both sets are emptied, including one that was built successfully.
    velocity = Spread{};
    timeDepth = Spread{};
    return false;
}

// Adds shift to the first n times of an entry, blanks left blank.
void ShiftTimes(SpreadShot& entry, int n, float shift)
{
    // Blank times are skipped so that a shift cannot turn a blank into a value.
    for (int i = 1; i <= n; ++i)
        if (entry.TRTIMES(i) < 1e10f)
            entry.TRTIMES(i) += shift;
}

// A round axis over the range laid over `length` page units.
void SetYAxis(GraphFrame& frame, const Range& range, float length)
{
    NiceAxisRange(range.lo, range.hi, frame.YSTART, frame.YSTEP, frame.NYINT, frame.NYMINOR);
    // The length is spread over the intervals; for example, 3 page units over 6 intervals gives
    // 0.5 per interval.
    frame.YLEN = length / static_cast<float>(frame.NYINT);
}

} // namespace

int XYFanEntries(float R)
{
    // NaN counts as 0. The value is clamped, then rounded half away from zero: R 2.5 gives 3 and 7
    // entries, R -1 gives 1 entry, R 12 gives 21 entries.
    const float range = std::isnan(R) ? 0.0f : std::clamp(R, 0.0f, kLargestRange);
    return 2 * static_cast<int>(std::lround(range)) + 1;
}

bool XYAnalysis(const CurvePair& pair, const LayeredModel& model, VelAnalCurves& velocity,
                TimeDepthCurves& timeDepth, const TimeInterceptResults& results, int segment,
                XYAnalysisFrames& frames, float X, float R, float P, SegmentTables& tables,
                const GraphSettings& settings)
{
    PairLayerOverlap o;
    if (segment < 1 || segment > HeldSegments(results) ||
        !FindPairLayerOverlap(pair, results.Segments(segment).Layer, o))
        return false;
    const float tAB = results.Segments(segment).RecipTime;
    const float s = pair.stationSpacing;
    const float xa = o.start;
    const float xb = o.end;

    const int C = XYFanEntries(R);
    // M is the middle entry, the one for the chosen X-Y. For example, C 7 gives N 3 and M 4.
    const int N = C / 2;
    const int M = N + 1;
    // Half X-Y of entry k; the fewest stations belong to the largest, the most to the
    // smallest (or to 0: a negative X-Y counts as none).
    auto halfXY = [&](int k) { return (X + static_cast<float>(k - M)) * s; };
    // Room comes from entry 1, the one with the most stations, so every entry fits. It is never
    // less than 1.
    const int room = std::max({pair.pickCapacity, PairStationCount(xa, xb, halfXY(1), s), 1});
    if (!RebuildCurveSets(velocity, timeDepth, C, room, s))
        return false;

    const std::vector<float> faults = ModelFaults(model);
    Range v, g, x;
    PairFunctions functions;
    auto compute = [&](int k) {
        const float h = halfXY(k);
        const int m = PairStationCount(xa, xb, h, s);
        // The count is set before the early return, so an entry without stations records 0 points.
        velocity.shots(k).pickCount = m;
        if (m < 1)
            return false;
        float x0 = xa + std::max(h, 0.0f);
        ComputePairFunctions(pair, o.first1, o.count1, o.first2, o.count2, h, tAB, faults.data(),
                             static_cast<int>(faults.size()), m, x0, {true, true}, functions);
        StorePairFunctions(functions, velocity, timeDepth, k, tables);
        const SpreadShot& td = timeDepth.shots(k);
        v.Widen(velocity.shots(k).TRTIMES, velocity.shots(k).pickCount);
        g.Widen(td.TRTIMES, td.pickCount);
        x.Widen(td.OFFSETS, td.pickCount);
        return true;
    };
    // The middle entry is computed first. If it has no station the function returns without
    // drawing, and the sets hold only blanks.
    if (!compute(M))
        return false;
    // Entries are computed outward in pairs around the middle; an outer entry without stations is
    // simply left blank.
    for (int j = 1; j <= N; ++j) {
        compute(M + j);
        compute(M - j);
    }

    // Stacked apart by a share of the largest values, the chosen entry in place.
    const float SV = v.Empty() ? 0.0f : v.hi * 0.01f * P;
    const float SG = g.Empty() ? 0.0f : g.hi * 0.01f * P;
    for (int j = 1; j <= N; ++j)
        for (const int k : {M + j, M - j}) {
            const float steps = static_cast<float>(k - M);
            SpreadShot& va = velocity.shots(k);
            SpreadShot& td = timeDepth.shots(k);
            // Only points present in both sets of the entry are shifted.
            const int m = std::clamp(va.pickCount, 0, td.pickCount);
            ShiftTimes(va, m, steps * SV);
            ShiftTimes(td, m, steps * SG);
            // The ranges are widened again after shifting, so the axes cover the shifted curves.
            v.Widen(va.TRTIMES, m);
            g.Widen(td.TRTIMES, m);
        }

    GraphFrame& upper = frames[0];
    GraphFrame& lower = frames[1];
    // The time-depth axis always starts from 0.
    g.lo = 0;
    SetYAxis(upper, v, 3.0f);
    SetYAxis(lower, g, 3.0f);
    NiceAxisRange(x.lo, x.hi, lower.XSTART, lower.XSTEP, lower.NXINT, lower.NXMINOR);
    lower.XLEN = 8.0f / static_cast<float>(lower.NXINT);
    lower.XORIG = 1.25f;
    lower.YORIG = 1.25f;
    // Time-depth 0 at the top edge, growing downwards.
    lower.YSTART += static_cast<float>(lower.NYINT) * std::fabs(lower.YSTEP);
    lower.YSTEP = -std::fabs(lower.YSTEP);
    // The upper panel takes the lower panel's distance axis after that axis is complete.
    CopyXAxis(upper, lower);
    upper.XORIG = 1.25f;
    upper.YORIG = 4.25f;
    // Both panels label their left edge, but only the lower one labels the bottom.
    upper.LLEFT = FrameLogical(true);
    upper.LRIGHT = FrameLogical(false);
    upper.LBOTTOM = FrameLogical(false);
    lower.LLEFT = FrameLogical(true);
    lower.LRIGHT = FrameLogical(false);
    lower.LBOTTOM = FrameLogical(true);
    // The coefficients are recomputed only after every axis and origin has been set.
    FrameCoefficients(upper);
    FrameCoefficients(lower);

    PlotPen(1.0f, 0.0f, 1);
    PlotXYAnalysis(frames, velocity, timeDepth, model, settings);
    WindowSetCurrent(0);
    return true;
}
