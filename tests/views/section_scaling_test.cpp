/*
 * Tests the axis scalers that prepare section frames. The time-depth, depth and velocity axes are
 * reversed, with their largest value at the origin and 0 at the top. The elevation axis runs
 * upward over the topography and the refractor elevations. Model frames fit the model bodies and
 * the GRM grid. AutoscaleVelocityColors rounds a colour range over the model and section
 * velocities. The frames are compared before and after each call to show which cases leave them
 * alone.
 */
#include "views/section_scaling.h"

#include <gtest/gtest.h>

#include <cstring>

#include "section_fixture.h"
#include "views/vel_color_range.h"

namespace {

float Top(const GraphFrame& f)
{
    // The value at the far end of the axis: with a start of 50, a step of -10 and 5 intervals it
    // is 0.
    return f.YSTART + static_cast<float>(f.NYINT) * f.YSTEP;
}

// Two stations, two refractors.
CompositeSection TwoRefractors()
{
    // The largest time-depth is 23, the largest depth 42 and the largest velocity 4200; these are
    // the values the first test expects at the origin.
    return MakeSection({0, 100}, {{5, 7}, {12, 23}}, {{10, 14}, {30, 42}},
                       {{400, 420}, {1500, 1600}, {3000, 4200}});
}

bool SameFrame(const GraphFrame& a, const GraphFrame& b)
{
    // A byte comparison, so any field a scaler writes makes the frames differ.
    return std::memcmp(&a, &b, sizeof(GraphFrame)) == 0;
}

TEST(SectionScaling, TimeDepthDepthAndVelocityAxesAreReversedFromZero)
{
    const CompositeSection s = TwoRefractors();
    struct Case {
        void (*scale)(GraphFrame&, const CompositeSection&);
        float largest;
    } cases[] = {{ScaleTimeDepthAxis, 23}, {ScaleDepthAxis, 42}, {ScaleVelocityAxis, 4200}};
    for (const Case& c : cases) {
        GraphFrame f;
        // Set to -1 beforehand to show that each scaler turns log scaling off.
        f.LYLOG = -1;
        c.scale(f, s);
        EXPECT_LT(f.YSTEP, 0);
        EXPECT_GE(f.YSTART, c.largest) << "the largest value at the origin";
        EXPECT_FLOAT_EQ(Top(f), 0) << "0 at the top";
        EXPECT_GE(f.NYINT, 1);
        EXPECT_LE(f.NYINT, 5);
        EXPECT_EQ(f.LYLOG, 0);
    }
}

TEST(SectionScaling, NoRefractorsGiveOneToZeroAndTheSurfaceVelocities)
{
    // With no refractors the time-depth and depth axes fall back to a range from 1 down to 0.
    const CompositeSection s = MakeSection({0, 100}, {}, {}, {{1500, 1500}});
    GraphFrame f;
    ScaleTimeDepthAxis(f, s);
    EXPECT_FLOAT_EQ(f.YSTART, 1);
    EXPECT_FLOAT_EQ(Top(f), 0);
    ScaleDepthAxis(f, s);
    EXPECT_FLOAT_EQ(f.YSTART, 1);
    ScaleVelocityAxis(f, s);
    EXPECT_GE(f.YSTART, 1500);
    EXPECT_FLOAT_EQ(Top(f), 0);
}

TEST(SectionScaling, InvalidSectionLeavesTheFramesAlone)
{
    CompositeSection s = TwoRefractors();
    s.DDVALID = false;
    GraphFrame before;
    before.YSTART = 7;
    before.YSTEP = 3;
    before.NYINT = 2;
    for (auto scale : {ScaleTimeDepthAxis, ScaleDepthAxis, ScaleVelocityAxis}) {
        GraphFrame f = before;
        scale(f, s);
        EXPECT_TRUE(SameFrame(f, before));
    }
    // The elevation axis asks only for a depth table.
    GraphFrame f = before;
    ScaleElevationAxis(f, s, LayeredModel{});
    EXPECT_FALSE(SameFrame(f, before));
    // With no topography the surface is at 0, so the deepest refractor, 42, lies at elevation -42
    // or lower.
    EXPECT_LE(f.YSTART, -42);
    CompositeSection empty;
    f = before;
    // A default section leaves the frame untouched.
    ScaleElevationAxis(f, empty, LayeredModel{});
    EXPECT_TRUE(SameFrame(f, before));
}

TEST(SectionScaling, ElevationAxisCoversTopographyAndRefractors)
{
    CompositeSection s = TwoRefractors();
    s.DDDPTH(2, 2) = 1e20f; // blank depths are skipped
    GraphFrame f;
    ScaleElevationAxis(f, s, MakeModel({}, {0, 100}, {100, 120}));
    EXPECT_GT(f.YSTEP, 0) << "not reversed";
    // Station 1 has topography 100 and depth 30, giving 70; with 42 blank, every other refractor
    // lies higher (90, 106).
    EXPECT_LE(f.YSTART, 70) << "100 - 30 at station 1";
    EXPECT_GT(f.YSTART, 0) << "0 is not forced in with topography";
    EXPECT_GE(Top(f), 120);
    // Without topography the surface is at 0, which stays in range.
    ScaleElevationAxis(f, s, LayeredModel{});
    // Without topography the deepest remaining depth, 30, gives -30, while the surface at 0 sets
    // the top.
    EXPECT_LE(f.YSTART, -30);
    EXPECT_GE(Top(f), 0);
    EXPECT_LT(Top(f), 30);
}

TEST(ScaleModelFrame, FitsBodiesWithoutTheFarVerticesOfLayers)
{
    const std::vector<BodySpec> bodies = {Layer(1500, {0, 100}, {-20, -30}), Box(2000, 20, -60, 40, -50)};
    GraphFrame f;
    ScaleModelFrame(f, MakeModel(bodies), GrmSectionGrid{});
    EXPECT_GE(Top(f), 0) << "without topography the range ends at 0";
    EXPECT_LT(Top(f), 30);
    EXPECT_LE(f.YSTART, -60);
    // The layer's far vertices at -10000 are excluded from the range, while the box down to -60 is
    // included.
    EXPECT_GT(f.YSTART, -200) << "the layer's far vertices at -10000 are left out";
    EXPECT_LE(f.NYINT, 5);
    EXPECT_EQ(f.LYLOG, 0);

    ScaleModelFrame(f, MakeModel(bodies, {0, 100}, {40, 50}), GrmSectionGrid{});
    EXPECT_GE(Top(f), 50);
    EXPECT_LE(f.YSTART, -60);
    EXPECT_GT(f.YSTEP, 0);
    EXPECT_LE(f.NYINT, 5);

    GraphFrame before;
    before.YSTART = 3;
    f = before;
    // An empty model changes only NYINT, to 1.
    ScaleModelFrame(f, LayeredModel{}, GrmSectionGrid{});
    EXPECT_EQ(f.YSTART, 3) << "an empty model only resets the interval count";
    EXPECT_EQ(f.NYINT, 1);
}

TEST(ScaleModelFrame, TakesInTheGrmGrid)
{
    GrmSectionGrid grid;
    grid.NXGRM = 2;
    grid.NLGRM = 1;
    grid.XGRM.Allocate(2);
    grid.ZGRM.Allocate(2, 1);
    // ZGRM is indexed (point, layer); a depth of -300 lies below every body and sets the start.
    grid.ZGRM(1, 1) = -300;
    grid.ZGRM(2, 1) = -250;
    GraphFrame f;
    ScaleModelFrame(f, MakeModel({Box(2000, 20, -60, 40, -50)}), grid);
    EXPECT_LE(f.YSTART, -300);
}

TEST(AutoscaleVelocityColors, RoundRangeOverModelAndSection)
{
    struct Case {
        const char* what;
        LayeredModel model;
        CompositeSection section;
        float low, high;
    } cases[] = {
        {"a single 1500 is widened by 10 either way", MakeModel({Box(1500, 0, 0, 1, 1)}, {}, {}, 1500),
         CompositeSection{}, 1490, 1510},
        {"bodies alone: VBKG and VBOD", MakeModel({Box(3000, 0, 0, 1, 1)}, {}, {}, 1000), CompositeSection{},
         1000, 3000},
        {"the section's velocities", MakeModel({}, {}, {}, 1000), TwoRefractors(), 400, 4200},
    };
    for (Case& c : cases) {
        VelColorRange r;
        AutoscaleVelocityColors(r, c.model, c.section);
        EXPECT_LE(r.low, c.low) << c.what;
        EXPECT_GE(r.high, c.high) << c.what;
        EXPECT_GT(r.high, r.low) << c.what;
    }
    VelColorRange r;
    AutoscaleVelocityColors(r, MakeModel({Box(1500, 0, 0, 1, 1)}, {}, {}, 1500), CompositeSection{});
    // A single velocity is widened by exactly 10 either way.
    EXPECT_FLOAT_EQ(r.low, 1490);
    EXPECT_FLOAT_EQ(r.high, 1510);

    VelColorRange untouched{123, 456};
    // VBKG alone, with no bodies and no section, leaves the range as it was.
    AutoscaleVelocityColors(untouched, MakeModel({}, {}, {}, 1000), CompositeSection{});
    EXPECT_EQ(untouched.low, 123) << "no section and no bodies";
    EXPECT_EQ(untouched.high, 456);
}

} // namespace
