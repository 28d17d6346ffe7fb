// The transform and the band-pass filter of the shot routines. ComplexFFT against a
// plain O(N^2) DFT (N = 64 ... 4096) and, where FFTW's single-precision library is
// installed, against fftwf with the same +i transform (FFTW_BACKWARD), planned outside
// the timed loop with FFTW_ESTIMATE and with FFTW_MEASURE: compare ns per transform. Then
// FilterTrace per trace, Filter Traces over a whole real record, one change of the
// design (the weights the response curve shows), and the f-k transform and its inverse
// of 60 x 4096 samples.
#include "bench/bench_headless.h"
#include "shots/complex_fft.h"
#include "shots/fk_filter.h"
#include "shots/trace_filter.h"
#include "tracefiles/read_trace_file.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#ifdef KESTRAIL_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

// Times the shot routines' complex FFT against a direct DFT and, when built with FFTW, against
// fftwf, then the band-pass trace filter, one recomputation of the response weights and an f-k
// round trip. Every input comes from Noise, whose fixed seeds give each run the same samples. Each
// timed loop hands its result to DoNotOptimize so the work is kept, and the transforms count one
// item per call, so their rates compare directly across N.
std::vector<float> Noise(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> x(n);
    for (float& v : x)
        v = value(random);
    return x;
}

void ComplexFftOfN(benchmark::State& state)
{
    int m = 0;
    // TransformLength returns the length used and sets m, which ComplexFFT takes instead of the
    // length; the input holds n interleaved real and imaginary pairs, 2n floats.
    const int n = TransformLength(static_cast<int>(state.range(0)), m);
    const std::vector<float> input = Noise(2 * static_cast<std::size_t>(n), 1);
    std::vector<float> data = input;
    for (auto _ : state) {
        // The transform works in place, so each pass restores the input; the copy sits inside the
        // timed loop and counts in every figure.
        data = input;
        ComplexFFT(data.data(), m, 1.0f);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ComplexFftOfN)->RangeMultiplier(4)->Range(64, 65536);

void DirectDftOfN(benchmark::State& state)
{
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const std::vector<float> input = Noise(2 * n, 1);
    std::vector<std::complex<float>> turns(n);
    // turns[j] is e^(+i 2 pi j / n), the same sign as FFTW_BACKWARD, and the term for output k and
    // input j is turns[(j k) mod n]: for n = 64, k = 3 and j = 30 the index is 26, so no sine or
    // cosine is evaluated in the timed loop.
    for (std::size_t j = 0; j < n; ++j)
        turns[j] = std::polar(1.0f, static_cast<float>(2.0 * M_PI * j / n));
    std::vector<std::complex<float>> out(n);
    for (auto _ : state) {
        // Each pass costs n^2 complex products, which is why this range stops at 4096 while the
        // FFTs go to 65536.
        for (std::size_t k = 0; k < n; ++k) {
            std::complex<float> sum = 0.0f;
            for (std::size_t j = 0; j < n; ++j)
                sum += std::complex<float>(input[2 * j], input[2 * j + 1]) * turns[(j * k) % n];
            out[k] = sum;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DirectDftOfN)->RangeMultiplier(4)->Range(64, 4096);

#ifdef KESTRAIL_HAVE_FFTW
void FftwOfN(benchmark::State& state, unsigned flags)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> input = Noise(2 * static_cast<std::size_t>(n), 1);
    auto* data = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    // Planning runs before the loop and is not timed; FFTW_MEASURE overwrites the array while it
    // plans, one reason the input is copied in at every pass.
    const fftwf_plan plan = fftwf_plan_dft_1d(n, data, data, FFTW_BACKWARD, flags);
    for (auto _ : state) {
        // fftwf_complex is a pair of floats, so the 2n interleaved values fill the n complex slots
        // in order.
        std::copy(input.begin(), input.end(), reinterpret_cast<float*>(data));
        fftwf_execute(plan);
        benchmark::DoNotOptimize(data);
    }
    fftwf_destroy_plan(plan);
    fftwf_free(data);
    state.SetItemsProcessed(state.iterations());
}
void FftwEstimateOfN(benchmark::State& state)
{
    FftwOfN(state, FFTW_ESTIMATE);
}
void FftwMeasureOfN(benchmark::State& state)
{
    FftwOfN(state, FFTW_MEASURE);
}
BENCHMARK(FftwEstimateOfN)->RangeMultiplier(4)->Range(64, 65536);
BENCHMARK(FftwMeasureOfN)->RangeMultiplier(4)->Range(64, 65536);
#else
// Without fftw3f the row still appears in the report, marked as skipped.
void FftwOfN(benchmark::State& state)
{
    state.SkipWithError("FFTW's single-precision library (fftw3f) is not installed");
}
BENCHMARK(FftwOfN);
#endif

void FilterTracePerTrace(benchmark::State& state)
{
    // Traces of 1000, 4000 and 16000 samples, each filtered with the default BandpassFreqs.
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> trace = Noise(static_cast<std::size_t>(n), 2);
    std::vector<float> out(trace.size());
    const BandpassFreqs design;
    for (auto _ : state) {
        FilterTrace(trace.data(), out.data(), n, n / 10, design);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FilterTracePerTrace)->Arg(1000)->Arg(4000)->Arg(16000);

void FilterTracesOfARealRecord(benchmark::State& state)
{
    TraceRecord rec;
    std::int32_t index = 0;
    // Any status other than 0 after the read skips the row.
    std::int32_t status = -1;
    ReadTraceFile(rec, std::string(KESTRAIL_TESTDATA) + "/refrapy/field_example_02/1.dat", index, status,
                  true, false, 0, TraceFilePrompts{});
    if (status != 0) {
        state.SkipWithError("the record could not be read");
        return;
    }
    const BandpassFreqs design;
    std::vector<float> out(static_cast<std::size_t>(rec.NSAMP));
    for (auto _ : state) {
        for (int t = 1; t <= rec.NTRACE; ++t)
            FilterTrace(&rec.TRACES(1, t), out.data(), rec.NSAMP, rec.NSAMP / 10, design);
        benchmark::DoNotOptimize(out.data());
    }
    // Items are traces, so the rate reads as traces per second.
    state.SetItemsProcessed(state.iterations() * rec.NTRACE);
}
BENCHMARK(FilterTracesOfARealRecord)->Unit(benchmark::kMillisecond);

// The weights of one design for the response curve, as a corner drag recomputes them.
void DesignChange(benchmark::State& state)
{
    const int nfft = static_cast<int>(state.range(0));
    BandpassFreqs design;
    for (auto _ : state) {
        // Freq3 climbs by 0.001 until it reaches 0.3 and then drops back to 0.08, so every pass
        // weighs a design that differs from the last one, about 220 steps per cycle.
        design.Freq3 = design.Freq3 < 0.3f ? design.Freq3 + 0.001f : 0.08f;
        benchmark::DoNotOptimize(BandpassWeights(nfft, design).data());
    }
}
BENCHMARK(DesignChange)->Arg(1024)->Arg(8192);

void FkTransformAndInverse(benchmark::State& state)
{
    const int n = 4096;
    const int traces = 60;
    FArray<float, 2> samples(n, traces);
    const std::vector<float> noise = Noise(static_cast<std::size_t>(n) * traces, 3);
    std::copy(noise.begin(), noise.end(), samples.data());
    FArray<float, 2> power, out;
    FkTransform fk;
    const FkFilterParams params;
    for (auto _ : state) {
        int status = 0;
        // FKSPECT is given fk and FKTRACES then reads it, so the two calls keep this order; both
        // are inside the timed loop.
        FKSPECT(samples, power, n, traces, 50, fk, status);
        FKTRACES(fk, out, n, traces, 0.25f, 5.0f, params, status);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(FkTransformAndInverse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}
