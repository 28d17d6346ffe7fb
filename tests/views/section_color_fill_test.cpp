/*
 * Tests the colour fill of a section, step by step. BuildSectionVelocityGrid fills a grid with
 * layer velocities in bands under each boundary. VelocityColorIndex maps a velocity onto palette
 * indices 16 to 255. SetVelocityPalette loads that ramp above the 16 plotting colours.
 * PlotSectionColorFill draws the section raster and a colour bar beside it. Grids are indexed from
 * 1 and use 1e20 as the blank value; station arrays are laid out station by station within each
 * boundary or layer column.
 */
#include "views/section_color_fill.h"

#include <cmath>
#include <vector>

#include "kit/kit_gr_device.h"
#include "view_test_fixture.h"
#include "views/velocity_color_ramp.h"

namespace {

class SectionColorFill : public ViewTest {};

// The test frame turned into a depth frame: 0 at the top, 50 at the bottom.
GraphFrame DepthFrame()
{
    // Starting at 50 with step -10 puts 50 at the origin and, after five intervals, 0 at the top;
    // the y coefficients are recomputed after the change.
    GraphFrame f = CurveFrame();
    f.YSTART = 50;
    f.YSTEP = -10;
    YAxisCoefficients(f);
    return f;
}

// Two stations, a surface and one boundary, velocities 1000 above and 3000 below it.
struct TwoLayers {
    std::vector<float> x = {0, 100};
    // Three velocity columns for two boundaries: blank above the surface, 1000 between the
    // boundaries and 3000 below the last one.
    std::vector<float> velocities = {1e20f, 1e20f, 1000, 1000, 3000, 3000};
    // Filled by each test: surface depths first, then the refractor's.
    std::vector<float> boundaries;
};

// Values of column 6 (x = 50) of an 11 x 11 grid, row 1 first.
std::vector<float> MiddleColumn(const GraphFrame& f, const TwoLayers& s, bool upward, float thick)
{
    // An 11 by 11 grid over x 0 to 100 puts column ix at x = 10 * (ix - 1), so column 6 is at x
    // 50.
    FArray<float, 2> grid(11, 11);
    // The arguments 2 and 2 are the station count and the boundary count; thick is the band
    // thickness below each boundary.
    BuildSectionVelocityGrid(f, s.x.data(), s.velocities.data(), s.boundaries.data(), 2, 2, upward, thick,
                             grid);
    std::vector<float> column;
    for (int iy = 1; iy <= 11; ++iy)
        column.push_back(grid(6, iy));
    return column;
}

constexpr float B = 1e20f;

TEST(SectionVelocityGrid, BandsUnderEachBoundaryOnADownwardAxis)
{
    // Rows lie at depths 0, 5, ..., 50; the boundary at depth 20.
    TwoLayers s;
    s.boundaries = {0, 0, 20, 20};
    const GraphFrame f = DepthFrame();
    EXPECT_EQ(MiddleColumn(f, s, false, 10),
              (std::vector<float>{1000, 1000, B, B, 3000, 3000, B, B, B, B, B}))
        << "a 5-unit band; the point on the boundary belongs below";
    EXPECT_EQ(MiddleColumn(f, s, false, 100),
              (std::vector<float>{1000, 1000, 1000, 1000, 3000, 3000, 3000, 3000, 3000, 3000, 3000}))
        << "FillThick 100 fills each layer to the next boundary and the last to the edge";
}

TEST(SectionVelocityGrid, BandsUnderEachBoundaryOnAnUpwardAxis)
{
    // Rows at elevations 50, 45, ..., 0; topography at 40, refractor at 25.
    TwoLayers s;
    s.boundaries = {40, 40, 25, 25};
    // Rows at 50 and 45 lie above the topography; 40 and 35 take 1000; 30 lies below that band; 25
    // and 20 take 3000; the rest are blank.
    EXPECT_EQ(MiddleColumn(CurveFrame(), s, true, 10),
              (std::vector<float>{B, B, 1000, 1000, B, 3000, 3000, B, B, B, B}));
}

TEST(SectionVelocityGrid, NothingOutsideTheStationsOrWithDecreasingPositions)
{
    TwoLayers s;
    s.boundaries = {0, 0, 20, 20};
    s.x = {20, 60};
    FArray<float, 2> grid(11, 11);
    BuildSectionVelocityGrid(DepthFrame(), s.x.data(), s.velocities.data(), s.boundaries.data(), 2, 2, false,
                             100, grid);
    for (int ix = 1; ix <= 11; ++ix) {
        // Only columns whose x lies between the stations 20 and 60 get a value.
        const bool inside = ix >= 3 && ix <= 7; // x = 20 .. 60
        EXPECT_EQ(grid(ix, 1) < 1e10f, inside) << "column " << ix;
    }
    // The grid still holds the first result, so the all-blank check shows that the builder resets
    // every cell when positions decrease.
    s.x = {100, 0};
    BuildSectionVelocityGrid(DepthFrame(), s.x.data(), s.velocities.data(), s.boundaries.data(), 2, 2, false,
                             100, grid);
    for (float v : grid.span())
        EXPECT_EQ(v, B);
}

TEST(SectionVelocityGrid, BlankBoundaryEndsTheColumn)
{
    TwoLayers s;
    s.boundaries = {0, 0, B, B};
    // Even the layer above a blank boundary stays blank with thickness 100.
    EXPECT_EQ(MiddleColumn(DepthFrame(), s, false, 100), std::vector<float>(11, B));
}

TEST(VelocityColorIndex, MapsTheRangeOntoTheRamp)
{
    struct Case {
        float v, low, high;
        bool blueToRed;
        int index;
    } cases[] = {
        {1000, 1000, 3000, false, 16},
        {3000, 1000, 3000, false, 255},
        {2000, 1000, 3000, false, 136},
        {1000, 1000, 3000, true, 255},
        {3000, 1000, 3000, true, 16},
        {500, 1000, 3000, false, 16},
        {9000, 1000, 3000, false, 255},
        {500, 1000, 3000, true, 255},
        {1e9f, 0, 1e-20f, false, 255},
        // An empty range gives one colour.
        {2000, 2000, 2000, false, 16},
        {2000, 3000, 1000, true, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VelocityColorIndex(c.v, VelColorRange{c.low, c.high}, c.blueToRed), c.index)
            << c.v << " in " << c.low << ".." << c.high;
}

TEST_F(SectionColorFill, PaletteRampRunsFromRedToBlueAboveThePlottingColours)
{
    std::vector<std::uint32_t> before;
    for (int i = 0; i < 16; ++i)
        before.push_back(KitGrPaletteRgb(i));
    SetVelocityPalette(50, 100);
    // Indices 0 to 15 keep their colours; the ramp occupies 16 to 255.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(KitGrPaletteRgb(i), before[static_cast<std::size_t>(i)]) << i;
    // Colours are packed as 0xRRGGBB: red at 16, green at 136, and almost pure blue at 255.
    EXPECT_EQ(KitGrPaletteRgb(16), 0xFF0000u);
    EXPECT_EQ(KitGrPaletteRgb(136), 0x00FF00u);
    const std::uint32_t blue = KitGrPaletteRgb(255);
    EXPECT_GT(blue & 0xFF, 0xF0u);
    EXPECT_LT((blue >> 16) & 0xFF, 0x10u);
}

TEST_F(SectionColorFill, RasterOverThePlottingAreaAndABarAsTallAsTheSection)
{
    GraphFrame f = DepthFrame();
    f.XPMIN = 0;
    f.XPMAX = 8;
    f.YPMIN = 0;
    // A plotting area 8 wide and 5 tall; the raster corners appear at (1, 6) and (9, 1).
    f.YPMAX = 5;
    TwoLayers s;
    s.boundaries = {0, 0, 20, 20};
    GraphSettings settings = Settings();
    settings.UnitLabel = "(ft)";
    // Set to 7 so that the check can show the fill writing 0.
    int status = 7;
    PlotSectionColorFill(f, s.x.data(), s.velocities.data(), s.boundaries.data(), 2, 2, false, status,
                         VelColorRange{1000, 3000}, settings);
    EXPECT_EQ(status, 0);
    const std::vector<KitGrPrimitive> rasters = Primitives(KitGrKind::Cells);
    ASSERT_EQ(rasters.size(), 2u);
    const KitGrPrimitive& section = rasters[0];
    EXPECT_EQ(section.columns, kSectionGridColumns);
    ASSERT_EQ(section.cells.size(), static_cast<std::size_t>(kSectionGridColumns * kSectionGridRows));
    EXPECT_NEAR(section.x[0], 1, 1e-4);
    EXPECT_NEAR(section.y[0], 6, 1e-4) << "row 1 on the top edge";
    EXPECT_NEAR(section.x[1], 9, 1e-4);
    EXPECT_NEAR(section.y[1], 1, 1e-4);
    EXPECT_EQ(section.cells.front(), 16) << "1000 at the surface, top left";
    EXPECT_EQ(section.cells.back(), -1) << "deep in the lower layer";

    const KitGrPrimitive& bar = rasters[1];
    // The bar is four cells wide and has as many rows as the section, running from the low-end
    // colour 16 to 255.
    EXPECT_EQ(bar.columns, 4);
    ASSERT_EQ(bar.cells.size(), static_cast<std::size_t>(4 * kSectionGridRows));
    EXPECT_EQ(bar.cells.front(), 16);
    EXPECT_EQ(bar.cells.back(), 255);
    EXPECT_NEAR(bar.x[0], 9, 1e-4) << "at the section's right edge";
    EXPECT_NEAR(bar.x[1], 9.1f, 1e-4);
    EXPECT_NEAR(std::fabs(bar.y[1] - bar.y[0]), 5, 1e-3) << "as tall as the section";

    bool titled = false;
    for (const KitGrPrimitive& t : Primitives(KitGrKind::Text))
        if (t.text.rfind("Velocity (m/sec)", 0) == 0) {
            titled = true;
            EXPECT_EQ(t.angle, 90);
        }
    EXPECT_TRUE(titled);
}

TEST_F(SectionColorFill, EmptyRangePaintsOneColour)
{
    GraphFrame f = DepthFrame();
    TwoLayers s;
    s.boundaries = {0, 0, 20, 20};
    int status = 0;
    PlotSectionColorFill(f, s.x.data(), s.velocities.data(), s.boundaries.data(), 2, 2, false, status,
                         VelColorRange{2000, 2000}, Settings());
    for (const KitGrPrimitive& r : Primitives(KitGrKind::Cells))
        for (int c : r.cells)
            EXPECT_TRUE(c == -1 || c == 16) << c;
}

} // namespace
