/*
 * Tests the band-pass design functions without any windows: where a design's response points sit
 * and which one a click grabs, how dragging or typing a corner is kept in order within the
 * spectrum, and the impulse response a design gives. Corner frequencies are stored as fractions of
 * the Nyquist frequency; the default design is 0.005, 0.01, 0.08 and 0.11, which is 2.5, 5, 40 and
 * 55 Hz at 500 Hz.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "shots/bandpass_design.h"

TEST(BandpassDesign, ResponsePointsSitOnTheCornersInHz)
{
    BandpassFreqs f; // 2.5, 5, 40, 55 Hz at 500 Hz Nyquist
    const std::vector<ResponsePoint> p = ResponsePoints(f, 500.0f);
    ASSERT_EQ(p.size(), 6u);
    // Each band gives six points: the corners at height 0.01 or 0.99, and a midpoint at 0.49
    // halfway along each slope, e.g. (2.5 + 5) / 2 = 3.75 Hz.
    const float hz[6] = {2.5f, 3.75f, 5.0f, 40.0f, 47.5f, 55.0f};
    const float height[6] = {0.01f, 0.49f, 0.99f, 0.99f, 0.49f, 0.01f};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(p[k].frequency, hz[k], 1e-4) << k;
        EXPECT_FLOAT_EQ(p[k].height, height[k]) << k;
    }
    f.secondSet = true;
    // With the second band set, there are twelve points.
    EXPECT_EQ(ResponsePoints(f, 500.0f).size(), 12u);

    // Grabbed within 0.02 (frequency in fractions of Nyquist), the nearest first.
    EXPECT_EQ(GrabResponsePoint(p, 40.0f + 0.015f * 500, 0.99f, 500.0f), 4);
    EXPECT_EQ(GrabResponsePoint(p, 40.0f + 0.025f * 500, 0.99f, 500.0f), 0);
    // Points are counted from 1 and 0 means none. Point 5 is the 47.5 Hz slope midpoint, and with
    // a Nyquist of 0 the same click grabs nothing.
    EXPECT_EQ(GrabResponsePoint(p, 47.5f, 0.5f, 500.0f), 5);
    EXPECT_EQ(GrabResponsePoint(p, 47.5f, 0.5f, 0.0f), 0);
}

TEST(BandpassDesign, DragsKeepTheCornersInOrder)
{
    // Points 1, 3, 4 and 6 are the corners Freq1 to Freq4, and points 2 and 5 are the slope
    // midpoints. Dragging midpoint 2 from 0.0075 to 0.0175 shifts both low corners by 0.01, to
    // 0.015 and 0.02. A refused drag leaves all four corners at the defaults.
    struct Case {
        int point;
        float f;
        bool moved;
        float f1, f2, f3, f4;
    } cases[] = {
        {1, 0.007f, true, 0.007f, 0.01f, 0.08f, 0.11f},
        {1, 0.0f, false, 0.005f, 0.01f, 0.08f, 0.11f},
        {1, 0.02f, false, 0.005f, 0.01f, 0.08f, 0.11f},
        // Point 2 moves both corners; not onto Freq3, not to 0.
        {2, 0.0175f, true, 0.015f, 0.02f, 0.08f, 0.11f},
        {2, 0.0775f, false, 0.005f, 0.01f, 0.08f, 0.11f},
        {2, 0.0025f, false, 0.005f, 0.01f, 0.08f, 0.11f},
        {3, 0.05f, true, 0.005f, 0.05f, 0.08f, 0.11f},
        {4, 0.1f, true, 0.005f, 0.01f, 0.1f, 0.11f},
        {4, 0.2f, false, 0.005f, 0.01f, 0.08f, 0.11f},
        {5, 0.995f, false, 0.005f, 0.01f, 0.08f, 0.11f},
        // Point 6 is bounded below only, and stops at the Nyquist frequency.
        {6, 0.5f, true, 0.005f, 0.01f, 0.08f, 0.5f},
        {6, 3.0f, true, 0.005f, 0.01f, 0.08f, 1.0f},
        {6, 0.07f, false, 0.005f, 0.01f, 0.08f, 0.11f},
        {7, 0.3f, false, 0.005f, 0.01f, 0.08f, 0.11f}, // no second band
        {1, std::numeric_limits<float>::quiet_NaN(), false, 0.005f, 0.01f, 0.08f, 0.11f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " to " << c.f);
        BandpassFreqs f;
        EXPECT_EQ(DragResponsePoint(f, c.point, c.f), c.moved);
        EXPECT_FLOAT_EQ(f.Freq1, c.f1);
        EXPECT_FLOAT_EQ(f.Freq2, c.f2);
        EXPECT_FLOAT_EQ(f.Freq3, c.f3);
        EXPECT_FLOAT_EQ(f.Freq4, c.f4);
    }
    BandpassFreqs two;
    two.secondSet = true;
    // Point 7 is the second band's first corner (Freq5) and has to stay above the first band's
    // top, Freq4 = 0.11: 0.15 is taken and 0.1 is refused.
    EXPECT_TRUE(DragResponsePoint(two, 7, 0.15f));
    EXPECT_FLOAT_EQ(two.Freq5, 0.15f);
    EXPECT_FALSE(DragResponsePoint(two, 7, 0.1f)); // below the first band's top
}

TEST(BandpassDesign, TypedCornersAreRefusedOutsideTheSpectrumOrOrder)
{
    const BandpassFreqs f; // 2.5, 5, 40, 55 Hz at 500 Hz
    struct Case {
        int k;
        float hz;
        bool fits;
    } cases[] = {{1, 10.0f, false},
                 {1, 4.0f, true},
                 {1, -1.0f, false},
                 {2, 2.5f, true},
                 {3, 60.0f, false},
                 {4, 500.0f, true},
                 {4, 501.0f, false},
                 {4, 39.0f, false},
                 {3, 5.0f, true},
                 {1, 0.0f, true},
                 {5, 100.0f, true},
                 {6, 50.0f, false},
                 {1, std::numeric_limits<float>::quiet_NaN(), false},
                 {4, std::numeric_limits<float>::infinity(), false}};
    // Typed corners are in Hz and must lie between their neighbours and within 0 to Nyquist. For
    // example, 4 Hz for Freq1 fits below Freq2 = 5 Hz, while 10 Hz does not. An equal neighbour is
    // accepted (2.5 Hz for Freq2), and 500 Hz fits while 501 Hz does not.
    for (const Case& c : cases) {
        // -7 marks the output, so a fitting case proves the fraction (e.g. 4 / 500 = 0.008) was
        // written.
        float fraction = -7.0f;
        EXPECT_EQ(TypedCornerFits(f, c.k, c.hz, 500.0f, fraction), c.fits) << c.k << " " << c.hz;
        if (c.fits) {
            EXPECT_FLOAT_EQ(fraction, c.hz / 500.0f);
        }
    }
}

TEST(BandpassDesign, ImpulseResponsePeaksAtOneAboveHalfADip)
{
    const int n = 1000;
    std::vector<float> spike, impulse;
    BandpassFreqs f;
    f.Freq1 = 0.02f; // 10 Hz at 500
    // 1000 samples with the spike at sample n / 2, index 499 from zero. The largest value is 1
    // there, and with Freq1 at 0.02 the deepest dip stays at or above -0.5.
    ASSERT_EQ(ImpulseResponse(spike, impulse, n, 100, f), 0);
    ASSERT_EQ(impulse.size(), 1000u);
    EXPECT_FLOAT_EQ(*std::max_element(impulse.begin(), impulse.end()), 1.0f);
    EXPECT_FLOAT_EQ(impulse[499], 1.0f); // at the spike, sample n / 2
    EXPECT_GE(*std::min_element(impulse.begin(), impulse.end()), -0.5f - 1e-6f);

    // A design passing nothing gives a flat line.
    BandpassFreqs empty;
    // All four corners at 0.3 leave no pass band, so every sample comes out exactly 0.
    empty.Freq1 = empty.Freq2 = empty.Freq3 = empty.Freq4 = 0.3f;
    ASSERT_EQ(ImpulseResponse(spike, impulse, n, 100, empty), 0);
    for (float v : impulse)
        ASSERT_EQ(v, 0.0f);
}
