// The automatic GRM pass and the composite section on a generated survey of 200 shots
// over 96 receivers, two refractors and two faults, reciprocal times from the closed form.
#include <benchmark/benchmark.h>

#include "bench/bench_headless.h"
#include "grm/grm_pass.h"
#include "tests/grm/synthetic_survey.h"

namespace {

struct Survey {
    Spread spread;
    LayeredModel model;
    GRMParameters params;
};

Survey& Generated()
{
    static Survey s = [] {
        Survey g;
        SyntheticEarth earth;
        earth.v3 = 3000;
        earth.thickness2 = 20;
        SyntheticLine line{0, 475, 5, {}};
        for (int k = 0; k < 200; ++k)
            line.shots.push_back({-10.0f + 2.5f * static_cast<float>(k)});
        g.spread = MakeSyntheticSurvey(earth, line);
        g.model.NFAULTS = 2;
        g.model.FAULTPOS.Allocate(2);
        g.model.FAULTPOS(1) = 160;
        g.model.FAULTPOS(2) = 320;
        g.params = ExactSurveyParameters(4);
        return g;
    }();
    return s;
}

GrmPassHooks ReviewOk()
{
    GrmPassHooks hooks;
    hooks.review = [](const SegmentFitStatistics&, GRMParameters&) { return GrmReviewAnswer::Ok; };
    return hooks;
}

void BM_GrmPass(benchmark::State& state)
{
    Survey& s = Generated();
    const int n = s.spread.shotPositionCount;
    for (auto _ : state) {
        TimeInterceptResults results;
        CompositeSection section, averaged;
        DepthSectionParams params;
        GrmPass pass(s.spread, s.model, s.params, results, ReviewOk());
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
    GrmPass pass(s.spread, s.model, s.params, results, ReviewOk());
    pass.Run(section, averaged, params);
    section.DDSTEP = s.spread.stationSpacing;
    section.DDXFIRST = s.spread.lineStart;
    section.DDXLAST = s.spread.lineEnd;
    for (auto _ : state) {
        FArray<float> optimum;
        benchmark::DoNotOptimize(MakeCompositeSection(results, 2, section, averaged, params, {}, optimum));
    }
    state.counters["segments"] = results.SegmentCount;
}
BENCHMARK(BM_MakeCompositeSection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksHeadless(argc, argv); }
