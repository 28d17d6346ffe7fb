// The GRM windows' gesture state machine.
#include "grm/grm_gestures.h"

#include <cmath>
#include <cstdlib>

#include "grm/grm_section_view.h"
#include "grm/grm_segment_access.h"
#include "resources/command_ids.h"
#include "support/plot_frames.h"

namespace {

// True only when the frame is given and the window point, taken to page units and then to that
// frame's world units, lies inside it, so a null pane simply never contains the pointer.
bool Inside(int ix, int iy, const GraphFrame* frame)
{
    return frame && InsideFrame(PageToWorldX(WindowToPageX(ix), *frame),
                                PageToWorldY(WindowToPageY(iy), *frame), *frame);
}

float WorldX(int ix, const GraphFrame& frame)
{
    return PageToWorldX(WindowToPageX(ix), frame);
}

// A popup's commonEnd decides whether the press state is reset after the release or kept for the
// menu's command.
GrmReleaseAction Popup(int menu, bool commonEnd)
{
    return {.kind = GrmReleaseKind::Popup, .menu = menu, .commonEnd = commonEnd};
}

// Each menu sets its own target and forgets the others'.
GrmReleaseAction FaultMenu(GrmWindowState& state, bool commonEnd)
{
    // The fault found by the last move becomes the fault menu's target, and its frame is copied so
    // the command knows which pane the fault was shown in.
    ChooseFaultMenuTarget(state.menu, state.gesture.NearFault);
    state.menu.FaultFrame = state.gesture.FaultFrame;
    return Popup(kMenuFaultPopup, commonEnd);
}

GrmReleaseAction NewFaultMenu(GrmWindowState& state, int menu, float x, const GraphFrame& frame)
{
    ChooseNewFaultTarget(state.menu, x, frame);
    return Popup(menu, true);
}

// A click in the GRM window or its split window.
GrmReleaseAction GrmWindowClick(GrmWindowState& state, GrmWindowKind window)
{
    // A release that moved beyond the click tolerance is a drag end, so it opens nothing here.
    if (!IsClick(state))
        return {};
    GrmGesture& g = state.gesture;
    const bool right = state.PressedButton == 3;
    // Hover decides in this order: a GRM segment, then a time/intercept row, then the empty
    // section.
    if (state.HitSegment > 0) {
        if (right) {
            // A fault near the pointer takes its menu over the point menu even on a segment.
            if (g.NearFault > 0)
                return FaultMenu(state, false);
            ChoosePointMenuTarget(state.menu, state.HitSegment, g.HitPoint);
            return Popup(kMenuGrmSegmentPopup, false);
        }
        const int k = state.HitSegment;
        // Opened: a second click at the same spot without a move opens nothing more.
        state.HitSegment = 0;
        // Segments are numbered from 1, so the last held segment has no next; for example k = 4 of
        // 4 gives hasNext false.
        return {.kind = GrmReleaseKind::OpenSegment,
                .index = k,
                .hasNext = k < HeldSegments(state.results),
                .hasPrevious = true};
    }
    if (state.HitFlatSegment != 0) {
        if (right) {
            if (g.NearFault > 0)
                return FaultMenu(state, false);
            ChooseFlatMenuTarget(state.menu, state.HitFlatSegment, g.HitFlatLayer);
            return Popup(kMenuFlatSegmentPopup, false);
        }
        // For example row 1 of a column with 3 rows gives hasNext true and hasPrevious false; row
        // 3 gives the reverse.
        const int rows = FlatRows(state.results, state.results.VELFLAT, g.HitFlatLayer);
        return {.kind = GrmReleaseKind::OpenFlatSegment,
                .index = state.HitFlatSegment,
                .layer = g.HitFlatLayer,
                .hasNext = state.HitFlatSegment<rows, .hasPrevious = state.HitFlatSegment> 1};
    }
    // A left click on the empty section does nothing.
    if (!right)
        return {};
    if (g.NearFault > 0)
        return FaultMenu(state, true);
    // The distance through the frame of the panel clicked: a zoom of one panel leaves
    // the others' distance ranges behind.
    const GraphFrame* frame = ModeSectionFrame(state);
    // The split window always picks on the velocity frame; the main window does so only when
    // unsplit and the pointer is inside the velocity panel, and otherwise uses the display mode's
    // lower panel.
    if (window == GrmWindowKind::Split ||
        (!state.LSplitWindow && Inside(g.CursorX, g.CursorY, &state.frames.velocity)))
        frame = &state.frames.velocity;
    // Modes without a section frame offer no new fault.
    if (!frame)
        return {};
    return NewFaultMenu(state, kMenuNewFaultPopup, WorldX(g.CursorX, *frame), *frame);
}

// A release in a sub-window that no drag claims.
GrmReleaseAction SubWindowRelease(GrmWindowState& state, GrmWindowKind window, const GrmReleaseContext& c)
{
    GrmGesture& g = state.gesture;
    // Portion and shot-window actions are decided before the click test, so a release that moved
    // still acts.
    if (window == GrmWindowKind::Portion && g.HitShot > 0) {
        if (c.portionAssignMode)
            return {
                .kind = GrmReleaseKind::AssignArrivals, .index = g.HitShot, .raise = g.ReleasedButton == 1};
        return {.kind = c.shotHasTraceFile ? GrmReleaseKind::OpenShot : GrmReleaseKind::EditTravelTimes,
                .index = g.HitShot};
    }
    if (window == GrmWindowKind::Shot && c.pickTrace > 0)
        return {.kind = GrmReleaseKind::SetPick};
    if (!IsClick(state))
        return {};
    if (state.PressedButton == 3) {
        if (g.NearFault > 0)
            return FaultMenu(state, false);
        if (window == GrmWindowKind::ShotPair) {
            // A pick under the pointer in the lower pane gives the new fault at the pick's
            // distance rather than the cursor's.
            if (g.HitInPairPane && c.pairLower)
                return NewFaultMenu(state, kMenuNewFaultPopup, c.pairPickX, *c.pairLower);
            // Inside is null-safe; a pointer outside the lower pane falls back to the travel-time
            // pane, which may itself be null.
            const GraphFrame* frame = Inside(g.CursorX, g.CursorY, c.pairLower) ? c.pairLower : c.pairTime;
            if (frame)
                return NewFaultMenu(state, kMenuNewFaultPopup, WorldX(g.CursorX, *frame), *frame);
        }
        if (window == GrmWindowKind::XY && c.xy)
            return NewFaultMenu(state, kMenuSubWindowNewFaultPopup, WorldX(g.CursorX, *c.xy), *c.xy);
        return {};
    }
    // Only a curve of the shot pair window's own travel-time pane opens its shots.
    if (window == GrmWindowKind::ShotPair && g.HitPairCurve > 0 && g.HitInTimePane) {
        const int curve = g.HitPairCurve;
        // Cleared so that another release without a move opens no second portion window.
        g.HitPairCurve = 0;
        return {.kind = GrmReleaseKind::OpenPortion, .index = curve};
    }
    return {};
}

} // namespace

// Both axes must be within tolerance; with a press at (100,100), a release at (104,96) is a click,
// one at (106,100) is not.
bool IsClick(const GrmWindowState& state)
{
    const GrmGesture& g = state.gesture;
    return std::abs(g.PressX - g.CursorX) <= kClickTolerance &&
           std::abs(g.PressY - g.CursorY) <= kClickTolerance;
}

// The frame's page origin is added before the page-to-window step, since world-to-page gives units
// relative to the frame.
int FrameWindowX(float x, const GraphFrame& frame)
{
    return PageToWindowX(WorldToPageX(x, frame) + frame.XORIG);
}

int FrameWindowY(float y, const GraphFrame& frame)
{
    return PageToWindowY(WorldToPageY(y, frame) + frame.YORIG);
}

// No origin offset is applied, so the value is only meaningful as a difference between two calls.
float TimeDepthAt(int y, const GraphFrame& timeDepth)
{
    return PageToWorldY(WindowToPageY(y), timeDepth);
}

bool GesturePress(GrmWindowState& state)
{
    GrmGesture& g = state.gesture;
    const EventRecord& e = state.event;
    const int button = e.value1;
    g.PressTime = e.time;
    g.PressX = e.x;
    g.PressY = e.y;
    g.PressWindow = state.EventWindow;
    // One release is enabled per press; GestureRelease clears this flag.
    g.ReleasePending = true;
    // The hover state is snapshotted because later moves overwrite HitSegment and HitPoint.
    state.PressedSegment = state.HitSegment;
    state.PressedPoint = g.HitPoint;
    g.DragStartY = g.DragLastY = TimeDepthAt(e.y, state.frames.timeDepth);

    const CompositeSection& section = state.composite;
    const int s = g.HitStation;
    const int layer = g.HitCompositeLayer;
    const int np = section.DDNP;
    // Station and layer must be 1-based and within DDNP and DDNL, and the position and depth
    // arrays must actually hold those indices before any of them is read below.
    g.DepthDragArmed = state.GrmDisplayMode == kGrmDepthComposite && s > 0 && layer > 0 && s <= np &&
                       layer <= section.DDNL && section.DDPOS.Contains(np) &&
                       section.DDDPTH.Contains(np, layer);
    bool faultLine = false;
    if (g.DepthDragArmed) {
        g.DragStation = s;
        g.DragLayer = layer;
        // At the first and last station the line runs through the station itself.
        const int before = s > 1 ? s - 1 : s;
        const int after = s < np ? s + 1 : s;
        const GraphFrame& depth = state.frames.depth;
        g.DepthBand[0] = FrameWindowX(section.DDPOS(before), depth);
        g.DepthBand[1] = FrameWindowY(section.DDDPTH(before, layer), depth);
        g.DepthBand[2] = FrameWindowX(section.DDPOS(after), depth);
        g.DepthBand[3] = FrameWindowY(section.DDDPTH(after, layer), depth);
    } else if (button == 1) {
        if (g.NearFault > 0) {
            const GraphFrame& f = g.FaultFrame;
            // Bottom comes from the fault frame's origin, top from its origin plus NYINT intervals
            // of YLEN, so the line spans the frame's full height.
            g.FaultLineBottom = static_cast<int>(std::lround(10000.0f - 1250.0f * f.YORIG));
            g.FaultLineTop =
                10000 -
                static_cast<int>(std::lround(1250.0f * (f.YORIG + static_cast<float>(f.NYINT) * f.YLEN)));
            // The cursor starts at the press so the first drawn line sits where the fault was
            // grabbed.
            g.CursorX = e.x;
            g.CursorY = e.y;
            g.ChosenFault = g.NearFault;
            state.FaultDragged = true;
            faultLine = true;
        } else if (g.HitLineEnd > 0) {
            state.LineEndDragged = true;
        }
    }
    // Set last; DragStepFor and the release's click paths read it.
    state.PressedButton = button;
    return faultLine;
}

GrmDragStep DragStepFor(const GrmWindowState& state, std::int64_t moveTime, bool zoomOn)
{
    const GrmGesture& g = state.gesture;
    // Only a left drag past the delay counts; with a press at 1000 ms, a move at 1300 gives None
    // and one at 1301 goes on.
    if (state.PressedButton != 1 || moveTime - g.PressTime <= kDragDelayMs)
        return GrmDragStep::None;
    // A segment shift in time-depth mode wins over every other drag.
    if (state.GrmDisplayMode == kGrmTimeDepth && state.PressedSegment > 0 && state.PressedPoint > 0)
        return GrmDragStep::SegmentShift;
    if (g.DepthDragged)
        return GrmDragStep::None;
    // A fault drag continues even after the pointer leaves the fault, through ChosenFault or
    // FaultDragged.
    if (g.NearFault + g.ChosenFault > 0 || state.FaultDragged)
        return GrmDragStep::FaultCursor;
    if (g.HitLineEnd > 0)
        return GrmDragStep::LineEnd;
    return zoomOn ? GrmDragStep::ZoomBox : GrmDragStep::None;
}

GrmReleaseAction GestureRelease(GrmWindowState& state, const GrmReleaseContext& context)
{
    GrmGesture& g = state.gesture;
    // A release with no press behind it resets nothing.
    if (!g.ReleasePending)
        return {.commonEnd = false};
    g.ReleasePending = false;
    g.ReleasedButton = state.event.value1;
    g.CursorX = state.event.x;
    g.CursorY = state.event.y;
    // Drags finish in a fixed order: depth, line end, fault, zoom box, segment; each clears its
    // own flag before returning.
    if (g.DepthDragged) {
        g.DepthDragged = false;
        g.DepthDragArmed = false;
        const GrmReleaseAction a{
            .kind = GrmReleaseKind::FinishDepth, .index = g.DragStation, .layer = g.DragLayer};
        // Cleared only after its value is copied into the action.
        g.DragStation = 0;
        return a;
    }
    if (state.LineEndDragged) {
        state.LineEndDragged = false;
        return {.kind = GrmReleaseKind::FinishLineEnd, .index = g.HitLineEnd};
    }
    if (state.FaultDragged) {
        state.FaultDragged = false;
        const GrmReleaseAction a{.kind = GrmReleaseKind::FinishFault, .index = g.ChosenFault};
        g.ChosenFault = 0;
        return a;
    }
    const GrmWindowKind pressWindow = GrmWindowKindOf(state, g.PressWindow);
    if (state.ZoomBoxDrawn) {
        // Both sides must reach the minimum; a 30 by 15 box zooms nothing.
        const bool big = std::abs(g.CursorX - g.PressX) >= kSmallestZoomBox &&
                         std::abs(g.PressY - g.CursorY) >= kSmallestZoomBox;
        // The window of the press, not of the release, decides whether the box zooms.
        const bool zooms = pressWindow == GrmWindowKind::Grm || pressWindow == GrmWindowKind::ShotPair;
        return {.kind = GrmReleaseKind::FinishZoom, .zoom = big && zooms};
    }
    if (state.SegmentDragged)
        return {.kind = GrmReleaseKind::FinishSegment, .index = state.PressedSegment};
    // Clicks go to the window the release happened in.
    const GrmWindowKind window = GrmWindowKindOf(state, state.EventWindow);
    if (window == GrmWindowKind::Grm || window == GrmWindowKind::Split)
        return GrmWindowClick(state, window);
    return SubWindowRelease(state, window, context);
}

// Only the press state is reset; hover and menu targets stay as the last move and menu left them.
void GestureCommonEnd(GrmWindowState& state)
{
    state.PressedSegment = 0;
    state.PressedPoint = 0;
    state.PressedButton = 0;
    state.ZoomBoxDrawn = false;
    state.SegmentDragged = false;
}

// Point and sub-fit are cleared too, so no stale point outlives its segment.
void ClearSegmentHover(GrmWindowState& state)
{
    state.HitFlatSegment = 0;
    state.HitSegment = 0;
    state.gesture.HitPoint = 0;
    state.gesture.HitSubFit = 0;
}

// Display modes without a lower section panel give null, which callers must check.
const GraphFrame* ModeSectionFrame(const GrmWindowState& state)
{
    switch (state.GrmDisplayMode) {
    case kGrmTimeDepth:
    case kGrmTimeDepthComposite:
        return &state.frames.timeDepth;
    case kGrmDepth:
    case kGrmDepthComposite:
        return &state.frames.depth;
    case kGrmElevation:
    case kGrmElevationComposite:
        return &state.frames.elevation;
    default:
        return nullptr;
    }
}
