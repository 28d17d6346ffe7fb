// The GRM window's drag edits.
#include "grm/grm_drag_edits.h"

#include "grm/grm_segment_access.h"
#include "grm/segment_depths.h"
#include "support/array_stats.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "support/plot_zoom.h"
#include "support/sorting.h"

namespace {

constexpr float kFloor = -1e20f;

bool HeldSegment(const TimeInterceptResults& results, int k)
{
    return k >= 1 && k <= HeldSegments(results);
}

bool HeldRecip(const Spread& spread, const GrmSegment& segment)
{
    return spread.RECIP.Contains(segment.ForwardIndex, segment.ReverseIndex, segment.Layer);
}

} // namespace

void ShiftSegmentTimeDepths(TimeInterceptResults& results, int k, float shift)
{
    if (!HeldSegment(results, k))
        return;
    GrmSegment& segment = results.Segments(k);
    const int n = HeldPoints(segment);
    if (n > 0)
        OffsetWithFloor(&segment.TimeDepths(1), n, shift, kFloor);
}

float PairReciprocalTime(const Spread& spread, const TimeInterceptResults& results, int k)
{
    if (!HeldSegment(results, k))
        return 0;
    const GrmSegment& segment = results.Segments(k);
    return HeldRecip(spread, segment)
               ? spread.RECIP(segment.ForwardIndex, segment.ReverseIndex, segment.Layer)
               : 0;
}

bool EditSegmentReciprocalTime(Spread& spread, TimeInterceptResults& results, int k, float shift, float recip,
                               const GrmStations& stations)
{
    if (!HeldSegment(results, k) || !HeldRecip(spread, results.Segments(k)))
        return false;
    ShiftSegmentTimeDepths(results, k, shift);
    GrmSegment& segment = results.Segments(k);
    spread.RECIP(segment.ForwardIndex, segment.ReverseIndex, segment.Layer) = recip;
    segment.RecipTime = recip;
    segment.RecipStatus = 8;
    ConvertSegmentDepths(results, k, stations.positions, stations.velocities, stations.count);
    spread.saved = false;
    return true;
}

bool FinishSegmentShift(Spread& spread, TimeInterceptResults& results, int k, float lastStep, float total,
                        const GrmStations& stations)
{
    const float recip = PairReciprocalTime(spread, results, k) - 2.0f * total;
    return EditSegmentReciprocalTime(spread, results, k, lastStep, recip, stations);
}

bool SetCompositeDepth(CompositeSection& section, Spread& spread, int station, int layer, float depth)
{
    if (station < 1 || station > section.DDNP || layer < 1 || layer > section.DDNL ||
        !section.DDDPTH.Contains(station, layer))
        return false;
    section.DDDPTH(station, layer) = depth;
    spread.saved = false;
    return true;
}

bool SetVelocityLineEnd(TimeInterceptResults& results, Spread& spread, int row, int column, int end,
                        const ApparentVelocityLine& line)
{
    if (column < 1 || column > FlatColumns(results) || row < 1 ||
        row > FlatRows(results, results.VELFLAT, column) || !results.FLATT1.Contains(row, column) ||
        !results.FLATT2.Contains(row, column))
        return false;
    if (end == 1)
        results.FLATT1(row, column) = line.T1;
    else
        results.FLATT2(row, column) = line.T2;
    results.VELFLAT(row, column) = ApparentVelocity(line);
    spread.saved = false;
    return true;
}

bool MoveFault(LayeredModel& model, Spread& spread, int fault, float x)
{
    if (fault < 1 || fault > model.NFAULTS || !model.FAULTPOS.Contains(model.NFAULTS))
        return false;
    model.FAULTPOS(fault) = x;
    SortReals(&model.FAULTPOS(1), model.NFAULTS);
    spread.saved = false;
    return true;
}

bool ZoomGrmSections(int mode, int x1, int y1, int x2, int y2, float centreX, float centreY,
                     const GrmSectionFrames& frames, GrmZoomCopies& last)
{
    GraphFrame* zoomed = nullptr;
    const bool velocityPanel = InsideFrame(PageToWorldX(centreX, frames.velocity),
                                           PageToWorldY(centreY, frames.velocity), frames.velocity);
    const bool timeDepthMode = mode == kGrmTimeDepth || mode == kGrmTimeDepthComposite;
    if (velocityPanel)
        zoomed = &frames.velocity;
    else if (timeDepthMode)
        zoomed = &frames.timeDepth;
    else if (mode == kGrmDepth || mode == kGrmDepthComposite)
        zoomed = &frames.depth;
    else if (mode == kGrmElevation || mode == kGrmElevationComposite)
        zoomed = &frames.elevation;
    if (!zoomed)
        return false;
    last.depth = frames.depth;
    last.elevation = frames.elevation;
    last.velocity = frames.velocity;
    if (velocityPanel || timeDepthMode)
        last.timeDepth = frames.timeDepth;
    ZoomFrame(x1, y1, x2, y2, *zoomed);
    if (velocityPanel)
        CopyXAxis(frames.timeDepth, frames.velocity);
    else
        CopyXAxis(frames.velocity, *zoomed);
    CopyXAxis(frames.depth, frames.velocity);
    CopyXAxis(frames.elevation, frames.velocity);
    return true;
}

bool ZoomShotPairFrame(int x1, int y1, int x2, int y2, float centreX, float centreY, GraphFrame& pairTime,
                       const GrmSectionFrames& frames)
{
    if (!InsideFrame(PageToWorldX(centreX, pairTime), PageToWorldY(centreY, pairTime), pairTime))
        return false;
    ZoomFrame(x1, y1, x2, y2, pairTime);
    CopyXAxis(frames.timeDepth, pairTime);
    CopyXAxis(frames.depth, pairTime);
    CopyXAxis(frames.elevation, pairTime);
    return true;
}
