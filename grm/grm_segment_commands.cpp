/*
 * Opens the Shot Pair window on a GRM segment or on a flat-layer time/intercept row, and connects
 * the Next, Previous and X-Y Analysis commands and segment clicks to that. Stepping and X-Y
 * Analysis get a GrmSegmentStep from the stepping code, and ShowSegmentStep carries it out: it
 * shows a message, runs one of the two openers, or refreshes the X-Y window. ShownSegment and
 * ShownFlatSegment record which kind is on show, and after either opener runs at most one of them
 * is nonzero. RefreshXYWindow and ShowShownSegmentStatus read them back. Both openers return on an
 * out-of-range index, and return after a message when the pair curves cannot be given room.
 */
#include "grm/grm_segment_commands.h"

#include <algorithm>

#include "grm/grm_pair_views.h"
#include "grm/grm_segment_access.h"
#include "grm/grm_shot_gathering.h"
#include "grm/grm_sub_windows.h"
#include "grm/grm_window_drawing.h"
#include "kit/kit_windows.h"
#include "model/curve_gathering.h"
#include "resources/command_ids.h"
#include "support/message_boxes.h"
#include "support/plot_pen.h"
#include "views/travel_time_plot.h"

namespace {

// Title of the Shot Pair window while it shows a flat-layer row rather than a GRM segment.
constexpr char kSurfaceVelocityTitle[] = "Soldanet Limited GRM Surface Velocity";

// Packs what the stepping code needs to know about what is on show: the GRM segment, the flat row
// and that row's column.
GrmShownSegment Shown(const GrmWindowState& state)
{
    return {state.ShownSegment, state.ShownFlatSegment, state.VelocityLineLayer};
}

// Every command here calls this last, whether or not a step was taken, so no fault or line-end
// drag survives a command.
void ClearDrags(GrmWindowState& state)
{
    state.FaultDragged = false;
    state.LineEndDragged = false;
}

// The pair the Shot Pair window gathers into, with room for the survey's largest gather.
bool PairReady(GrmWindowState& state)
{
    CurvePair& pair = state.pairViews.pairCurves;
    // A negative survey capacity counts as 0.
    const int capacity = std::max(state.spread.gatherCapacity, 0);
    // The pair is reused as it stands when both entries already have room. For example, a capacity
    // of 40 with arrays of 50 skips the allocation.
    if (pair.shots.Extent() >= 2 && pair.pickCapacity >= capacity &&
        pair.shots(1).OFFSETS.Extent() >= capacity && pair.shots(2).OFFSETS.Extent() >= capacity)
        return true;
    // Otherwise the pair is allocated again for this capacity.
    if (AllocCurvePair(pair, state.spread, capacity))
        return true;
    ShowInfo("Cannot allocate arrays in AutoGRM");
    return false;
}

void Step(GrmWindowState& state, int direction)
{
    // direction is +1 for Next and -1 for Previous. The stepping code decides from the results and
    // from what is shown whether to open a segment, open a flat row or only give a message.
    const GrmSegmentStep step = StepShownSegment(state.results, Shown(state), direction);
    ShowSegmentStep(state, step);
    // An open X-Y Analysis window follows the GRM segments stepped through.
    if (step.kind == GrmSegmentStep::Kind::OpenGrm && state.windows.xy > 0)
        RefreshXYWindow(state);
    ClearDrags(state);
}

void XYAnalysisCommand(GrmWindowState& state)
{
    // The event must come from the Shot Pair window or from the main window (event window 0).
    // Requiring a positive handle stops an unopened Shot Pair window (0) from matching the main
    // window. From any other window the command only clears drags.
    const bool fromShotPair = state.windows.shotPair > 0 && state.EventWindow == state.windows.shotPair;
    if (fromShotPair || state.EventWindow == 0) {
        const GrmSegmentStep step = XYAnalysisStep(state.results, Shown(state), fromShotPair);
        ShowSegmentStep(state, step);
        if (step.kind == GrmSegmentStep::Kind::OpenGrm)
            RefreshXYWindow(state);
    }
    ClearDrags(state);
}

} // namespace

void OpenGrmSegment(GrmWindowState& state, int k, bool hasNext, bool hasPrevious)
{
    // k is 1-based and is checked against the segments held before Segments(k) is read.
    if (k < 1 || k > HeldSegments(state.results))
        return;
    if (!PairReady(state))
        return;
    const GrmSegment& s = state.results.Segments(k);
    GrmPairViews& v = state.pairViews;
    // HitSegment holds k only while the window opens and the pair is plotted. It is back to 0 once
    // PlotShotPair returns.
    state.HitSegment = k;
    OpenShotPairWindow(state.windows, state.host.SubWindowPlaces());
    WindowTitle(kShotPairTitle);
    int layers = 0;
    // Fills the pair's forward and reverse curves from the picks at the segment's two shot
    // positions, with their depths and upholes. The last argument is true only when ISHIFT is 1.
    CollectPicksAtPosition(state.spread, v.pairCurves, s.ForwardPosition, s.ReversePosition, s.ForwardDepth,
                           s.ReverseDepth, s.ForwardUphole, s.ReverseUphole, layers, v.shotPairFrame,
                           state.params.ISHIFT == 1);
    PlotShotPair(state, k);
    state.ShownSegment = k;
    state.ShownFlatSegment = 0;
    state.HitSegment = 0;
    // -1 tells the status bar that the segment holds no X-Y distance.
    const float xy = s.XYDistance.Contains(1) ? s.XYDistance(1) : -1.0f;
    ShowShotPairStatus(state.windows, k, s.Layer, hasNext, hasPrevious, s.Masked, xy, s.RecipTime);
}

void OpenFlatSegment(GrmWindowState& state, int s, int column, bool hasNext, bool hasPrevious)
{
    TimeInterceptResults& r = state.results;
    // Every array indexed by (s, column) is range-checked first. A row past NVFLAT(column), or a
    // column outside the results, does nothing.
    if (s < 1 || !r.NVFLAT.Contains(column) || s > r.NVFLAT(column) || !r.POSFIRST.Contains(s, column) ||
        !r.POSLAST.Contains(s, column) || !r.FLATT1.Contains(s, column) || !r.FLATT2.Contains(s, column))
        return;
    if (!PairReady(state))
        return;
    GrmPairViews& v = state.pairViews;
    state.HitFlatSegment = s;
    OpenShotPairWindow(state.windows, state.host.SubWindowPlaces());
    WindowTitle(kSurfaceVelocityTitle);
    CollectSegmentShotCurve(state.spread, r, v.pairCurves, s, column, v.shotPairFrame);
    PlotPen(1.0f, 0.0f, 1, v.shotPairFrame);
    int status = 0;
    PlotTravelTimes(v.shotPairFrame, v.pairCurves, status, state.host.ViewSettings());
    // VelocityLineLayer records the column, so Shown() and DrawShownFlatSegmentLine know which
    // row's line is meant.
    state.VelocityLineLayer = column;
    state.ShownSegment = 0;
    state.ShownFlatSegment = s;
    DrawShownFlatSegmentLine(state);
    // Flat rows carry no X-Y or reciprocal time, so both are passed as -1.
    ShowShotPairStatus(state.windows, s, column, hasNext, hasPrevious, FlatRowMasked(r, s, column), -1.0f,
                       -1.0f);
}

void RefreshXYWindow(GrmWindowState& state)
{
    const int k = state.ShownSegment;
    if (k < 1 || k > HeldSegments(state.results))
        return;
    const GrmSegment& s = state.results.Segments(k);
    // With a spacing of 5 and an XYDistance(1) of 20, XYStations = 20 / (2 × 5) = 2. With no X-Y
    // held, or a spacing of 0 or less, XYStations keeps its earlier value.
    const float spacing = state.pairViews.pairCurves.stationSpacing;
    // The segment's full X-Y in station spacings.
    if (s.XYDistance.Contains(1) && spacing > 0)
        state.XYStations = s.XYDistance(1) / (2.0f * spacing);
    OpenXYAnalysisWindow(state);
    // Opening can leave the handle at 0 or below; in that case nothing is recomputed.
    if (state.windows.xy > 0) {
        WindowSetCurrent(state.windows.xy);
        RecomputeXYAnalysis(state);
    }
}

void ShowShownSegmentStatus(GrmWindowState& state)
{
    const TimeInterceptResults& r = state.results;
    const int k = state.ShownSegment;
    const int row = state.ShownFlatSegment;
    const int column = state.VelocityLineLayer;
    // A GRM segment takes precedence over a flat row. Next is enabled while k is below the count,
    // and Previous while k is above 1; segment 3 of 3 enables only Previous.
    if (k >= 1 && k <= HeldSegments(r)) {
        const GrmSegment& s = r.Segments(k);
        const float xy = s.XYDistance.Contains(1) ? s.XYDistance(1) : -1.0f;
        ShowShotPairStatus(state.windows, k, s.Layer, k<HeldSegments(r), k> 1, s.Masked, xy, s.RecipTime);
    } else if (row >= 1 && r.NVFLAT.Contains(column)) {
        ShowShotPairStatus(state.windows, row, column, row<r.NVFLAT(column), row> 1,
                           FlatRowMasked(r, row, column), -1.0f, -1.0f);
    }
}

void ShowSegmentStep(GrmWindowState& state, const GrmSegmentStep& step)
{
    switch (step.kind) {
    case GrmSegmentStep::Kind::Message:
        ShowInfo(step.message);
        break;
    case GrmSegmentStep::Kind::OpenGrm:
        OpenGrmSegment(state, step.index, step.hasNext, step.hasPrevious);
        break;
    case GrmSegmentStep::Kind::OpenFlat:
        OpenFlatSegment(state, step.index, step.column, step.hasNext, step.hasPrevious);
        break;
    case GrmSegmentStep::Kind::RefreshXY:
        RefreshXYWindow(state);
        break;
    case GrmSegmentStep::Kind::None:
        break;
    }
}

void AddGrmSegmentCommands(GrmDispatchTable& table)
{
    table.AddCommand(kCmdNextSegment, [](GrmWindowState& s) { Step(s, 1); });
    table.AddCommand(kCmdPreviousSegment, [](GrmWindowState& s) { Step(s, -1); });
    // X-Y Analysis is added without a wrapper because XYAnalysisCommand clears the drags itself.
    table.AddCommand(kCmdXYAnalysis, XYAnalysisCommand);
    // Clicks on a segment open it the same way.
    table.subWindows.openSegment = ShowSegmentStep;
}
