// The apparent velocity of a dragged fit line.
#include "grm/apparent_velocity.h"

#include <gtest/gtest.h>

#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"
#include "support/plot_pen.h"

#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include <vector>

// Each case checks the velocity and its 20-character status text: a position change of 10 over a
// time change of 2 gives |10/2| × 1000 = 5000, whichever end comes first; a change of 200 over 1
// gives 200000, which overflows the field and prints as asterisks; equal times give 1e20 and a
// blank value.
TEST(ApparentVelocity, AbsoluteValueAndEqualTimes)
{
    struct Case {
        ApparentVelocityLine line;
        float velocity;
        const char* text;
    };
    for (const Case& c : {Case{{0, 10, 0, 2, 0}, 5000, "Vel:  5000.0        "},
                          Case{{0, 10, 2, 0, 0}, 5000, "Vel:  5000.0        "},
                          Case{{10, 0, 0, 2, 0}, 5000, "Vel:  5000.0        "},
                          Case{{0, 200, 0, 1, 0}, 200000, "Vel: *******        "},
                          Case{{0, 10, 3, 3, 0}, 1e20f, "Vel:                "},
                          Case{{5, 5, 3, 3, 0}, 1e20f, "Vel:                "}}) {
        const float v = ApparentVelocity(c.line);
        EXPECT_EQ(v, c.velocity);
        EXPECT_EQ(ApparentVelocityText(v), c.text);
    }
}

namespace {

// A 400 by 320 standard window shared by both drawing tests, so images taken before and after a
// call are comparable.
WindowSpec TestWindow()
{
    WindowSpec spec;
    spec.flags = kWindowStandard;
    spec.width = 400;
    spec.height = 320;
    return spec;
}

// The current window cleared, with a status bar of five parts.
void ClearWithStatusBar()
{
    PlotPen(1, 0, 1);
    // Five equal parts; the velocity text is read back from part 5.
    WStatusBarLayout(5, std::vector<int>{100, 100, 100, 100, 100});
}

// A frame of one page unit per interval at (1, originY).
GraphFrame UnitFrame(float originY, float ystep, int nyint)
{
    GraphFrame f;
    f.XORIG = 1;
    f.YORIG = originY;
    f.XLEN = f.YLEN = 1;
    f.XSTEP = 10;
    f.YSTEP = ystep;
    f.NXINT = 8;
    f.NYINT = nyint;
    FrameCoefficients(f);
    return f;
}

} // namespace

// Drawing is undone by a second identical call: the image returns to what it was, and the XOR mode
// is off again after each call.
TEST(ApparentVelocity, TwoCallsLeaveTheWindowAsItWas)
{
    KitTestReset();
    WindowOpenMain(TestWindow());
    ClearWithStatusBar();
    GraphFrame f = UnitFrame(1, 5, 6);
    const KitImage before = KitWindowImage(0);
    // Position change 50 over time change 15 gives 50/15 × 1000 ≈ 3333.3, which the call also
    // writes into line.Velocity.
    ApparentVelocityLine line{10, 60, 5, 20, 0};
    SetColour(13);
    ShowApparentVelocity(line, f);
    EXPECT_NE(KitWindowImage(0), before) << "the line is drawn";
    EXPECT_FALSE(XorModeQuery()) << "the mode is back as it was";
    EXPECT_EQ(KitStatusText(0, 5), "Vel:  3333.3        ");
    EXPECT_NEAR(line.Velocity, 3333.33f, 0.01f);
    ShowApparentVelocity(line, f);
    EXPECT_EQ(KitWindowImage(0), before);
    // Only Velocity is written; the line's ends come back unchanged after both calls.
    EXPECT_EQ(line.X1, 10);
    EXPECT_EQ(line.T2, 20);
    KitTestReset();
}

// The time-depth frame lies in the pair window and the velocity frame (origin 4, steps of 1000) in
// window 0, so one call changes both images.
TEST(GrmApparentVelocity, DrawsInTheShotPairWindowAndTheVelocityPanel)
{
    KitTestReset();
    WindowOpenMain(TestWindow());
    PlotPen(1, 0, 1);
    const int pair = WindowOpenChild(TestWindow());
    ClearWithStatusBar();
    GraphFrame times = UnitFrame(1, 5, 6);
    GraphFrame velocities = UnitFrame(4, 1000, 3);
    const KitImage mainBefore = KitWindowImage(0);
    const KitImage pairBefore = KitWindowImage(pair);

    // Position change 50 over time change 25 gives exactly 2000.
    ApparentVelocityLine line{10, 60, 5, 30, 0};
    SetColour(13);
    ShowGrmApparentVelocity(pair, line, times, velocities);
    EXPECT_EQ(line.Velocity, 2000.0f);
    EXPECT_EQ(KitStatusText(pair, 5), "Vel:  2000.0        ");
    EXPECT_NE(KitWindowImage(pair), pairBefore);
    EXPECT_NE(KitWindowImage(0), mainBefore) << "the velocity line in the GRM window";
    // Although it also draws in window 0, the call leaves the pair window current.
    EXPECT_EQ(KitCurrentWindow(), pair);
    EXPECT_FALSE(XorModeQuery());
    ShowGrmApparentVelocity(pair, line, times, velocities);
    EXPECT_EQ(KitWindowImage(pair), pairBefore);
    EXPECT_EQ(KitWindowImage(0), mainBefore);

    // Ends at one time: a blank value and no line in the velocity panel.
    ApparentVelocityLine flat{10, 60, 20, 20, 0};
    ShowGrmApparentVelocity(pair, flat, times, velocities);
    EXPECT_EQ(flat.Velocity, 1e20f);
    EXPECT_EQ(KitStatusText(pair, 5), "Vel:                ");
    // The flat line is still drawn in the pair window, but with no finite velocity nothing is
    // drawn in window 0.
    EXPECT_NE(KitWindowImage(pair), pairBefore);
    EXPECT_EQ(KitWindowImage(0), mainBefore);
    EXPECT_EQ(KitCurrentWindow(), pair);
    KitTestReset();
}
