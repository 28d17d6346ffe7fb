// The GRM window's pictures on the results of a generated survey of 200 shots over 96
// receivers with two refractors and two faults: the section view in mode 1 and in mode 5
// (composite depth with its colour fill), into the recording and into the window image;
// the highlight of one segment; and the X-Y analysis with a range of 10 (21 curves),
// computed and drawn, as a drag of dialog 192's track bar redraws it.
#include <benchmark/benchmark.h>

#include "bench/bench_grm_interpreted.h"
#include "bench/bench_headless.h"
#include "grm/grm_section_scaling.h"
#include "grm/grm_section_view.h"
#include "grm/xy_analysis.h"
#include "kit/kit_recording.h"
#include "support/plot_pen.h"
#include "views/frame_layout.h"

namespace {

// Mode 1 or 5; argument 1 records the primitives as the tests do, 0 paints only.
void BM_PlotGRMSections(benchmark::State& state)
{
    Interpreted& s = Survey();
    const int mode = static_cast<int>(state.range(0));
    const bool recording = state.range(1) != 0;
    const GrmSectionSources sources{s.spread, s.results, s.section, s.model, s.grid, s.labels, s.range};
    const GrmSectionFrames frames{s.velocity, s.timeDepth, s.depth, s.elevation};
    const GraphSettings settings;
    WindowSetCurrent(0);
    for (auto _ : state) {
        if (recording)
            KitRecordingStart();
        PlotGRMSections(mode, sources, frames, false, {}, settings);
        if (recording)
            KitRecordingStop();
    }
    state.counters["segments"] = s.results.SegmentCount;
    state.counters["section"] = s.section.DDVALID ? 1 : 0;
}
BENCHMARK(BM_PlotGRMSections)
    ->ArgsProduct({{kGrmTimeDepth, kGrmDepthComposite}, {0, 1}})
    ->ArgNames({"mode", "recorded"})
    ->Unit(benchmark::kMillisecond);

void BM_ToggleSegmentHighlight(benchmark::State& state)
{
    Interpreted& s = Survey();
    const int k = LongestSegment(s.results);
    WindowSetCurrent(0);
    PlotPen(1, 0, 1);
    for (auto _ : state)
        ToggleSegmentHighlight(s.results, k, s.timeDepth);
}
BENCHMARK(BM_ToggleSegmentHighlight)->Unit(benchmark::kMicrosecond);

// R = 10 gives 21 curves: computed, stacked 5 % apart and drawn.
void BM_XYAnalysis(benchmark::State& state)
{
    Interpreted& s = Survey();
    const int k = LongestSegment(s.results);
    VelAnalCurves velocity;
    TimeDepthCurves timeDepth;
    XYAnalysisFrames frames;
    SegmentTables tables;
    const GraphSettings settings;
    for (auto _ : state) {
        WindowSetCurrent(0);
        benchmark::DoNotOptimize(XYAnalysis(s.pair, s.model, velocity, timeDepth, s.results, k, frames, 1.0f,
                                            10.0f, 5.0f, tables, settings));
    }
    state.counters["curves"] = velocity.shotCount;
    state.counters["stations"] =
        velocity.shotCount > 0 ? velocity.shots(velocity.shotCount / 2 + 1).pickCount : 0;
}
BENCHMARK(BM_XYAnalysis)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv, [] { OpenBenchWindow("GRM views"); });
}
