// The GRM window's view commands.
#include "grm/grm_view_commands.h"

#include <array>

#include "grm/grm_edit_commands.h"
#include "grm/grm_output_commands.h"
#include "grm/grm_pair_views.h"
#include "grm/grm_section_scaling.h"
#include "grm/grm_section_view.h"
#include "grm/grm_window_drawing.h"
#include "grm/grm_xy_fields.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shots/trace_scaling.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "views/axis_scaling.h"
#include "views/section_scaling.h"
#include "views/vel_color_range.h"

namespace {

// The mode commands in the order of the modes they select.
constexpr std::array<int, 6> kModeCommands = {kCmdGrmTimeDepth,   kCmdGrmDepth,
                                              kCmdGrmElevation,   kCmdTimeDepthComposite,
                                              kCmdDepthComposite, kCmdElevationComposite};

// Page size of one section panel in plot units; SizePanel divides it by the interval counts, so a
// frame with NXINT 4 gets XLEN 8 / 4 = 2.
constexpr float kPanelWidth = 8.0f;
constexpr float kPanelHeight = 3.0f;

// Ticks only the command whose position plus one equals mode and unticks the other five; a mode of
// 0 or above 6 unticks all six.
void TickMode(int mode)
{
    for (std::size_t i = 0; i < kModeCommands.size(); ++i)
        WMenuSetState(kModeCommands[i], kTicked, static_cast<int>(i) + 1 == mode ? 1 : 0);
}

// A command ends any press or drag in progress.
GrmHandler Ending(void (*handler)(GrmWindowState&))
{
    // The handler pointer is captured by value, so each table entry keeps its own routine;
    // EndPress runs after it, so the handler still sees the press or drag in progress.
    return [handler](GrmWindowState& state) {
        handler(state);
        state.EndPress();
    };
}

void DisplayMode(GrmWindowState& state)
{
    // value1 carries the command, so mode is 0 for any event that is not one of the six mode
    // commands.
    const int mode = GrmDisplayModeOf(state.event.value1);
    if (mode == 0)
        return;
    WindowSetCurrent(0);
    // Modes above kGrmElevation are the composite ones and need a built composite section; it is
    // built only while DDVALID is false, so it is built once and then reused.
    if (mode > kGrmElevation && !state.composite.DDVALID) {
        BuildGrmCompositeSection(state);
        // Cancelled: the view stays as it is, with its tick.
        if (!state.composite.DDVALID) {
            // The main window is made current again before the tick goes back to the mode still
            // shown.
            WindowSetCurrent(0);
            TickMode(state.GrmDisplayMode);
            return;
        }
    }
    state.GrmDisplayMode = mode;
    WindowSetCurrent(0);
    TickMode(mode);
    RedrawGrmWindow(state);
}

// Draw Arcs and Draw Boreholes: the switch turned, and the depth composite shown when
// there is a section to show.
void ToggleOverDepthComposite(GrmWindowState& state, bool& flag)
{
    // The switch is turned before SetViewChecks so the menu check shows its new state.
    flag = !flag;
    WindowSetCurrent(0);
    state.host.SetViewChecks();
    if (!state.composite.DDVALID)
        return; // shown at the next redraw
    // Turning either switch, on or off, moves the view to the depth composite from whatever mode
    // was shown.
    state.GrmDisplayMode = kGrmDepthComposite;
    TickMode(kGrmDepthComposite);
    RedrawGrmWindow(state);
}

void DrawArcs(GrmWindowState& state)
{
    ToggleOverDepthComposite(state, state.host.ViewSwitches().LARCS);
}

void DrawBoreholes(GrmWindowState& state)
{
    ToggleOverDepthComposite(state, state.host.ViewSwitches().BOREH);
}

void Toggle(GrmWindowState& state, bool& flag)
{
    flag = !flag;
    WindowSetCurrent(0);
    state.host.SetViewChecks();
    RedrawGrmWindow(state);
}

void ErrorBars(GrmWindowState& state)
{
    Toggle(state, state.host.ViewSwitches().LEBars);
}

void ColorFill(GrmWindowState& state)
{
    Toggle(state, state.host.ViewSwitches().LCFill);
}

void ColorCodeLayers(GrmWindowState& state)
{
    Toggle(state, state.host.ViewSwitches().LAYERS);
}

void SplitWindow(GrmWindowState& state)
{
    bool& split = state.host.ViewSwitches().LSplitWindow;
    // The window's own switch is flipped and the host's copy is set from it, so the two agree
    // afterwards even if they differed before: state true and host false both become false.
    state.LSplitWindow = split = !state.LSplitWindow;
    // The split window is closed only when the switch turns off while one is open; its number is
    // then reset to 0.
    if (!split && state.windows.split > 0) {
        state.host.CloseSplitWindow();
        state.windows.split = 0;
    }
    WindowSetCurrent(0);
    state.host.SetViewChecks();
    RedrawGrmWindow(state);
}

void Zoom(GrmWindowState& state)
{
    bool& zoom = state.host.ViewSwitches().LZOOM;
    // Zoom only flips the switch and its tick; nothing is redrawn here.
    zoom = !zoom;
    WMenuSetState(kCmdZoom, kTicked, zoom ? 1 : 0);
}

// Page lengths of the intervals for a panel of the standard size.
void SizePanel(GraphFrame& frame)
{
    frame.XPMAX = kPanelWidth;
    frame.YPMAX = kPanelHeight;
    // A count of 0 keeps the old interval length rather than dividing by zero.
    if (frame.NXINT > 0)
        frame.XLEN = kPanelWidth / static_cast<float>(frame.NXINT);
    if (frame.NYINT > 0)
        frame.YLEN = kPanelHeight / static_cast<float>(frame.NYINT);
}

void UnzoomSections(GrmWindowState& state)
{
    GrmWindowFrames& f = state.frames;
    // Every Unzoom rescales the distance axis to the whole spread, and the lower panels copy it.
    ScaleDistanceAxis(f.travelTime, state.spread);
    SizePanel(f.travelTime);
    // The upper panels start at 4.25, which is where a lower panel of height 3 placed at 1.25 ends
    // (1.25 + 3).
    f.travelTime.XORIG = 1.25f;
    f.travelTime.YORIG = 4.25f;
    f.travelTime.LBOTTOM = FrameLogical(false);
    FrameCoefficients(f.travelTime);

    GraphFrame* lower = nullptr;
    switch (state.GrmDisplayMode) {
    case kGrmTimeDepth:
    case kGrmTimeDepthComposite:
        lower = &f.timeDepth;
        // The lower panel takes the travel-time distance axis before its own vertical axis is
        // scaled.
        CopyXAxis(*lower, f.travelTime);
        // The composite mode too scales from the segments.
        ScaleGRMTimeDepthAxis(*lower, state.results);
        break;
    case kGrmDepth:
    case kGrmDepthComposite:
        lower = &f.depth;
        CopyXAxis(*lower, f.travelTime);
        // The plain depth mode scales from the segment results, the composite one from the
        // composite section.
        if (state.GrmDisplayMode == kGrmDepth)
            ScaleGRMDepthAxis(*lower, state.results);
        else
            ScaleDepthAxis(*lower, state.composite);
        break;
    case kGrmElevation:
    case kGrmElevationComposite:
        lower = &f.elevation;
        CopyXAxis(*lower, f.travelTime);
        if (state.GrmDisplayMode == kGrmElevation)
            ScaleGRMElevationAxis(*lower, state.results, state.model, state.host.SectionGrid());
        else
            ScaleElevationAxis(*lower, state.composite, state.model);
        break;
    default:
        break;
    }
    if (lower != nullptr) {
        // Only the time-depth modes lay out a second frame, the second time-depth section; the
        // other modes lay out one.
        std::array<GraphFrame*, 2> laidOut = {lower, nullptr};
        if (lower == &f.timeDepth)
            laidOut[1] = &f.secondTimeDepth;
        for (GraphFrame* frame : laidOut) {
            if (frame == nullptr)
                continue;
            SizePanel(*frame);
            frame->XPMIN = 0;
            frame->XORIG = 1.25f;
            frame->YORIG = 1.25f;
            frame->LBOTTOM = FrameLogical(true);
            frame->LLEFT = FrameLogical(true);
            frame->LRIGHT = FrameLogical(true);
            FrameCoefficients(*frame);
        }
    }
    // The velocity panel shares the travel-time distance axis, so both upper panels line up with
    // the lower one.
    CopyXAxis(f.velocity, f.travelTime);
    ScaleGRMVelocityAxis(f.velocity, state.results);
    SizePanel(f.velocity);
    f.velocity.XORIG = 1.25f;
    f.velocity.YORIG = 4.25f;
    f.velocity.LBOTTOM = FrameLogical(false);
    FrameCoefficients(f.velocity);
    RedrawGrmWindow(state);
    // After an Unzoom the spread is marked as not saved.
    state.spread.saved = false;
}

// The shot window's traces scaled afresh (to their picks alone or to the whole record)
// and drawn; without a shot shown there is nothing to scale.
void RescaleShot(GrmWindowState& state, bool toPicks)
{
    GrmShotDisplay& d = state.shotDisplay;
    if (!d.loaded)
        return;
    // The frame in use is kept before rescaling, so Last Zoom can return to it.
    d.GrmShotLastZoomFrame = d.frame;
    ScaleTraceDisplay(d.traces, d.frame, state.host.ShotSettings().params, toPicks);
    DrawGrmChildWindow(state, GrmWindowKind::Shot, false);
}

// The pair's travel times scaled afresh in the panel's size; shown at the next redraw.
void UnzoomShotPair(GrmWindowState& state)
{
    GrmPairViews& v = state.pairViews;
    GraphFrame& f = v.shotPairFrame;
    // The panel's page size is taken before rescaling and then spread over the new interval
    // counts: XLEN 2 with NXINT 4 gives width 8, and a new NXINT of 5 gives XLEN 1.6.
    const float width = f.XLEN * static_cast<float>(f.NXINT);
    const float height = f.YLEN * static_cast<float>(f.NYINT);
    ScaleDistanceAxis(f, v.pairCurves);
    ScaleTimeAxis(f, v.pairCurves);
    // A zero count or size keeps the interval length the rescale left.
    if (f.NXINT > 0 && width > 0)
        f.XLEN = width / static_cast<float>(f.NXINT);
    if (f.NYINT > 0 && height > 0)
        f.YLEN = height / static_cast<float>(f.NYINT);
    FrameCoefficients(f);
}

void Unzoom(GrmWindowState& state)
{
    // A negative event window leaves the current window as it is.
    if (state.EventWindow >= 0)
        WindowSetCurrent(state.EventWindow);
    // Windows of any other kind ignore Unzoom.
    switch (GrmWindowKindOf(state, state.EventWindow)) {
    case GrmWindowKind::Grm: UnzoomSections(state); break;
    case GrmWindowKind::ShotPair: UnzoomShotPair(state); break;
    case GrmWindowKind::Shot: RescaleShot(state, false); break;
    default: break;
    }
}

// Only the shot window has breaks to zoom to.
void ZoomToBreaks(GrmWindowState& state)
{
    if (GrmWindowKindOf(state, state.EventWindow) != GrmWindowKind::Shot)
        return;
    WindowSetCurrent(state.EventWindow);
    RescaleShot(state, true);
}

// The shot window's traces at the scale they had before its last Unzoom or Zoom to
// Breaks.
void LastShotZoom(GrmWindowState& state)
{
    GrmShotDisplay& d = state.shotDisplay;
    // Nothing happens before the first Unzoom or Zoom to Breaks has kept a frame.
    if (!d.loaded || !d.GrmShotLastZoomFrame)
        return;
    // The current frame is not kept first, so a second Last Zoom restores the same frame again.
    d.frame = *d.GrmShotLastZoomFrame;
    DrawGrmChildWindow(state, GrmWindowKind::Shot, false);
}

void LastZoom(GrmWindowState& state)
{
    const GrmWindowKind kind = GrmWindowKindOf(state, state.EventWindow);
    if (kind == GrmWindowKind::Shot) {
        LastShotZoom(state);
        return;
    }
    // The other child windows have no earlier scaling to go back to.
    if (kind != GrmWindowKind::Grm && kind != GrmWindowKind::Split)
        return;
    WindowSetCurrent(state.EventWindow);
    // The split window has no frames restored here; it is only redrawn.
    if (kind == GrmWindowKind::Grm) {
        GrmWindowFrames& f = state.frames;
        const GrmLastZoomFrames& last = state.lastZoom;
        // Besides the travel-time and velocity frames, only the lower frames of the current mode
        // are restored; the others keep their present scaling.
        f.travelTime = last.travelTime;
        switch (state.GrmDisplayMode) {
        case kGrmTimeDepth:
        case kGrmTimeDepthComposite:
            f.timeDepth = last.timeDepth;
            f.secondTimeDepth = last.secondTimeDepth;
            break;
        case kGrmDepth:
        case kGrmDepthComposite:
            f.depth = last.depth;
            break;
        case kGrmElevation:
        case kGrmElevationComposite:
            f.elevation = last.elevation;
            break;
        default:
            break;
        }
        f.velocity = last.velocity;
    }
    RedrawGrmWindow(state);
}

// Every section panel moves by its whole width; the travel-time frame stays.
void Pan(GrmWindowState& state, float direction)
{
    GrmWindowFrames& f = state.frames;
    // Each frame moves by NXINT times XSTEP: with 5 intervals of 100 its XSTART shifts by 500, to
    // the left for direction -1.
    for (GraphFrame* frame : {&f.velocity, &f.timeDepth, &f.secondTimeDepth, &f.elevation, &f.depth}) {
        frame->XSTART += direction * static_cast<float>(frame->NXINT) * frame->XSTEP;
        FrameCoefficients(*frame);
    }
    RedrawGrmWindow(state);
}

void PanLeft(GrmWindowState& state)
{
    Pan(state, -1.0f);
}

void PanRight(GrmWindowState& state)
{
    Pan(state, 1.0f);
}

void AutoscaleColors(GrmWindowState& state)
{
    // The colour range is set from the model and the composite section, then the window is redrawn
    // with it.
    AutoscaleVelocityColors(state.host.VelocityRange(), state.model, state.composite);
    RedrawGrmWindow(state);
}

void PortionMode(GrmWindowState& state, bool assign)
{
    // The mode is stored even while the Reassignment window is closed; its menu ticks are set only
    // when the window is open.
    state.PortionAssignMode = assign;
    if (state.windows.portion <= 0)
        return;
    WindowSetCurrent(state.windows.portion);
    WMenuSetState(kCmdGrmAssignArrivals, kTicked, assign ? 1 : 0);
    // The two ticks are always opposite, so exactly one of the two modes shows as checked.
    WMenuSetState(kCmdGrmDisplayTraces, kTicked, assign ? 0 : 1);
}

void AssignArrivals(GrmWindowState& state)
{
    PortionMode(state, true);
}

void DisplayTraces(GrmWindowState& state)
{
    PortionMode(state, false);
}

} // namespace

// A linear search of the six mode commands: kCmdGrmElevation, the third, gives 3.
int GrmDisplayModeOf(int command)
{
    for (std::size_t i = 0; i < kModeCommands.size(); ++i)
        if (kModeCommands[i] == command)
            return static_cast<int>(i) + 1;
    return 0;
}

void AddGrmViewCommands(GrmDispatchTable& table)
{
    // Every mode command shares DisplayMode, which tells them apart by the command carried in the
    // event.
    for (const int command : kModeCommands)
        table.AddCommand(command, Ending(DisplayMode));
    table.AddCommand(kCmdDrawArcs, Ending(DrawArcs));
    table.AddCommand(kCmdDrawBoreholes, Ending(DrawBoreholes));
    table.AddCommand(kCmdErrorBars, Ending(ErrorBars));
    table.AddCommand(kCmdColorFillVelocity, Ending(ColorFill));
    table.AddCommand(kCmdColorCodeLayers, Ending(ColorCodeLayers));
    table.AddCommand(kCmdSplitWindow, Ending(SplitWindow));
    table.AddCommand(kCmdZoom, Ending(Zoom));
    table.AddCommand(kCmdUnzoom, Ending(Unzoom));
    table.AddCommand(kCmdLastZoom, Ending(LastZoom));
    table.AddCommand(kCmdPanLeft, Ending(PanLeft));
    table.AddCommand(kCmdPanRight, Ending(PanRight));
    table.AddCommand(kCmdAutoscaleVelocityColors, Ending(AutoscaleColors));
    table.AddCommand(kCmdZoomToBreaks, Ending(ZoomToBreaks));
    table.AddCommand(kCmdGrmAssignArrivals, Ending(AssignArrivals));
    table.AddCommand(kCmdGrmDisplayTraces, Ending(DisplayTraces));
    // The output commands (print, graphic export, help) go into the same table.
    AddGrmOutputCommands(table);
    // Section-view events draw the sections with false passed for the full flag.
    table.sectionView = [](GrmWindowState& state) { DrawGrmSections(state, false); };
    // The redraw, field-change and resize events get their handlers here, the field change going
    // to the X-Y Analysis dialog.
    table.redraw = GrmRedrawEvent;
    table.fieldChanged = XYAnalysisFieldChanged;
    table.resize = GrmResizeEvent;
}
