// Mouse interaction in the main window.
#include "shell/main_mouse.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "model/forward_mrg.h"
#include "model/layer_assignment.h"
#include "model/vertex_crossing.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shell/edit_commands.h"
#include "shell/main_display.h"
#include "shell/main_event_loop.h"
#include "shell/main_graph_settings.h"
#include "shell/menu_states.h"
#include "shell/shot_commands.h"
#include "shell/shot_gestures.h"
#include "shell/status_readouts.h"
#include "shell/view_properties_command.h"
#include "support/array_stats.h"
#include "support/message_boxes.h"
#include "support/plot_curves.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_rubber_bands.h"
#include "support/plot_zoom.h"
#include "support/value_checks.h"
#include "survey/body_at_point.h"
#include "views/display_modes.h"
#include "views/frame_layout.h"
#include "views/shot_highlight.h"
#include "views/time_difference_plot.h"
#include "views/velocity_labels.h"

#include <cmath>
#include <cstdlib>

namespace {

// Rubber-band figures are drawn in colour index 13.
constexpr int kRubberColour = 13;
// A press and release closer together than 200 ms is a click; a move more than 200 ms after the
// press counts as a hold.
constexpr std::int64_t kClickMs = 200;
// A zoom box needs at least 21 pixels on both sides.
constexpr int kSmallestBox = 21;
constexpr float kHoverDistance = 0.025f; // page units
// The limit on halving steps before a crossing vertex drag is undone.
constexpr int kMaxHalvings = 100;

bool IsSplit(const MainState& state, int window)
{
    return state.settings.windows.splitWindow > 0 && window == state.settings.windows.splitWindow;
}

bool IsMainOrSplit(const MainState& state, int window)
{
    return window == 0 || IsSplit(state, window);
}

bool IsRefraction(const MainState& state, int window)
{
    return window > 0 && window == state.settings.windows.refractionWindow;
}

// Converts window pixels to page units and then to the frame's world units before the test.
bool Contains(const GraphFrame& frame, int ix, int iy)
{
    return InsideFrame(PageToWorldX(WindowToPageX(ix), frame), PageToWorldY(WindowToPageY(iy), frame), frame);
}

float WorldX(int ix, const GraphFrame& frame)
{
    return PageToWorldX(WindowToPageX(ix), frame);
}

float WorldY(int iy, const GraphFrame& frame)
{
    return PageToWorldY(WindowToPageY(iy), frame);
}

// The frame of the model panel's display; null when the panel shows none.
GraphFrame* ModelPanel(MainState& state)
{
    ProjectData& p = state.project;
    switch (state.settings.view.IModelDisplay) {
    case kModel2D:
        return &p.modelFrame;
    case kModelGrmTimeDepth:
        return &p.timeDepthFrame;
    case kModelGrmDepth:
        return &p.depthFrame;
    case kModelGrmElevation:
        return &p.elevationFrame;
    default:
        return nullptr;
    }
}

// The pointer lies in the model panel of the main window.
bool InModelPanel(MainState& state, int window, int ix, int iy)
{
    // Only the main window has a model panel, and in Assign Arrivals the time-difference plot
    // occupies it.
    if (window != 0 || state.app.AssignArrivals)
        return false;
    const GraphFrame* frame = ModelPanel(state);
    return frame != nullptr && ModelPanelHasContent(state) && Contains(*frame, ix, iy);
}

// The data panel is drawn in this window and the pointer is not over the model panel.
bool OverDataPanel(MainState& state, int window, int ix, int iy)
{
    // The split window holds only data. The main window counts as data only while no split window
    // is open and the pointer is outside the model panel.
    const int split = state.settings.windows.splitWindow;
    if (IsSplit(state, window))
        return true;
    return window == 0 && split <= 0 && !InModelPanel(state, window, ix, iy);
}

// XorBox switches exclusive-or on and off itself.
void DrawBox(const RubberBand& band)
{
    SetColour(kRubberColour);
    XorBox(band.anchorX, band.anchorY, band.currentX, band.currentY);
}

// The guide line of the shot window; XorLine switches exclusive-or on and off itself.
void DrawShotLine(const RubberBand& band)
{
    WindowSetCurrent(band.window);
    SetColour(kRubberColour);
    XorLine(band.anchorX, band.anchorY, band.currentX, band.currentY);
}

// ---- Figures drawn in exclusive-or -------------------------------------------------

void ToggleLabelOutline(MainState& state, int label)
{
    RubberBand& band = state.rubberBand;
    // Label numbers outside 1 to LabelCount, including 0, draw nothing; this lets HighlightLabel
    // pass 0 for "none".
    if (label < 1 || label > state.project.labels.LabelCount)
        return;
    SetColour(kRubberColour);
    DrawVelLabel(state.project.labels, label, true, band.labelFrame);
}

void HighlightLabel(MainState& state, int label)
{
    RubberBand& band = state.rubberBand;
    // The same label is left alone, since a second toggle would erase its outline.
    if (band.highlightedLabel == label)
        return;
    ToggleLabelOutline(state, band.highlightedLabel);
    band.highlightedLabel = label;
    ToggleLabelOutline(state, label);
}

void DrawVelocityLine(RubberBand& band)
{
    SetColour(kRubberColour);
    ShowApparentVelocity(band.velocityLine, band.CursorFrame);
}

void DrawFaultLine(const RubberBand& band)
{
    SetColour(kRubberColour);
    XorVLine(band.currentX, band.faultBottom, band.faultTop);
}

int WindowXOf(float x, const GraphFrame& frame)
{
    // The frame origin is added to the frame-relative page position before converting to window
    // pixels.
    return PageToWindowX(WorldToPageX(x, frame) + frame.XORIG);
}

int WindowYOf(float y, const GraphFrame& frame)
{
    return PageToWindowY(WorldToPageY(y, frame) + frame.YORIG);
}

// The two boundary segments from the dragged vertex's neighbours to the pointer.
void DrawVertexSegments(MainState& state)
{
    const RubberBand& band = state.rubberBand;
    const LayeredModel& m = state.project.model;
    const GraphFrame& f = state.project.modelFrame;
    const int first = m.IV1(band.layer);
    const int last = m.IV2(band.layer);
    // The boundary is closed, so the neighbours wrap around. With IV1 5 and IV2 9, vertex 5 pairs
    // with 9 and 6, and vertex 9 pairs with 8 and 5.
    const int before = band.vertex > first ? band.vertex - 1 : last;
    const int after = band.vertex < last ? band.vertex + 1 : first;
    SetColour(kRubberColour);
    XorTwoSegments(WindowXOf(m.XVRT(before), f), WindowYOf(m.ZVRT(before), f), band.currentX, band.currentY,
                   WindowXOf(m.XVRT(after), f), WindowYOf(m.ZVRT(after), f));
}

void DrawLayerBoundary(MainState& state)
{
    RubberBand& band = state.rubberBand;
    GraphFrame& f = state.project.modelFrame;
    SetColour(kRubberColour);
    PlotPen(f.XORIG, f.YORIG, -3, f);
    // The exclusive-or mode is saved and restored around the curve, so the mode in force outside
    // the curve is unchanged.
    SaveXorMode();
    XorModeOn();
    DrawCurve(band.boundaryX.data(), band.boundaryZ.data(), static_cast<int>(band.boundaryX.size()), false,
              f);
    RestoreXorMode();
}

void EraseTimeDiffCurve(MainState& state)
{
    RubberBand& band = state.rubberBand;
    // timeDiffShot 0 means no curve is shown. Otherwise the recorded curve is drawn again at the
    // same x to remove it.
    if (band.timeDiffShot <= 0)
        return;
    WindowSetCurrent(0);
    PlotShotTimeDiff(state.project.spread, state.timeDiffFrame, band.timeDiffShot, band.timeDiffX,
                     MainGraphSettings(state));
    band.timeDiffShot = 0;
}

void HighlightShot(MainState& state, int window, int shot)
{
    RubberBand& band = state.rubberBand;
    // One shot at a time is highlighted: the old one is toggled off before the new one is toggled
    // on, and 0 means none.
    if (band.highlightedShot == shot)
        return;
    WindowSetCurrent(window);
    if (band.highlightedShot > 0)
        ToggleShotHighlight(state.project.spread, state.project.travelTimeFrame, band.highlightedShot);
    band.highlightedShot = shot;
    if (shot > 0)
        ToggleShotHighlight(state.project.spread, state.project.travelTimeFrame, shot);
}

// ---- Zoom box ----------------------------------------------------------------------

// The frame of the panel under the box centre that a zoom box changes; null for none.
GraphFrame* ZoomedPanel(MainState& state, int window, int ix, int iy)
{
    // The panels are tried in order: the time-difference plot in Assign Arrivals, then the shown
    // data frame, then the model panel.
    ProjectData& p = state.project;
    if (state.app.AssignArrivals && window == 0 && Contains(state.timeDiffFrame, ix, iy))
        return &state.timeDiffFrame;
    if (OverDataPanel(state, window, ix, iy) && state.settings.view.IDataDisplay > kDataNone) {
        GraphFrame& data = state.settings.view.IDataDisplay == kDataVelocity && p.composite.DDVALID
                               ? p.velocityFrame
                               : p.travelTimeFrame;
        if (Contains(data, ix, iy))
            return &data;
    }
    return InModelPanel(state, window, ix, iy) ? ModelPanel(state) : nullptr;
}

void ZoomMainPanels(MainState& state, int window)
{
    RubberBand& band = state.rubberBand;
    // The panel is chosen at the box centre. For example, anchor (100, 200) and release (300, 400)
    // test the point (200, 300).
    const int cx = (band.anchorX + band.releaseX) / 2;
    const int cy = (band.anchorY + band.releaseY) / 2;
    GraphFrame* frame = ZoomedPanel(state, window, cx, cy);
    if (frame == nullptr)
        return;
    ProjectData& p = state.project;
    if (frame == &state.timeDiffFrame)
        state.lastZoom.timeDifference = state.timeDiffFrame;
    ZoomFrame(band.anchorX, band.anchorY, band.releaseX, band.releaseY, *frame);
    // Every panel shares one distance axis: the zoomed frame's x axis goes to the travel-time
    // frame and from there to all the others.
    if (frame != &p.travelTimeFrame)
        CopyXAxis(p.travelTimeFrame, *frame);
    for (GraphFrame* f :
         {&p.velocityFrame, &p.timeDepthFrame, &p.depthFrame, &p.elevationFrame, &p.modelFrame})
        if (f != frame)
            CopyXAxis(*f, p.travelTimeFrame);
    // The frames are part of the project file.
    p.spread.saved = false;
    WindowSetCurrent(0);
    if (!state.app.AssignArrivals)
        SetPanState(1);
    ResetMainFrames(p.travelTimeFrame, p.modelFrame);
    DrawMainDisplay(state);
}

// ---- Button down -------------------------------------------------------------------

void StartLabelDrag(MainState& state)
{
    RubberBand& band = state.rubberBand;
    const LabelTable& labels = state.project.labels;
    // Label numbers start at 1 and the label arrays at 0.
    const std::size_t i = static_cast<std::size_t>(band.label - 1);
    // A label whose arrow point sits on its centre has no visible arrow; MoveLabel then moves both
    // points together.
    band.labelWithoutArrow =
        NearlyEqual(labels.XARRO[i], labels.XCLAB[i]) && NearlyEqual(labels.YARRO[i], labels.YCLAB[i]);
    HighlightLabel(state, band.label);
    band.drag = DragMode::kLabel;
}

float& EditedFitTime(MainState& state)
{
    RubberBand& band = state.rubberBand;
    SpreadShot& sh = state.project.spread.shots(band.fitShot);
    // fitPair -1 selects the forward times and any other value the reverse times. fitEnd 1 selects
    // the start times and any other value the end times. The entry is then indexed by the fit
    // layer.
    FArray<float>& times = band.fitPair == -1
                               ? (band.fitEnd == 1 ? sh.forwardStartTimes : sh.forwardEndTimes)
                               : (band.fitEnd == 1 ? sh.reverseStartTimes : sh.reverseEndTimes);
    return times(band.fitLayer);
}

void SetDraggedFitTime(RubberBand& band, int iy)
{
    // The pointer's height in the cursor frame becomes T1 or T2 of the apparent-velocity line,
    // depending on the end being dragged.
    const float t = WorldY(iy, band.CursorFrame);
    (band.fitEnd == 1 ? band.velocityLine.T1 : band.velocityLine.T2) = t;
}

void StartFaultDrag(RubberBand& band, int ix)
{
    const GraphFrame& f = band.faultFrame;
    // The line spans the frame's full height: from its origin to the origin plus YLEN times NYINT,
    // in window pixels.
    band.faultBottom = PageToWindowY(f.YORIG);
    band.faultTop = PageToWindowY(f.YORIG + f.YLEN * static_cast<float>(f.NYINT));
    band.currentX = ix;
    band.drag = DragMode::kFault;
    DrawFaultLine(band);
}

// The vertex (left button) or the whole body (right) under the pointer becomes the
// candidate of a drag.
void TakeVertexCandidate(MainState& state)
{
    // Only a candidate is marked here; Move turns it into a vertex or layer drag once the button
    // has been held past the click time.
    RubberBand& band = state.rubberBand;
    const LayeredModel& m = state.project.model;
    if (band.vertex <= 0 || band.layer <= 0 || band.layer > m.NBOD)
        return;
    if (band.button == 3) {
        const int first = m.IV1(band.layer);
        // The last four vertices of a body whose LAYER value is odd are left out of the dragged
        // boundary copy.
        const bool layer = m.LAYER.Contains(band.layer) && (m.LAYER(band.layer) & 1) != 0;
        const int last = m.IV2(band.layer) - (layer ? 4 : 0);
        band.boundaryX.clear();
        band.boundaryZ.clear();
        for (int v = first; v <= last; ++v) {
            band.boundaryX.push_back(m.XVRT(v));
            band.boundaryZ.push_back(m.ZVRT(v));
        }
        // An empty boundary leaves no candidate, so a right drag does nothing.
        if (band.boundaryX.empty())
            return;
    }
    band.drag = DragMode::kVertexCandidate;
}

void CloseHints(MainState& state)
{
    // Unlike CommandPreamble, this leaves the key hint open.
    CloseHint(kDlgShotKeyHintShown, state.hints.shotKeyHintOpen);
    CloseVertexHint(state);
}

void ButtonDown(MainState& state, const EventRecord& event)
{
    RubberBand& band = state.rubberBand;
    // A box still on screen from an earlier press is erased before the new press's anchor replaces
    // its corners.
    if (band.buttonHeld)
        DrawBox(band);
    band.button = event.value1;
    // buttonWord is set to 0 wherever the release must not act as a click; ButtonUp checks it.
    band.buttonWord = event.value1;
    band.downTime = event.time;
    band.anchorX = band.currentX = event.x;
    band.anchorY = band.currentY = event.y;
    band.window = event.win;
    band.buttonHeld = false;
    CloseHints(state);
    // The shot window takes clicks and zoom boxes of its own.
    if (state.app.TracesLoaded && event.win > 0 && event.win == state.settings.windows.shotWindow)
        WEventTypeEnable(MouseButUp, true);
    // The flat-layer window takes only a zoom box, whose release refuses the zoom.
    if (state.app.DataLoaded && IsRefraction(state, event.win))
        WEventTypeEnable(MouseButUp, true);
    if (!state.app.DataLoaded || !IsMainOrSplit(state, event.win))
        return;
    WEventTypeEnable(MouseButUp, true);
    // A right press on a label in the main window opens the label menu at once. The label, fit and
    // fault fields tested here were set by the preceding hover.
    if (band.button == 3 && band.label > 0 && event.win == 0) {
        if (band.drag == DragMode::kLabel)
            band.drag = DragMode::kNone;
        HighlightLabel(state, 0);
        state.popup.label = band.label;
        // The menu takes the button's release.
        band.buttonWord = 0;
        // The menu consumes the release, so release events are switched off again.
        WEventTypeEnable(MouseButUp, false);
        WMenuFloating(kMenuLabelPopup, event.x, event.y);
        return;
    }
    // A left press chooses in order: label, then fit line (only in the slope-intercept display),
    // then fault.
    if (band.button == 1) {
        if (band.label > 0) {
            StartLabelDrag(state);
        } else if (band.fitShot > 0 && state.settings.view.IDataDisplay == kDataSlopeInterceptFits) {
            SetDraggedFitTime(band, event.y);
            band.drag = DragMode::kApparentVelocity;
            DrawVelocityLine(band);
        } else if (band.fault > 0) {
            StartFaultDrag(band, event.x);
        }
    }
    // A right press that opened no menu, or a left press with nothing else under it, may still
    // grab a vertex or body.
    if (band.drag == DragMode::kNone)
        TakeVertexCandidate(state);
}

// ---- Hover -------------------------------------------------------------------------

void ShowLabelShape(int part, int handle)
{
    int shape = 6;
    // Only part 0 with a handle of 1, -1, 2 or -2 chooses its own shape; every other case uses
    // shape 6.
    if (part == 0 && handle == 1)
        shape = 9;
    else if (part == 0 && handle == -1)
        shape = 10;
    else if (part == 0 && handle == 2)
        shape = 8;
    else if (part == 0 && handle == -2)
        shape = 7;
    WCursorShape(shape);
}

// The label of view `view` under the pointer, if any.
void TestLabels(MainState& state, int view, const GraphFrame& frame, int ix, int iy)
{
    RubberBand& band = state.rubberBand;
    int index = 0;
    // Labels are tested within the hover distance. A miss leaves the band's label fields as Hover
    // reset them.
    float distance = kHoverDistance;
    int part = 0;
    int handle = 0;
    GraphFrame copy;
    testlab(state.project.labels, index, distance, ix, iy, frame, copy, part, handle, view,
            MainGraphSettings(state));
    if (index > 0) {
        band.label = index;
        band.labelPart = part;
        band.labelHandle = handle;
        band.labelFrame = copy;
    }
}

void ShowVertexHint(MainState& state)
{
    HintDialogs& h = state.hints;
    // The hint opens at most once per run and never in Assign Arrivals.
    if (h.vertexHintOpen || !h.vertexHintAllowed || state.app.AssignArrivals)
        return;
    WDialogLoad(kDlgModelVerticesHint);
    WDialogShow(-1, -1, 0, 2);
    h.vertexHintOpen = true;
    h.vertexHintAllowed = false; // once per run
    WindowSetCurrent(0);
}

void HoverModelPanel(MainState& state, int ix, int iy)
{
    RubberBand& band = state.rubberBand;
    ProjectData& p = state.project;
    const int model = state.settings.view.IModelDisplay;
    if (model == kModel2D && Contains(p.modelFrame, ix, iy)) {
        ShowModelReadout(ix, iy, p.model, p.modelFrame, band.layer, band.vertex, band.firstVertex);
        // A vertex under the pointer takes precedence: labels and faults are not tested.
        if (band.vertex > 0) {
            ShowVertexHint(state);
            return;
        }
        TestLabels(state, kModel2D, p.modelFrame, ix, iy);
        float tolerance = kHoverDistance;
        ShowFaultCursor(ix, iy, p.model, p.modelFrame, tolerance, band.fault, 1);
        if (band.fault > 0)
            band.faultFrame = p.modelFrame;
        return;
    }
    GraphFrame* section = ModelPanel(state);
    if (model >= kModelGrmTimeDepth && section != nullptr) {
        TestLabels(state, model, *section, ix, iy);
        int layer = 0;
        float velocity = 0;
        ShowCompositeReadout(ix, iy, p.model, p.composite, *section, layer, velocity, model - 3);
        float tolerance = kHoverDistance;
        ShowFaultCursor(ix, iy, p.model, *section, tolerance, band.fault, 1);
        if (band.fault > 0)
            band.faultFrame = *section;
        return;
    }
    // Outside every section, the fit errors are shown.
    ShowFitErrors(p.spread);
}

void Hover(MainState& state, int window, int ix, int iy)
{
    RubberBand& band = state.rubberBand;
    ProjectData& p = state.project;
    const int data = state.settings.view.IDataDisplay;
    // During a label drag the dragged label must survive the reset; every other hit field is found
    // again on each move.
    if (band.drag != DragMode::kLabel)
        band.label = 0;
    band.fitShot = band.fault = band.layer = band.vertex = 0;
    bool dataShown = false;
    if (data == kDataVelocity && Contains(p.velocityFrame, ix, iy) && OverDataPanel(state, window, ix, iy)) {
        float distance = 0;
        ShowVelocityReadout(ix, iy, distance, p.spread, p.velocityFrame);
        dataShown = true;
    } else if (data == kDataSlopeInterceptFits && OverDataPanel(state, window, ix, iy)) {
        ShowFitSegmentReadout(p.spread, ix, iy, p.travelTimeFrame, band.fitShot, band.fitLayer, band.fitPair,
                              band.fitEnd, band.velocityLine, band.CursorFrame);
        dataShown = true;
    } else if (data >= kDataWithoutModel && data <= kDataForwardFit && OverDataPanel(state, window, ix, iy)) {
        float distance = 0;
        ShowTravelTimeReadout(ix, iy, distance, p.spread, p.travelTimeFrame, band.shot, band.pick,
                              state.settings.view.LViewMask);
        TestLabels(state, 1, p.travelTimeFrame, ix, iy);
        HighlightShot(state, window, band.shot);
        // In Assign Arrivals the time-difference curve follows the hovered shot. The old curve is
        // erased before the new one is drawn at the hovered pick's offset.
        if (state.app.AssignArrivals && band.shot > 0) {
            EraseTimeDiffCurve(state);
            band.timeDiffShot = band.shot;
            band.timeDiffX = p.spread.shots(band.shot).OFFSETS(band.pick);
            PlotShotTimeDiff(p.spread, state.timeDiffFrame, band.timeDiffShot, band.timeDiffX,
                             MainGraphSettings(state));
        } else if (band.shot == 0) {
            EraseTimeDiffCurve(state);
        }
        dataShown = true;
    }
    if (!dataShown) {
        EraseTimeDiffCurve(state);
        HighlightShot(state, window, 0);
        // The model panel exists only in the main window.
        if (window == 0)
            HoverModelPanel(state, ix, iy);
    }
    WindowSetCurrent(window);
    // A point found keeps the shape its read-out gave.
    if (band.shot > 0 || band.layer > 0 || band.fitShot > 0 || band.fault > 0)
        return;
    if (band.label > 0) {
        ShowLabelShape(band.labelPart, band.labelHandle);
        if (band.highlightedLabel == 0)
            HighlightLabel(state, band.label);
    } else {
        WCursorShape(0);
        HighlightLabel(state, 0);
    }
}

// ---- Drags -------------------------------------------------------------------------

// The label follows the pointer: its arrow point, a corner, an edge or the whole box.
void MoveLabel(MainState& state, int ix, int iy)
{
    RubberBand& band = state.rubberBand;
    LabelTable& labels = state.project.labels;
    const std::size_t i = static_cast<std::size_t>(band.label - 1);
    const float x = WorldX(ix, band.labelFrame);
    const float y = WorldY(iy, band.labelFrame);
    // labelPart -1 moves the arrow point. A corner handle (±1) sets width and height to twice the
    // distance from the centre, so the box grows about its centre: centre 10 and pointer 13 give
    // width 6. Handles 2 and -2 set a signed width or height.
    if (band.labelPart == -1) {
        labels.XARRO[i] = x;
        labels.YARRO[i] = y;
    } else if (band.labelHandle == 1 || band.labelHandle == -1) {
        labels.WDLAB[i] = 2.0f * std::fabs(x - labels.XCLAB[i]);
        labels.HILAB[i] = 2.0f * std::fabs(y - labels.YCLAB[i]);
    } else if (band.labelHandle == 2) {
        labels.WDLAB[i] = 2.0f * (x - labels.XCLAB[i]);
    } else if (band.labelHandle == -2) {
        labels.HILAB[i] = 2.0f * (y - labels.YCLAB[i]);
    } else if (band.labelWithoutArrow) {
        labels.XCLAB[i] = labels.XARRO[i] = x;
        labels.YCLAB[i] = labels.YARRO[i] = y;
    } else {
        labels.XCLAB[i] = x;
        labels.YCLAB[i] = y;
    }
    const int model = state.settings.view.IModelDisplay;
    // A velocity label (IPARAM 1) of the current section view gets its velocity read again at its
    // new place.
    if (labels.IPARAM[i] == 1 && labels.IWINDOW[i] == model && model >= kModelGrmTimeDepth)
        RelabelSectionVelocity(state, band.label);
}

void ContinueDrag(MainState& state, const EventRecord& event)
{
    RubberBand& band = state.rubberBand;
    // Each drag follows the same pattern: erase the figure, update its position, draw it again.
    switch (band.drag) {
    case DragMode::kLabel:
        ToggleLabelOutline(state, band.label);
        MoveLabel(state, event.x, event.y);
        ToggleLabelOutline(state, band.label);
        break;
    case DragMode::kApparentVelocity:
        DrawVelocityLine(band);
        SetDraggedFitTime(band, event.y);
        DrawVelocityLine(band);
        break;
    case DragMode::kFault:
        DrawFaultLine(band);
        band.currentX = event.x;
        DrawFaultLine(band);
        break;
    case DragMode::kVertex:
        DrawVertexSegments(state);
        band.currentX = event.x;
        band.currentY = event.y;
        DrawVertexSegments(state);
        break;
    case DragMode::kLayer: {
        DrawLayerBoundary(state);
        const float z = WorldY(event.y, state.project.modelFrame);
        // The boundary moves by the change in elevation since the last move, not by the total
        // change since the press.
        OffsetWithFloor(band.boundaryZ.data(), static_cast<int>(band.boundaryZ.size()),
                        z - band.lastElevation, -1e30f);
        band.lastElevation = z;
        DrawLayerBoundary(state);
        break;
    }
    default:
        break;
    }
    // The current point follows the pointer whichever drag is running.
    band.currentX = event.x;
    band.currentY = event.y;
}

bool Dragging(const RubberBand& band)
{
    return band.drag != DragMode::kNone && band.drag != DragMode::kVertexCandidate;
}

void Move(MainState& state, const EventRecord& event)
{
    // Checks run in order: a box being drawn, a shot guide line, a drag in progress, then the
    // gestures that start after a hold, and finally hovering.
    RubberBand& band = state.rubberBand;
    if (band.buttonHeld) {
        DrawBox(band);
        band.currentX = event.x;
        band.currentY = event.y;
        DrawBox(band);
        return;
    }
    if (band.shotLine) {
        DrawShotLine(band);
        band.currentX = event.x;
        band.currentY = event.y;
        DrawShotLine(band);
        return;
    }
    if (Dragging(band)) {
        ContinueDrag(state, event);
        return;
    }
    // A hold needs a press still counted (left or right) and more than 200 ms since it. For
    // example, with the press at 1000 ms, a move at 1150 only hovers and a move at 1250 counts as
    // held.
    const bool held = (band.buttonWord == 1 || band.buttonWord == 3) && event.time - band.downTime > kClickMs;
    const int shotWindow = state.settings.windows.shotWindow;
    if (held && (state.settings.view.LZOOM || SelectingWavelet(state)) && state.app.TracesLoaded &&
        event.win > 0 && event.win == shotWindow) {
        ShotZoomBoxStart(state);
        band.currentX = event.x;
        band.currentY = event.y;
        DrawBox(band);
        band.buttonHeld = true;
        return;
    }
    // Held and moved with no zoom: a line along the breaks for the guided picker.
    if (held && state.app.TracesLoaded && band.window > 0 && band.window == shotWindow) {
        band.currentX = event.x;
        band.currentY = event.y;
        band.shotLine = true;
        DrawShotLine(band);
        return;
    }
    if (held && state.settings.view.LZOOM && state.app.DataLoaded && IsRefraction(state, event.win)) {
        band.currentX = event.x;
        band.currentY = event.y;
        DrawBox(band);
        band.buttonHeld = true;
        return;
    }
    if (held && IsMainOrSplit(state, event.win) && state.app.DataLoaded) {
        band.currentX = event.x;
        band.currentY = event.y;
        // The candidate becomes a real drag: the left button moves one vertex, the right button
        // the whole body. The body's first offset is measured from the anchor's elevation.
        if (band.drag == DragMode::kVertexCandidate) {
            CloseHints(state);
            WindowSetCurrent(0);
            if (band.button == 1) {
                band.drag = DragMode::kVertex;
                DrawVertexSegments(state);
            } else {
                band.drag = DragMode::kLayer;
                const float z = WorldY(event.y, state.project.modelFrame);
                OffsetWithFloor(band.boundaryZ.data(), static_cast<int>(band.boundaryZ.size()),
                                z - WorldY(band.anchorY, state.project.modelFrame), -1e30f);
                band.lastElevation = z;
                DrawLayerBoundary(state);
            }
            return;
        }
        if (state.settings.view.LZOOM) {
            DrawBox(band);
            band.buttonHeld = true;
            return;
        }
    }
    band.currentX = event.x;
    band.currentY = event.y;
    // The hover readouts find the shot and pick again on every move.
    band.shot = band.pick = 0;
    WindowSetCurrent(event.win);
    if (IsMainOrSplit(state, event.win) && state.app.DataLoaded)
        Hover(state, event.win, event.x, event.y);
    else if (event.win > 0 && event.win == state.settings.windows.shotWindow && state.app.TracesLoaded)
        ShotMouseMove(state, event.x, event.y);
}

// ---- Button up ---------------------------------------------------------------------

void MoveVertexOrLayer(LayeredModel& m, const RubberBand& band, float shift)
{
    // A vertex drag moves one depth; a layer drag moves every vertex of the body by the same
    // amount.
    if (band.drag == DragMode::kVertex) {
        m.ZVRT(band.vertex) += shift;
        return;
    }
    for (int v = m.IV1(band.layer); v <= m.IV2(band.layer); ++v)
        m.ZVRT(v) += shift;
}

bool Crosses(const LayeredModel& m, const RubberBand& band)
{
    if (band.drag == DragMode::kVertex)
        return CheckVertexCrossing(m, band.vertex, 0);
    // A body crosses when any one of its vertices does.
    for (int v = m.IV1(band.layer); v <= m.IV2(band.layer); ++v)
        if (CheckVertexCrossing(m, v, 0))
            return true;
    return false;
}

// The vertex or body goes to the release point's elevation, or, when it crosses
// another boundary there, back towards its start by halving.
void EndVertexDrag(MainState& state)
{
    RubberBand& band = state.rubberBand;
    ProjectData& p = state.project;
    LayeredModel& m = p.model;
    const bool vertexDrag = band.drag == DragMode::kVertex;
    if (vertexDrag)
        DrawVertexSegments(state);
    else
        DrawLayerBoundary(state);
    // z0 is the grabbed vertex's depth even for a body drag, so the body moves by whatever puts
    // that vertex at the release elevation.
    const float z0 = m.ZVRT(band.vertex);
    const float z1 = WorldY(band.releaseY, p.modelFrame);
    std::vector<float> before;
    for (int v = m.IV1(band.layer); v <= m.IV2(band.layer); ++v)
        before.push_back(m.ZVRT(v));
    // For example, z0 100 and z1 60 give d 40 and move the vertex to 60. Each crossing then moves
    // it back by half the last step: to 80, then 90, and so on towards the start.
    float d = z0 - z1;
    MoveVertexOrLayer(m, band, -d);
    int halvings = 0;
    while (Crosses(m, band) && halvings < kMaxHalvings) {
        MoveVertexOrLayer(m, band, d / 2.0f);
        d /= 2.0f;
        ++halvings;
    }
    band.drag = DragMode::kNone;
    // After the limit the depths saved before the move are put back, and nothing else changes.
    if (halvings >= kMaxHalvings) {
        for (std::size_t k = 0; k < before.size(); ++k)
            m.ZVRT(m.IV1(band.layer) + static_cast<int>(k)) = before[k];
        band.layer = band.vertex = 0;
        return;
    }
    // A planned survey's vertices also move along the line.
    if (vertexDrag && state.PlannedModel)
        m.XVRT(band.vertex) = WorldX(band.releaseX, p.modelFrame);
    // With automatic calculation, the forward times are renewed before the redraw.
    if (state.settings.view.LAUTOCALC)
        ForwardMRG(p.spread, m, p.modelFrame, false, false, false);
    p.spread.saved = false;
    band.layer = band.vertex = 0;
    CloseHints(state);
    DrawMainDisplay(state);
}

void EndVelocityDrag(MainState& state)
{
    RubberBand& band = state.rubberBand;
    DrawVelocityLine(band);
    band.drag = DragMode::kNone;
    const Spread& s = state.project.spread;
    // The edited time is written back only for a shot number between 1 and shotCount; otherwise
    // the drag is discarded.
    if (band.fitShot >= 1 && band.fitShot <= s.shotCount) {
        float& t = EditedFitTime(state);
        t = band.fitEnd == 1 ? band.velocityLine.T1 : band.velocityLine.T2;
        state.project.spread.saved = false;
    }
    band.fitShot = 0;
    DrawMainDisplay(state);
}

void EndFaultDrag(MainState& state)
{
    RubberBand& band = state.rubberBand;
    LayeredModel& m = state.project.model;
    DrawFaultLine(band);
    band.drag = DragMode::kNone;
    // The fault's position is taken from the release x in the world units of the frame it was
    // picked in.
    if (band.fault >= 1 && band.fault <= m.NFAULTS && m.FAULTPOS.Contains(band.fault)) {
        m.FAULTPOS(band.fault) = WorldX(band.releaseX, band.faultFrame);
        state.project.spread.saved = false;
    }
    band.fault = 0;
    DrawMainDisplay(state);
}

void EndLabelDrag(MainState& state)
{
    RubberBand& band = state.rubberBand;
    ToggleLabelOutline(state, band.label);
    // The outline was just erased, so no label counts as highlighted.
    band.highlightedLabel = 0;
    band.drag = DragMode::kNone;
    if (band.label >= 1 && band.label <= state.project.labels.LabelCount) {
        MoveLabel(state, band.releaseX, band.releaseY);
        // A side dragged past the centre turns the box over.
        const std::size_t i = static_cast<std::size_t>(band.label - 1);
        // Width and height may have gone negative while dragging with handle 2 or -2.
        state.project.labels.WDLAB[i] = std::fabs(state.project.labels.WDLAB[i]);
        state.project.labels.HILAB[i] = std::fabs(state.project.labels.HILAB[i]);
        state.project.spread.saved = false;
    }
    band.label = 0;
    DrawMainDisplay(state);
    WCursorShape(0);
}

// The layer velocity at a world point of the model panel, for Label Velocity.
float VelocityAt(MainState& state, float x, float y)
{
    ProjectData& p = state.project;
    const int model = state.settings.view.IModelDisplay;
    // Section modes read the layer from the composite. The 2-D model reads the body's velocity,
    // the background for body 0, and 0 for anything else.
    if (model >= kModelGrmTimeDepth)
        return SectionLayerAt(x, y, p.model, p.composite, model - 3).velocity;
    const int body = BodyAtPoint(x, y, p.model, MakeBodyLookup(p.model));
    if (body > 0 && p.model.VBOD.Contains(body))
        return p.model.VBOD(body);
    return body == 0 ? p.model.VBKG : 0.0f;
}

void ContextMenu(MainState& state, int window)
{
    RubberBand& band = state.rubberBand;
    ProjectData& p = state.project;
    const int ix = band.releaseX;
    const int iy = band.releaseY;
    // In Assign Arrivals a right click moves the pick's layer assignment one way; Click moves it
    // the other.
    if (window == 0 && state.app.AssignArrivals) {
        if (band.shot > 0) {
            ShiftLayerAssignment(p.spread, band.shot, band.pick, false);
            DrawMainDisplay(state);
        }
        return;
    }
    PopupContext& popup = state.popup;
    popup.ix = ix;
    popup.iy = iy;
    // The menus are chosen in order: pick, data panel, outside every graph (View Properties),
    // layer (2-D model only), fault, then the model panel with the velocity at the pointer.
    if (band.shot > 0) {
        state.chosenShot = band.shot;
        popup.pick = band.pick;
        WMenuFloating(kMenuPointPopup, ix, iy);
        return;
    }
    if (OverDataPanel(state, window, ix, iy) && state.settings.view.IDataDisplay > kDataNone &&
        Contains(p.travelTimeFrame, ix, iy)) {
        popup.frame = p.travelTimeFrame;
        popup.x = WorldX(ix, p.travelTimeFrame);
        WMenuFloating(kMenuDataPopup, ix, iy);
        return;
    }
    GraphFrame* panel = window == 0 ? ModelPanel(state) : nullptr;
    if (panel == nullptr || !Contains(*panel, ix, iy)) {
        // Outside the graphs: their View Properties at once.
        ViewPropertiesCommand(state);
        return;
    }
    if (band.layer > 0 && state.settings.view.IModelDisplay == kModel2D) {
        state.CurLayer = band.layer;
        WMenuFloating(kMenuLayerPopup, ix, iy);
    } else if (band.fault > 0) {
        popup.fault = band.fault;
        WMenuFloating(kMenuFaultPopup, ix, iy);
    } else {
        popup.frame = *panel;
        popup.x = WorldX(ix, *panel);
        popup.velocity = VelocityAt(state, popup.x, WorldY(iy, *panel));
        WMenuFloating(kMenuModelPopup, ix, iy);
    }
}

void Click(MainState& state, int window)
{
    RubberBand& band = state.rubberBand;
    ProjectData& p = state.project;
    // In Assign Arrivals a click changes the layer assignment only and shows no information.
    if (window == 0 && state.app.AssignArrivals) {
        if (band.shot > 0) {
            ShiftLayerAssignment(p.spread, band.shot, band.pick, true);
            DrawMainDisplay(state);
        }
        return;
    }
    // A click on a pick shows the shot in the shot window when traces are loaded, otherwise in the
    // refraction window when it is open. Only failing both does it show the pick and vertex
    // information.
    if (band.shot > 0 && state.settings.windows.shotWindow > 0 && state.app.TracesLoaded) {
        ShowShotFromPlot(state, band.shot);
        return;
    }
    if (state.settings.windows.refractionWindow > 0 && band.shot > 0) {
        ShowFlatRefraction(state, band.shot, band.pick, window);
        return;
    }
    ShowPickInfo(p.spread, band.shot, band.pick);
    ShowVertexInfo(p.model, band.layer, band.vertex, band.firstVertex);
}

void ButtonUp(MainState& state, const EventRecord& event)
{
    RubberBand& band = state.rubberBand;
    band.button = event.value1;
    band.releaseX = event.x;
    band.releaseY = event.y;
    band.upTime = event.time;
    // Release events stay off until the next press enables them.
    WEventTypeEnable(MouseButUp, false);
    WindowSetCurrent(band.window);
    // An active drag ends here, and none of these releases counts as a click.
    switch (band.drag) {
    case DragMode::kVertex:
    case DragMode::kLayer:
        EndVertexDrag(state);
        band.buttonWord = 0;
        return;
    case DragMode::kApparentVelocity:
        EndVelocityDrag(state);
        band.buttonWord = 0;
        return;
    case DragMode::kFault:
        EndFaultDrag(state);
        band.buttonWord = 0;
        return;
    case DragMode::kLabel:
        EndLabelDrag(state);
        band.buttonWord = 0;
        return;
    default:
        break;
    }
    band.drag = DragMode::kNone;
    if (band.shotLine) {
        DrawShotLine(band);
        band.shotLine = false;
        band.buttonWord = 0;
        ShotGuideLine(state, band.anchorX, band.anchorY, band.currentX, band.currentY);
        return;
    }
    if (band.buttonHeld) {
        DrawBox(band);
        band.buttonHeld = false;
        // Both sides must reach 21 pixels. A 30 by 15 box is too small, so in the main window it
        // does not zoom and the release falls through to the click tests.
        const bool bigEnough = std::abs(band.releaseX - band.anchorX) >= kSmallestBox &&
                               std::abs(band.releaseY - band.anchorY) >= kSmallestBox;
        if (band.window > 0 && band.window == state.settings.windows.shotWindow && SelectingWavelet(state)) {
            state.settings.view.LPickWin = state.shot.pickWindowWanted;
            ShotWaveletBox(state, band.anchorX, band.anchorY, band.releaseX, band.releaseY);
            band.buttonWord = 0;
            return;
        }
        if (band.window > 0 && band.window == state.settings.windows.shotWindow) {
            ShotZoomBox(state, band.anchorX, band.anchorY, band.releaseX, band.releaseY, bigEnough);
            band.buttonWord = 0;
            return;
        }
        if (bigEnough && IsRefraction(state, band.window)) {
            ShowInfo("Zoom not available on refraction interpretation display");
            band.buttonWord = 0;
            return;
        }
        if (state.settings.view.LZOOM && bigEnough && state.app.DataLoaded &&
            IsMainOrSplit(state, band.window)) {
            ZoomMainPanels(state, band.window);
            band.buttonWord = 0;
            return;
        }
    }
    // The word is consumed whatever happens next. A value of 0 means the press was already used,
    // by the label menu or by a finished gesture.
    const int word = band.buttonWord;
    band.buttonWord = 0;
    const bool quick = band.upTime - band.downTime < kClickMs;
    if (word != 0 && quick && band.window > 0 && band.window == state.settings.windows.shotWindow) {
        if (band.button == 1)
            ShotClick(state, band.releaseX, band.releaseY);
        else if (band.button == 3)
            ShotRightClick(state, band.releaseX, band.releaseY);
        return;
    }
    if (word == 0 || !state.app.DataLoaded || !IsMainOrSplit(state, band.window))
        return;
    if (band.button == 3)
        ContextMenu(state, band.window);
    else if (band.button == 1 && band.upTime - band.downTime < kClickMs)
        Click(state, band.window);
}

} // namespace

// Routes the three mouse event types; ButtonDown, Move and ButtonUp share their state through the
// rubber band.
void HandleMouseEvent(MainState& state, int type, const EventRecord& event)
{
    switch (type) {
    case MouseButDown:
        ButtonDown(state, event);
        break;
    case MouseMove:
        Move(state, event);
        break;
    case MouseButUp:
        ButtonUp(state, event);
        break;
    default:
        break;
    }
}

void InterruptGesture(MainState& state, bool endDrags)
{
    RubberBand& band = state.rubberBand;
    // The box and the guide line are erased in the window they were drawn in, and then forgotten.
    if (band.buttonHeld) {
        WindowSetCurrent(band.window);
        DrawBox(band);
    }
    band.buttonHeld = false;
    if (band.shotLine)
        DrawShotLine(band);
    band.shotLine = false;
    // A pending release must not act as a click after the interruption.
    band.buttonWord = 0;
    // Label, vertex and layer drags are never ended here.
    if (endDrags && (band.drag == DragMode::kApparentVelocity || band.drag == DragMode::kFault))
        band.drag = DragMode::kNone;
}
