// Painting a velocity section's 500 x 250 colour raster, with holes, into a window and
// into a graphic file.
#include "bench/bench_headless.h"
#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "kit/kit_raster.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 500;
constexpr int kRows = 250;

// A ramp of 240 colours across the rows, with a hole under a shallow layer.
std::vector<int> SectionGrid()
{
    for (int i = 16; i < 256; ++i)
        IGrPaletteSetRgb(i, WColourFromHls((i - 16) * 359 / 239, 50, 100));
    std::vector<int> grid(static_cast<std::size_t>(kColumns) * kRows);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            grid[static_cast<std::size_t>(r) * kColumns + c] = r < 20 + c / 25 ? -1 : 16 + (r + c / 10) % 240;
    return grid;
}

void Raster(const std::vector<int>& grid)
{
    IGrUnits(0, 0, 10, 8);
    IPgPlotStart(8, 1, kColumns, kRows, 264);
    IGrArea(0, 0, 1, 1);
    IPgArea(0, 0, 1, 1);
    IPgAreaFraction(0.1f, 0.8f, 0.9f, 0.2f);
    IPgPlotValues(grid, kColumns, kRows);
}

void SectionRasterInAWindow(benchmark::State& state)
{
    OpenBenchWindow("Section");
    const std::vector<int> grid = SectionGrid();
    for (auto _ : state) {
        Raster(grid);
        // The painting is done when the window's image is current.
        benchmark::DoNotOptimize(KitWindowImage(0).pixels.data());
    }
    KitTestReset();
}
BENCHMARK(SectionRasterInAWindow)->Unit(benchmark::kMillisecond);

void SectionRasterIntoAWmfFile(benchmark::State& state)
{
    const std::vector<int> grid = SectionGrid();
    const std::string file = "/tmp/kestrail_raster_bench.wmf";
    for (auto _ : state) {
        IGrHardCopyDriver(1, 11);
        IGrHardCopy(file);
        Raster(grid);
        IGrHardCopy("S");
        IGrResetState(" ");
    }
    std::remove(file.c_str());
    KitTestReset();
}
BENCHMARK(SectionRasterIntoAWmfFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}
