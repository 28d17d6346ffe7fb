#include "shots/trace_filter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "shots/complex_fft.h"
#include "support/farray.h"
#include "support/message_boxes.h"

namespace {

constexpr const char* kCannotAllocate = "CANNOT ALLOCATE TEMP ARRAYS IN SPECTRUM";

// The power of two that brings the largest sample to 1 ... 2: the transforms then
// neither overflow nor lose small traces, and the scaling itself is exact. 0 for a trace
// without a finite nonzero sample.
int ScaleExponent(const float* x, int n)
{
    float largest = 0.0f;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, std::fabs(x[i]));
    if (!(largest > 0.0f) || !std::isfinite(largest))
        return 0;
    return std::ilogb(largest);
}

// The tapered, scaled trace in the real parts of a zeroed complex array of nfft values,
// transformed. False when the arrays cannot be had.
bool TransformTrace(const float* trace, int n, int taperLength, int exponent, FArray<float>& bins, int& nfft,
                    int& m)
{
    nfft = TransformLength(n, m);
    FArray<float> work;
    if (!work.AllocateForOverwrite(n) || !bins.Allocate(2 * nfft)) {
        ShowInfo(kCannotAllocate);
        return false;
    }
    for (int i = 1; i <= n; ++i)
        work(i) = std::ldexp(trace[i - 1], -exponent);
    TaperTraceEnds(work.data(), n, taperLength);
    for (int i = 1; i <= n; ++i)
        bins(2 * i - 1) = work(i);
    ComplexFFT(bins.data(), m, 1.0f);
    return true;
}

// The bin (1 ... half + 1) nearest a corner given as a fraction of the Nyquist frequency;
// corners outside 0 ... 1, and those that are no number, land on the ends.
int CornerBin(float fraction, int half)
{
    const double bin = static_cast<double>(fraction) * half;
    if (!(bin > 0.0))
        return 1;
    if (!(bin < half))
        return half + 1;
    return static_cast<int>(std::lround(bin)) + 1;
}

// The weight of bin k for the band low1-low2-high1-high2 (bins): the product of the low
// cut and the high cut, so any order of the corners gives weights between 0 and 1.
float BandWeight(int k, int low1, int low2, int high1, int high2)
{
    float w = 1.0f;
    if (k < low1)
        return 0.0f;
    if (low2 > low1 && k < low2)
        w = static_cast<float>(k - low1) / static_cast<float>(low2 - low1);
    if (k >= high2)
        return 0.0f;
    if (high2 > high1 && k >= high1)
        w *= static_cast<float>(high2 - k) / static_cast<float>(high2 - high1);
    return w;
}

} // namespace

void CosineTaper(float* x, int n, int W)
{
    if (n < 1)
        return;
    x[0] = 0.0f;
    x[n - 1] = 0.0f;
    if (W < 2)
        return;
    const double pi = 3.141592653589793;
    for (int k = 1; k <= W - 1 && k <= n - 1; ++k) {
        const float weight = static_cast<float>(0.5 * (1.0 + std::cos((W - k) * pi / (W - 1))));
        x[k] *= weight;         // sample 1 + k
        x[n - 1 - k] *= weight; // sample n - k
    }
}

void TaperTraceEnds(float* x, int n, int W)
{
    if (W > 0 && W < n / 2)
        CosineTaper(x, n, W);
}

int SpectrumLength(int n)
{
    int m = 0;
    return n < 1 ? 0 : TransformLength(n, m) / 2;
}

int SPECTRUM(const float* trace, float* spectrum, int n, int taperLength)
{
    if (n < 1)
        return 0;
    FArray<float> bins;
    int nfft = 0;
    int m = 0;
    if (!TransformTrace(trace, n, taperLength, ScaleExponent(trace, n), bins, nfft, m))
        return -1;
    const int half = nfft / 2;
    double largest = 0.0;
    for (int k = 1; k <= half; ++k) {
        const double re = bins(2 * k - 1);
        const double im = bins(2 * k);
        largest = std::max(largest, re * re + im * im);
    }
    for (int k = 1; k <= half; ++k) {
        const double re = bins(2 * k - 1);
        const double im = bins(2 * k);
        // A trace without power has a spectrum of zeros, not of 0 / 0.
        spectrum[k - 1] = largest > 0.0 ? static_cast<float>((re * re + im * im) / largest) : 0.0f;
    }
    return 0;
}

std::vector<float> BandpassWeights(int nfft, const BandpassFreqs& freqs)
{
    const int half = nfft / 2;
    std::vector<float> weights(static_cast<std::size_t>(half) + 1);
    const int b1 = CornerBin(freqs.Freq1, half);
    const int b2 = CornerBin(freqs.Freq2, half);
    const int b3 = CornerBin(freqs.Freq3, half);
    const int b4 = CornerBin(freqs.Freq4, half);
    const int b5 = CornerBin(freqs.Freq5, half);
    const int b6 = CornerBin(freqs.Freq6, half);
    const int b7 = CornerBin(freqs.Freq7, half);
    const int b8 = CornerBin(freqs.Freq8, half);
    for (int k = 1; k <= half + 1; ++k) {
        float w = BandWeight(k, b1, b2, b3, b4);
        if (freqs.secondSet)
            w = std::max(w, BandWeight(k, b5, b6, b7, b8));
        weights[static_cast<std::size_t>(k - 1)] = w;
    }
    return weights;
}

int FilterTrace(const float* input, float* output, int n, int taperLength, const BandpassFreqs& freqs)
{
    if (n < 1)
        return 0;
    const int exponent = ScaleExponent(input, n);
    FArray<float> bins;
    int nfft = 0;
    int m = 0;
    if (!TransformTrace(input, n, taperLength, exponent, bins, nfft, m))
        return -1;
    const int half = nfft / 2;
    const std::vector<float> weights = BandpassWeights(nfft, freqs);
    // Each weight scales its bin and the conjugate partner nfft + 2 - k alike (0 Hz and the
    // Nyquist bin are their own partners), so the filtered trace stays real and keeps
    // the timing of its events.
    for (int k = 1; k <= half + 1; ++k) {
        const float w = weights[static_cast<std::size_t>(k - 1)];
        bins(2 * k - 1) *= w;
        bins(2 * k) *= w;
        if (k >= 2 && k <= half) {
            const int partner = nfft + 2 - k;
            bins(2 * partner - 1) *= w;
            bins(2 * partner) *= w;
        }
    }
    ComplexFFT(bins.data(), m, -1.0f);
    for (int i = 1; i <= n; ++i) {
        const double value = std::ldexp(static_cast<double>(bins(2 * i - 1)) / nfft, exponent);
        output[i - 1] = std::isfinite(value)
                            ? static_cast<float>(std::clamp(value, -double(FLT_MAX), double(FLT_MAX)))
                            : static_cast<float>(value);
    }
    return 0;
}
