// The GRM windows' pointer handlers.
#include "grm/grm_pointer.h"

#include "dialogs/travel_time_editor.h"
#include "grm/apparent_velocity.h"
#include "grm/grm_drag_edits.h"
#include "grm/grm_edit_commands.h"
#include "grm/grm_gestures.h"
#include "grm/grm_leave.h"
#include "grm/grm_pair_views.h"
#include "grm/grm_readouts.h"
#include "grm/grm_section_scaling.h"
#include "grm/grm_section_view.h"
#include "grm/grm_segment_access.h"
#include "grm/grm_segment_commands.h"
#include "grm/grm_shot_gathering.h"
#include "grm/grm_shot_window.h"
#include "grm/grm_sub_windows.h"
#include "grm/grm_window_drawing.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "model/layer_assignment.h"
#include "resources/command_ids.h"
#include "support/plot_curves.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_rubber_bands.h"

namespace {

constexpr int kFeedbackColour = 13;
constexpr int kArrow = 0;
constexpr int kNorthSouth = 7;
constexpr int kWestEast = 8;
// Hit radius in page units handed to the read-outs at every move.
constexpr float kMoveTolerance = 0.025f;

GrmReadouts& Readouts(GrmWindowState& state)
{
    return state.host.Readouts();
}

// A fault search in frame; the frame is kept with the fault found.
void FaultIn(GrmWindowState& state, const GraphFrame& frame, float& tolerance, int keepShape)
{
    GrmGesture& g = state.gesture;
    const int ix = state.event.x;
    const int iy = state.event.y;
    Readouts(state).Fault(ix, iy, state.model, frame, tolerance, g.NearFault, keepShape);
    if (g.NearFault > 0)
        g.FaultFrame = frame;
}

// Segment k's time-depth curve in exclusive-or: drawn once it shows, twice it is gone.
void XorSegmentCurve(GrmWindowState& state, int k)
{
    if (k < 1 || k > HeldSegments(state.results))
        return;
    const GrmSegment& s = state.results.Segments(k);
    WindowSetCurrent(0);
    SetColour(kFeedbackColour);
    SaveXorMode();
    XorModeOn();
    DrawCurve(s.Positions.data(), s.TimeDepths.data(), HeldPoints(s), false, state.frames.timeDepth);
    RestoreXorMode();
}

void XorDepthBand(const GrmGesture& g)
{
    XorTwoSegments(g.DepthBand[0], g.DepthBand[1], g.CursorX, g.CursorY, g.DepthBand[2], g.DepthBand[3]);
}

void XorFaultLine(const GrmGesture& g)
{
    XorVLine(g.CursorX, g.FaultLineBottom, g.FaultLineTop);
}

// The velocity line with the dragged end at the pointer: the line at its last place
// erased, the end's time taken from the pointer, the line and its velocity drawn again.
void MoveLineEnd(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    ApparentVelocityLine& line = state.VelocityLine;
    const int window = state.windows.shotPair;
    SetColour(kFeedbackColour);
    ShowGrmApparentVelocity(window, line, state.CursorFrame, state.VelocityCursorFrame);
    g.CursorX = state.event.x;
    g.CursorY = state.event.y;
    const float t = PageToWorldY(WindowToPageY(g.CursorY), state.CursorFrame);
    if (g.HitLineEnd == 1)
        line.T1 = t;
    else
        line.T2 = t;
    ShowGrmApparentVelocity(window, line, state.CursorFrame, state.VelocityCursorFrame);
}

// The highlight of display mode 1 follows the segment point under the pointer.
void FollowHighlight(GrmWindowState& state)
{
    const int hit = state.gesture.HitSubFit <= 0 ? state.HitSegment : 0;
    if (hit == state.HighlightedSegment)
        return;
    const int current = state.EventWindow;
    WindowSetCurrent(0);
    if (state.HighlightedSegment > 0)
        ToggleSegmentHighlight(state.results, state.HighlightedSegment, state.frames.timeDepth);
    if (hit > 0)
        ToggleSegmentHighlight(state.results, hit, state.frames.timeDepth);
    state.HighlightedSegment = hit;
    WindowSetCurrent(current);
}

// The read-outs of the GRM window and its split window, by display mode.
void SectionReadouts(GrmWindowState& state, bool split)
{
    GrmGesture& g = state.gesture;
    GrmReadouts& r = Readouts(state);
    GrmWindowFrames& f = state.frames;
    const int ix = state.event.x;
    const int iy = state.event.y;
    float tolerance = kMoveTolerance;
    const int mode = state.GrmDisplayMode;
    if (mode >= kGrmTimeDepth && mode <= kGrmElevation) {
        const GraphFrame& lower = *ModeSectionFrame(state);
        r.Segment(ix, iy, state.results, f.velocity, lower, mode, split, state.HitFlatSegment,
                  state.HitSegment, g.HitFlatLayer, g.HitPoint, g.HitSubFit);
        if (mode == kGrmTimeDepth) {
            const bool onPoint = state.HitSegment > 0 && g.HitSubFit <= 0;
            const bool highlighted = state.HighlightedSegment > 0;
            FollowHighlight(state);
            if (!onPoint && !highlighted && state.HitFlatSegment <= 0 && state.HitSegment <= 0)
                FaultIn(state, lower, tolerance, state.HitSegment);
        } else {
            FaultIn(state, lower, tolerance, state.HitSegment);
        }
        return;
    }
    // The composite modes show no GRM segment: nothing stays under the pointer to click.
    ClearSegmentHover(state);
    switch (mode) {
    case kGrmTimeDepthComposite:
        if (!split)
            r.Section(ix, iy, f.velocity, f.timeDepth, 1);
        FaultIn(state, f.timeDepth, tolerance, 0);
        break;
    case kGrmDepthComposite: {
        if (g.DepthDragArmed) {
            g.CursorX = ix;
            g.CursorY = iy;
            SetColour(kFeedbackColour);
            XorDepthBand(g);
            g.DepthDragged = true;
            g.DepthDragArmed = false;
            break;
        }
        const float x = PageToWorldX(WindowToPageX(ix), f.depth);
        const float y = PageToWorldY(WindowToPageY(iy), f.depth);
        if (!split && InsideFrame(x, y, f.depth)) {
            r.DepthModel(ix, iy, state.composite, f.depth, g.HitCompositeLayer, g.HitStation);
            FaultIn(state, f.depth, tolerance, g.HitCompositeLayer);
        } else {
            // Over the velocity panel its position; a press there arms no depth drag.
            g.HitStation = 0;
            r.Section(ix, iy, f.velocity, f.depth, 2);
        }
        break;
    }
    case kGrmElevationComposite:
        r.Composite(ix, iy, state.model, state.composite, f.elevation, 3, g.HitCompositeLayer);
        FaultIn(state, f.elevation, tolerance, g.HitCompositeLayer);
        break;
    default:
        break;
    }
}

// The Shot Pair window: a travel-time pick of the pair, else a point of its functions in
// the lower pane; with neither, the status of what the window shows and the faults.
void ShotPairReadouts(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    GrmPairViews& v = state.pairViews;
    GrmReadouts& r = Readouts(state);
    const int ix = state.event.x;
    const int iy = state.event.y;
    float distance = kMoveTolerance;
    g.HitLineEnd = 0;
    if (state.VelocityLineLayer > 0) {
        const ApparentVelocityLine& line = state.VelocityLine;
        r.LineEnd(ix, iy, distance, v.shotPairFrame, line.X1, line.X2, line.T1, line.T2, g.HitLineEnd);
        if (g.HitLineEnd > 0)
            return;
    }
    r.TravelTime(ix, iy, distance, v.pairCurves, v.shotPairFrame, g.HitPairCurve, g.HitPick);
    g.HitInTimePane = g.HitPairCurve + g.HitPick > 1;
    g.HitInPairPane = false;
    if (g.HitPairCurve + g.HitPick > 0)
        return;
    r.ShotPair(ix, iy, distance, v.pairFunctions, v.shotPairPanelFrames[0], v.shotPairPanelFrames[1],
               g.HitPairCurve, g.HitPick);
    g.HitInPairPane = g.HitPairCurve + g.HitPick > 1;
    if (g.HitPairCurve + g.HitPick > 0)
        return;
    // Nothing under the pointer: the status of the segment the window shows.
    ShowShownSegmentStatus(state);
    WindowSetCurrent(state.EventWindow);
    // The fault search has its own tolerance: the read-outs above left theirs in distance.
    float tolerance = kMoveTolerance;
    FaultIn(state, v.shotPairPanelFrames[0], tolerance, 0);
    if (g.NearFault <= 0)
        FaultIn(state, v.shotPairPanelFrames[1], tolerance, 0);
}

// The X-Y window: a point of the velocity-analysis curves, else of the time-depths.
void XYReadouts(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    GrmPairViews& v = state.pairViews;
    GrmReadouts& r = Readouts(state);
    const int ix = state.event.x;
    const int iy = state.event.y;
    float distance = kMoveTolerance;
    r.Curve(ix, iy, distance, v.velAnalCurves, v.xyFrames[0], g.HitXYCurve, g.HitXYPoint);
    if (g.HitXYCurve + g.HitXYPoint <= 0)
        r.Curve(ix, iy, distance, v.timeDepthCurves, v.xyFrames[1], g.HitXYCurve, g.HitXYPoint);
    float tolerance = kMoveTolerance;
    if (g.HitXYCurve + g.HitXYPoint <= 0)
        FaultIn(state, v.xyFrames[0], tolerance, g.HitXYCurve);
    if (g.NearFault <= 0)
        FaultIn(state, v.xyFrames[1], tolerance, g.HitXYCurve);
}

// The Reassignment window: the pick under the pointer, else a fault.
void PortionReadouts(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    float distance = kMoveTolerance;
    Readouts(state).TravelTime(state.event.x, state.event.y, distance, state.PortionShots, state.PortionFrame,
                               g.HitShot, g.HitPick);
    float tolerance = kMoveTolerance;
    if (g.HitShot + g.HitPick <= 0)
        FaultIn(state, state.PortionFrame, tolerance, g.HitShot);
}

// The drag step of a move with the left button held.
void DragStep(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    WindowSetCurrent(state.EventWindow);
    switch (DragStepFor(state, state.event.time, state.host.ViewSwitches().LZOOM)) {
    case GrmDragStep::SegmentShift: {
        const int k = state.PressedSegment;
        WCursorShape(kNorthSouth);
        if (state.SegmentDragged)
            XorSegmentCurve(state, k);
        const float y = TimeDepthAt(g.CursorY, state.frames.timeDepth);
        ShiftSegmentTimeDepths(state.results, k, y - g.DragLastY);
        XorSegmentCurve(state, k);
        float recip = 0;
        SegmentReciprocalTime(state.spread, state.results, k, recip);
        Readouts(state).RecipTime(g.CursorX, g.CursorY, state.frames.timeDepth,
                                  recip - 2.0f * (y - g.DragStartY));
        g.DragLastY = y;
        // The shifted curve is drawn over the highlight, which the redraw at the release removes.
        state.HighlightedSegment = 0;
        state.SegmentDragged = true;
        WindowSetCurrent(state.EventWindow);
        break;
    }
    case GrmDragStep::FaultCursor:
        WCursorShape(kWestEast);
        break;
    case GrmDragStep::ZoomBox:
        if (state.ZoomBoxDrawn)
            XorBox(g.PressX, g.PressY, g.BoxX, g.BoxY);
        else
            SetColour(kFeedbackColour);
        g.BoxX = state.event.x;
        g.BoxY = state.event.y;
        XorBox(g.PressX, g.PressY, g.BoxX, g.BoxY);
        state.ZoomBoxDrawn = true;
        break;
    case GrmDragStep::LineEnd:
        MoveLineEnd(state);
        state.LineEndDragged = true;
        break;
    case GrmDragStep::None:
        break;
    }
}

// The Shot Pair window drawn again, and the X-Y window after it (xyToo).
void RedrawPairWindows(GrmWindowState& state, bool xyToo)
{
    DrawGrmChildWindow(state, GrmWindowKind::ShotPair, false);
    if (xyToo)
        DrawGrmChildWindow(state, GrmWindowKind::XY, false);
}

// Redraws what shows a moved fault in the window of the release.
void RedrawAfterFaultMove(GrmWindowState& state)
{
    const GrmWindowKind window = GrmWindowKindOf(state, state.EventWindow);
    switch (window) {
    case GrmWindowKind::Grm:
    case GrmWindowKind::Split:
        RedrawGrmWindow(state);
        break;
    case GrmWindowKind::ShotPair:
        RedrawPairWindows(state, true);
        break;
    case GrmWindowKind::XY:
    case GrmWindowKind::Portion:
        DrawGrmChildWindow(state, window, false);
        break;
    default:
        break;
    }
}

// A zoom box released: erased, and when big enough the panel under its centre zoomed.
void FinishZoom(GrmWindowState& state, bool zoom)
{
    GrmGesture& g = state.gesture;
    XorBox(g.PressX, g.PressY, g.BoxX, g.BoxY);
    if (!zoom)
        return;
    WindowSetCurrent(g.PressWindow);
    const float centreX = (WindowToPageX(g.PressX) + WindowToPageX(g.CursorX)) * 0.5f;
    const float centreY = (WindowToPageY(g.PressY) + WindowToPageY(g.CursorY)) * 0.5f;
    const GrmWindowKind window = GrmWindowKindOf(state, g.PressWindow);
    if (window == GrmWindowKind::Grm) {
        if (ZoomGrmSections(state.GrmDisplayMode, g.PressX, g.BoxY, g.BoxX, g.PressY, centreX, centreY,
                            state.frames, state.lastZoom))
            RedrawGrmWindow(state);
    } else if (window == GrmWindowKind::ShotPair) {
        // The GRM window's panels take the distances at their next redraw.
        ZoomShotPairFrame(g.PressX, g.BoxY, g.BoxX, g.PressY, centreX, centreY, state.pairViews.shotPairFrame,
                          state.frames);
        RedrawPairWindows(state, false);
    }
}

// A shot of the Reassignment window without a trace file: its picks in the Travel Time
// Editor. What OK keeps marks the copy changed, so leaving the window carries it back.
void EditPortionShot(GrmWindowState& state, int shot)
{
    if (!state.PortionShots.shots.Contains(shot))
        return;
    int status = 0;
    TravelTimeEditor(state.PortionShots.shots(shot), status);
    if (status != 0)
        return;
    state.PortionShots.shots(shot).unchanged = false;
    state.PortionShots.saved = false;
    DrawGrmChildWindow(state, GrmWindowKind::Portion, false);
}

// A click on a travel-time curve of the Shot Pair window: the Reassignment window on the
// shots at that curve's shot position. Edits of the shots it showed before are carried
// back first and an open shot's picks stored, so none is lost or stored into the wrong
// shot.
void OpenPortion(GrmWindowState& state, int curve)
{
    GrmPairViews& v = state.pairViews;
    if (!v.pairCurves.shots.Contains(curve))
        return;
    const float position = v.pairCurves.shots(curve).shotInline;
    LeaveShotAndPortion(state);
    OpenPortionWindow(state.windows, state.host.SubWindowPlaces());
    if (state.windows.portion <= 0)
        return;
    WMenuSetState(kCmdGrmAssignArrivals, kTicked, state.PortionAssignMode ? 1 : 0);
    WMenuSetState(kCmdGrmDisplayTraces, kTicked, state.PortionAssignMode ? 0 : 1);
    CollectPortionShots(state.spread, state.PortionShots, position, curve <= 1, state.PortionFrame);
    CopyXAxis(state.PortionFrame, v.shotPairFrame);
    DrawGrmChildWindow(state, GrmWindowKind::Portion, false);
}

// What a release in a sub-window needs to know of it.
GrmReleaseContext ReleaseContext(GrmWindowState& state)
{
    const GrmGesture& g = state.gesture;
    GrmPairViews& v = state.pairViews;
    GrmReleaseContext c;
    c.portionAssignMode = state.PortionAssignMode;
    if (state.PortionShots.shots.Contains(g.HitShot))
        c.shotHasTraceFile =
            state.PortionShots.shots(g.HitShot).tracePath.find_first_not_of(' ') != std::string::npos;
    c.pickTrace = state.windows.shot > 0 ? state.shotDisplay.cursor.Trace : 0;
    c.pairTime = &v.shotPairFrame;
    const GraphFrame& upper = v.shotPairPanelFrames[0];
    const float px = WindowToPageX(state.event.x);
    const float py = WindowToPageY(state.event.y);
    const bool inUpper = InsideFrame(PageToWorldX(px, upper), PageToWorldY(py, upper), upper);
    c.pairLower = inUpper ? &upper : &v.shotPairPanelFrames[1];
    c.xy = &v.xyFrames[0];
    const Spread& functions = v.pairFunctions;
    if (functions.shots.Contains(g.HitPairCurve) &&
        functions.shots(g.HitPairCurve).OFFSETS.Contains(g.HitPick))
        c.pairPickX = functions.shots(g.HitPairCurve).OFFSETS(g.HitPick);
    return c;
}

void Open(GrmWindowState& state, const GrmReleaseAction& a)
{
    LeaveShotAndPortion(state);
    GrmSegmentStep step;
    step.kind = a.kind == GrmReleaseKind::OpenSegment ? GrmSegmentStep::Kind::OpenGrm
                                                      : GrmSegmentStep::Kind::OpenFlat;
    step.index = a.index;
    step.column = a.layer;
    step.hasNext = a.hasNext;
    step.hasPrevious = a.hasPrevious;
    if (state.table && state.table->subWindows.openSegment)
        state.table->subWindows.openSegment(state, step);
}

} // namespace

void AddGrmPointerHandlers(GrmDispatchTable& table)
{
    table.mouseDown = GrmPointerPress;
    table.mouseUp = GrmPointerRelease;
    table.mouseMove = GrmPointerMove;
}

void GrmPointerMove(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    const EventRecord& e = state.event;
    WindowSetCurrent(e.win);
    if (g.DepthDragged) {
        XorDepthBand(g);
        g.CursorX = e.x;
        g.CursorY = e.y;
        XorDepthBand(g);
    } else if (state.ZoomBoxDrawn || state.SegmentDragged) {
        // The feedback follows in the drag step; no read-out meanwhile.
    } else if (state.LineEndDragged) {
        MoveLineEnd(state);
    } else if (state.FaultDragged) {
        XorFaultLine(g);
        g.CursorX = e.x;
        XorFaultLine(g);
    } else {
        switch (GrmWindowKindOf(state, e.win)) {
        case GrmWindowKind::Grm:
            SectionReadouts(state, false);
            break;
        case GrmWindowKind::Split:
            SectionReadouts(state, true);
            break;
        case GrmWindowKind::ShotPair:
            ShotPairReadouts(state);
            break;
        case GrmWindowKind::XY:
            XYReadouts(state);
            break;
        case GrmWindowKind::Portion:
            PortionReadouts(state);
            break;
        case GrmWindowKind::Shot:
            TrackGrmPickCursor(state, e.x, e.y, g.HitTrace);
            break;
        case GrmWindowKind::Other:
            ClearSegmentHover(state);
            WCursorShape(kArrow);
            break;
        }
    }
    g.CursorX = e.x;
    g.CursorY = e.y;
    if (state.PressedButton == 1)
        DragStep(state);
}

void GrmPointerPress(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    if (state.host.ViewSwitches().LZOOM)
        WEventTypeEnable(MouseMove, true);
    WEventTypeEnable(MouseButUp, true);
    WindowSetCurrent(state.event.win);
    // A fault line left on screen by a press whose release never came goes first.
    const bool oldLine = state.FaultDragged;
    const GrmGesture before = g;
    if (GesturePress(state)) {
        if (oldLine)
            XorFaultLine(before);
        SetColour(kFeedbackColour);
        XorFaultLine(g);
    }
}

void GrmPointerRelease(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    WEventTypeEnable(MouseButUp, false);
    WindowSetCurrent(state.event.win);
    // The feedback is erased where it was drawn, whatever the release's own position.
    const GrmGesture drawn = g;
    const GrmReleaseAction a = GestureRelease(state, ReleaseContext(state));
    switch (a.kind) {
    case GrmReleaseKind::FinishDepth: {
        XorDepthBand(drawn);
        const float y = PageToWorldY(WindowToPageY(g.CursorY), state.frames.depth);
        ApplyGrmEdit(state, SetCompositeDepth(state.composite, a.index, a.layer, y));
        RedrawGrmWindow(state);
        break;
    }
    case GrmReleaseKind::FinishLineEnd: {
        // Only the end's time moves; its position stays.
        SetColour(kFeedbackColour);
        ShowGrmApparentVelocity(state.windows.shotPair, state.VelocityLine, state.CursorFrame,
                                state.VelocityCursorFrame);
        ApplyGrmEdit(state, SetVelocityLineEnd(state.results, state.ShownFlatSegment, state.VelocityLineLayer,
                                               a.index, state.VelocityLine));
        DrawGrmChildWindow(state, GrmWindowKind::ShotPair, false);
        RedrawGrmWindow(state);
        break;
    }
    case GrmReleaseKind::FinishFault: {
        XorFaultLine(drawn);
        const float x = PageToWorldX(WindowToPageX(g.CursorX), g.FaultFrame);
        ApplyGrmEdit(state, MoveFault(state.model, a.index, x));
        RedrawAfterFaultMove(state);
        break;
    }
    case GrmReleaseKind::FinishZoom:
        FinishZoom(state, a.zoom);
        break;
    case GrmReleaseKind::FinishSegment: {
        WCursorShape(kArrow);
        XorSegmentCurve(state, a.index);
        const float y = TimeDepthAt(g.CursorY, state.frames.timeDepth);
        const GrmEditEffects effects = FinishSegmentShift(state.spread, state.results, a.index, y - g.DragLastY,
                                                          y - g.DragStartY, GrmSurfaceVelocities(state));
        ApplyGrmEdit(state, effects);
        NoteReciprocalTimeEdit(state, a.index, effects);
        state.HighlightedSegment = 0;
        RedrawGrmWindow(state);
        break;
    }
    case GrmReleaseKind::OpenSegment:
    case GrmReleaseKind::OpenFlatSegment:
        Open(state, a);
        break;
    case GrmReleaseKind::Popup:
        WMenuFloating(a.menu, g.CursorX, g.CursorY, 0);
        break;
    case GrmReleaseKind::AssignArrivals:
        // Marks the copy changed, so leaving the window carries it back.
        ShiftLayerAssignment(state.PortionShots, a.index, g.HitPick, a.raise);
        DrawGrmChildWindow(state, GrmWindowKind::Portion, false);
        break;
    case GrmReleaseKind::SetPick:
        // Only over a trace; the cursor is hidden either way until the next move.
        if (g.HitTrace > 0)
            SetGrmPickAtCursor(state);
        state.shotDisplay.cursor.Trace = 0;
        break;
    case GrmReleaseKind::OpenShot:
        OpenGrmShot(state, a.index, g.HitPick);
        g.HitShot = 0;
        break;
    case GrmReleaseKind::EditTravelTimes:
        EditPortionShot(state, a.index);
        break;
    case GrmReleaseKind::OpenPortion:
        OpenPortion(state, a.index);
        break;
    default:
        break;
    }
    if (a.commonEnd)
        GestureCommonEnd(state);
}
