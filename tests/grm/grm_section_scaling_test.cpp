/*
 * Checks the axis scaling for GRM section panels and the XOR segment highlight. Time-depth,
 * velocity and depth axes run downward from 0 and ignore values set to 1e20. The elevation axis
 * runs upward over topography, segments and grid. Top and Bottom read an axis's two ends from a
 * GraphFrame.
 */
#include "grm/grm_section_scaling.h"

#include "grm_views_fixture.h"
#include "support/plot_modes.h"
#include "views/section_fixture.h"
#include "views/view_test_fixture.h"

namespace {

float Top(const GraphFrame& f)
{
    // With a negative YSTEP this is the smaller value, which is 0 on the reversed axes.
    return f.YSTART + static_cast<float>(f.NYINT) * f.YSTEP;
}

float Bottom(const GraphFrame& f)
{
    return f.YSTART;
}

TEST(GrmSectionScaling, ReversedAxesRunFromZeroToTheLargestValueAndSkipBlanks)
{
    TimeInterceptResults r = MakeGrmResults();
    r.TDEPTH(1, 3) = 1e20f;
    r.VELFLAT(1, 4) = 1e20f;
    struct Case {
        void (*scale)(GraphFrame&, const TimeInterceptResults&);
        float largest;
    } cases[] = {{ScaleGRMTimeDepthAxis, 20}, {ScaleGRMVelocityAxis, 2500}, {ScaleGRMDepthAxis, 16}};
    for (const Case& c : cases) {
        GraphFrame f;
        // LYLOG starts at -1 to show that each scaler resets it to 0.
        f.LYLOG = -1;
        c.scale(f, r);
        EXPECT_LT(f.YSTEP, 0);
        EXPECT_FLOAT_EQ(Top(f), 0) << "0 at the top";
        EXPECT_GE(Bottom(f), c.largest);
        EXPECT_LT(Bottom(f), 2 * c.largest) << "a blank would have stretched the axis";
        EXPECT_LE(f.NYINT, 5);
        EXPECT_EQ(f.LYLOG, 0);
    }
}

TEST(GrmSectionScaling, DepthAxisIgnoresFlatResultsAndEmptyResultsGiveZeroToOne)
{
    TimeInterceptResults r = MakeGrmResults();
    r.SegmentCount = 0;
    GraphFrame f;
    // With no segments the depth axis falls back to 0 to 1, even though the flat velocity rows
    // remain.
    ScaleGRMDepthAxis(f, r);
    EXPECT_FLOAT_EQ(Top(f), 0);
    EXPECT_FLOAT_EQ(Bottom(f), 1);
    ScaleGRMTimeDepthAxis(f, TimeInterceptResults{});
    EXPECT_FLOAT_EQ(Bottom(f), 1);
    ScaleGRMVelocityAxis(f, TimeInterceptResults{});
    EXPECT_FLOAT_EQ(Bottom(f), 1);
}

TEST(GrmSectionScaling, ElevationAxisTakesTopographySegmentsAndGridUpward)
{
    const TimeInterceptResults r = MakeGrmResults();
    GrmSectionGrid grid;
    grid.NXGRM = 2;
    grid.NLGRM = 1;
    grid.XGRM.Allocate(2);
    grid.ZGRM.Allocate(2, 1);
    grid.ZGRM(1, 1) = 40;
    grid.ZGRM(2, 1) = 120;
    const LayeredModel topo = MakeModel({}, {0, 100}, {100, 100});
    GraphFrame f;
    // Topography at 100 and the grid's 40 and 120 set the range, and a positive YSTART shows the
    // blank depth did not pull the axis down.
    ScaleGRMElevationAxis(f, r, topo, grid);
    EXPECT_GT(f.YSTEP, 0);
    EXPECT_LE(f.YSTART, 40);
    EXPECT_GE(Top(f), 120);
    EXPECT_GT(f.YSTART, 0) << "the blank depth takes no part";

    // No topography: elevations are minus the depths and 0 is in range; an empty grid
    // takes no part.
    grid.NXGRM = 0;
    ScaleGRMElevationAxis(f, r, LayeredModel{}, grid);
    // Without topography the depth 16 becomes elevation -16, so the axis spans at least -16 to 0.
    EXPECT_LE(f.YSTART, -16);
    EXPECT_GE(Top(f), 0);
    EXPECT_GT(f.YSTART, -100);
}

class SegmentHighlight : public ViewTest {};

TEST_F(SegmentHighlight, DrawsTheTimeDepthCurveInXorAndRestoresTheMode)
{
    const TimeInterceptResults r = MakeGrmResults();
    GraphFrame f = CurveFrame();
    ASSERT_FALSE(XorModeQuery());
    // Two strokes are drawn in XOR, and the mode is off again afterwards, as it was before.
    ToggleSegmentHighlight(r, 1, f);
    EXPECT_FALSE(XorModeQuery());
    const std::vector<Segment> first = Segments();
    ASSERT_EQ(first.size(), 2u);
    for (const Segment& s : first)
        EXPECT_TRUE(s.xorMode);
    EXPECT_TRUE(HasWorldSegment(1, 10, 5, 20, 6, f));

    // The second call draws the same strokes again, which erases them in XOR.
    ToggleSegmentHighlight(r, 1, f);
    const std::vector<Segment> both = Segments();
    ASSERT_EQ(both.size(), 4u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(HasSegment({both[i + 2]}, first[i].x1, first[i].y1, first[i].x2, first[i].y2));

    // Turning XOR on before the call shows the mode is restored rather than just switched off.
    XorModeOn();
    ToggleSegmentHighlight(r, 2, f);
    EXPECT_TRUE(XorModeQuery()) << "the mode before the call comes back";
    XorModeOff();

    const std::size_t drawn = Segments().size();
    // Indices 0 and 3 fall outside these results and draw nothing.
    ToggleSegmentHighlight(r, 0, f);
    ToggleSegmentHighlight(r, 3, f);
    EXPECT_EQ(Segments().size(), drawn);
}

} // namespace
