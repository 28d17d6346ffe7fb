// Fuzz target of the automatic pickers: samples from outside files and parameters from
// files or settings reach them unchecked. The input's first 64 bytes become the
// parameters (pulse widths, periods, steps, fractions, the guided window, dt, the range),
// the rest the samples as 32-bit floats (NaN and infinities included), cut into a trace
// and a wavelet. No input may crash a picker, read outside its arrays, raise an
// undefined-behaviour report or make it loop without end.
//
// Seed with traces cut from the real records of tests/data (pyrefra, refrapy); run e.g.
//   fuzz_shots_pickers -max_total_time=300 -timeout=10 corpus/pickers
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "fuzz_bytes.h"
#include "fuzz_scratch.h"

#include "kit/kit_testing.h"
#include "shots/guided_pick.h"
#include "shots/hatherly_pick.h"
#include "shots/pick_bx.h"
#include "shots/recursive_filter.h"
#include "shots/refine_pick.h"
#include "shots/simple_pick.h"
#include "shots/wavelet_pick.h"

namespace {

int PickOne(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kParamBytes = 64;
    FuzzBytes p(data, size < kParamBytes ? size : kParamBytes);
    const float a = p.Next<float>(), c = p.Next<float>(), scale = p.Next<float>(), dt = p.Next<float>();
    const int w = p.Next<std::int16_t>(), lo = p.Next<std::int16_t>(), hi = p.Next<std::int16_t>();
    const int waveletLength = p.Next<std::uint8_t>();
    BoxPickParams box;
    box.periodMinimum = p.Next<float>();
    box.periodMaximum = p.Next<float>();
    box.tolerance = p.Next<float>();
    box.thresholdOfMaximum = p.Next<float>();
    box.steps = p.Next<std::int8_t>();
    box.maxima = p.Next<std::int8_t>();
    box.cyclesBack = p.Next<std::int8_t>();
    box.usePower = p.Next<std::uint8_t>() & 1;
    box.useAverage = p.Next<std::uint8_t>() & 1;
    GuidedPickSettings guided;
    guided.IGuidePick = p.Next<std::int8_t>();
    guided.TBefore = p.Next<float>();
    guided.TAfter = p.Next<float>();
    const GuideLine line{p.Next<std::int16_t>(), p.Next<std::int16_t>(), p.Next<std::int16_t>(),
                         p.Next<std::int16_t>()};

    std::vector<float> samples;
    for (std::size_t i = kParamBytes; i + 4 <= size; i += 4) {
        float v = 0.0f;
        std::memcpy(&v, data + i, 4);
        samples.push_back(v);
    }
    const std::size_t m = std::min<std::size_t>(static_cast<std::size_t>(waveletLength), samples.size());
    const std::vector<float> wavelet(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(m));
    const std::span<const float> x(samples);

    SimplePick(x, scale, a, c, w);
    HatherlyPick(x, scale, a, lo, hi);
    PickBx(x, lo, hi, dt, box);
    std::vector<float> work;
    WaveletOnset(x, wavelet, WaveletPickParams{a, c, scale}, work);
    FindWaveletOnset(x, scale, a, c, dt, w);
    int pick = lo;
    RefinePick(x, pick);
    std::vector<float> filtered(samples);
    float fc = c;
    RecursiveFilter(filtered, dt, static_cast<char>(waveletLength), fc, a, (w & 1) != 0);

    // The guided picker on a record of four copies of the trace.
    TraceRecord rec;
    rec.NSAMP = static_cast<int>(samples.size());
    rec.NTRACE = 4;
    rec.SAMPINT = dt;
    rec.DELAY = c;
    std::int32_t status = 0;
    AllocTraceRecord(rec, status);
    for (int t = 1; t <= 4 && status == 0; ++t) {
        for (int i = 1; i <= rec.NSAMP; ++i)
            rec.TRACES(i, t) = samples[static_cast<std::size_t>(i) - 1];
        rec.TRACEMAX(t) = scale;
        rec.GEOLOC(t) = a * static_cast<float>(t);
    }
    GraphFrame frame;
    frame.XFACT = scale;
    frame.YFACT = a;
    frame.YOFF = c;
    if (status == 0)
        GuidedPick(rec, frame, ShotDisplayAxes{(w & 2) != 0, (w & 4) != 0}, line, guided, AutoPickSettings{},
                   SelectedWavelet{wavelet, dt, !wavelet.empty()});
    KitTranscriptClear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunFuzzerInKit(argc, argv, PickOne, FuzzScratchName("pickers", ".bin"));
}
