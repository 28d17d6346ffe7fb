// One redraw of the main window for a long line of 200, 1000 and 5000 shots with 96 picks
// each: the travel times over the model (its stations from the picks, coloured by
// velocity), as the program shows a loaded survey. Next to it, the same number of lines
// and pick symbols painted straight into the window, with no plotting layer: the main
// display should cost a small multiple of that.
#include "bench/bench_headless.h"
#include "bench/bench_long_line.h"
#include "kit/kit_graphics.h"
#include "kit/kit_windows.h"
#include "model/station_table.h"
#include "shell/main_display.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kPicks = kLongLinePicks;

MainState* TheState = nullptr;

void Load(int shots)
{
    MainState& state = *TheState;
    MakeLongLine(state.project.spread, shots);
    int status = 0;
    BuildStationTable(state.project.spread, state.project.model, true, status);
    RescaleMainFrames(state);
    state.app.DataLoaded = true;
}

void MainDisplay(benchmark::State& bench)
{
    Load(static_cast<int>(bench.range(0)));
    for (auto _ : bench)
        DrawMainDisplay(*TheState);
    WindowSetCurrent(0);
    IGrColourN(0); // flushes the window's drawing
}
BENCHMARK(MainDisplay)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The travel-time curves, a square at every pick and the topography as plain lines in the
// window's units, one colour per shot.
void RawBaseline(benchmark::State& bench)
{
    const int shots = static_cast<int>(bench.range(0));
    Load(shots);
    const Spread& spread = TheState->project.spread;
    const LayeredModel& model = TheState->project.model;
    const float scaleX = 1.0f / (5.0f * static_cast<float>(shots + kPicks + 2));
    constexpr float kScaleT = 1.0f / 400.0f;
    constexpr float kHalf = 0.003f;
    WindowSetCurrent(0);
    for (auto _ : bench) {
        WindowFillRect();
        IGrUnits(0, 0, 1, 1);
        for (int k = 1; k <= shots; ++k) {
            const SpreadShot& shot = spread.shots(k);
            IGrColourN(1 + k % 14);
            for (int i = 1; i <= shot.pickCount; ++i) {
                const float x = shot.OFFSETS(i) * scaleX;
                const float t = 0.5f + shot.TRTIMES(i) * kScaleT;
                if (i == 1)
                    IGrPenMoveTo(x, t);
                else
                    IGrPenLineTo(x, t);
            }
            for (int i = 1; i <= shot.pickCount; ++i) {
                const float x = shot.OFFSETS(i) * scaleX;
                const float t = 0.5f + shot.TRTIMES(i) * kScaleT;
                IGrPenMoveTo(x - kHalf, t - kHalf);
                IGrPenLineTo(x + kHalf, t - kHalf);
                IGrPenLineTo(x + kHalf, t + kHalf);
                IGrPenLineTo(x - kHalf, t + kHalf);
                IGrPenLineTo(x - kHalf, t - kHalf);
            }
        }
        IGrColourN(0);
        for (int i = 1; i <= model.NTOPO; ++i) {
            const float x = model.XTOPO(i) * scaleX;
            const float z = 0.1f + (model.ZTOPO(i) - 90) * 0.01f;
            if (i == 1)
                IGrPenMoveTo(x, z);
            else
                IGrPenLineTo(x, z);
        }
    }
}
BENCHMARK(RawBaseline)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The settings file of a start-up goes into a folder of the benchmark's own.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kestrail_bench_display_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("KESTRAIL_INI", (dir / "Kestrail.INI").string().c_str(), 1);
    MainState state;
    TheState = &state;
    const int code = RunBenchmarksHeadless(
        argc, argv, [&] { StartUp(state); }, [] { WindowShutdown(); });
    std::filesystem::remove_all(dir);
    return code;
}
