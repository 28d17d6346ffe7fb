/*
 * Tests ResetMainFrames and LayoutFramePanels. ResetMainFrames stacks an upper and a lower frame
 * on the page and gives the lower frame the upper's whole distance axis. LayoutFramePanels places
 * panels on one shared origin, turns the second panel's y axis to run downward and decides which
 * sides carry labels. Frames are filled by ScaledFrame, which sets only the scaling fields,
 * leaving lengths, origins and flags to the layout under test. Labelling flags are checked by
 * their lowest bit.
 */
#include "views/frame_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// NXMINOR is fixed at 5; the remaining fields keep their defaults, which the zero-count test
// relies on being zero.
GraphFrame ScaledFrame(float xstart, float xstep, int nx, float ystart, float ystep, int ny)
{
    GraphFrame f;
    f.XSTART = xstart;
    f.XSTEP = xstep;
    f.NXINT = nx;
    f.NXMINOR = 5;
    f.YSTART = ystart;
    f.YSTEP = ystep;
    f.NYINT = ny;
    return f;
}

TEST(ResetMainFrames, LowerFrameSharesTheDistanceAxis)
{
    GraphFrame upper = ScaledFrame(-50, 50, 4, 0, 100, 3);
    GraphFrame lower = ScaledFrame(0, 1, 1, 300, -20, 5);
    ResetMainFrames(upper, lower);

    EXPECT_FLOAT_EQ(upper.XLEN, 2.0f);
    EXPECT_FLOAT_EQ(upper.YLEN, 1.0f);
    EXPECT_EQ(upper.XORIG, 1.25f);
    // The upper frame's origin sits above the lower frame's 1.25, stacking the two.
    EXPECT_EQ(upper.YORIG, 4.25f);
    EXPECT_EQ(upper.LBOTTOM, 0);
    EXPECT_NE(upper.LLEFT & 1, 0);
    EXPECT_NE(upper.LRIGHT & 1, 0);

    EXPECT_EQ(lower.XSTART, upper.XSTART);
    EXPECT_EQ(lower.XSTEP, upper.XSTEP);
    EXPECT_EQ(lower.NXINT, upper.NXINT);
    EXPECT_EQ(lower.XLEN, upper.XLEN);
    EXPECT_EQ(lower.XORIG, 1.25f);
    EXPECT_EQ(lower.YORIG, 1.25f);
    EXPECT_FLOAT_EQ(lower.YLEN, 0.6f);
    // Only the x axis is shared; the lower frame keeps its own y scaling of 300 downward by 20.
    EXPECT_EQ(lower.YSTART, 300.0f);
    EXPECT_NE(lower.LBOTTOM & 1, 0);
}

TEST(ResetMainFrames, LowerFrameWithoutYIntervalsKeepsItsLength)
{
    GraphFrame upper = ScaledFrame(0, 10, 5, 0, 50, 2);
    GraphFrame lower;
    lower.YLEN = 0.75f;
    ResetMainFrames(upper, lower);
    // With NYINT 0 the lower frame's YLEN is not recomputed and keeps its 0.75.
    EXPECT_EQ(lower.YLEN, 0.75f);
}

// Frames start all-zero, and a layout before any scaling must not divide by the
// zero interval counts.
TEST(ResetMainFrames, ZeroCountsGiveNoInfinity_F28)
{
    GraphFrame upper;
    GraphFrame lower;
    ResetMainFrames(upper, lower);
    for (float v : {upper.XLEN, upper.YLEN, lower.XLEN, lower.YLEN}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(v, 0.0f);
    }
    // The page extents are still set when every length comes out zero.
    EXPECT_EQ(upper.XPMAX, 8.0f);
    EXPECT_EQ(lower.YPMAX, 3.0f);
}

TEST(LayoutFramePanels, TwoPanelsShareOneOriginAndTheSecondRunsDown)
{
    std::array<GraphFrame, 2> panels{ScaledFrame(0, 20, 5, 0, 40, 4), ScaledFrame(0, 20, 5, 0, 25, 4)};
    // The layout overwrites this 3, putting both panels on the 1.25 origin.
    panels[0].XORIG = 3;
    LayoutFramePanels(panels, 3.0f, 8.0f);

    for (const GraphFrame& p : panels) {
        EXPECT_EQ(p.XORIG, 1.25f);
        EXPECT_EQ(p.YORIG, 1.25f);
        EXPECT_FLOAT_EQ(p.XLEN, 1.6f);
        EXPECT_FLOAT_EQ(p.YLEN, 0.75f);
        EXPECT_EQ(p.XPMIN, 0.0f);
    }
    // Panel 2 reads 0 at the top of the panel and 100 at the bottom.
    EXPECT_EQ(panels[1].YSTART, 100.0f);
    // The second panel's start becomes its old top, 0 + 4 × 25 = 100, and its step is negated, so
    // the axis falls back to 0 after four intervals.
    EXPECT_EQ(panels[1].YSTEP, -25.0f);
    EXPECT_FLOAT_EQ(panels[1].YSTART + 4 * panels[1].YSTEP, 0.0f);
    EXPECT_EQ(panels[0].YSTART, 0.0f);
    EXPECT_EQ(panels[0].YSTEP, 40.0f);

    // Of the two panels, the first labels its right and bottom sides and the second only its left.
    EXPECT_EQ(panels[0].LLEFT, 0);
    EXPECT_NE(panels[0].LRIGHT & 1, 0);
    EXPECT_NE(panels[0].LBOTTOM & 1, 0);
    EXPECT_NE(panels[1].LLEFT & 1, 0);
    EXPECT_EQ(panels[1].LRIGHT, 0);
    EXPECT_EQ(panels[1].LBOTTOM, 0);
}

TEST(LayoutFramePanels, SinglePanelLabelsEverySide)
{
    std::array<GraphFrame, 1> panel{ScaledFrame(0, 20, 5, 0, 40, 4)};
    LayoutFramePanels(panel, 3.0f, 8.0f);
    EXPECT_NE(panel[0].LLEFT & 1, 0);
    EXPECT_NE(panel[0].LRIGHT & 1, 0);
    EXPECT_NE(panel[0].LBOTTOM & 1, 0);
    // A lone panel keeps its positive step and is not turned downward.
    EXPECT_EQ(panel[0].YSTEP, 40.0f);
}

} // namespace
