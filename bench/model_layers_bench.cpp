// The model's per-move and per-redraw work: the crossing check of a vertex move.
#include "bench/bench_headless.h"
#include "model/vertex_crossing.h"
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

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}
