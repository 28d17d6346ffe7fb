// The Shot Pair and X-Y Analysis windows' steps over the GRM window's state.
#include "grm/grm_pair_views.h"

#include "grm/grm_dispatch.h"
#include "grm/grm_sub_windows.h"
#include "grm/grm_window_drawing.h"
#include "grm/grm_window_state.h"
#include "grm/shot_pair_plot.h"
#include "grm/xy_analysis.h"
#include "kit/kit_windows.h"

// The hooks capture nothing; each one reads the window ids and the host's sub-window places from
// the state it is given at call time.
void AddGrmPairViewCommands(GrmDispatchTable& table)
{
    table.subWindows.closeShotPair = [](GrmWindowState& s) {
        CloseShotPairWindow(s.windows, s.host.SubWindowPlaces());
    };
    table.subWindows.closeXY = [](GrmWindowState& s) {
        CloseXYAnalysisWindow(s.windows, s.host.SubWindowPlaces());
    };
    table.subWindows.closePortion = [](GrmWindowState& s) {
        ClosePortionWindow(s.windows, s.host.SubWindowPlaces());
    };
}

void OpenXYAnalysisWindow(GrmWindowState& state)
{
    GrmPairViews& v = state.pairViews;
    OpenXYAnalysisWindow(state.windows, state.host.SubWindowPlaces(), state.XYStations, v.XYRange,
                         v.XYSeparation, v.pairCurves.stationSpacing);
}

bool RecomputeXYAnalysis(GrmWindowState& state)
{
    GrmPairViews& v = state.pairViews;
    return XYAnalysis(v.pairCurves, state.model, v.velAnalCurves, v.timeDepthCurves, state.results,
                      state.ShownSegment, v.xyFrames, state.XYStations, v.XYRange, v.XYSeparation,
                      v.segmentTables, state.host.ViewSettings());
}

bool PlotShotPair(GrmWindowState& state, int k)
{
    GrmPairViews& v = state.pairViews;
    return PlotShotPair(v.pairCurves, state.model, v.pairFunctions, state.results, k, v.shotPairFrame,
                        v.shotPairPanelFrames, v.segmentTables, state.host.ViewSettings());
}

void XYAnalysisProperties(GrmWindowState& state)
{
    XYAnalysisFrames& f = state.pairViews.xyFrames;
    const auto draw = [&state] { DrawGrmChildWindow(state, GrmWindowKind::XY, false); };
    // The redraw is passed into the dialog, and it runs once more when the dialog returns true.
    if (state.host.EditXYProperties(f[1], f[0], draw))
        draw();
    // The dialog or the drawing may leave another window current, so the X-Y window is made
    // current again while it is open.
    if (state.windows.xy > 0)
        WindowSetCurrent(state.windows.xy);
}

void ShotPairProperties(GrmWindowState& state)
{
    // The dialog edits the GRM window's time-depth and travel-time frames, which its
    // section view shows at its next redraw.
    GrmWindowFrames& f = state.frames;
    const auto draw = [&state] { DrawGrmChildWindow(state, GrmWindowKind::ShotPair, false); };
    // The dialog's result is ignored here, so no extra redraw follows, unlike in the X-Y
    // properties.
    state.host.EditXYProperties(f.timeDepth, f.travelTime, draw);
    if (state.windows.shotPair > 0)
        WindowSetCurrent(state.windows.shotPair);
}
