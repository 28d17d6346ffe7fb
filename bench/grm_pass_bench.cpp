// The automatic GRM pass and the composite section on a generated survey of 200 shots
// over 96 receivers, two refractors and two faults, reciprocal times from the closed form.
#include <benchmark/benchmark.h>

#include "bench/bench_grm_survey.h"
#include "bench/bench_headless.h"

namespace {

using Survey = BenchGrmSurvey;

Survey& Generated()
{
    static Survey s = MakeBenchGrmSurvey();
    return s;
}

void BM_GrmPass(benchmark::State& state)
{
    Survey& s = Generated();
    const int n = s.spread.shotPositionCount;
    for (auto _ : state) {
        TimeInterceptResults results;
        CompositeSection section, averaged;
        DepthSectionParams params;
        GrmPass pass(s.spread, s.model, s.params, results, BenchReviewOk());
        benchmark::DoNotOptimize(pass.Run(section, averaged, params));
    }
    // Both sweeps gather every pair of positions.
    state.counters["pairs/s"] =
        benchmark::Counter(static_cast<double>(n) * (n - 1), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GrmPass)->Unit(benchmark::kMillisecond);

void BM_MakeCompositeSection(benchmark::State& state)
{
    Survey& s = Generated();
    TimeInterceptResults results;
    CompositeSection section, averaged;
    DepthSectionParams params;
    GrmPass pass(s.spread, s.model, s.params, results, BenchReviewOk());
    pass.Run(section, averaged, params);
    section.DDSTEP = s.spread.stationSpacing;
    section.DDXFIRST = s.spread.lineStart;
    section.DDXLAST = s.spread.lineEnd;
    for (auto _ : state) {
        OptimumXYLists optimum;
        benchmark::DoNotOptimize(MakeCompositeSection(results, 2, section, averaged, params, {}, optimum));
    }
    state.counters["segments"] = results.SegmentCount;
}
BENCHMARK(BM_MakeCompositeSection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksHeadless(argc, argv); }
