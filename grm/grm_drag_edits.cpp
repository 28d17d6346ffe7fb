// The GRM window's drag edits.
#include "grm/grm_drag_edits.h"

#include "grm/grm_section_view.h"
#include "grm/grm_segment_access.h"
#include "support/array_stats.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "support/plot_zoom.h"
#include "support/sorting.h"

namespace {

constexpr float kFloor = -1e20f;

// Segment numbers are 1-based, so k is accepted only from 1 up to HeldSegments; 0 and negative
// numbers are rejected.
bool HeldSegment(const TimeInterceptResults& results, int k)
{
    return k >= 1 && k <= HeldSegments(results);
}

} // namespace

void ShiftSegmentTimeDepths(TimeInterceptResults& results, int k, float shift)
{
    if (!HeldSegment(results, k))
        return;
    GrmSegment& segment = results.Segments(k);
    const int n = HeldPoints(segment);
    // Points start at index 1; nothing is shifted when the segment has no points.
    if (n > 0)
        OffsetWithFloor(&segment.TimeDepths(1), n, shift, kFloor);
}

GrmEditEffects FinishSegmentShift(Spread& spread, TimeInterceptResults& results, int k, float lastStep,
                                  float total, const SurfaceVelocityTable& surface)
{
    float recip = 0;
    // The reciprocal time is read before any change, and without it the function returns before
    // shifting anything.
    if (!SegmentReciprocalTime(spread, results, k, recip))
        return {};
    // The moves have shifted the curve by total - lastStep already.
    ShiftSegmentTimeDepths(results, k, lastStep - total);
    return SetSegmentReciprocalTime(spread, results, k, recip - 2.0f * total, surface);
}

GrmEditEffects SetCompositeDepth(CompositeSection& section, int station, int layer, float depth)
{
    // Both indices are 1-based and bounded by the section's counts; Contains also rejects a cell
    // the storage lacks.
    if (station < 1 || station > section.DDNP || layer < 1 || layer > section.DDNL ||
        !section.DDDPTH.Contains(station, layer))
        return {};
    section.DDDPTH(station, layer) = depth;
    // Only projectChanged is set; the composite stays valid.
    return {.projectChanged = true};
}

GrmEditEffects SetVelocityLineEnd(TimeInterceptResults& results, int row, int column, int end,
                                  const ApparentVelocityLine& line)
{
    // Both end arrays must hold the cell even though only one is written; the row limit is that
    // column's row count.
    if (column < 1 || column > FlatColumns(results) || row < 1 ||
        row > FlatRows(results, results.VELFLAT, column) || !results.FLATT1.Contains(row, column) ||
        !results.FLATT2.Contains(row, column))
        return {};
    if (end == 1)
        results.FLATT1(row, column) = line.T1;
    else
        results.FLATT2(row, column) = line.T2;
    // The velocity is recomputed from the whole line whichever end moved.
    results.VELFLAT(row, column) = ApparentVelocity(line);
    return {.projectChanged = true};
}

GrmEditEffects MoveFault(LayeredModel& model, int fault, float x)
{
    // Contains(NFAULTS) shows that the storage holds the whole list before NFAULTS values are
    // sorted.
    if (fault < 1 || fault > model.NFAULTS || !model.FAULTPOS.Contains(model.NFAULTS))
        return {};
    model.FAULTPOS(fault) = x;
    // After the sort, the number fault may name a different fault.
    SortReals(&model.FAULTPOS(1), model.NFAULTS);
    return FaultEditEffects();
}

bool ZoomGrmSections(int mode, int x1, int y1, int x2, int y2, float centreX, float centreY,
                     const GrmWindowFrames& frames, GrmLastZoomFrames& last)
{
    GraphFrame* zoomed = nullptr;
    // The centre is tested in the velocity frame's world coordinates, and that test takes
    // precedence over the display mode.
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
    // The frames are saved before ZoomFrame, so last holds the frames as they were before the
    // zoom.
    last.depth = frames.depth;
    last.elevation = frames.elevation;
    last.velocity = frames.velocity;
    if (velocityPanel || timeDepthMode) {
        last.timeDepth = frames.timeDepth;
        last.secondTimeDepth = frames.secondTimeDepth;
    }
    ZoomFrame(x1, y1, x2, y2, *zoomed);
    // After the zoom the distance axis flows from the zoomed frame to velocity and from there to
    // depth and elevation; timeDepth follows only when the velocity panel was zoomed.
    if (velocityPanel)
        CopyXAxis(frames.timeDepth, frames.velocity);
    else
        CopyXAxis(frames.velocity, *zoomed);
    CopyXAxis(frames.depth, frames.velocity);
    CopyXAxis(frames.elevation, frames.velocity);
    return true;
}

bool ZoomShotPairFrame(int x1, int y1, int x2, int y2, float centreX, float centreY, GraphFrame& pairTime,
                       const GrmWindowFrames& frames)
{
    // Nothing is zoomed when the centre lies outside the travel-time frame.
    if (!InsideFrame(PageToWorldX(centreX, pairTime), PageToWorldY(centreY, pairTime), pairTime))
        return false;
    ZoomFrame(x1, y1, x2, y2, pairTime);
    CopyXAxis(frames.timeDepth, pairTime);
    CopyXAxis(frames.depth, pairTime);
    CopyXAxis(frames.elevation, pairTime);
    return true;
}
