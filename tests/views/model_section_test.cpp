/*
 * Tests the drawing of a layered velocity model section and of the cell grid behind its colour
 * fill. PlotModelSection draws body outlines, layer and GRM grid boundaries, an optional
 * "Velocities:" statistics line and, unless turned off, a colour fill. BuildModelVelocityGrid
 * fills a column-by-row array with body velocities and 1e20 for uncoloured cells. DrawBoreholes
 * and PlotModelAndTimes are checked the same way. Each test reads back the recording of drawing
 * primitives, and a test that plots twice calls KitRecordingStart in between so that each check
 * sees only the latest plot.
 */
#include "views/model_section.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "section_fixture.h"
#include "view_test_fixture.h"
#include "views/boreholes.h"
#include "views/fill_raster.h"
#include "views/model_and_times.h"
#include "views/velocity_color_ramp.h"

namespace {

class ModelSection : public ViewTest {
  protected:
    // Turns off the colour fill and the statistics line so that only outlines are recorded; the
    // statistics test switches LSTATS back on where it needs the line.
    static GraphSettings NoFill()
    {
        GraphSettings s;
        s.LCFill = false;
        s.LSTATS = false;
        return s;
    }

    // Counts the recorded texts that begin with "Velocities: "; rfind with position 0 matches only
    // at the start, so it acts as a prefix test.
    static int VelocityLines()
    {
        int n = 0;
        for (const std::string& t : Texts())
            n += t.rfind("Velocities: ", 0) == 0;
        return n;
    }

    // Empty by default, so no GRM boundaries are drawn unless a test fills it, as
    // GrmGridBoundariesInTheirOwnColours does.
    GrmSectionGrid grid;
    LabelTable labels;
    // Velocity bounds of the colour ramp, used when velocities are mapped to colour indices.
    VelColorRange range{1000, 3000};
};

// A model without bodies or topography must record no primitive at all, not even a frame or a
// label.
TEST_F(ModelSection, EmptyModelDrawsNothing)
{
    GraphFrame f = CurveFrame();
    PlotModelSection(f, LayeredModel{}, grid, labels, range, GraphSettings{});
    EXPECT_TRUE(KitRecording().empty());
}

// Twelve boxes of 1000 to 12000 give a line that stops at 9000, so it holds the background and at
// most nine bodies; the background 499.6 prints as 500 in a field of seven.
TEST_F(ModelSection, VelocityLineListsTheBackgroundAndNineBodies)
{
    std::vector<BodySpec> bodies;
    for (int b = 1; b <= 12; ++b)
        bodies.push_back(Box(1000.0f * static_cast<float>(b), 0, 0, 1, 1));
    EXPECT_EQ(ModelVelocityLine(MakeModel(bodies, {}, {}, 499.6f)),
              "Velocities:     500   1000   2000   3000   4000   5000   6000   7000   8000   9000");

    GraphFrame f = CurveFrame();
    // One body with statistics off gives no line; with LSTATS on it gives one, and two bodies give
    // two, which the message calls the lower and the upper corner.
    PlotModelSection(f, MakeModel({Box(2000, 10, 10, 20, 20)}), grid, labels, range, NoFill());
    EXPECT_EQ(VelocityLines(), 0) << "one body, no statistics";
    KitRecordingStart();
    GraphSettings stats = NoFill();
    stats.LSTATS = true;
    PlotModelSection(f, MakeModel({Box(2000, 10, 10, 20, 20)}), grid, labels, range, stats);
    EXPECT_EQ(VelocityLines(), 1);
    KitRecordingStart();
    PlotModelSection(f, MakeModel({Box(2000, 10, 10, 20, 20), Box(3000, 30, 10, 40, 20)}), grid, labels,
                     range, stats);
    EXPECT_EQ(VelocityLines(), 2) << "lower and upper corner";
}

// Body b sits at x = 5b with its bottom edge at z = 10, and its colour is checked on that edge:
// with KGRID 2, body 1 takes 3 and body 13 takes 15, and body 14 stays at 15, so colours stop at
// 15.
TEST_F(ModelSection, BodiesTakeTheColoursAfterTheGridColour)
{
    std::vector<BodySpec> bodies;
    for (int b = 1; b <= 14; ++b)
        bodies.push_back(Box(1000, 5.0f * static_cast<float>(b), 10, 5.0f * static_cast<float>(b) + 2, 20));
    GraphSettings s = NoFill();
    s.KGRID = 2;
    GraphFrame f = CurveFrame();
    PlotModelSection(f, MakeModel(bodies), grid, labels, range, s);
    auto bottomEdge = [&](int b, int colour) {
        const float x = 5.0f * static_cast<float>(b);
        return HasWorldSegment(colour, x, 10, x + 2, 10, f);
    };
    EXPECT_TRUE(bottomEdge(1, 3));
    EXPECT_TRUE(bottomEdge(13, 15));
    EXPECT_TRUE(bottomEdge(14, 15)) << "no colour past 15";
}

// The layer's boundary starts at station 20, yet a segment in colour 3 (KGRID + 1) runs from x = 0
// at its first height, 30.
TEST_F(ModelSection, LayerBoundariesReachTheLeftEdge)
{
    GraphSettings s = NoFill();
    s.KGRID = 2;
    GraphFrame f = CurveFrame();
    PlotModelSection(f, MakeModel({Layer(1500, {20, 100}, {30, 30})}), grid, labels, range, s);
    EXPECT_TRUE(HasWorldSegment(3, 0, 30, 20, 30, f));
}

TEST_F(ModelSection, GrmGridBoundariesInTheirOwnColours)
{
    // Two boundaries over two positions, with ZGRM indexed as (position, boundary): boundary 1 is
    // flat at 40, and boundary 2 falls from 20 at x = 0 to 10 at x = 100.
    grid.NXGRM = 2;
    grid.NLGRM = 2;
    grid.XGRM.Allocate(2);
    grid.ZGRM.Allocate(2, 2);
    grid.XGRM(1) = 0;
    grid.XGRM(2) = 100;
    grid.ZGRM(1, 1) = 40;
    grid.ZGRM(2, 1) = 40;
    grid.ZGRM(1, 2) = 20;
    grid.ZGRM(2, 2) = 10;
    GraphSettings s = NoFill();
    s.KGRID = 2;
    GraphFrame f = CurveFrame();
    // The topography at 45 lies above both boundaries, so both are drawn over the full width:
    // boundary 1 in colour 3 and boundary 2 in colour 4.
    PlotModelSection(f, MakeModel({}, {0, 100}, {45, 45}), grid, labels, range, s);
    EXPECT_TRUE(HasWorldSegment(3, 0, 40, 100, 40, f));
    EXPECT_TRUE(HasWorldSegment(4, 0, 20, 100, 10, f));
}

// Rows of column 6 (x = 50) of an 11 x 11 grid over the test frame: elevations 50,
// 45, ..., 0.
std::vector<float> MiddleColumn(const LayeredModel& m, float thick)
{
    FArray<float, 2> g(11, 11);
    // The lookup is built from the same model, so the cells and the point tests see the same
    // bodies.
    BuildModelVelocityGrid(CurveFrame(), m, MakeBodyLookup(m), true, thick, g);
    std::vector<float> column;
    for (int iy = 1; iy <= 11; ++iy)
        column.push_back(g(6, iy));
    return column;
}

// Value the grid holds for an uncoloured cell, whether air or beyond the thickness band.
constexpr float B = 1e20f;

TEST(ModelVelocityGrid, BodiesGroundAndAir)
{
    // Surface at 40 with background 500; a box of 2000 from 10 to 25.
    const LayeredModel m = MakeModel({Box(2000, 30, 10, 70, 25)}, {0, 100}, {40, 40}, 500);
    // At thickness 100, rows 50 and 45 are above the surface at 40 (air), 40 to 30 are ground at
    // 500, 25 to 10 are the box, and 5 and 0 are ground again.
    EXPECT_EQ(MiddleColumn(m, 100),
              (std::vector<float>{B, B, 500, 500, 500, 2000, 2000, 2000, 2000, 500, 500}));
    // A band of 5 under each top; a four-vertex box's top is its highest vertex.
    EXPECT_EQ(MiddleColumn(m, 10), (std::vector<float>{B, B, 500, 500, B, 2000, 2000, B, B, B, B}));
    // Without topography only the body is coloured.
    const LayeredModel bare = MakeModel({Layer(2000, {0, 100}, {25, 25})});
    // Without topography nothing above the box top at 25 is coloured; below it every row down to 0
    // takes 2000 at thickness 100, but at thickness 10 only 25 and 20 do.
    EXPECT_EQ(MiddleColumn(bare, 100),
              (std::vector<float>{B, B, B, B, B, 2000, 2000, 2000, 2000, 2000, 2000}));
    EXPECT_EQ(MiddleColumn(bare, 10), (std::vector<float>{B, B, B, B, B, 2000, 2000, B, B, B, B}));
}

// Ground or air is settled per column where it changes; every cell must come out as the
// test of its own point says: rolling ground, a cliff (one station position twice), a
// surface exactly on row heights, a single station, stations beyond the frame, on an
// upward and a reversed axis and grids of both sizes.
TEST(ModelVelocityGrid, GroundAndAirAsEachPointsOwnTest)
{
    // Rolling ground of 41 stations, 2.5 apart, from x = 0 to 100, with heights of 30 plus or
    // minus 12.
    std::vector<float> rollingX;
    std::vector<float> rollingZ;
    for (int i = 0; i <= 40; ++i) {
        rollingX.push_back(2.5f * static_cast<float>(i));
        rollingZ.push_back(30 + 12 * std::sin(0.37f * static_cast<float>(i)));
    }
    const std::vector<std::pair<std::vector<float>, std::vector<float>>> surfaces = {
        {rollingX, rollingZ},
        {{0, 50, 50, 100}, {40, 40, 10, 10}},
        {{0, 33.3f, 66.6f, 100}, {25, 5, 45, 25}},
        {{50}, {20}},
        {{-500, 20, 21, 500}, {-100, 48, 2, 200}},
    };
    // Every surface is run on both axis directions and on both the 11 by 11 grid and the full
    // model grid size.
    for (const bool reversed : {false, true})
        for (const auto& [columns, rows] : {std::pair{11, 11}, std::pair{kModelGridColumns, kModelGridRows}})
            for (const auto& [x, z] : surfaces) {
                SCOPED_TRACE(testing::Message() << "reversed " << reversed << " columns " << columns << " first z "
                                                << z[0] << " stations " << x.size());
                const LayeredModel m = MakeModel({}, x, z, 500);
                GraphFrame frame = CurveFrame();
                if (reversed) {
                    // Moves the start to the far end of the axis and steps back, so the frame
                    // covers the same elevations upside down.
                    frame.YSTART += static_cast<float>(frame.NYINT) * frame.YSTEP;
                    frame.YSTEP = -frame.YSTEP;
                }
                const BodyLookup lookup = MakeBodyLookup(m);
                FArray<float, 2> grid(columns, rows);
                BuildModelVelocityGrid(frame, m, lookup, true, 100, grid);
                // The geometry of the cells gives the same column and row coordinates at which
                // each cell's point is tested.
                const FillGeometry g = MakeFillGeometry(frame, columns, rows, 100);
                int ground = 0;
                for (int ix = 1; ix <= columns; ++ix)
                    for (int iy = 1; iy <= rows; ++iy) {
                        // With no bodies in the model, body 0 is the ground under the topography;
                        // any other result is air, which must hold 1e20.
                        const bool inGround = BodyAtPoint(g.ColumnX(ix), g.RowY(iy), m, lookup) == 0;
                        ground += inGround;
                        ASSERT_EQ(grid(ix, iy), inGround ? 500.0f : B) << ix << " " << iy;
                    }
                // Each surface must leave some ground and some air, so that a grid of all one
                // value cannot pass.
                EXPECT_GT(ground, 0);
                EXPECT_LT(ground, columns * rows);
            }
}

// Station arrays of exactly NTOPO values: the ground polygon's far points do not go
// into them.
TEST_F(ModelSection, ModelFillKeepsTheGroundPolygonOutOfTheStationArrays)
{
    LayeredModel m = MakeModel({Box(2000, 30, 10, 70, 25)}, {0, 100}, {40, 40}, 500);
    GraphFrame f = CurveFrame();
    GraphSettings s;
    s.FillThick = 100;
    // Starts from a non-zero status so that the check below shows the fill set it to 0.
    int status = 7;
    PlotVelocityColorFill(f, m, true, status, range, s);
    EXPECT_EQ(status, 0);
    // The station arrays still hold two values, and the last height is still 40, after the fill
    // built its ground polygon.
    EXPECT_EQ(m.XTOPO.size(), 2u);
    EXPECT_EQ(m.ZTOPO(2), 40);
    const std::vector<KitGrPrimitive> rasters = Primitives(KitGrKind::Cells);
    // Two cell rasters are recorded; the first is the model grid at kModelGridColumns columns.
    ASSERT_EQ(rasters.size(), 2u);
    EXPECT_EQ(rasters[0].columns, kModelGridColumns);
    const std::vector<int>& cells = rasters[0].cells;
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(kModelGridColumns * kModelGridRows));
    // Index -1 marks an uncoloured cell: the top-left cell lies above the surface at 40.
    EXPECT_EQ(cells.front(), -1) << "air in the top left";
    EXPECT_EQ(cells.back(), VelocityColorIndex(500, range, false)) << "ground in the bottom right";
    EXPECT_GT(std::count(cells.begin(), cells.end(), VelocityColorIndex(2000, range, false)), 0)
        << "the body";
    // The second raster holds four cells per model grid row.
    EXPECT_EQ(rasters[1].cells.size(), static_cast<std::size_t>(4 * kModelGridRows));
}

// The same frame is plotted twice: the filled plot sets LRIGHT to 0 and records two rasters, and
// the unfilled plot afterwards leaves it non-zero again.
TEST_F(ModelSection, FilledModelGivesUpItsRightLabels)
{
    GraphFrame f = CurveFrame();
    PlotModelSection(f, MakeModel({Box(2000, 30, 10, 70, 25)}, {0, 100}, {40, 40}), grid, labels, range,
                     GraphSettings{});
    EXPECT_EQ(f.LRIGHT, 0);
    EXPECT_EQ(Primitives(KitGrKind::Cells).size(), 2u);
    PlotModelSection(f, MakeModel({Box(2000, 30, 10, 70, 25)}), grid, labels, range, NoFill());
    EXPECT_NE(f.LRIGHT, 0);
}

TEST_F(ModelSection, BoreholesHangFromZeroOrFromTheTopography)
{
    Spread spread;
    spread.NBH = 1;
    spread.BHPOS = Reals({50});
    spread.BHDEPTH = Reals({15});
    spread.NUMBERBH.Allocate(1);
    spread.NUMBERBH(1) = 7;
    const LayeredModel m = MakeModel({}, {0, 100}, {40, 40});
    GraphSettings s;
    s.KBORE = 4;

    // A downward depth frame (50 at the start, stepping -10); YAxisCoefficients must follow the
    // change before anything is drawn through it.
    GraphFrame depth = CurveFrame();
    depth.YSTART = 50;
    depth.YSTEP = -10;
    YAxisCoefficients(depth);
    // In depth mode the hole at x = 50 runs from 0 down to its depth of 15, in colour KBORE.
    DrawBoreholes(depth, spread, m, true, s);
    EXPECT_TRUE(HasWorldSegment(4, 50, 0, 50, 15, depth));

    KitRecordingStart();
    GraphFrame elevation = CurveFrame();
    // In elevation mode it hangs from the topography: from 40 down to 40 - 15 = 25, labelled with
    // its number 7, rotated 90 degrees.
    DrawBoreholes(elevation, spread, m, false, s);
    EXPECT_TRUE(HasWorldSegment(4, 50, 40, 50, 25, elevation));
    const std::vector<KitGrPrimitive> texts = Primitives(KitGrKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "7");
    EXPECT_EQ(texts[0].angle, 90);

    KitRecordingStart();
    // An empty spread has no holes and records nothing.
    DrawBoreholes(elevation, Spread{}, m, false, s);
    EXPECT_TRUE(KitRecording().empty());
}

TEST_F(ModelSection, ModelAndTimesDrawRaysInColour13)
{
    LayeredModel m = MakeModel({Box(2000, 30, 10, 70, 25)}, {0, 100}, {40, 40});
    GraphFrame times = CurveFrame();
    GraphFrame modelFrame = CurveFrame();
    modelFrame.XSTART = 5;
    GraphSettings s = NoFill();
    s.LRAYS = true;
    int calls = 0;
    // Checks that, while rays are drawn, drawRays is set, colour 13 is current and the frame
    // passed is the travel-time frame (XSTART 0), not the model frame (XSTART 5).
    auto rays = [&](GraphFrame& f) {
        ++calls;
        EXPECT_TRUE(m.drawRays);
        EXPECT_EQ(GetColour(), 13);
        EXPECT_EQ(f.XSTART, 0) << "the distance axis of the travel times";
    };
    PlotModelAndTimes(Spread{}, m, times, modelFrame, grid, labels, range, s, rays);
    EXPECT_EQ(calls, 1);
    // drawRays is cleared again after the call, and with LRAYS off the callback is not called at
    // all.
    EXPECT_FALSE(m.drawRays);
    s.LRAYS = false;
    PlotModelAndTimes(Spread{}, m, times, modelFrame, grid, labels, range, s, rays);
    EXPECT_EQ(calls, 1);
}

} // namespace
