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

TEST(ApparentVelocity, TwoCallsLeaveTheWindowAsItWas)
{
    KitTestReset();
    WindowSpec spec;
    spec.flags = kWindowStandard;
    spec.width = 400;
    spec.height = 320;
    WindowOpenMain(spec);
    PlotPen(1, 0, 1);
    WStatusBarLayout(5, std::vector<int>{100, 100, 100, 100, 100});
    GraphFrame f;
    f.XORIG = f.YORIG = 1;
    f.XLEN = f.YLEN = 1;
    f.XSTEP = 10;
    f.YSTEP = 5;
    f.NXINT = 8;
    f.NYINT = 6;
    FrameCoefficients(f);
    const KitImage before = KitWindowImage(0);
    ApparentVelocityLine line{10, 60, 5, 20, 0};
    SetColour(13);
    ShowApparentVelocity(line, f);
    EXPECT_NE(KitWindowImage(0), before) << "the line is drawn";
    EXPECT_FALSE(XorModeQuery()) << "the mode is back as it was";
    EXPECT_EQ(KitStatusText(0, 5), "Vel:  3333.3        ");
    EXPECT_NEAR(line.Velocity, 3333.33f, 0.01f);
    ShowApparentVelocity(line, f);
    EXPECT_EQ(KitWindowImage(0), before);
    EXPECT_EQ(line.X1, 10);
    EXPECT_EQ(line.T2, 20);
    KitTestReset();
}
