// Redraw of the travel-time plot of a large survey (200 shots of 96 picks each, every
// shot with its picks, shot point and curve), into the kit's recording and into the
// main window.
#include "bench/bench_headless.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "kit/kit_recording.h"
#include "support/plot_pen.h"
#include "survey/spread_storage.h"
#include "views/axis_scaling.h"
#include "views/frame_layout.h"
#include "views/travel_time_plot.h"

namespace {

constexpr int kShots = 200;
constexpr int kPicks = 96;

// Shots every 12 m along a 96-channel spread at 5 m; a direct wave at 400 m/s and a
// refractor at 1800 m/s with a 20 ms intercept.
Spread LargeSurvey()
{
    Spread spread;
    spread.projectName = "BENCH";
    spread.pickCapacity = kPicks;
    int status = 0;
    AllocSpread(spread, kShots, status);
    spread.shotCount = kShots;
    for (int k = 1; k <= kShots; ++k) {
        SpreadShot& shot = spread.shots(k);
        AllocShotArrays(shot, kPicks, status);
        shot.pickCount = kPicks;
        shot.shotInline = -20.0f + 2.5f * static_cast<float>(k);
        for (int i = 1; i <= kPicks; ++i) {
            const float x = 5.0f * static_cast<float>(i - 1);
            const float d = std::fabs(x - shot.shotInline);
            const float direct = d / 0.4f;
            const float refracted = 20.0f + d / 1.8f;
            shot.OFFSETS(i) = x;
            shot.TRTIMES(i) = std::min(direct, refracted);
            shot.ILAYER(i) = direct <= refracted ? 0 : 1;
        }
    }
    return spread;
}

// The frames of the main window's panels, scaled to the survey.
GraphFrame ScaledFrame(const Spread& spread)
{
    GraphFrame travelTimes;
    GraphFrame model;
    ScaleDistanceAxis(travelTimes, spread);
    ScaleTimeAxis(travelTimes, spread);
    ResetMainFrames(travelTimes, model);
    return travelTimes;
}

// Into the kit's recording alone, as the view tests see it.
void PlotToRecording(benchmark::State& state)
{
    const Spread spread = LargeSurvey();
    GraphFrame frame = ScaledFrame(spread);
    const GraphSettings settings;
    for (auto _ : state) {
        KitRecordingStart();
        PlotPen(1, 0, 1);
        int status = 0;
        PlotTravelTimes(frame, spread, status, settings);
        benchmark::DoNotOptimize(status);
    }
    KitRecordingStop();
}
BENCHMARK(PlotToRecording)->Unit(benchmark::kMillisecond);

// Into the main window's image, as the program redraws.
void PlotToWindow(benchmark::State& state)
{
    OpenBenchWindow();
    const Spread spread = LargeSurvey();
    GraphFrame frame = ScaledFrame(spread);
    const GraphSettings settings;
    for (auto _ : state) {
        PlotPen(1, 0, 1);
        int status = 0;
        PlotTravelTimes(frame, spread, status, settings);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(PlotToWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}
