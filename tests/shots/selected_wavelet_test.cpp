// Cutting the wavelet for the wavelet picker.
#include "shots/selected_wavelet.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CutWavelet, TapersByAQuarterCosineAndScalesByTheSum)
{
    TraceRecord r;
    r.NTRACE = 2;
    r.NSAMP = 8;
    int status = 0;
    AllocTraceRecord(r, status);
    ASSERT_EQ(status, 0);
    r.SAMPINT = 0.5f;
    const float samples[5] = {1, 2, 3, 2, 2}; // sum 10
    for (int k = 0; k < 5; ++k)
        r.TRACES(3 + k, 2) = samples[k];
    SelectedWavelet w;
    ASSERT_TRUE(CutWavelet(r, 2, 7, 3, w)) << "edges in either order";
    ASSERT_EQ(w.samples.size(), 5u);
    const double degrees[5] = {0, 22.5, 45, 67.5, 90};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(w.samples[static_cast<std::size_t>(k)], samples[k] * std::cos(degrees[k] * M_PI / 180.0) / 10.0,
                    1e-6);
    EXPECT_FLOAT_EQ(w.dt, 0.5f);

    SelectedWavelet kept = w;
    r.TRACES(4, 2) = -1; // 1 - 1, and the rest 0
    for (int k = 5; k <= 7; ++k)
        r.TRACES(k, 2) = 0;
    EXPECT_FALSE(CutWavelet(r, 2, 3, 7, w)) << "samples that sum to zero";
    EXPECT_EQ(w.samples, kept.samples);
    EXPECT_FALSE(CutWavelet(r, 3, 1, 4, w)) << "no such trace";
    r.TRACES(8, 1) = 4;
    ASSERT_TRUE(CutWavelet(r, 1, -5, 99, w)) << "edges limited to the record";
    EXPECT_EQ(w.samples.size(), 8u);
    EXPECT_NEAR(w.samples.back(), 0.0f, 1e-6f);
    FreeTraceRecord(r, status);
}
