/*
 * Tests the four GRM section panels by plotting fixture results into a GraphFrame and checking
 * what was drawn. The checks are world-coordinate line segments, each with a colour, and caption
 * texts. Frame keeps the x layout of CurveFrame and sets the y start and step per test, and Feet
 * changes only the unit label. The model is empty unless a test replaces it; the elevation tests
 * also pass a section grid and an in/out status value.
 */
#include "grm/grm_segment_panels.h"

#include "grm_views_fixture.h"
#include "views/section_fixture.h"
#include "views/view_test_fixture.h"

namespace {

// The fixture's results come from MakeGrmResults. The panels read them together with the
// default-constructed model.
class GrmSegmentPanels : public ViewTest {
  protected:
    // Distance 0..100 over 8 page units, y from start by step over 5 units.
    static GraphFrame Frame(float start, float step)
    {
        // YAxisCoefficients runs after YSTART and YSTEP are changed, so whatever it derives from
        // the frame sees the new values.
        GraphFrame f = CurveFrame();
        f.YSTART = start;
        f.YSTEP = step;
        YAxisCoefficients(f);
        return f;
    }

    static GraphSettings Feet()
    {
        // Only the unit label changes. Captions with their own unit, such as "Velocity (m/sec)"
        // and "Time Depth (ms)", are expected unchanged.
        GraphSettings s = Settings();
        s.UnitLabel = "(ft)";
        return s;
    }

    TimeInterceptResults results = MakeGrmResults();
    LayeredModel model;
};

TEST_F(GrmSegmentPanels, VelocityPanelColoursSegmentsByStatusAndFlatColumnsByLayer)
{
    // 600 per unit over 5 units gives 0 to 3000, which takes velocities of 2100 and 2500 and flat
    // columns up to 2000.
    GraphFrame f = Frame(0, 600);
    PlotGRMVelocityPanel(f, results, Feet());
    EXPECT_TRUE(HasWorldSegment(3, 10, 2100, 30, 2100, f)) << "status 3 across its points";
    EXPECT_TRUE(HasWorldSegment(13, 60, 2500, 70, 2500, f)) << "masked segment grey";
    // Columns 1..5 in 12, 11, 10, 7, 6; the masked row of column 2 grey.
    const int colours[kFlatColumns] = {12, 13, 10, 7, 6};
    // Column d is a horizontal line at 400 × d across 0 to 100; for example, column 3 lies at 1200
    // and is drawn in colour 10.
    for (int d = 1; d <= kFlatColumns; ++d)
        EXPECT_TRUE(HasWorldSegment(colours[d - 1], 0, 400.0f * d, 100, 400.0f * d, f)) << "column " << d;
    EXPECT_TRUE(HasText("Velocity (m/sec)")) << "a caption without (m) stays as stored";
    EXPECT_TRUE(HasText("Distance (ft)"));
}

TEST_F(GrmSegmentPanels, TimeDepthPanelDrawsCurvesAndStationWideBars)
{
    // A y step of 10 over 5 units gives 0 to 50 ms.
    GraphFrame f = Frame(0, 10);
    PlotGRMTimeDepthPanel(f, results, model, Feet());
    EXPECT_TRUE(HasWorldSegment(3, 10, 5, 20, 6, f));
    EXPECT_TRUE(HasWorldSegment(13, 60, 8, 70, 9, f));
    // The bar runs from 45 to 55, 5 on either side of 50.
    EXPECT_TRUE(HasWorldSegment(12, 45, 4, 55, 4, f)) << "one station spacing either side";
    EXPECT_TRUE(HasWorldSegment(13, 45, 8, 55, 8, f));
    EXPECT_TRUE(HasWorldSegment(6, 45, 20, 55, 20, f));
    EXPECT_TRUE(HasText("Time Depth (ms)"));
}

TEST_F(GrmSegmentPanels, DepthPanelDrawsSegmentsOnlyWithTheUnitCaption)
{
    GraphFrame f = Frame(0, 10);
    PlotGRMDepthPanel(f, results, model, Feet());
    EXPECT_TRUE(HasWorldSegment(3, 10, 10, 20, 12, f));
    // Colour 12 is the first flat column's colour in the velocity panel. Its absence shows that
    // flat-layer results are not drawn here.
    EXPECT_FALSE(ColoursDrawn().count(12)) << "no flat-layer results";
    EXPECT_TRUE(HasText("Depth (ft)"));
}

TEST_F(GrmSegmentPanels, ElevationPanelHangsSegmentsFromTheTopographyAndDrawsTheGrid)
{
    GraphSettings s = Settings();
    // KELEV is the colour the topography line is expected in (9).
    s.KELEV = 9;
    model = MakeModel({}, {0, 100}, {100, 100});
    GrmSectionGrid grid;
    // Two x positions and two boundaries. ZGRM(i, j) is the height of boundary j at position i, so
    // boundary 1 lies flat at 70 and boundary 2 at 60.
    grid.NXGRM = 2;
    grid.NLGRM = 2;
    grid.XGRM.Allocate(2);
    grid.XGRM(1) = 0;
    grid.XGRM(2) = 100;
    grid.ZGRM.Allocate(2, 2);
    grid.ZGRM(1, 1) = grid.ZGRM(2, 1) = 70;
    grid.ZGRM(1, 2) = grid.ZGRM(2, 2) = 60;
    // The y axis runs from 50 to 100, which holds the topography and the hung segment.
    GraphFrame f = Frame(50, 10);
    // Status is primed to 5, so the check for 0 afterwards shows that the panel wrote it.
    int status = 5;
    PlotGRMElevationPanel(f, results, status, model, grid, s);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(HasWorldSegment(9, 0, 100, 100, 100, f)) << "topography";
    // The depth-panel segment's depths of 10 and 12 hang from the topography at 100, giving 90 and
    // 88.
    EXPECT_TRUE(HasWorldSegment(3, 10, 90, 20, 88, f));
    EXPECT_TRUE(HasWorldSegment(2, 0, 70, 100, 70, f)) << "boundary 1 in KGRID + 1";
    EXPECT_TRUE(HasWorldSegment(3, 0, 60, 100, 60, f)) << "boundary 2 in KGRID + 2";
    EXPECT_TRUE(HasText("Elevation (m)"));
}

TEST_F(GrmSegmentPanels, ElevationWithoutTopographyIsMinusTheDepth)
{
    // The y axis runs from -50 to 0, so elevations of minus the depth fit.
    GraphFrame f = Frame(-50, 10);
    int status = 5;
    PlotGRMElevationPanel(f, results, status, model, GrmSectionGrid{}, Settings());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(HasWorldSegment(3, 10, -10, 20, -12, f));
    // With no topography in the model, the topography colour never appears.
    EXPECT_FALSE(ColoursDrawn().count(Settings().KELEV));
}

TEST_F(GrmSegmentPanels, CountsPastTheArraysDrawOnlyWhatIsHeld)
{
    // Every count here is larger than its array, and the first segment must still be drawn from
    // the entries held.
    results.SegmentCount = 7;
    results.Segments(1).PointCount = 50;
    results.Segments(1).PieceCount = 3;
    results.Segments(1).PieceLast(1) = 40;
    results.LayerCount = 9;
    results.NVFLAT(1) = 30;
    GraphFrame f = Frame(0, 10);
    int status = 5;
    PlotGRMVelocityPanel(f, results, Settings());
    PlotGRMTimeDepthPanel(f, results, model, Settings());
    PlotGRMDepthPanel(f, results, model, Settings());
    PlotGRMElevationPanel(f, results, status, model, GrmSectionGrid{}, Settings());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(HasWorldSegment(3, 10, 5, 20, 6, f));
}

TEST_F(GrmSegmentPanels, NoSegmentsStillShowFrameCaptionsAndFlatResults)
{
    // With no GRM segments, the flat bar in colour 12 and the caption are still drawn, but no
    // segment colour 3 appears.
    results.SegmentCount = 0;
    GraphFrame f = Frame(0, 10);
    PlotGRMTimeDepthPanel(f, results, model, Settings());
    EXPECT_TRUE(HasWorldSegment(12, 45, 4, 55, 4, f));
    EXPECT_FALSE(ColoursDrawn().count(3));
    EXPECT_TRUE(HasText("Time Depth (ms)"));
}

} // namespace
