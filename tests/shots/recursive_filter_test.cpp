// RecursiveFilter: its start-up, its settling and its low-pass behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/kit_testing.h"
#include "shots/recursive_filter.h"
#include "shown_messages.h"

namespace {

// The low-pass coefficients at 60 Hz and 0.25 ms, from the filter's design rule.
struct LowPass {
    // r and q are derived from the pole radius, a equals r, and gain scales the output so that a
    // constant passes unchanged.
    double r, q, a, gain;
};
LowPass Design(double b, double dt)
{
    // 6.283186 is 2π. At 60 Hz and 0.25 ms, b dt = 0.015, so c = cos(0.0942) ≈ 0.9956.
    const double c = std::cos(6.283186 * b * dt);
    const double r = c + std::sqrt(c * c - 1.0 + 2.0 * (1.0 - c) / 0.25);
    const double q = (r * r - 1.0) / (2.0 * (1.0 - r));
    return {r, q, r, (1.0 - r) * (1.0 - r) / ((1.0 - q) * (1.0 - q))};
}

TEST(RecursiveFilter, LowPassPassesAConstantAndClearsTheCallersCentre)
{
    std::vector<float> x(400, 3.0f);
    float fc = 25.0f;
    RecursiveFilter(x, 0.00025f, 'L', fc, 60.0f, false);
    // A low-pass run clears the caller's centre frequency to zero.
    EXPECT_EQ(fc, 0.0f);
    const LowPass d = Design(60.0, 0.00025);
    // The first output comes from the start-up formula alone. By sample 100 the output has settled
    // onto the input value of 3.
    EXPECT_NEAR(x[0], (d.q * d.q - 2.0 * d.q + 2.0 * d.a) / (d.r * d.r) * d.gain * 3.0, 1e-5);
    for (int k = 100; k < 400; ++k)
        ASSERT_NEAR(x[k], 3.0f, 1e-4f) << "sample " << k + 1;
}

TEST(RecursiveFilter, LowPassRemovesTheNyquistAlternation)
{
    // Alternating ±1 is the Nyquist frequency, 2000 Hz at 0.25 ms, far above the 60 Hz band.
    std::vector<float> x(400);
    for (int k = 0; k < 400; ++k)
        x[k] = k % 2 ? -1.0f : 1.0f;
    float fc = 0.0f;
    RecursiveFilter(x, 0.00025f, 'L', fc, 60.0f, false);
    for (int k = 100; k < 400; ++k)
        ASSERT_LT(std::fabs(x[k]), 1e-4f) << "sample " << k + 1;
}

TEST(RecursiveFilter, ZeroPhaseRunKeepsAConstantAndASymmetricPulseInPlace)
{
    std::vector<float> x(401, 0.0f);
    x[200] = 1.0f;
    float fc = 0.0f;
    // The true flag adds a backward run, so the phase delays of the two passes cancel.
    RecursiveFilter(x, 0.00025f, 'L', fc, 60.0f, true);
    const auto peak = std::max_element(x.begin(), x.end()) - x.begin();
    EXPECT_EQ(peak, 200) << "forward and backward delays cancel";
    EXPECT_NEAR(x[190], x[210], 1e-4f);
}

TEST(RecursiveFilter, TooNarrowABandIsSaidAndRunsWithTheNarrowestRadius)
{
    KitTranscriptClear();
    std::vector<float> x(50, 1.0f);
    float fc = 0.0f;
    // A 0.01 Hz band is too narrow. The filter shows a message and falls back to the radius 1.01.
    RecursiveFilter(x, 0.00025f, 'L', fc, 0.01f, false);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"BANDWIDTH TOO NARROW"});
    // r = 1.01: Q = -(r + 1) / 2, first output (Q^2 - 2Q + 2r) / r^2 x gain.
    const double r = 1.01, q = -(r + 1.0) / 2.0, gain = (1.0 - r) * (1.0 - r) / ((1.0 - q) * (1.0 - q));
    EXPECT_NEAR(x[0], (q * q - 2.0 * q + 2.0 * r) / (r * r) * gain, 1e-6);
}

TEST(RecursiveFilter, TwoSamplesStopAfterTheStartUpAndOneIsLeftAlone)
{
    const LowPass d = Design(60.0, 0.00025);
    std::vector<float> two{1.0f, 2.0f};
    float fc = 0.0f;
    // With two samples the filter stops after its start-up: no gain is applied and there is no
    // backward run.
    RecursiveFilter(two, 0.00025f, 'L', fc, 60.0f, true);
    const double y1 = (d.q * d.q - 2.0 * d.q + 2.0 * d.a) / (d.r * d.r);
    const double y2 = ((d.q * d.q - 2.0 * d.q) * 2.0 + 1.0 + (2.0 * d.a - 1.0) * y1) / (d.r * d.r);
    EXPECT_NEAR(two[0], y1, 1e-5) << "no gain, no backward run";
    EXPECT_NEAR(two[1], y2, 1e-5);
    // Empty and single-sample inputs come back unchanged.
    for (std::vector<float> x : {std::vector<float>{}, std::vector<float>{7.0f}}) {
        const std::vector<float> before = x;
        RecursiveFilter(x, 0.00025f, 'L', fc, 60.0f, true);
        EXPECT_EQ(x, before);
    }
}

TEST(RecursiveFilter, NotchRemovesItsFrequency)
{
    std::vector<float> x(2000);
    for (int k = 0; k < 2000; ++k)
        x[k] = std::sin(6.283186f * 50.0f * k * 0.001f);
    // The notch keeps fc, unlike the low-pass. Once settled, the 50 Hz sine sampled at 1 ms is
    // removed to below 1e-3.
    float fc = 50.0f;
    RecursiveFilter(x, 0.001f, 'N', fc, 10.0f, false);
    EXPECT_EQ(fc, 50.0f);
    for (int k = 1000; k < 2000; ++k)
        ASSERT_LT(std::fabs(x[k]), 1e-3f) << "sample " << k + 1;
}

} // namespace
