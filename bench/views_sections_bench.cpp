// The colour fills of the sections: the 500 x 250 grid of a depth section with 5
// refractors (built alone, and built and painted with its bar into the main window), and
// the model fill of a 12-body layered model.
#include "bench/bench_headless.h"
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kit/kit.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "views/model_section.h"
#include "views/section_color_fill.h"

namespace {

// At 5 m apart, 101 stations span 0..500 m, the width of DepthFrame (XSTEP 100 x NXINT 5).
constexpr int kStations = 101;
// Boundaries hold kRefractors + 1 rows, the surface and five refractors; velocities hold
// kRefractors + 2 rows.
constexpr int kRefractors = 5;

// A depth frame of 0..500 m across and 0..100 m down at page origin (1, 1).
GraphFrame DepthFrame()
{
    GraphFrame f;
    f.XORIG = 1;
    f.YORIG = 1;
    f.XLEN = 1.6f;
    f.YLEN = 0.6f;
    f.XSTEP = 100;
    f.NXINT = 5;
    f.YSTART = 100;
    f.YSTEP = -20;
    f.NYINT = 5;
    // The coefficients are derived from the fields above, so they are computed last; any field
    // changed afterwards needs them computed again, as ModelFillIntoTheWindow does for the y axis.
    XAxisCoefficients(f);
    YAxisCoefficients(f);
    return f;
}

// Undulating refractors every 15 m, velocities rising with depth.
struct Section {
    std::vector<float> x, boundaries, velocities;
    Section()
    {
        for (int j = 0; j < kStations; ++j)
            x.push_back(5.0f * static_cast<float>(j));
        // Both arrays are row k, station j, at index k * kStations + j. Row 0 is the surface at
        // depth 0; row 2 at j = 10 (x = 50) lies at 30 + 3 sin 5, about 27.1 m.
        boundaries.assign(static_cast<std::size_t>(kStations) * (kRefractors + 1), 0);
        // Row 0 keeps 1e20 because the loop below starts at k = 1; rows 1..6 get 500..3000 m/s,
        // the span of the colour range used for painting.
        velocities.assign(static_cast<std::size_t>(kStations) * (kRefractors + 2), 1e20f);
        for (int k = 0; k <= kRefractors; ++k)
            for (int j = 0; j < kStations; ++j) {
                const std::size_t i = static_cast<std::size_t>(k) * kStations + j;
                boundaries[i] = k == 0 ? 0 : 15.0f * static_cast<float>(k) + 3 * std::sin(0.1f * x[j]);
            }
        for (int k = 1; k <= kRefractors + 1; ++k)
            for (int j = 0; j < kStations; ++j)
                velocities[static_cast<std::size_t>(k) * kStations + j] = 500.0f * static_cast<float>(k);
    }
};

// Called at the start of each window benchmark, outside its timed loop.
void OpenWindow()
{
    OpenBenchWindow();
    PlotPen(1, 0, 1);
}

void SectionGrid(benchmark::State& state)
{
    const Section s;
    const GraphFrame f = DepthFrame();
    // Made once, so each iteration rewrites the same grid without allocating it again.
    FArray<float, 2> grid(kSectionGridColumns, kSectionGridRows);
    for (auto _ : state) {
        BuildSectionVelocityGrid(f, s.x.data(), s.velocities.data(), s.boundaries.data(), kStations,
                                 kRefractors + 1, false, 10, grid);
        // Keeps the otherwise unread grid build from being optimised away.
        benchmark::DoNotOptimize(grid.data());
    }
}
BENCHMARK(SectionGrid)->Unit(benchmark::kMillisecond);

void SectionFillIntoTheWindow(benchmark::State& state)
{
    OpenWindow();
    const Section s;
    GraphFrame f = DepthFrame();
    const GraphSettings settings;
    for (auto _ : state) {
        int status = 0;
        PlotSectionColorFill(f, s.x.data(), s.velocities.data(), s.boundaries.data(), kStations,
                             kRefractors + 1, false, status, VelColorRange{0, 3000}, settings);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(SectionFillIntoTheWindow)->Unit(benchmark::kMillisecond);

// Twelve layers under a topography of 51 stations, each layer's boundary of 51 vertices
// closed by four far vertices.
LayeredModel TwelveLayers()
{
    constexpr int n = 51;
    constexpr int bodies = 12;
    LayeredModel m;
    m.NBOD = bodies;
    m.VBKG = 400;
    m.NTOPO = n;
    m.XTOPO.Allocate(n);
    m.ZTOPO.Allocate(n);
    for (int i = 1; i <= n; ++i) {
        m.XTOPO(i) = 10.0f * static_cast<float>(i - 1);
        m.ZTOPO(i) = 2 * std::sin(0.05f * m.XTOPO(i));
    }
    m.VBOD.Allocate(bodies);
    m.IV1.Allocate(bodies);
    m.IV2.Allocate(bodies);
    m.ILEVL.Allocate(bodies);
    m.LAYER.Allocate(bodies);
    // Each body takes 51 + 4 = 55 vertices, 660 in all; IV1..IV2 is its inclusive range, 1..55 for
    // body 1 and 56..110 for body 2.
    m.XVRT.Allocate(bodies * (n + 4));
    m.ZVRT.Allocate(bodies * (n + 4));
    int v = 0;
    for (int b = 1; b <= bodies; ++b) {
        m.VBOD(b) = 500.0f + 250.0f * static_cast<float>(b);
        m.IV1(b) = v + 1;
        m.ILEVL(b) = b; // each layer lies inside the one above it
        m.LAYER(b) = -1;
        const float depth = -7.5f * static_cast<float>(b);
        for (int i = 1; i <= n; ++i) {
            ++v;
            m.XVRT(v) = m.XTOPO(i);
            m.ZVRT(v) = depth + std::sin(0.03f * m.XTOPO(i) + static_cast<float>(b));
        }
        const float right = m.XTOPO(n);
        const float xs[] = {right + 1000, right + 1000, -1000, -1000};
        // Here v is the 51st vertex of the body and v - n + 1 its first, so the polygon returns to
        // its start through the two far corners at -10000.
        const float zs[] = {m.ZVRT(v), -10000, -10000, m.ZVRT(v - n + 1)};
        for (int k = 0; k < 4; ++k) {
            ++v;
            m.XVRT(v) = xs[k];
            m.ZVRT(v) = zs[k];
        }
        m.IV2(b) = v;
    }
    return m;
}

void ModelFillIntoTheWindow(benchmark::State& state)
{
    OpenWindow();
    const LayeredModel m = TwelveLayers();
    GraphFrame f = DepthFrame();
    // The y axis runs -100..10 (YSTEP 22 x 5), covering the topography within about 2 m of 0 and
    // the deepest boundary near -90 m.
    f.YSTART = -100;
    f.YSTEP = 22;
    YAxisCoefficients(f);
    const GraphSettings settings;
    for (auto _ : state) {
        int status = 0;
        // Body velocities run 750..3500 m/s, inside the 0..4000 colour range.
        PlotVelocityColorFill(f, m, true, status, VelColorRange{0, 4000}, settings);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(ModelFillIntoTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}
