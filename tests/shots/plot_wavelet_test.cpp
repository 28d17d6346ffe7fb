// PlotWavelet on the recording device.
#include "shots/plot_wavelet.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/plot_frames.h"
#include "support/plot_test_fixture.h"

namespace {

// The PlotTest fixture records what the plot calls draw, and Primitives, Segments and Texts read
// that record back.
class PlotWaveletTest : public PlotTest {};

// A frame for 0 .. 10 ms across and -1 .. 1 up: x 5 intervals of 2 ms over 1.6 page
// units, y 4 intervals of 0.5.
GraphFrame WaveletFrame(bool bottomLabels)
{
    GraphFrame f = TestFrame();
    f.XSTEP = 2;
    f.YSTART = -1;
    f.YSTEP = 0.5f;
    f.NYINT = 4;
    f.LBOTTOM = FrameLogical(bottomLabels);
    // The axis coefficients are recomputed after the steps change, so WorldToPageX and
    // WorldToPageY use the new scale.
    XAxisCoefficients(f);
    YAxisCoefficients(f);
    return f;
}

TEST_F(PlotWaveletTest, DrawsTheWaveletOnAWhiteFrameWithItsAxesAndCaption)
{
    PlotColors colors;
    colors.KGRID = 1;
    colors.KTRAC = 4;
    GraphFrame f = WaveletFrame(true);
    // Four samples 2.5 ms apart give a polyline of three segments spanning 0 .. 7.5 ms.
    const std::vector<float> w{0.0f, 0.8f, -0.6f, 0.2f};
    // The caption's trailing blanks must be trimmed, as the last text shows.
    PlotWavelet(w, 2.5f, f, colors, "Travel Time (ms)                        ");

    const std::vector<KitGrPrimitive> fills = Primitives(KitGrKind::Fill);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front().colour, 15) << "the frame area first, in white";
    EXPECT_EQ(f.TICKLEN, 0.08f);
    EXPECT_TRUE(FrameFlag(f.LTICK));
    bool axes = false;
    for (const Segment& s : Segments())
        axes = axes || s.colour == colors.KGRID;
    EXPECT_TRUE(axes);
    EXPECT_EQ(Texts().back(), "Travel Time (ms)") << "the caption, trimmed";

    // The polyline joins (0, w1), (dt, w2), ... in the trace colour.
    std::vector<Segment> trace;
    for (const Segment& s : Segments())
        if (s.colour == colors.KTRAC)
            trace.push_back(s);
    // n samples give n - 1 segments, each starting at sample i at time 2.5 i.
    ASSERT_EQ(trace.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(trace[i].x1, f.XORIG + WorldToPageX(2.5f * i, f), 1e-4f);
        EXPECT_NEAR(trace[i].y1, f.YORIG + WorldToPageY(w[i], f), 1e-4f);
        EXPECT_NEAR(trace[i].y2, f.YORIG + WorldToPageY(w[i + 1], f), 1e-4f);
    }
}

TEST_F(PlotWaveletTest, NoCaptionWithoutBottomLabels)
{
    GraphFrame f = WaveletFrame(false);
    // With LBOTTOM false, the caption is left out even though one is passed.
    PlotWavelet(std::vector<float>{0.0f, 0.5f}, 1.0f, f, PlotColors{}, "Travel Time (ms)");
    for (const std::string& t : Texts())
        EXPECT_NE(t, "Travel Time (ms)");
}

} // namespace
