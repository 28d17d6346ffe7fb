// One mouse move over the main window, as the status bar follows the pointer: over the
// travel-time panel of a 200-shot line with 96 picks a shot (read-out and shot
// highlight: a move onto another shot's pick, and one off the curves), and over a
// 12-body model in the 2-D model display (the vertex read-out).
#include "bench/bench_headless.h"
#include "bench/bench_long_line.h"
#include "kit/kit_events.h"
#include "kit/kit_windows.h"
#include "model/station_table.h"
#include "shell/main_display.h"
#include "shell/main_mouse.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"
#include "support/plot_frames.h"
#include "views/display_modes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

MainState* TheState = nullptr;

void Load(int modelDisplay)
{
    MainState& state = *TheState;
    MakeLongLine(state.project.spread, 200);
    int status = 0;
    BuildStationTable(state.project.spread, state.project.model, true, status);
    state.settings.view.IModelDisplay = modelDisplay;
    state.settings.view.IDataDisplay = kDataMeasured;
    state.app.DataLoaded = true;
    RescaleMainFrames(state);
    DrawMainDisplay(state);
}

EventRecord MoveTo(float x, float y, const GraphFrame& f)
{
    EventRecord e;
    e.x = PageToWindowX(WorldToPageX(x, f) + f.XORIG);
    e.y = PageToWindowY(WorldToPageY(y, f) + f.YORIG);
    return e;
}

// Alternating between two shots' picks: every move removes one highlight and draws one.
void MoveOverCurves(benchmark::State& bench)
{
    Load(kModelNone);
    const Spread& s = TheState->project.spread;
    const GraphFrame& f = TheState->project.travelTimeFrame;
    const EventRecord a = MoveTo(s.shots(50).OFFSETS(10), s.shots(50).TRTIMES(10), f);
    const EventRecord b = MoveTo(s.shots(150).OFFSETS(80), s.shots(150).TRTIMES(80), f);
    bool first = true;
    for (auto _ : bench) {
        HandleMouseEvent(*TheState, MouseMove, first ? a : b);
        first = !first;
    }
    WindowSetCurrent(0);
}
BENCHMARK(MoveOverCurves)->Unit(benchmark::kMicrosecond);

// Nothing under the pointer: the search over every pick and the survey's counts.
void MoveBesideCurves(benchmark::State& bench)
{
    Load(kModelNone);
    const EventRecord e = MoveTo(0, 0, TheState->project.travelTimeFrame);
    for (auto _ : bench)
        HandleMouseEvent(*TheState, MouseMove, e);
}
BENCHMARK(MoveBesideCurves)->Unit(benchmark::kMicrosecond);

// Twelve bodies, each a boundary over the line's stations.
void MoveOverModel(benchmark::State& bench)
{
    Load(kModelNone);
    MainState& state = *TheState;
    LayeredModel& m = state.project.model;
    const int stations = m.NTOPO;
    const int bodies = 12;
    const int outline = stations + 4;
    m.NBOD = bodies;
    m.IV1.Allocate(bodies);
    m.IV2.Allocate(bodies);
    m.VBOD.Allocate(bodies);
    m.XVRT.Allocate(bodies * outline);
    m.ZVRT.Allocate(bodies * outline);
    for (int b = 1; b <= bodies; ++b) {
        m.IV1(b) = (b - 1) * outline + 1;
        m.IV2(b) = b * outline;
        m.VBOD(b) = 500.0f + 200.0f * static_cast<float>(b);
        for (int i = 1; i <= outline; ++i) {
            const int v = m.IV1(b) - 1 + i;
            m.XVRT(v) = i <= stations ? m.XTOPO(i) : (i <= stations + 2 ? 1e10f : -1e10f);
            m.ZVRT(v) = i <= stations ? m.ZTOPO(i) - 2.0f * static_cast<float>(b) : -1e10f;
        }
    }
    state.settings.view.IModelDisplay = kModel2D;
    RescaleMainFrames(state);
    DrawMainDisplay(state);
    const EventRecord e =
        MoveTo(m.XTOPO(stations / 2) + 1.0f, m.ZTOPO(stations / 2) - 7.0f, state.project.modelFrame);
    for (auto _ : bench)
        HandleMouseEvent(state, MouseMove, e);
}
BENCHMARK(MoveOverModel)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kestrail_bench_mouse_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("KESTRAIL_INI", (dir / "Kestrail.INI").string().c_str(), 1);
    MainState state;
    TheState = &state;
    const int code = RunBenchmarksHeadless(
        argc, argv, [&] { StartUp(state); }, [] { WindowShutdown(); });
    std::filesystem::remove_all(dir);
    return code;
}
