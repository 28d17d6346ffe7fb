// DrawGrmSections, DrawGrmChildWindow and the redraw and resize events.
#include "grm/grm_window_drawing.h"

#include "grm/grm_pair_views.h"
#include "grm/grm_section_view.h"
#include "grm/xy_analysis_plot.h"
#include "grm/grm_window.h"
#include "kit/kit_menus.h"
#include "shots/status_bar_layout.h"
#include "shots/trace_display.h"
#include "kit/kit_windows.h"
#include "support/plot_fills.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"
#include "views/travel_time_plot.h"

#include <algorithm>

namespace {

// The host's view settings with the switches as the View menu has them now.
GraphSettings CurrentSettings(GrmWindowState& state)
{
    // The five switch fields come from ViewSwitches and replace whatever ViewSettings holds for
    // them; every other setting is passed on from ViewSettings as it is.
    GraphSettings settings = state.host.ViewSettings();
    const GrmViewSwitches switches = state.host.ViewSwitches();
    settings.LARCS = switches.LARCS;
    settings.LEBars = switches.LEBars;
    settings.LCFill = switches.LCFill;
    settings.LAYERS = switches.LAYERS;
    settings.BOREH = switches.BOREH;
    return settings;
}

// Child window numbers are positive only while open: GrmSubWindows keeps 0 for a closed split
// window and -1 for the others, and 0 is the GRM window itself, so neither ever counts as an open
// child.
bool Open(int window)
{
    return window > 0;
}

// Begins drawing in frame. The screen and print calls differ in PlotPen's first two arguments, and
// only a print goes on to ClearPage.
void Start(GraphFrame& frame, bool print)
{
    if (print) {
        PlotPen(0, 1, 1, frame);
        ClearPage();
    } else {
        PlotPen(1, 0, 1, frame);
    }
}

} // namespace

// The order of tests matters. Window 0 is caught first, so a closed split window (split = 0) never
// makes event window 0 read as Split. Negative numbers are caught next, so the -1 of a closed
// child never matches that child.
GrmWindowKind GrmWindowKindOf(const GrmWindowState& state, int window)
{
    const GrmSubWindows& w = state.windows;
    if (window == 0)
        return GrmWindowKind::Grm;
    if (window < 0)
        return GrmWindowKind::Other;
    if (window == w.split)
        return GrmWindowKind::Split;
    if (window == w.shotPair)
        return GrmWindowKind::ShotPair;
    if (window == w.xy)
        return GrmWindowKind::XY;
    if (window == w.portion)
        return GrmWindowKind::Portion;
    if (window == w.shot)
        return GrmWindowKind::Shot;
    return GrmWindowKind::Other;
}

void DrawGrmSections(GrmWindowState& state, bool print, bool splitLayout)
{
    GrmHost& host = state.host;
    const GrmSectionSources sources{state.spread,        state.results,      state.composite,
                                    state.model,         host.SectionGrid(), host.SectionLabels(),
                                    host.VelocityRange()};
    const GrmSectionFrames frames{state.frames.velocity, state.frames.timeDepth, state.frames.depth,
                                  state.frames.elevation};
    GrmSectionWindows windows;
    windows.split = splitLayout && state.LSplitWindow;
    windows.eventWindow = state.EventWindow;
    // The host may fail to open the split window. A result of -1 is stored as 0, and the
    // one-window layout is drawn instead.
    if (windows.split) {
        // Without a split window the view keeps to the GRM window.
        const int split = std::max(host.OpenSplitWindow(), 0);
        state.windows.split = split;
        windows.split = split > 0;
        // The window number is captured by value. The callback makes that window current and
        // returns its number to the plotting code.
        windows.openSplitWindow = [split] {
            WindowSetCurrent(split);
            return split;
        };
    }
    if (windows.split && !print) {
        // The one-window layout's velocity panel must not stay behind in the GRM window.
        WindowSetCurrent(0);
        PlotPen(1, 0, 1);
    }
    // The settings are read afresh at each draw, so a View menu switch shows on the next redraw.
    PlotGRMSections(state.GrmDisplayMode, sources, frames, print, windows, CurrentSettings(state));
    // A dragged line's velocity is drawn against the velocity panel as it is now shown.
    if (!print && state.VelocityLineLayer > 0)
        state.VelocityCursorFrame = state.frames.velocity;
}

bool DrawShownFlatSegmentLine(GrmWindowState& state)
{
    const TimeInterceptResults& r = state.results;
    const int i = state.ShownFlatSegment;
    const int L = state.VelocityLineLayer;
    // Only a row the column holds: never a column the pointer read-outs left behind.
    if (i < 1 || L < 1 || !r.NVFLAT.Contains(L) || i > r.NVFLAT(L))
        return false;
    // All four arrays are checked before anything is written, so a failed check leaves
    // VelocityLine and both cursor frames as they were.
    for (const FArray<float, 2>* a : {&r.POSFIRST, &r.POSLAST, &r.FLATT1, &r.FLATT2})
        if (!a->Contains(i, L))
            return false;
    GraphFrame& frame = state.pairViews.shotPairFrame;
    ApparentVelocityLine& line = state.VelocityLine;
    line.X1 = r.POSFIRST(i, L);
    line.T1 = r.FLATT1(i, L);
    line.X2 = r.POSLAST(i, L);
    line.T2 = r.FLATT2(i, L);
    // The line is drawn in world units of the shot pair's frame, from end 1 to end 2.
    MoveToWorld(line.X1, line.T1, frame);
    DrawToWorld(line.X2, line.T2, frame);
    // Later pointer read-outs measure against the pair's frame, and the line's velocity against
    // the velocity panel.
    state.CursorFrame = frame;
    state.VelocityCursorFrame = state.frames.velocity;
    return true;
}

bool DrawGrmChildWindow(GrmWindowState& state, GrmWindowKind kind, bool print)
{
    // Only PlotTravelTimes takes this value, and the return never depends on it.
    int status = 0;
    switch (kind) {
    case GrmWindowKind::Portion:
        if (!Open(state.windows.portion))
            return false;
        if (!print)
            WindowSetCurrent(state.windows.portion);
        Start(state.PortionFrame, print);
        PlotTravelTimes(state.PortionFrame, state.PortionShots, status, CurrentSettings(state));
        return true;
    case GrmWindowKind::ShotPair: {
        if (!Open(state.windows.shotPair))
            return false;
        GrmPairViews& v = state.pairViews;
        if (!print)
            WindowSetCurrent(state.windows.shotPair);
        Start(v.shotPairFrame, print);
        // A shown GRM segment takes precedence. The flat-segment line is drawn over the pair's
        // travel times only when no segment is shown. HitSegment is cleared so that a hit from
        // before the redraw does not carry over.
        if (state.ShownSegment > 0) {
            PlotShotPair(state, state.ShownSegment);
            state.HitSegment = 0;
        } else {
            PlotTravelTimes(v.shotPairFrame, v.pairCurves, status, CurrentSettings(state));
            if (state.ShownFlatSegment > 0)
                DrawShownFlatSegmentLine(state);
        }
        return true;
    }
    case GrmWindowKind::XY: {
        if (!Open(state.windows.xy))
            return false;
        GrmPairViews& v = state.pairViews;
        if (!print)
            WindowSetCurrent(state.windows.xy);
        // Only the first X-Y frame starts the pen or page; PlotXYAnalysis receives the whole set
        // of frames.
        Start(v.xyFrames[0], print);
        PlotXYAnalysis(v.xyFrames, v.velAnalCurves, v.timeDepthCurves, state.model, CurrentSettings(state));
        return true;
    }
    case GrmWindowKind::Shot: {
        if (!Open(state.windows.shot))
            return false;
        GrmShotDisplay& d = state.shotDisplay;
        if (!print)
            WindowSetCurrent(state.windows.shot);
        Start(d.frame, print);
        // With no shot loaded, the window is only started (cleared on screen) and still counts as
        // drawn.
        if (d.loaded) {
            const GrmShotSettings settings = state.host.ShotSettings();
            PlotShotTraces(d.traces, d.frame, settings.params, settings.colours);
        }
        return true;
    }
    // Grm, Split and Other fall here. They have no child content to draw.
    default:
        return false;
    }
}

void GrmRedrawEvent(GrmWindowState& state)
{
    const GrmWindowKind kind = GrmWindowKindOf(state, state.EventWindow);
    // The split window is served from window 0 as well, because DrawGrmSections itself moves to
    // the split window when it draws there.
    if (kind == GrmWindowKind::Grm || kind == GrmWindowKind::Split) {
        WindowSetCurrent(0);
        DrawGrmSections(state, false);
    } else {
        DrawGrmChildWindow(state, kind, false);
    }
    // Cleared after every redraw: the window was drawn afresh, so no zoom box drawn before it
    // still shows.
    state.PressedButton = 0;
    state.ZoomBoxDrawn = false;
}

void GrmResizeEvent(GrmWindowState& state)
{
    const GrmWindowKind kind = GrmWindowKindOf(state, state.EventWindow);
    switch (kind) {
    case GrmWindowKind::Grm:
    case GrmWindowKind::Split:
        WindowSetCurrent(0);
        // This draw can leave the split window current, which is why window 0 is made current
        // again before its status bar is laid out.
        DrawGrmSections(state, false);
        // Each window keeps the status bar it was set up with.
        WindowSetCurrent(0);
        // The part count is taken from the array, so the count and the widths cannot disagree.
        WStatusBarLayout(static_cast<int>(kGrmStatusBarLayout.size()), kGrmStatusBarLayout);
        break;
    // An event from a window the GRM interpretation does not own is ignored, apart from the reset
    // below.
    case GrmWindowKind::Other:
        break;
    default:
        WindowSetCurrent(state.EventWindow);
        // A child window gets the main status-bar layout before its content is redrawn.
        WStatusBarLayout(static_cast<int>(kMainStatusBarLayout.size()), kMainStatusBarLayout);
        DrawGrmChildWindow(state, kind, false);
        break;
    }
    state.PressedButton = 0;
    state.ZoomBoxDrawn = false;
}
