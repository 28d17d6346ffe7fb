// What a pointer move in the GRM windows costs on the results of the generated survey of
// 200 shots over 96 receivers: the segment read-out over the time-depth panel (on a
// point and over empty space, and with the highlight moved to the segment and off
// again), the depth-point read-out over the composite depth section of display mode 5,
// and the Shot Pair window's read-out over the pair of the longest segment. The status
// bar has to follow the pointer at screen rate.
#include <benchmark/benchmark.h>

#include "bench/bench_grm_interpreted.h"
#include "bench/bench_headless.h"
#include "grm/grm_gestures.h"
#include "grm/grm_section_scaling.h"
#include "shell/status_readouts.h"
#include "support/plot_pen.h"

namespace {

// The window position of the middle point of the longest segment, or of the empty top
// left corner of the time-depth panel.
void Pointer(const Interpreted& s, bool onPoint, int& ix, int& iy)
{
    const GrmSegment& k = s.results.Segments(LongestSegment(s.results));
    const int i = std::max(k.PointCount / 2, 1);
    const float x = onPoint ? k.Positions(i) : s.timeDepth.XSTART;
    const float y = onPoint ? k.TimeDepths(i)
                            : s.timeDepth.YSTART + static_cast<float>(s.timeDepth.NYINT) * s.timeDepth.YSTEP;
    ix = FrameWindowX(x, s.timeDepth);
    iy = FrameWindowY(y, s.timeDepth);
}

int SegmentPoints(const TimeInterceptResults& r)
{
    int n = 0;
    for (int k = 1; k <= r.SegmentCount; ++k)
        n += r.Segments(k).PointCount;
    return n;
}

// Argument 1: the pointer on a segment point, 0 over empty space.
void BM_SegmentReadout(benchmark::State& state)
{
    Interpreted& s = Survey();
    int ix = 0, iy = 0;
    Pointer(s, state.range(0) != 0, ix, iy);
    bool shown = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FindSegmentItem(ix, iy, s.results, s.velocity, s.timeDepth, 1, false, 0, shown));
    state.counters["points"] = SegmentPoints(s.results);
}
BENCHMARK(BM_SegmentReadout)->Arg(0)->Arg(1)->ArgName("onPoint")->Unit(benchmark::kMicrosecond);

// A move onto the segment highlights it, the next move off takes the highlight away.
void BM_SegmentReadoutWithHighlight(benchmark::State& state)
{
    Interpreted& s = Survey();
    int ix = 0, iy = 0;
    Pointer(s, true, ix, iy);
    bool shown = false;
    WindowSetCurrent(0);
    PlotPen(1, 0, 1);
    for (auto _ : state) {
        const SegmentHit hit =
            FindSegmentItem(ix, iy, s.results, s.velocity, s.timeDepth, 1, false, 0, shown);
        ToggleSegmentHighlight(s.results, hit.segment, s.timeDepth);
        ToggleSegmentHighlight(s.results, hit.segment, s.timeDepth);
    }
}
BENCHMARK(BM_SegmentReadoutWithHighlight)->Unit(benchmark::kMicrosecond);

// Display mode 5: the composite section's station and layer under the pointer.
void BM_DepthModelReadout(benchmark::State& state)
{
    Interpreted& s = Survey();
    const CompositeSection& c = s.section;
    const int st = std::max(c.DDNP / 2, 1);
    const int ix = c.DDNP >= 1 ? FrameWindowX(c.DDPOS(st), s.depth) : 0;
    const int iy = c.DDNP >= 1 && c.DDNL >= 1 ? FrameWindowY(c.DDDPTH(st, 1), s.depth) : 0;
    bool shown = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindDepthModelPoint(ix, iy, c, s.depth, shown));
    state.counters["points"] = static_cast<double>(c.DDNP) * c.DDNL;
}
BENCHMARK(BM_DepthModelReadout)->Unit(benchmark::kMicrosecond);

// The Shot Pair window: both curves of the pair searched, the pointer over neither.
void BM_ShotPairReadout(benchmark::State& state)
{
    Interpreted& s = Survey();
    int ix = 0, iy = 0;
    Pointer(s, false, ix, iy);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindShotPairPoint(ix, iy, s.pair, s.timeDepth, s.depth, false));
    state.counters["points"] =
        s.pair.shotCount >= 2 ? s.pair.shots(1).pickCount + s.pair.shots(2).pickCount : 0;
}
BENCHMARK(BM_ShotPairReadout)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv, [] { OpenBenchWindow("GRM interaction"); });
}
