// One iteration of the inversion and the reciprocal-time estimation on surveys of the
// size users invert: 50 shots x 48 picks against a two-body model, and 100 shot
// positions for the reciprocal times.
#include "bench/bench_headless.h"
#include "kit/kit_dialogs.h"
#include "model/forward_mrg.h"
#include "model/inversion_step.h"
#include "model/reciprocal_times.h"
#include "model/shot_sorting.h"
#include "resources/dialog_ids.h"
#include "resources/resources.h"
#include "survey/spread_storage.h"
#include "tests/model/model_fixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kSpacing = 5;

// Two bodies of `points` boundary points over 0..240 m under a flat surface at 0: the
// first boundary near -6 m, the second near -16 m, both gently undulating; 500, 1500 and
// 3000 m/s. shift moves both boundaries down and scale the velocities (the start of an
// inversion that has work to do). Every boundary elevation and every velocity is free.
LayeredModel TwoBodies(int points, float shift, float scale)
{
    std::vector<float> x(points);
    for (int p = 0; p < points; ++p)
        x[p] = 240.0f * static_cast<float>(p) / static_cast<float>(points - 1);
    Boundary upper(points), lower(points);
    for (int p = 0; p < points; ++p) {
        upper[p] = -6 - shift + std::sin(x[p] / 40);
        lower[p] = -16 - shift + 2 * std::cos(x[p] / 60);
    }
    LayeredModel m = MakeLayeredModel(x, {upper, lower}, 500 * scale, {1500 * scale, 3000 * scale});
    for (int k = 1; k <= m.NBOD; ++k)
        for (int v = m.IV1(k); v < m.IV1(k) + points; ++v)
            m.LZFIX(v) = -1;
    return m;
}

// shots shots spread evenly over a line of `geophones` receivers every 5 m from 0, every
// shot recording every receiver; picked times those of the earth (with the refractor of
// each pick assigned).
Spread SurveyThrough(const LayeredModel& earth, int shots, int geophones)
{
    Spread spread;
    int status = 0;
    spread.pickCapacity = geophones;
    AllocSpread(spread, shots, status);
    spread.shotCount = shots;
    spread.stationSpacing = kSpacing;
    const float end = kSpacing * static_cast<float>(geophones - 1);
    for (int s = 1; s <= shots; ++s) {
        SpreadShot& shot = spread.shots(s);
        AllocShotArrays(shot, geophones, status);
        shot.pickCount = geophones;
        shot.shotNumber = s;
        shot.shotInline = end * static_cast<float>(s - 1) / static_cast<float>(shots - 1);
        for (int p = 1; p <= geophones; ++p) {
            shot.OFFSETS(p) = kSpacing * static_cast<float>(p - 1);
            shot.GEOLOC(p) = shot.OFFSETS(p);
        }
    }
    GraphFrame frame;
    ForwardMRG(spread, earth, frame, false, true, false);
    for (int s = 1; s <= shots; ++s) {
        SpreadShot& shot = spread.shots(s);
        for (int p = 1; p <= shot.pickCount; ++p)
            shot.TRTIMES(p) = shot.SYNTIMES(p);
    }
    spread.lineStart = 0;
    spread.lineEnd = end;
    return spread;
}

// One ONE_STEP from a start 1.5 m too deep with velocities 10 % low (M = 2 x points + 3).
// The copies of the start are not timed.
void OneInversionStep(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    const Spread survey = SurveyThrough(TwoBodies(points, 0, 1), 50, 48);
    const LayeredModel start = TwoBodies(points, 1.5f, 0.9f);
    WDialogLoad(kDlgInversionProgress);
    float before = 0, after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Spread s = survey;
        LayeredModel m = start;
        GraphFrame frame;
        ForwardMRG(s, m, frame, false, false, false);
        before = s.rmsError;
        state.ResumeTiming();
        bool error = false;
        ONE_STEP(s, m, error, frame, {});
        after = s.rmsError;
    }
    state.counters["parameters"] = 2 * points + 3;
    state.counters["rms_before_ms"] = before;
    state.counters["rms_after_ms"] = after;
}
BENCHMARK(OneInversionStep)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The forward calculation the step repeats 1 + M + (4 to 6) times, alone.
void ForwardCalculationOfTheStep(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    Spread s = SurveyThrough(TwoBodies(points, 0, 1), 50, 48);
    const LayeredModel m = TwoBodies(points, 1.5f, 0.9f);
    GraphFrame frame;
    for (auto _ : state)
        ForwardMRG(s, m, frame, false, false, false);
}
BENCHMARK(ForwardCalculationOfTheStep)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// EstimateRecipTimes over `positions` shot positions, a shot at every receiver of a line
// as long, each recording every receiver; one or two refractors interpreted.
void ReciprocalTimes(benchmark::State& state)
{
    const int positions = static_cast<int>(state.range(0));
    const int bodies = static_cast<int>(state.range(1));
    const float end = kSpacing * static_cast<float>(positions - 1);
    const std::vector<float> x = {0, end};
    std::vector<Boundary> boundaries = {Flat(x, -8)};
    std::vector<float> velocities = {2000};
    if (bodies == 2) {
        boundaries.push_back(Flat(x, -25));
        velocities.push_back(4000);
    }
    const LayeredModel earth = MakeLayeredModel(x, boundaries, 500, velocities);
    Spread spread = SurveyThrough(earth, positions, positions);
    int status = 0;
    SurveyPlan plan;
    SortShots(spread, status, plan, 0);
    for (auto _ : state)
        EstimateRecipTimes(spread, earth, 0, status);
    state.counters["positions"] = spread.shotPositionCount;
    state.counters["layers"] = spread.layerCount;
    state.counters["status"] = status;
}
BENCHMARK(ReciprocalTimes)->Args({100, 1})->Args({100, 2})->Args({50, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv, [] {
        RegisterProgramResources();
        OpenBenchWindow("Inversion");
    });
}
