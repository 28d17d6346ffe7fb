// The GRM windows' pointer handlers.
#include "grm/grm_pointer.h"

#include "grm/grm_drag_edits.h"
#include "grm/grm_edit_commands.h"
#include "grm/grm_gestures.h"
#include "grm/grm_leave.h"
#include "grm/grm_readouts.h"
#include "grm/grm_section_scaling.h"
#include "grm/grm_section_view.h"
#include "grm/grm_segment_access.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "support/plot_curves.h"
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
    case GrmDragStep::None:
        break;
    }
}

// Redraws what shows a moved fault in the window of the release.
void RedrawAfterFaultMove(GrmWindowState& state)
{
    const GrmEventWindow window = GrmWindowOf(state, state.EventWindow);
    if (window == GrmEventWindow::Grm || window == GrmEventWindow::Split)
        RedrawGrmWindow(state);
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
    if (GrmWindowOf(state, g.PressWindow) == GrmEventWindow::Grm &&
        ZoomGrmSections(state.GrmDisplayMode, g.PressX, g.BoxY, g.BoxX, g.PressY, centreX, centreY,
                        state.frames, state.lastZoom))
        RedrawGrmWindow(state);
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
    } else if (state.FaultDragged) {
        XorFaultLine(g);
        g.CursorX = e.x;
        XorFaultLine(g);
    } else {
        switch (GrmWindowOf(state, e.win)) {
        case GrmEventWindow::Grm:
            SectionReadouts(state, false);
            break;
        case GrmEventWindow::Split:
            SectionReadouts(state, true);
            break;
        case GrmEventWindow::ShotPair:
        case GrmEventWindow::XY:
        case GrmEventWindow::Portion:
        case GrmEventWindow::Shot:
            break;
        case GrmEventWindow::Other:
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
    const GrmReleaseAction a = GestureRelease(state, {});
    switch (a.kind) {
    case GrmReleaseKind::FinishDepth: {
        XorDepthBand(drawn);
        const float y = PageToWorldY(WindowToPageY(g.CursorY), state.frames.depth);
        ApplyGrmEdit(state, SetCompositeDepth(state.composite, a.index, a.layer, y));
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
        ApplyGrmEdit(state, FinishSegmentShift(state.spread, state.results, a.index, y - g.DragLastY,
                                               y - g.DragStartY, GrmSurfaceVelocities(state)));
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
    default:
        break;
    }
    if (a.commonEnd)
        GestureCommonEnd(state);
}
