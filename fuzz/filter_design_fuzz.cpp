// Fuzz target of the band-pass design and the trace spectrum: arbitrary trace lengths
// (1 ... 65536), taper lengths, corner fractions (negative, above 1, out of order, NaN,
// infinite), the second-band switch and samples. No input may crash the routines, reach
// outside the spectrum, give a weight outside 0 ... 1, or turn finite samples into
// anything but finite output.
//
// Run e.g.
//   fuzz_filter_design -max_total_time=300 -max_len=4096 corpus/filter_design
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_scratch.h"

#include "shots/complex_fft.h"
#include "shots/trace_filter.h"

namespace {

template <typename T> T Take(const std::uint8_t*& data, std::size_t& size)
{
    T value{};
    const std::size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

int FilterOne(const std::uint8_t* data, std::size_t size)
{
    const int n = static_cast<int>(Take<std::uint16_t>(data, size)) + 1;
    const int taper = Take<std::int16_t>(data, size);
    BandpassFreqs freqs;
    float* corners[8] = {&freqs.Freq1, &freqs.Freq2, &freqs.Freq3, &freqs.Freq4,
                         &freqs.Freq5, &freqs.Freq6, &freqs.Freq7, &freqs.Freq8};
    for (float* corner : corners)
        *corner = Take<float>(data, size);
    freqs.secondSet = (Take<std::uint8_t>(data, size) & 1) != 0;

    // The rest of the input, repeated, gives the samples.
    std::vector<float> trace(static_cast<std::size_t>(n), 0.0f);
    const std::size_t count = size / sizeof(float);
    bool finite = true;
    for (std::size_t i = 0; i < trace.size() && count > 0; ++i) {
        std::memcpy(&trace[i], data + (i % count) * sizeof(float), sizeof(float));
        finite = finite && std::isfinite(trace[i]);
    }

    int m = 0;
    for (float w : BandpassWeights(TransformLength(n, m), freqs))
        if (!(w >= 0.0f && w <= 1.0f))
            std::abort();

    std::vector<float> spectrum(static_cast<std::size_t>(SpectrumLength(n)));
    std::vector<float> filtered(trace.size());
    if (SPECTRUM(trace.data(), spectrum.data(), n, taper) != 0 ||
        FilterTrace(trace.data(), filtered.data(), n, taper, freqs) != 0)
        std::abort();
    if (finite) {
        for (float v : spectrum)
            if (!(v >= 0.0f && v <= 1.0f))
                std::abort();
        for (float v : filtered)
            if (!std::isfinite(v))
                std::abort();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunFuzzerInKit(argc, argv, FilterOne, FuzzScratchName("filter", ".bin"));
}
