/*
 * Checks ComplexFFT, an in-place transform of 2^m complex values stored as interleaved real and
 * imaginary floats. It is compared with a direct double-precision DFT, with its own inverse, and
 * with two inputs of known spectrum; TransformLength's choice of a power-of-two length is checked
 * too. The sign argument picks the exponent's sign and neither direction scales, so a round trip
 * gives N times the input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "shots/complex_fft.h"

namespace {

// sum over j of x(j) exp(sign 2 pi i j k / N), in double.
std::vector<std::complex<double>> DirectDft(const std::vector<float>& data, int sign)
{
    // O(N²) reference: the N roots of unity are built once and indexed by j·k mod N, so the angle
    // stays exact even when j·k is large.
    const std::size_t n = data.size() / 2;
    std::vector<std::complex<double>> turns(n);
    for (std::size_t j = 0; j < n; ++j)
        turns[j] = std::polar(1.0, sign * 2.0 * M_PI * static_cast<double>(j) / static_cast<double>(n));
    std::vector<std::complex<double>> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::complex<double> sum = 0.0;
        for (std::size_t j = 0; j < n; ++j)
            sum += std::complex<double>(data[2 * j], data[2 * j + 1]) * turns[(j * k) % n];
        out[k] = sum;
    }
    return out;
}

std::vector<float> RandomComplex(std::size_t n, unsigned seed)
{
    // A fixed seed gives each size the same reproducible data.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> data(2 * n);
    for (float& v : data)
        v = value(random);
    return data;
}

} // namespace

TEST(ComplexFft, EqualsTheDirectTransformInBothDirections)
{
    // Sizes from 1 (m = 0) to 4096 in both directions, with the error bound relative to the
    // largest output magnitude.
    for (int m = 0; m <= 12; ++m) {
        for (int sign : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "m " << m << " sign " << sign);
            const std::size_t n = std::size_t{1} << m;
            std::vector<float> data = RandomComplex(n, static_cast<unsigned>(m));
            const auto expected = DirectDft(data, sign);
            ComplexFFT(data.data(), m, static_cast<float>(sign));
            double largest = 0.0;
            for (const auto& v : expected)
                largest = std::max(largest, std::abs(v));
            double worst = 0.0;
            for (std::size_t k = 0; k < n; ++k)
                worst = std::max(worst,
                                 std::abs(std::complex<double>(data[2 * k], data[2 * k + 1]) - expected[k]));
            EXPECT_LT(worst, 1e-5 * largest);
        }
    }
}

TEST(ComplexFft, ForwardThenInverseGivesNTimesTheInput)
{
    const int m = 16; // the longest transform the filter window meets
    const std::size_t n = std::size_t{1} << m;
    const std::vector<float> input = RandomComplex(n, 7);
    std::vector<float> data = input;
    ComplexFFT(data.data(), m, 1.0f);
    ComplexFFT(data.data(), m, -1.0f);
    double worst = 0.0;
    for (std::size_t i = 0; i < data.size(); ++i)
        worst = std::max(worst, std::fabs(data[i] / static_cast<double>(n) - input[i]));
    EXPECT_LT(worst, 1e-5);
}

TEST(ComplexFft, KnownTransforms)
{
    const int m = 6;
    const int n = 1 << m;
    // A unit impulse at the first value gives ones everywhere.
    std::vector<float> data(2 * n, 0.0f);
    data[0] = 1.0f;
    ComplexFFT(data.data(), m, 1.0f);
    for (int k = 0; k < n; ++k) {
        EXPECT_FLOAT_EQ(data[2 * k], 1.0f);
        // Adding 1 compares the imaginary part with zero at a tolerance relative to 1, since a ULP
        // comparison against exactly 0 would fail on rounding noise.
        EXPECT_FLOAT_EQ(data[2 * k + 1] + 1.0f, 1.0f);
    }
    // A cosine of bin k (counted from 1) gives N / 2 at bins k + 1 and N - k + 1, 0 elsewhere.
    const int cycles = 5;
    for (int j = 0; j < n; ++j) {
        data[2 * j] = static_cast<float>(std::cos(2.0 * M_PI * cycles * j / n));
        data[2 * j + 1] = 0.0f;
    }
    ComplexFFT(data.data(), m, 1.0f);
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        // With 64 values and 5 cycles, zero-based bins 5 and 59 each get 64 / 2 = 32, and every
        // other bin is 0.
        const double expected = (k == cycles || k == n - cycles) ? n / 2.0 : 0.0;
        EXPECT_NEAR(data[2 * k], expected, 1e-4);
        EXPECT_NEAR(data[2 * k + 1], 0.0, 1e-4);
    }
}

TEST(ComplexFft, TransformLengthIsTheSmallestPowerOfTwoNotBelowN)
{
    struct Case {
        int n, nfft, m;
    };
    // 1000 rounds up to 1024 with m = 10, an exact power of two such as 1024 stays as it is, and
    // one more (1025) doubles to 2048 with m = 11.
    for (const Case& c : {Case{1, 1, 0}, Case{2, 2, 1}, Case{3, 4, 2}, Case{1000, 1024, 10},
                          Case{1024, 1024, 10}, Case{1025, 2048, 11}, Case{4096, 4096, 12},
                          Case{4097, 8192, 13}, Case{65536, 65536, 16}, Case{65537, 131072, 17}}) {
        int m = -1;
        EXPECT_EQ(TransformLength(c.n, m), c.nfft) << c.n;
        EXPECT_EQ(m, c.m) << c.n;
    }
}
