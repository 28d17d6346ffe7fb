/*
 * Checks the end taper, the amplitude spectrum, the bandpass weights and FilterTrace on synthetic
 * sines, constants and spikes. The weights from BandpassWeights are checked against the corners,
 * and FilterTrace output is compared with those weights bin by bin. Later tests feed degenerate
 * designs and extreme amplitudes and require finite output, weights in 0 ... 1 and no gain in
 * energy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "shots/complex_fft.h"
#include "shots/trace_filter.h"

namespace {

// Frequency is in cycles per sample; on a 1 ms record 0.02 is 20 Hz.
std::vector<float> Sine(int n, double cyclesPerSample, double amplitude = 1.0)
{
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * cyclesPerSample * i));
    return x;
}

std::vector<float> Filtered(const std::vector<float>& x, int taper, const BandpassFreqs& freqs)
{
    // Filled with -99 so that any sample the filter leaves unwritten stands out; a nonzero status
    // fails the calling test.
    std::vector<float> out(x.size(), -99.0f);
    EXPECT_EQ(FilterTrace(x.data(), out.data(), static_cast<int>(x.size()), taper, freqs), 0);
    return out;
}

// Largest magnitude over the half-open index range from ... to - 1.
double LargestIn(const std::vector<float>& x, int from, int to)
{
    double largest = 0.0;
    for (int i = from; i < to; ++i)
        largest = std::max(largest, std::fabs(static_cast<double>(x[i])));
    return largest;
}

// 2.5, 5, 40 and 55 Hz on a 1 ms record.
BandpassFreqs BuiltInDesign()
{
    return BandpassFreqs{};
}

} // namespace

TEST(EndTaper, RaisesTheEndsFromZeroAndLeavesTheMiddle)
{
    const int n = 100;
    const int W = 6;
    std::vector<float> x(n, 1.0f);
    // With W = 6 the first and last two samples are zeroed, samples 1 ... 4 rise strictly and
    // mirror the other end, and the rest is untouched.
    TaperTraceEnds(x.data(), n, W);
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(x[1], 0.0f);
    EXPECT_EQ(x[n - 1], 0.0f);
    EXPECT_EQ(x[n - 2], 0.0f);
    for (int k = 1; k < W - 1; ++k) {
        EXPECT_LT(x[k], x[k + 1]);
        EXPECT_FLOAT_EQ(x[k], x[n - 1 - k]);
    }
    for (int i = W; i < n - W; ++i) // samples W + 1 ... n - W
        EXPECT_EQ(x[i], 1.0f);

    // The trace routines skip the taper when W is not in 1 ... n / 2 - 1.
    for (int skipped : {0, -3, 50, 51, 1000}) {
        std::vector<float> y(n, 1.0f);
        TaperTraceEnds(y.data(), n, skipped);
        EXPECT_EQ(y, std::vector<float>(n, 1.0f)) << skipped;
    }
    // The taper of its own always clears the ends, and never reaches outside the trace.
    for (int w : {0, 1, 3, 50, 1000}) {
        std::vector<float> y(5, 1.0f);
        // Widths of 0 and beyond the 5-sample trace still clear both ends without writing past
        // them.
        CosineTaper(y.data(), 5, w);
        EXPECT_EQ(y.front(), 0.0f) << w;
        EXPECT_EQ(y.back(), 0.0f) << w;
    }
}

TEST(Spectrum, HoldsHalfTheTransformScaledToItsPeak)
{
    // 1000 samples pad to a transform of 1024, half of which is 512 bins; a single sample gives no
    // bins.
    EXPECT_EQ(SpectrumLength(1000), 512);
    EXPECT_EQ(SpectrumLength(1024), 512);
    EXPECT_EQ(SpectrumLength(1), 0);

    // A sine centred on bin 38 (37 cycles in 1024 samples), untapered.
    const int n = 1024;
    std::vector<float> spectrum(512, -1.0f);
    // The peak must read exactly 1 at tiny and huge amplitudes alike, so the scaling to the peak
    // must not underflow or overflow.
    for (double amplitude : {1.0, 1e-30, 1e30}) {
        const std::vector<float> x = Sine(n, 37.0 / n, amplitude);
        ASSERT_EQ(SPECTRUM(x.data(), spectrum.data(), n, 0), 0);
        EXPECT_FLOAT_EQ(spectrum[37], 1.0f) << amplitude;
        for (int k = 0; k < 512; ++k) {
            if (k != 37) {
                EXPECT_LT(spectrum[k], 1e-6) << amplitude << " bin " << k;
            }
        }
    }

    // A trace without power has a spectrum of zeros.
    const std::vector<float> zero(1000, 0.0f);
    ASSERT_EQ(SPECTRUM(zero.data(), spectrum.data(), 1000, 20), 0);
    EXPECT_EQ(spectrum, std::vector<float>(512, 0.0f));
}

TEST(FilterTrace, KeepsThePassBandAndRemovesTheStopBand)
{
    const int n = 1000;
    const BandpassFreqs design = BuiltInDesign();
    // 20 Hz lies in the flat pass band; 150 Hz and 1 Hz outside the band.
    const std::vector<float> pass = Filtered(Sine(n, 0.020), 50, design);
    for (int i = 200; i < 800; ++i)
        EXPECT_NEAR(pass[i], std::sin(2.0 * M_PI * 0.020 * i), 0.01) << i;
    EXPECT_LT(LargestIn(Filtered(Sine(n, 0.150), 50, design), 0, n), 0.01);
    EXPECT_LT(LargestIn(Filtered(Sine(n, 0.001), 50, design), 200, 800), 0.01);
}

TEST(FilterTrace, ScalesABinCentredSineByExactlyItsWeight)
{
    // Untapered, n = nfft: the sines sit on their bins, so the output is the weight
    // times the input sample by sample (any phase shift or gain would show).
    const int n = 1024;
    // Weight index k is the bin of a sine with k cycles in 1024 samples.
    const std::vector<float> weights = BandpassWeights(n, BuiltInDesign());
    int onRamps = 0;
    for (int cycles = 1; cycles < 100; ++cycles) {
        const float w = weights[cycles];
        // Bins with a weight strictly between 0.05 and 0.95 lie on a ramp; more than 10 of them
        // are required so that the ramps are really tested.
        onRamps += (w > 0.05f && w < 0.95f);
        const std::vector<float> x = Sine(n, static_cast<double>(cycles) / n);
        const std::vector<float> y = Filtered(x, 0, BuiltInDesign());
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(y[i], w * x[i], 0.005) << "cycles " << cycles << " sample " << i;
    }
    EXPECT_GT(onRamps, 10);
}

TEST(FilterTrace, WeightsFollowTheCorners)
{
    // nfft 1000 -> 1024, 512 bins to Nyquist; bin k holds (k - 1) / 512 of it.
    BandpassFreqs f;
    // Corners are fractions of Nyquist: 10 / 512 puts the low-cut start at index 10, so index 15
    // lies halfway up the ramp at 0.5 and index 20 is fully passed.
    f.Freq1 = 10.0f / 512;
    f.Freq2 = 20.0f / 512;
    f.Freq3 = 100.0f / 512;
    f.Freq4 = 110.0f / 512;
    const std::vector<float> w = BandpassWeights(1024, f);
    ASSERT_EQ(w.size(), 513u);
    EXPECT_EQ(w[9], 0.0f);
    EXPECT_EQ(w[10], 0.0f);
    EXPECT_FLOAT_EQ(w[15], 0.5f);
    EXPECT_EQ(w[20], 1.0f);
    EXPECT_EQ(w[100], 1.0f);
    EXPECT_FLOAT_EQ(w[105], 0.5f);
    EXPECT_EQ(w[110], 0.0f);
    EXPECT_EQ(w[512], 0.0f);

    // The second set adds its own band.
    f.secondSet = true;
    f.Freq5 = 200.0f / 512;
    // Equal corners 5 and 6 make a hard edge at index 200, with no ramp.
    f.Freq6 = 200.0f / 512;
    f.Freq7 = 300.0f / 512;
    f.Freq8 = 300.0f / 512;
    const std::vector<float> two = BandpassWeights(1024, f);
    EXPECT_EQ(two[150], 0.0f);
    EXPECT_EQ(two[199], 0.0f);
    EXPECT_EQ(two[200], 1.0f);
    EXPECT_EQ(two[299], 1.0f);
    EXPECT_EQ(two[300], 0.0f);
    // Index 105, halfway down the first band's high-cut ramp, keeps its 0.5.
    EXPECT_FLOAT_EQ(two[105], 0.5f);
}

TEST(FilterTrace, ZeroFrequencyPassesOnlyWithoutALowCutRamp)
{
    // Untapered with n = nfft, a constant lies in the 0 Hz bin alone.
    const int n = 1024;
    const std::vector<float> offset(n, 3.0f);
    // The built-in low-cut ramp removes the 3.0 offset to within 1e-6.
    EXPECT_LT(LargestIn(Filtered(offset, 0, BuiltInDesign()), 0, n), 1e-6);

    BandpassFreqs noLowCut;
    noLowCut.Freq1 = noLowCut.Freq2 = 0.0f;
    noLowCut.Freq3 = 0.5f;
    noLowCut.Freq4 = 0.6f;
    const std::vector<float> kept = Filtered(offset, 0, noLowCut);
    for (int i = 0; i < n; ++i)
        ASSERT_NEAR(kept[i], 3.0f, 1e-5f) << i;

    // An empty band passes nothing.
    for (float corner : {0.0f, 0.2f, 1.0f}) {
        BandpassFreqs empty;
        empty.Freq1 = empty.Freq2 = empty.Freq3 = empty.Freq4 = corner;
        const std::vector<float> y = Filtered(Sine(n, 0.1 * corner + 0.01), 50, empty);
        EXPECT_EQ(LargestIn(y, 0, n), 0.0) << corner;
    }
}

TEST(FilterTrace, ASpikeGivesAPulseSymmetricAboutIt)
{
    const int n = 1000;
    std::vector<float> spike(n, 0.0f);
    spike[500] = 1.0f;
    // The spike lies at sample 500; the response must peak there and be symmetric to within 1e-6
    // of the peak over 399 samples each side, so no phase shift is added.
    const std::vector<float> y = Filtered(spike, 50, BuiltInDesign());
    const double peak = LargestIn(y, 0, n);
    EXPECT_EQ(peak, std::fabs(y[500]));
    for (int j = 1; j < 400; ++j)
        EXPECT_NEAR(y[500 + j], y[500 - j], 1e-6 * peak) << j;
}

TEST(FilterTrace, AnyDesignStaysInsideTheSpectrumWithoutGain)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float f[8];
        bool second;
    } cases[] = {
        {{-0.5f, -0.1f, 0.3f, 0.4f, 0, 0, 0, 0}, false},
        {{0.1f, 0.2f, 1.5f, 3.0f, 0, 0, 0, 0}, false},
        {{0.4f, 0.3f, 0.2f, 0.1f, 0, 0, 0, 0}, false},
        {{nan, nan, nan, nan, 0, 0, 0, 0}, false},
        {{-inf, 0.0f, inf, inf, 0, 0, 0, 0}, false},
        {{0.1f, 0.2f, 0.3f, 0.4f, -2.0f, 5.0f, -inf, nan}, true},
        {{0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, true},
        {{0.1f, 0.2f, 0.3f, 0.4f, 0.45f, 0.35f, 2.0f, -1.0f}, true},
    };
    // Traces of 1, 2 and 3 samples sit among the lengths, down to a single sample.
    for (int n : {1, 2, 3, 17, 1000}) {
        std::vector<float> x(n);
        for (int i = 0; i < n; ++i)
            x[i] = static_cast<float>(std::sin(0.37 * i * i) + 0.5);
        double energyIn = 0.0;
        for (float v : x)
            energyIn += double(v) * v;
        for (const Case& c : cases) {
            BandpassFreqs f;
            f.Freq1 = c.f[0], f.Freq2 = c.f[1], f.Freq3 = c.f[2], f.Freq4 = c.f[3];
            f.Freq5 = c.f[4], f.Freq6 = c.f[5], f.Freq7 = c.f[6], f.Freq8 = c.f[7];
            f.secondSet = c.second;
            for (float w : BandpassWeights(1024, f)) {
                ASSERT_GE(w, 0.0f);
                ASSERT_LE(w, 1.0f);
            }
            const std::vector<float> y = Filtered(x, n / 4, f);
            double energyOut = 0.0;
            for (float v : y) {
                ASSERT_TRUE(std::isfinite(v));
                energyOut += double(v) * v;
            }
            // The output energy may exceed the input only by a relative 1e-5.
            EXPECT_LE(energyOut, energyIn * (1 + 1e-5)) << n;
        }
    }
}

TEST(FilterTrace, HugeAndTinyTracesFilterAlike)
{
    const int n = 1000;
    const std::vector<float> unit = Filtered(Sine(n, 0.03), 50, BuiltInDesign());
    // Scaled up to 1e38, near the float limit, the output divided by the scale must match the
    // unit-amplitude result to 1e-5.
    for (float scale : {1e-30f, 1e30f, 1e38f}) {
        std::vector<float> x = Sine(n, 0.03);
        for (float& v : x)
            v *= scale;
        const std::vector<float> y = Filtered(x, 50, BuiltInDesign());
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(std::isfinite(y[i]));
            ASSERT_NEAR(y[i] / scale, unit[i], 1e-5) << scale;
        }
    }
}
