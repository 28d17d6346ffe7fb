// The shot window's costs as a user meets them: opening and drawing a 96-trace shot, a
// Next / Previous cycle, drawing a large record upright and lying, and following the
// cursor with the pick window. A report, not a test: users expect stepping under 0.2 s for
// 96 traces, a redraw near 100 ms and 30 read-outs per second or more.
#include "bench/bench_headless.h"

#include <cmath>
#include <string>

#include "resources/resources.h"
#include "shots/pick_window.h"
#include "shots/shot_window.h"
#include "shots/trace_display.h"
#include "shots/trace_scaling.h"
#include "support/plot_pen.h"
#include "survey/spread_storage.h"

#ifndef KESTRAIL_TESTDATA
#error "KESTRAIL_TESTDATA names the tests' data folder"
#endif

namespace {

// Measures the shot window headless: opening a 96-trace SEG-2 shot, stepping between two shots,
// drawing a synthetic 1000 x 4000 record both ways, and tracking the pick cursor. The benchmarks
// that open shots share one Session from TheSession, whose links point into its own fields, so
// whichever runs first builds the spread and the later ones reuse the window state it leaves.
// kFormikoj is the one record that both shots of that spread read.
const std::string kFormikoj = std::string(KESTRAIL_TESTDATA) + "/formikoj/Shot_01001.sg2";

struct Session {
    Spread spread;
    TraceRecord record;
    LayeredModel model;
    GraphFrame frame;
    TRPARMS params;
    int shotWindow = -1;
    bool hintShown = true;
    bool hintOpen = false;
    bool loaded = false;
    ShownShape shape;
    ShotWindowLinks links;

    // Two shots of 96 traces each, both reading the same file, so Next and Previous switch shots
    // without changing the data.
    Session()
    {
        int status = 0;
        AllocSpread(spread, 2, status);
        spread.shotCount = 2;
        for (int i = 1; i <= 2; ++i) {
            AllocShotArrays(spread.shots(i), 96, status);
            spread.shots(i).tracePath = kFormikoj;
            spread.shots(i).delay = 1e20f;
        }
        // The links hold addresses of this Session's fields, so a Session must stay where it was
        // built; the function-local static in TheSession keeps it in place.
        links.shotWindow = &shotWindow;
        links.keyHintShown = &hintShown;
        links.keyHintOpen = &hintOpen;
        links.tracesLoaded = &loaded;
        links.shape = &shape;
        links.placement = {10, 10, 1000, 800, 1};
    }

    void Open(int shot, bool rescale)
    {
        int status = 0;
        OpenShotWindow(spread, record, model, shot, frame, params, rescale, false, status, links);
    }
};

Session& TheSession()
{
    static Session session;
    return session;
}

void OpenAndDraw(benchmark::State& st)
{
    Session& s = TheSession();
    for (auto _ : st)
        s.Open(1, true);
}

void NextPreviousCycle(benchmark::State& st)
{
    Session& s = TheSession();
    // Only this first open rescales; the timed opens do not, so each pass is one step to shot 2
    // and one back to shot 1.
    s.Open(1, true);
    for (auto _ : st) {
        s.Open(2, false);
        s.Open(1, false);
    }
}

// A 1000 x 4000 record of a decaying sine.
TraceRecord Large()
{
    TraceRecord r;
    r.NTRACE = 1000;
    r.NSAMP = 4000;
    r.SAMPINT = 0.25f;
    std::int32_t status = 0;
    AllocTraceRecord(r, status);
    for (int t = 1; t <= r.NTRACE; ++t) {
        r.GEOLOC(t) = static_cast<float>(t);
        for (int j = 1; j <= r.NSAMP; ++j)
            r.TRACES(j, t) = static_cast<float>(std::sin(0.05 * j + t) * std::exp(-0.001 * j));
        r.IBPICK(t) = 100 + t;
    }
    r.SAMPMIN = -1.0f;
    r.SAMPMAX = 1.0f;
    return r;
}

void PlotLarge(benchmark::State& st)
{
    // Built once, on the first call, and kept for both orientations.
    static TraceRecord record = Large();
    TRPARMS params;
    params.vertical = st.range(0) != 0 ? kTrue32 : kFalse32;
    GraphFrame frame;
    // Scaling happens outside the loop, so the time is the drawing alone.
    ScaleTraceDisplay(record, frame, params, false);
    const PlotColors colours;
    for (auto _ : st) {
        PlotPen(1.0f, 0.0f, 1, frame);
        PlotShotTraces(record, frame, params, colours);
    }
}

// A move along one trace (quick: the cross-hair only) or across traces (the pick window
// drawn anew).
void TrackCursor(benchmark::State& st)
{
    Session& s = TheSession();
    s.Open(1, true);
    PickCursor cursor;
    PickWindow window;
    int halfWidth = 50;
    PickWindowLinks links;
    links.shotWindow = s.shotWindow;
    links.wanted = true;
    links.halfWidth = &halfWidth;
    CursorWords words;
    const bool across = st.range(0) != 0;
    int step = 0;
    for (auto _ : st) {
        ++step;
        words.fromMouse = false;
        // Across, the trace steps through 2, 3, ... 90 and then back to 1 (step 89 gives 90, step
        // 90 gives 1); along, it stays at 40, while the time cycles from 20 to 21.75 in steps of
        // 0.25.
        words.traceCoord = across ? static_cast<float>(1 + step % 90) : 40.0f;
        words.time = 20.0f + static_cast<float>(step % 8) * 0.25f;
        int trace = 0;
        int sample = 0;
        TrackPickCursor(0, 0, words, s.record, s.frame, s.params, trace, sample, cursor, window, links);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv, [] {
        RegisterProgramResources();
        // The window is opened before any benchmark is registered, so every row draws into it.
        OpenBenchWindow("Shot window");
        benchmark::RegisterBenchmark("OpenAndDraw/formikoj 96 traces", OpenAndDraw)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("NextPreviousCycle/formikoj", NextPreviousCycle)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PlotShotTraces/1000x4000", PlotLarge)
            ->Arg(1)
            ->Arg(0)
            ->ArgName("vertical")
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("TrackPickCursor", TrackCursor)->Arg(0)->Arg(1)->ArgName("across")->Unit(
            benchmark::kMillisecond);
    });
}
