// The model's per-move and per-redraw work: the crossing check of a vertex move and the
// forward calculation.
#include "bench/bench_headless.h"
#include "model/forward_mrg.h"
#include "model/vertex_crossing.h"
#include "survey/spread_storage.h"
#include "tests/model/model_fixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// bodies layers of nodes boundary points every 10 units, gently undulating, under a
// surface at 0 with a station at every node.
LayeredModel Layers(int bodies, int nodes)
{
    std::vector<float> x(nodes), surface(nodes, 0);
    for (int p = 0; p < nodes; ++p)
        x[p] = 10.0f * p;
    std::vector<Boundary> boundaries;
    std::vector<float> velocities;
    for (int k = 1; k <= bodies; ++k) {
        Boundary z(nodes);
        for (int p = 0; p < nodes; ++p)
            z[p] = -10.0f * k - 2 * std::sin(0.1f * p + k);
        boundaries.push_back(z);
        velocities.push_back(500.0f + 1000.0f * k);
    }
    return MakeLayeredModel(x, boundaries, 500, velocities, x, surface);
}

// One check per boundary vertex of a 5-body, 200-node model.
void CrossingCheckOfEveryBoundaryVertex(benchmark::State& state)
{
    const LayeredModel m = Layers(5, 200);
    const int outline = m.IV2(1);
    for (auto _ : state)
        for (int k = 1; k <= m.NBOD; ++k)
            for (int v = m.IV1(k); v <= m.IV1(k) + outline - 5; ++v)
                benchmark::DoNotOptimize(CheckVertexCrossing(m, v, 0));
    state.SetItemsProcessed(state.iterations() * m.NBOD * (outline - 4));
}
BENCHMARK(CrossingCheckOfEveryBoundaryVertex)->Unit(benchmark::kMillisecond);

// shots shots along the line with picks geophones every 5 units from 0, shot i at the
// line's start, end or in between; picked times 1 ms after a straight 1000 m/s line.
Spread Survey(int shots, int picks)
{
    Spread spread;
    int status = 0;
    spread.pickCapacity = picks;
    AllocSpread(spread, shots, status);
    spread.shotCount = shots;
    spread.stationSpacing = 5;
    for (int s = 1; s <= shots; ++s) {
        SpreadShot& shot = spread.shots(s);
        AllocShotArrays(shot, picks, status);
        shot.pickCount = picks;
        shot.shotInline = 5.0f * picks * static_cast<float>(s - 1) / static_cast<float>(shots - 1);
        for (int p = 1; p <= picks; ++p) {
            shot.OFFSETS(p) = 5.0f * static_cast<float>(p - 1);
            shot.TRTIMES(p) = std::abs(shot.OFFSETS(p) - shot.shotInline) + 1;
        }
    }
    return spread;
}

// One forward calculation without drawing or progress: picks per shot, then bodies.
void ForwardCalculation(benchmark::State& state)
{
    const int picks = static_cast<int>(state.range(0));
    const int bodies = static_cast<int>(state.range(1));
    Spread spread = Survey(100, picks);
    const LayeredModel m = Layers(bodies, 50);
    GraphFrame frame;
    for (auto _ : state)
        ForwardMRG(spread, m, frame, false, false, false);
    // Items are pick-and-body pairs: the time per item is the time per pick and body.
    state.SetItemsProcessed(state.iterations() * 100 * picks * bodies);
}
BENCHMARK(ForwardCalculation)
    ->Args({96, 5})
    ->Args({24, 5})
    ->Args({48, 5})
    ->Args({96, 1})
    ->Args({96, 2})
    ->Args({96, 10})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}
