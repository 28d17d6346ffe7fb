/*
 * Tests the time-depth, depth, elevation and velocity section plots of a composite section by
 * recording the graphics primitives they emit and checking texts, segments and cell rasters. The
 * fixture builds frames with labels on the left, right and bottom, upright or reversed, and
 * settings with the colour fill on or off. It also shares a label table, a colour range of 1000 to
 * 3000 and an empty model across calls. Where one test makes a second plot, KitRecordingStart is
 * called first so that the later checks see only that plot's primitives.
 */
#include "views/result_sections.h"

#include <algorithm>
#include <cstring>

#include "section_fixture.h"
#include "view_test_fixture.h"
#include "views/velocity_color_ramp.h"

namespace {

class ResultSections : public ViewTest {
  protected:
    // Labels on the left, right and bottom.
    static GraphFrame Frame(bool reversed)
    {
        GraphFrame f = CurveFrame();
        // A nonzero LRIGHT asks for labels on the right; the fill tests show the colour fill
        // clearing it to 0.
        f.LRIGHT = -1;
        if (reversed) {
            // A reversed axis starts at 50 and steps by -10, so 0 is at the top as on a depth
            // axis; the y coefficients are recomputed from the new start and step.
            f.YSTART = 50;
            f.YSTEP = -10;
            YAxisCoefficients(f);
        }
        return f;
    }

    static GraphSettings NoFill()
    {
        GraphSettings s = Settings();
        // With the fill off, no cell rasters are drawn and the status argument is left as passed
        // in.
        s.LCFill = false;
        return s;
    }

    static int CountText(const std::string& text)
    {
        const std::vector<std::string> t = Texts();
        return static_cast<int>(std::count(t.begin(), t.end(), text));
    }

    static int PolylinesOf(int colour)
    {
        int n = 0;
        // Only polylines with more than one vertex are counted; the bool comparison adds 0 or 1.
        for (const KitGrPrimitive& p : Primitives(KitGrKind::Polyline))
            n += p.colour == colour && p.x.size() > 1;
        return n;
    }

    // Passed by reference to every plot call; the default model has no topography, so the surface
    // lies at elevation 0.
    LabelTable labels;
    VelColorRange range{1000, 3000};
    LayeredModel model;
};

// Three stations, one refractor at depth 20 (time-depth 10).
CompositeSection OneRefractor()
{
    // Stations 0, 50 and 100; a time-depth of 10 and a depth of 20 at each; velocity 1000 above
    // the refractor and 3000 below it.
    return MakeSection({0, 50, 100}, {{10, 10, 10}}, {{20, 20, 20}},
                       {{1000, 1000, 1000}, {3000, 3000, 3000}});
}

TEST_F(ResultSections, InvalidSectionDrawsNothingAndKeepsTheFrame)
{
    CompositeSection s = OneRefractor();
    s.DDVALID = false;
    GraphFrame f = Frame(true);
    // Copied so that the whole frame can be compared byte for byte after the four calls.
    const GraphFrame before = f;
    int status = 5;
    PlotTimeDepthSection(f, s, model, status, labels, range, Settings());
    PlotDepthSection(f, s, model, status, labels, range, Settings());
    // The elevation section takes status before the model, unlike the other two.
    PlotElevationSection(f, s, status, model, labels, range, Settings());
    PlotVelocitySection(f, s, Settings());
    EXPECT_TRUE(KitRecording().empty());
    EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0);
    EXPECT_EQ(status, 5);
}

TEST_F(ResultSections, ColourFillTakesTheRightSideForGood)
{
    GraphFrame f = Frame(true);
    int status = 5;
    // The fill sets status to 0, clears LRIGHT and draws two cell rasters, the section and its
    // colour bar; the caller keeps the cleared frame.
    PlotDepthSection(f, OneRefractor(), model, status, labels, range, Settings());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(f.LRIGHT, 0);
    EXPECT_EQ(CountText("Depth (m)"), 1) << "no right title";
    EXPECT_EQ(Primitives(KitGrKind::Cells).size(), 2u) << "raster and bar";

    KitRecordingStart();
    f = Frame(true);
    status = 5;
    PlotDepthSection(f, OneRefractor(), model, status, labels, range, NoFill());
    EXPECT_EQ(status, 5) << "left alone without the fill";
    EXPECT_NE(f.LRIGHT, 0);
    EXPECT_EQ(CountText("Depth (m)"), 2);
    EXPECT_TRUE(Primitives(KitGrKind::Cells).empty());
}

TEST_F(ResultSections, NoRefractorsShowTheZeroLineOverASurfaceBand)
{
    // No refractor columns: only the surface velocity 1500 at both stations.
    const CompositeSection s = MakeSection({0, 100}, {}, {}, {{1500, 1500}});
    GraphFrame f = Frame(true);
    int status = 0;
    PlotTimeDepthSection(f, s, model, status, labels, range, Settings());
    EXPECT_TRUE(HasWorldSegment(0, 0, 0, 100, 0, f));
    const std::vector<KitGrPrimitive> rasters = Primitives(KitGrKind::Cells);
    ASSERT_FALSE(rasters.empty());
    // Row 1 is the top of the raster, so the first cell is the surface band's colour and the last,
    // at the bottom, holds -1 where no band reaches.
    EXPECT_EQ(rasters[0].cells.front(), VelocityColorIndex(1500, range, false)) << "the surface band";
    EXPECT_EQ(rasters[0].cells.back(), -1);

    // The elevation section draws the topography line instead.
    KitRecordingStart();
    // Topography rising from 10 at x 0 to 30 at x 100; the segment between them is expected in
    // colour 1.
    const LayeredModel hills = MakeModel({}, {0, 100}, {10, 30});
    GraphFrame e = Frame(false);
    PlotElevationSection(e, s, status, hills, labels, range, NoFill());
    EXPECT_TRUE(HasWorldSegment(1, 0, 10, 100, 30, e));
}

TEST_F(ResultSections, ArcsReplaceTheRefractorLines)
{
    GraphSettings settings = NoFill();
    settings.LARCS = true;
    settings.KARCS = 13;
    GraphFrame f = Frame(true);
    int status = 0;
    PlotDepthSection(f, OneRefractor(), model, status, labels, range, settings);
    EXPECT_EQ(PolylinesOf(13), 3) << "one arc per station";
    EXPECT_FALSE(HasWorldSegment(0, 0, 20, 50, 20, f)) << "no refractor line";
    // The arc under the middle station reaches straight down to the depth.
    EXPECT_TRUE(HasWorldSegment(13, 50, 20, 50 + 20 * std::sin(0.05f * 90 / 57.293f),
                                20 * std::cos(0.05f * 90 / 57.293f), f) ||
                HasWorldSegment(13, 50 - 20 * std::sin(0.05f * 90 / 57.293f),
                                20 * std::cos(0.05f * 90 / 57.293f), 50, 20, f));

    // The elevation section draws them in the current colour: the grid colour here.
    KitRecordingStart();
    GraphFrame e = Frame(false);
    // Flat topography at 40 puts the refractor at elevation 20; neither KARCS polylines nor a
    // straight grid-colour line at 20 should appear.
    PlotElevationSection(e, OneRefractor(), status, MakeModel({}, {0, 100}, {40, 40}), labels, range,
                         settings);
    EXPECT_EQ(PolylinesOf(13), 0);
    EXPECT_FALSE(HasWorldSegment(settings.KGRID, 0, 20, 50, 20, e));
}

TEST_F(ResultSections, ErrorBarsAreCutAtTheFrameEdges)
{
    CompositeSection s = OneRefractor();
    // DDDERR is indexed (station, refractor): station 2 sits at x 50, station 3 at x 100.
    s.DDDERR(2, 1) = 100;   // far past the top and the bottom
    s.DDDERR(3, 1) = 1e20f; // blank: no bar
    GraphSettings settings = NoFill();
    settings.LEBars = true;
    GraphFrame f = Frame(true);
    int status = 0;
    PlotDepthSection(f, s, model, status, labels, range, settings);
    const float px = PageX(50, f);
    // The bar of error 100 is cut to the plotting area, running from YORIG + YPMAX down to YORIG +
    // YPMIN.
    EXPECT_TRUE(HasSegment(SegmentsOf(0), px, f.YORIG + f.YPMAX, px, f.YORIG + f.YPMIN));
    for (const Segment& seg : SegmentsOf(0))
        EXPECT_FALSE(Near(seg.x1, PageX(100, f)) && Near(seg.x2, PageX(100, f)) && seg.y1 != seg.y2)
            << "a blank error draws no bar";
}

TEST_F(ResultSections, CaptionsTakeTheUnitButTheTimeDepthCaptionDoesNot)
{
    GraphSettings settings = NoFill();
    settings.UnitLabel = "(ft)";
    settings.CLTDEPTH = "Time Depth (ms)";
    int status = 0;
    GraphFrame f = Frame(true);
    PlotTimeDepthSection(f, OneRefractor(), model, status, labels, range, settings);
    // Two copies of a caption are the left and right titles; CLTDEPTH is printed without the unit
    // label.
    EXPECT_EQ(CountText("Time Depth (ms)"), 2);
    EXPECT_EQ(CountText("Distance (ft)"), 1);
    f = Frame(true);
    PlotDepthSection(f, OneRefractor(), model, status, labels, range, settings);
    EXPECT_EQ(CountText("Depth (ft)"), 2);
    f = Frame(false);
    PlotElevationSection(f, OneRefractor(), status, model, labels, range, settings);
    EXPECT_EQ(CountText("Elevation (ft)"), 2);
    f = Frame(false);
    PlotVelocitySection(f, OneRefractor(), settings);
    // The velocity caption keeps its own unit and does not take "(ft)".
    EXPECT_EQ(CountText("Velocity (m/sec)"), 2) << "no \"(m)\" in it";
}

TEST_F(ResultSections, TimeDepthAxesAreInColourTwo)
{
    GraphSettings settings = NoFill();
    // KGRID 1 is set to show that the axes do not use the grid colour.
    settings.KGRID = 1;
    GraphFrame f = Frame(true);
    int status = 0;
    PlotTimeDepthSection(f, OneRefractor(), model, status, labels, range, settings);
    EXPECT_FALSE(SegmentsOf(2).empty());
    EXPECT_TRUE(SegmentsOf(1).empty());
    EXPECT_TRUE(HasWorldSegment(0, 0, 10, 50, 10, f)) << "the refractor's time-depths in black";
}

} // namespace
