#include "grm/grm_preview.h"

#include <algorithm>
#include <cmath>

#include "dialogs/show_confirmation.h"
#include "grm/grm_leave.h"
#include "kit/kit_events.h"
#include "kit/kit_windows.h"
#include "model/curve_gathering.h"
#include "resources/command_ids.h"
#include "support/plot_frame_copies.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"
#include "survey/spread_storage.h"
#include "views/axis_scaling.h"
#include "views/frame_layout.h"
#include "views/travel_time_plot.h"
#include "views/velocity_analysis_plot.h"

namespace {

constexpr int kPreviewTimer = 1;

// The two functions of the set as a two-shot survey: shot 1 the velocity-analysis
// function, shot 2 the time-depth function, at the pair's shot positions.
bool MakeFunctionCurves(const GrmCurveSet& set, Spread& curves)
{
    const PairFunctions& f = *set.functions;
    const int n = static_cast<int>(std::min({f.x.size(), f.tV.size(), f.tG.size()}));
    int status = 0;
    AllocSpread(curves, 2, status);
    if (status != 0)
        return false;
    curves.shotCount = 2;
    const std::vector<float>* times[2] = {&f.tV, &f.tG};
    for (int k = 1; k <= 2; ++k) {
        SpreadShot& shot = curves.shots(k);
        AllocShotArrays(shot, n, status);
        if (status != 0)
            return false;
        if (set.pair != nullptr && set.pair->shots.Contains(k))
            shot.shotInline = set.pair->shots(k).shotInline;
        shot.pickCount = n;
        for (int p = 1; p <= n; ++p) {
            shot.OFFSETS(p) = f.x[static_cast<std::size_t>(p - 1)];
            shot.TRTIMES(p) = (*times[k - 1])[static_cast<std::size_t>(p - 1)];
            shot.ILAYER(p) = set.layer;
        }
    }
    return true;
}

// The pair's frame as the gathering lays it out: the pair's times over the stations,
// 8 wide and 3 high above the panels.
GraphFrame PairTimeFrame(const GrmCurveSet& set, const Spread& curves)
{
    GraphFrame pairFrame;
    if (set.pair != nullptr)
        FitCurveFrame(pairFrame, *set.pair, 4.25f, 3.0f, false);
    else
        ScaleDistanceAxis(pairFrame, curves);
    FrameCoefficients(pairFrame);
    return pairFrame;
}

// A page of its own: whatever the window showed goes, and the pair's travel times come
// first.
void DrawPairTimes(const GrmCurveSet& set, const GrmPreviewSources& sources, GraphFrame& pairFrame)
{
    PlotPen(1.0f, 0.0f, 1, pairFrame);
    if (set.pair == nullptr)
        return;
    int status = 0;
    PlotTravelTimes(pairFrame, *set.pair, status, sources.settings);
}

// Both panels from the pair's frame: each its own time axis, the pair's distance axis,
// stacked 3 x 8.
void LayOutPanels(GraphFrame& pairFrame, const Spread& curves, std::array<GraphFrame, 2>& panels)
{
    pairFrame.LBOTTOM = FrameLogical(false);
    for (int k = 1; k <= 2; ++k) {
        GraphFrame& panel = panels[static_cast<std::size_t>(k - 1)];
        panel = pairFrame;
        ScaleShotTimeAxis(panel, curves, k);
        CopyXAxis(panel, pairFrame);
    }
    LayoutFramePanels(panels, 3.0f, 8.0f);
    for (GraphFrame& panel : panels)
        FrameCoefficients(panel);
}

void DrawCurveSet(const GrmCurveSet& set, const Spread& curves, const GrmPreviewSources& sources,
                  std::array<GraphFrame, 2>& panels)
{
    int status = 0;
    PlotVelAnal(panels, curves, sources.model, status, sources.settings);
    const PairFunctions& f = *set.functions;
    if (f.pieces.empty() || f.x.empty())
        return;
    const PairPiece& fit = f.pieces.front();
    WindowPutReal(2300, 5000, fit.velocity, "(F8.1)");
    WindowPutReal(2300, 5300, fit.rms, "(F8.3)");
    const float x1 = f.x.front();
    const float xn = f.x.back();
    MoveToWorld(x1, fit.intercept + fit.slope * x1, panels[0]);
    DrawToWorld(xn, fit.intercept + fit.slope * xn, panels[0]);
}

// One event of the user's, or the tick of this wait's timer.
void WaitOnce(int interval, int& type, EventRecord& event)
{
    // A tick left queued by an earlier wait is not this wait's end.
    do
        WEventPeek(type, event);
    while (type == TimerExpired);
    if (type == 0) {
        if (interval > 0)
            WEventTimer(interval, kPreviewTimer);
        do
            WEventWait(type, event);
        while (type == TimerExpired && interval <= 0);
    }
    WEventTimer(0, kPreviewTimer);
}

} // namespace

int GrmPreviewInterval(const GRMParameters& params)
{
    if (params.LWAIT || !(params.PLOTTIME > 0))
        return 0;
    const double ms = std::min(static_cast<double>(params.PLOTTIME), 1.0e9);
    return std::max(1, static_cast<int>(std::lround(ms)));
}

GrmCurveSetAnswer PreviewGrmCurveSet(const GrmCurveSet& set, const GrmPreviewSources& sources,
                                     std::array<GraphFrame, 2>& panels)
{
    Spread curves;
    if (set.functions == nullptr || !MakeFunctionCurves(set, curves))
        return GrmCurveSetAnswer::Continue;
    GraphFrame pairFrame = PairTimeFrame(set, curves);
    DrawPairTimes(set, sources, pairFrame);
    SetColour(11);
    LayOutPanels(pairFrame, curves, panels);
    DrawCurveSet(set, curves, sources, panels);
    int status = 0;
    FreeSpread(curves, status);

    int type = 0;
    EventRecord event;
    WaitOnce(GrmPreviewInterval(sources.params), type, event);
    if (type == KeyPressed) {
        if (event.value1 == kKeyEscape && sources.params.LWAIT)
            return GrmCurveSetAnswer::SkipPair;
        if (event.value1 == kKeyEnd)
            return GrmCurveSetAnswer::StopPlots;
        return GrmCurveSetAnswer::Continue;
    }
    // The main window's close box leaves the interpretation as Close does; the program
    // goes on.
    const bool close = (type == CloseRequest || (type == MenuSelect && event.value1 == kCmdOk)) && event.win == 0;
    if (!close)
        return GrmCurveSetAnswer::Continue;
    if (sources.composite.DDVALID)
        return GrmCurveSetAnswer::Abandon;
    int answer = 0;
    ShowConfirmation(kMissingCompositeQuestion, answer);
    return answer == 0 ? GrmCurveSetAnswer::Abandon : GrmCurveSetAnswer::Continue;
}
