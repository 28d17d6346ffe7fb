/*
 * Tests the pen layer: pen codes that move, draw or set the origin, scaling after the origin,
 * screen and page initialisation, the current colour, fills, exclusive-or and white modes, and
 * conversions to and from pixels. In each fixture test the window is fresh, initialised by pen
 * code 1, and recording has started. The checks read back the recorded primitives or the window
 * image; an exclusive-or figure drawn twice must restore the image exactly.
 */
#include "plot_test_fixture.h"
#include "support/plot_fills.h"
#include "support/plot_modes.h"
#include "support/plot_pixels.h"
#include "support/plot_rubber_bands.h"

#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"

#include <filesystem>

#include <array>

using PlotPenTest = PlotTest;

namespace {

// Three lines through the pen in exclusive or.
void XorPenPolyline()
{
    XorModeOn();
    PlotPen(1, 1, 3);
    PlotPen(8, 1, 2);
    PlotPen(8, 7, 2);
    PlotPen(2, 6, 2);
    XorModeOff();
}

} // namespace

// Pen -3 makes the point the new origin, the frame form copies it into XORIG and YORIG, and the
// pen then stands at that origin.
TEST_F(PlotPenTest, NegativePenSetsTheOriginAndWritesItIntoTheFrame)
{
    GraphFrame f;
    PlotPen(2.0f, 3.0f, -3, f);
    EXPECT_EQ(f.XORIG, 2.0f);
    EXPECT_EQ(f.YORIG, 3.0f);
    // (1, 0) is measured from the origin (2, 3), so the line runs from (2, 3) to (3, 3).
    PlotPen(1.0f, 0.0f, 2, f);
    auto segments = Segments();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_TRUE(HasSegment(segments, 2, 3, 3, 3));

    // Pens outside 1, 2, 3 and 16 leave origin and position alone.
    for (int pen : {0, 7, 4, 15, 17, -7}) {
        PlotPen(5, 5, pen, f);
        EXPECT_EQ(f.XORIG, 2.0f) << pen;
    }
    EXPECT_EQ(Segments().size(), 1u);
    // (1, 1) from the origin (2, 3) is (3, 4).
    PlotPen(1, 1, 2, f);
    EXPECT_TRUE(HasSegment(Segments(), 3, 3, 3, 4)) << "still drawing from (3, 3) in the origin (2, 3)";
}

TEST_F(PlotPenTest, ScaleAppliesAfterTheOrigin)
{
    PlotPen(1, 1, -3);
    SetPlotScale(2, 0.5f);
    // The line starts at the origin (1, 1) itself; the end point is offset first and scaled
    // second.
    PlotPen(1, 1, 2);
    EXPECT_TRUE(HasSegment(Segments(), 1, 1, 4, 1)) << "((1 + 1) * 2, (1 + 1) * 0.5)";
}

TEST_F(PlotPenTest, ScreenInitialisationDefinesThePaletteOncePerRunButAlwaysClears)
{
    // The plot state is reset so that the next initialisation counts as the first of the run. The
    // fixture's own initialisation ran before this reset and before recording started.
    ThePlotState() = PlotState{};
    IGrPaletteSetRgb(1, 0x123456);
    PlotPen(1, 0, 1);
    SetColour(1);
    PlotPen(0, 0, 3);
    PlotPen(1, 1, 2);
    EXPECT_EQ(Primitives(KitGrKind::Polyline).back().rgb,
              static_cast<std::uint32_t>(WColourFromHls(300, 50, 100)))
        << "first initialisation defines index 1 as light cyan";

    IGrPaletteSetRgb(1, 0x123456);
    PlotPen(1, 0, 1);
    PlotPen(0, 0, 3);
    PlotPen(1, 1, 2);
    EXPECT_EQ(Primitives(KitGrKind::Polyline).back().rgb, 0x123456u) << "not defined a second time";
    // The first initialisation replaces the value set on index 1, and the second leaves the value
    // set before it.
    EXPECT_EQ(Primitives(KitGrKind::Clear).size(), 2u) << "both initialisations clear the window";
}

TEST_F(PlotPenTest, CurrentColourTakesOnlyPaletteIndicesAndSurvivesFills)
{
    SetColour(4);
    // Neither 16 nor -1 is accepted, so the colour stays at 4.
    SetColour(16);
    SetColour(-1);
    EXPECT_EQ(GetColour(), 4);
    FillRect(1, 1, 2, 2, 1, 9);
    PlotPen(0, 0, 3);
    PlotPen(1, 0, 2);
    auto segments = Segments();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].colour, 4) << "the fill's colour does not leak into the line";
    EXPECT_EQ(GetColour(), 4);
}

TEST_F(PlotPenTest, FillRectSortsItsCornersAndFillPolygonLeavesPageUnits)
{
    PlotPen(1, 0.5f, -3);
    // With the origin at (1, 0.5), corners given in either order produce the same rectangle, whose
    // first vertex is (1 + 1, 1 + 0.5).
    FillRect(3, 2, 1, 1, 2, 5);
    FillRect(1, 1, 3, 2, 2, 5);
    auto fills = Primitives(KitGrKind::Fill);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].x, fills[1].x);
    EXPECT_EQ(fills[0].y, fills[1].y);
    EXPECT_EQ(fills[0].x.front(), 2.0f);
    EXPECT_EQ(fills[0].y.front(), 1.5f);

    std::array<float, 3> x{0, 1, 0};
    std::array<float, 3> y{0, 0, 1};
    // FillPolygon shifts the caller's arrays in place by the origin (1, 0.5).
    FillPolygon(x.data(), y.data(), 3, 7);
    EXPECT_EQ(x, (std::array<float, 3>{1, 2, 1}));
    EXPECT_EQ(y, (std::array<float, 3>{0.5f, 0.5f, 1.5f}));
    FillPolygon(x.data(), y.data(), 3, 7);
    EXPECT_EQ(x[0], 2.0f) << "a second call shifts the polygon again";
}

TEST_F(PlotPenTest, ExclusiveOrFiguresDrawnTwiceLeaveTheWindowAsItWas)
{
    SetColour(12);
    PlotPen(0, 4, 3);
    PlotPen(10, 4, 2);
    FillRect(6, 0.5f, 9, 2, 3, 9);
    const KitImage before = KitWindowImage(0);

    // Window coordinates 0..10000 make a box on the page border; its sides run 0..10 across and
    // 0..8 up.
    XorBox(0, 0, 10000, 10000);
    auto page = Segments();
    EXPECT_TRUE(HasSegment(page, 0, 8, 0, 0));
    EXPECT_TRUE(HasSegment(page, 10, 0, 10, 8));
    EXPECT_NE(KitWindowImage(0), before);
    XorBox(0, 0, 10000, 10000);
    EXPECT_EQ(KitWindowImage(0), before);

    // Captureless lambdas convert to the plain function pointer.
    struct Figure {
        const char* name;
        void (*draw)();
    } figures[] = {
        {"line", [] { XorLine(1000, 1000, 9000, 8000); }},
        {"vertical line", [] { XorVLine(5000, 1000, 9000); }},
        {"two segments", [] { XorTwoSegments(1000, 9000, 5000, 1000, 9000, 9000); }},
        {"pen polyline", XorPenPolyline},
        {"pixel fill", [] { PixelRectFill(40, 40, 200, 120, 3, true); }},
    };
    for (const Figure& figure : figures) {
        figure.draw();
        EXPECT_NE(KitWindowImage(0), before) << figure.name;
        figure.draw();
        EXPECT_EQ(KitWindowImage(0), before) << figure.name;
    }
}

TEST_F(PlotPenTest, ExclusiveOrPenPolylineKeepsItsCorners)
{
    // The pen selects the colour before every line; the lines must still join into one
    // polyline, or each corner is drawn twice and vanishes.
    SetColour(4);
    const KitImage before = KitWindowImage(0);
    XorPenPolyline();
    // The four points join into one polyline, so no corner is drawn twice.
    const auto lines = Primitives(KitGrKind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x, (std::vector<float>{1, 8, 8, 2}));
    EXPECT_EQ(lines[0].y, (std::vector<float>{1, 1, 7, 6}));
    const KitImage drawn = KitWindowImage(0);
    EXPECT_NE(drawn, before);
    XorPenPolyline();
    EXPECT_EQ(KitWindowImage(0), before);

    // The same figure as one polyline of the kit, corners and all.
    IGrWriteMode("E");
    IGrColourN(4);
    IGrPenMoveTo(1, 1);
    IGrPenLineTo(8, 1);
    IGrPenLineTo(8, 7);
    IGrPenLineTo(2, 6);
    IGrWriteMode("N");
    EXPECT_EQ(KitWindowImage(0), drawn);
}

TEST_F(PlotPenTest, RestoreXorModeReturnsToTheSavedMode)
{
    SaveXorMode();
    XorModeOn();
    EXPECT_TRUE(XorModeQuery());
    // The restore returns to the off state saved before XOR was switched on.
    RestoreXorMode();
    EXPECT_FALSE(XorModeQuery());
    PlotPen(0, 0, 3);
    PlotPen(1, 0, 2);
    ASSERT_EQ(Segments().size(), 1u);
    EXPECT_FALSE(Segments()[0].xorMode);

    // XorBox must leave the mode as it found it, on here.
    XorModeOn();
    XorBox(100, 100, 200, 200); // saves and restores XOR on
    EXPECT_TRUE(XorModeQuery());
}

TEST_F(PlotPenTest, WhiteModeDrawsInWhiteUntilSwitchedOff)
{
    SetColour(3);
    WhiteModeOn();
    EXPECT_TRUE(WhiteModeQuery());
    PlotPen(0, 0, 3);
    PlotPen(1, 0, 2);
    WhiteModeOff();
    PlotPen(1, 1, 2);
    auto segments = Segments();
    ASSERT_EQ(segments.size(), 2u);
    // While white mode is on, the line uses colour 15 instead of the current 3, and the current
    // colour comes back afterwards.
    EXPECT_EQ(segments[0].colour, 15) << "white mode erases in white";
    EXPECT_EQ(segments[1].colour, 3);
    // Pen code 1 initialises the screen again, which also ends white mode.
    PlotPen(1, 0, 1);
    EXPECT_FALSE(WhiteModeQuery()) << "initialisation ends white mode";
}

TEST_F(PlotPenTest, PixelConversionsRoundTripThroughOriginAndScale)
{
    PlotPen(1, 2, -3);
    SetPlotScale(1.5f, 0.5f);
    int px = 0;
    int py = 0;
    // With origin (1, 2) and scale (1.5, 0.5), plot (2, 4) is page ((2 + 1) * 1.5, (4 + 2) * 0.5)
    // = (4.5, 3).
    PlotToPixel(2, 4, px, py);
    int ex = 0;
    int ey = 0;
    IGrUnitsToPixels(4.5f, 3, ex, ey);
    EXPECT_EQ(px, ex) << "page x (2 + 1) * 1.5";
    EXPECT_EQ(py, ey) << "page y (4 + 2) * 0.5";
    float x = 0;
    float y = 0;
    // Going back from pixels divides by the scale, so y, with scale 0.5, carries twice a pixel's
    // rounding error and gets the wider tolerance.
    PixelToPlot(x, y, px, py);
    EXPECT_NEAR(x, 2, 0.02);
    EXPECT_NEAR(y, 4, 0.06);

    // The scaled form scales before adding the origin: 2 * 1.5 + 1 = 4 and 4 * 0.5 + 2 = 4.
    PlotToPixelScaled(2, 4, px, py);
    IGrUnitsToPixels(2 * 1.5f + 1, 4 * 0.5f + 2, ex, ey);
    EXPECT_EQ(px, ex);
    EXPECT_EQ(py, ey);

    // With aspect 2, plot x 1 becomes (1 * 2 + 1) * 1.5 = 4.5, and y becomes (1 * 2 + 2) * 0.5 =
    // 2.
    SetAspect(2, 2);
    EXPECT_TRUE(ThePlotState().aspectOn);
    PlotToPixel(1, 1, px, py);
    IGrUnitsToPixels(4.5f, 2, ex, ey);
    EXPECT_EQ(px, ex) << "aspect factors stretch the plot point";
    // A zero factor switches aspect off.
    SetAspect(0, 1);
    EXPECT_FALSE(ThePlotState().aspectOn);

    float ox = 0;
    float oy = 0;
    float s = 0;
    // The offset comes back as the negated origin, (-1, -2).
    PlotOriginOffset(ox, oy, s);
    EXPECT_EQ(ox, -1.0f);
    EXPECT_EQ(oy, -2.0f);
    EXPECT_EQ(s, 1.0f);
}

TEST_F(PlotPenTest, PageInitialisationStartsAHardCopyAndLeavesTheWindowAlone)
{
    const auto pdf = std::filesystem::temp_directory_path() / "kestrail_plot_pen_page.pdf";
    std::filesystem::remove(pdf);
    // The queued answer supplies the output path to the hard-copy options dialog.
    KitQueueAnswer("print", pdf.string());
    WHardcopyOptions();
    ASSERT_EQ(WDialogQuery(4), 1);
    // Recording restarts after the dialog, so only the page drawing is counted.
    KitRecordingStart();
    // Pen code 1 with (0, 1) initialises the printed page instead of the screen.
    PlotPen(0, 1, 1);
    PlotPen(1, 1, 3);
    PlotPen(9, 7, 2);
    IGrHardCopy("S");
    auto lines = Primitives(KitGrKind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].target, -1) << "drawn on the printed page";
    EXPECT_TRUE(Primitives(KitGrKind::Clear).empty()) << "the window is not cleared";
    std::filesystem::remove(pdf);
}
