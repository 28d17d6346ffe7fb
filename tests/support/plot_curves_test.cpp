/*
 * Tests curve, symbol, fill and cross-hair drawing on the PlotTest fixture. OriginFrame moves the
 * pen origin to the frame origin (1, 1), so a recorded page point is 1 plus the world value times
 * the scale. KitRecordingStart restarts the recording between draws, so each check sees only the
 * latest segments, fills and colours.
 */
#include "plot_test_fixture.h"
#include "support/plot_curves.h"
#include "support/plot_fills.h"
#include "support/plot_modes.h"
#include "support/plot_symbols.h"
#include "support/plot_world_pen.h"

#include <algorithm>

using PlotCurves = PlotTest;

namespace {

// The curve frame drawn at its own origin, as the views do.
GraphFrame OriginFrame()
{
    GraphFrame f = TestFrame();
    // Because of this call the expectations add 1 to the page coordinates.
    PlotPen(f.XORIG, f.YORIG, -3, f);
    return f;
}

} // namespace

TEST_F(PlotCurves, LinesBreakOnlyWhereXTurnsAgainstTheOverallDirection)
{
    GraphFrame f = OriginFrame();
    // World x 0..100 at 0.08 a unit, y 0..50 at 0.1 a unit, drawn at origin (1, 1).
    const float y[] = {10, 20, 30, 20, 10};
    const float back[] = {0, 10, 20, 10, 0};
    // The last x equals the first, so no direction is against the overall one and nothing breaks.
    DrawCurve(back, y, 5, false, f);
    EXPECT_EQ(Segments().size(), 4u) << "x(n) = x(1): one unbroken line";

    KitRecordingStart();
    // The overall direction is increasing, so the step from 20 back to 15 is dropped and 3 of the
    // 4 segments remain.
    const float turn[] = {0, 10, 20, 15, 30};
    DrawCurve(turn, y, 5, false, f);
    auto segments = Segments();
    EXPECT_EQ(segments.size(), 3u);
    // x 20 → 1 + 20 × 0.08 = 2.6 and y 30 → 1 + 30 × 0.1 = 4; x 15 → 2.2 and y 20 → 3.
    EXPECT_FALSE(HasSegment(segments, 2.6f, 4, 2.2f, 3)) << "no line back from x = 20 to 15";

    KitRecordingStart();
    // LNOBREAK is reset afterwards so the later draws break again.
    f.LNOBREAK = -1;
    DrawCurve(turn, y, 5, false, f);
    EXPECT_EQ(Segments().size(), 4u) << "unless the frame says no breaks";
    f.LNOBREAK = 0;

    KitRecordingStart();
    // The first segment is (0, 10) → (10, 20), that is (1, 2) → (1.8, 3). The last is 15 → 30,
    // which turns with the overall direction, so it is drawn.
    const float gap[] = {10, 20, 1e20f, 30, 40};
    DrawCurve(turn, gap, 5, false, f);
    segments = Segments();
    EXPECT_TRUE(HasSegment(segments, 1, 2, 1.8f, 3));
    EXPECT_EQ(segments.size(), 2u) << "a blank y lifts the pen; the next point is only moved to";
}

TEST_F(PlotCurves, CurvesLeavingTheFrameAreCutAtItsLimits)
{
    GraphFrame f = OriginFrame();
    // x 50 → 5 and y 20 → 3. The point at y 80 lies above 50, so both lines are cut at YPMAX.
    const float x[] = {50, 50, 60};
    const float y[] = {20, 80, 20};
    DrawCurve(x, y, 3, false, f);
    auto segments = Segments();
    ASSERT_EQ(segments.size(), 2u);
    for (const Segment& s : segments)
        EXPECT_LE(std::max(s.y1, s.y2), 1 + f.YPMAX + 1e-4f);
    EXPECT_TRUE(HasSegment(segments, 5, 3, 5, 1 + f.YPMAX));
}

TEST_F(PlotCurves, SymbolsFollowTheFrameTypeWithASquareForUnknownTypes)
{
    GraphFrame f = OriginFrame();
    struct Case {
        int type;
        bool flag;
        std::size_t segments;
    } cases[] = {{1, false, 4}, {2, false, 4},  {3, false, 2},  {4, false, 2},  {5, false, 6}, {8, false, 4},
                 {9, false, 3}, {10, false, 3}, {11, false, 3}, {12, false, 4}, {12, true, 4}, {0, true, 4}};
    // The square's sides from 2.9 to 3.1 show the symbol at (2, 2) from the origin (1, 1) with
    // half size 0.1.
    for (const Case& c : cases) {
        KitRecordingStart();
        SetSymbolType(c.type, f);
        DrawSymbol(2, 2, 0.1f, 0.1f, c.flag, f);
        auto segments = Segments();
        EXPECT_EQ(segments.size(), c.segments) << "type " << c.type;
        bool square = HasSegment(segments, 2.9f, 2.9f, 3.1f, 2.9f);
        bool diamond = HasSegment(segments, 2.9f, 3, 3, 2.9f);
        if (c.type == 12 || c.type == 0) {
            // For types 12 and 0 the flag chooses a diamond without the square; without the flag a
            // square is drawn.
            EXPECT_TRUE(c.flag ? diamond && !square : square) << "type " << c.type;
        }
    }

    KitRecordingStart();
    SetSymbolType(12, f);
    const float x[] = {50};
    const float y[] = {20};
    DrawSymbols(x, y, 1, f);
    auto segments = Segments();
    // The world point (50, 20) lands at page (5, 3).
    EXPECT_EQ(segments.size(), 4u);
    // 0.01 x sqrt(8 x 5) is above the largest half size, 0.03.
    EXPECT_TRUE(HasSegment(segments, 4.97f, 2.97f, 5.03f, 2.97f)) << "a square of the capped size";
}

TEST_F(PlotCurves, AlternatingCurvesSwitchToThePartnerColourAtBreaksInXorMode)
{
    GraphFrame f = OriginFrame();
    // Colour 4 is set before XOR mode. The calls must restore it afterwards, as checked further
    // down.
    SetColour(4);
    XorModeOn();
    const float x[] = {0, 10, 20, 10, 0};
    const float y[] = {10, 20, 30, 40, 50};
    f.LNOBREAK = 0;
    const float turn[] = {0, 10, 20, 15, 30};
    DrawCurveAlternating(turn, y, 5, false, f);
    XorModeOff();
    auto segments = Segments();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].colour, 4);
    // Segments 0 and 1 are in the current colour. The one after the dropped step back is in colour
    // 5.
    EXPECT_EQ(segments[2].colour, 5) << "after the break, the partner colour";
    // Unshifted, it would start at 1 + 40 × 0.1 = 5.
    EXPECT_NE(segments[2].y1, 1 + 4.0f) << "shifted a pixel";
    EXPECT_EQ(GetColour(), 4) << "colour restored";

    KitRecordingStart();
    const float signs[] = {10, -10, -10, 10, 10};
    // Lowering YSTART moves the zero line into the frame, so YAxisCoefficients must be recomputed
    // before the draw.
    f.YSTART = -25;
    YAxisCoefficients(f);
    DrawCurveSignColours(x, signs, 5, false, f);
    segments = Segments();
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].colour, 5) << "towards a negative value in the partner colour";
    EXPECT_EQ(segments[2].colour, 4);
}

TEST_F(PlotCurves, CrossHairDrawnTwiceLeavesTheWindowUnchanged)
{
    GraphFrame f = OriginFrame();
    SetColour(12);
    MoveToWorld(0, 0, f);
    DrawToWorld(100, 50, f);
    const KitImage before = KitWindowImage(0);
    SetCrossHairColour(9);
    SetCrossHairSize(0, 0.5f);
    DrawCrossHair(50, 25, f);
    auto segments = Segments();
    // The horizontal arm runs 4.7 to 5.3 about the page point (5, 3.5): a half width of 0.3.
    EXPECT_TRUE(HasSegment(segments, 4.7f, 3.5f, 5.3f, 3.5f)) << "half width 0 falls back to 0.3";
    EXPECT_TRUE(segments.back().xorMode);
    EXPECT_EQ(segments.back().colour, 9);
    EXPECT_NE(KitWindowImage(0), before);
    // Drawn a second time in XOR, the cross hair removes itself and the window image is as before.
    // The pen colour and the XOR mode are left as they were.
    DrawCrossHair(50, 25, f);
    EXPECT_EQ(KitWindowImage(0), before);
    EXPECT_EQ(GetColour(), 12);
    EXPECT_FALSE(XorModeQuery());
}

// A bar wholly beyond the frame used to be drawn between the limit and its far end.
TEST_F(PlotCurves, FillBarClippedDrawsOnlyWhatLiesInsideTheFrame)
{
    GraphFrame f = TestFrame(); // x limits -0.001 .. 8.001, y -0.001 .. 5.001
    struct Case {
        const char* name;
        float x1, x2;
        bool drawn;
        float left, right;
    } cases[] = {
        {"inside", 1, 2, true, 1, 2},
        {"crossing the left limit", -1, 2, true, -0.001f, 2},
        {"ending exactly at the left limit", -1, -0.001f, false, 0, 0},
        {"wholly left of the frame", -3, -1, false, 0, 0},
        {"wholly right of the frame", 9, 12, false, 0, 0},
    };
    // Each case fills the bar from y 1 to 2 in colour 6, with width 0 passed in so the call must
    // write it.
    for (const Case& c : cases) {
        KitRecordingStart();
        float x1 = c.x1;
        float y1 = 1;
        float x2 = c.x2;
        float y2 = 2;
        float width = 0;
        FillBarClipped(x1, y1, x2, y2, width, 6, f);
        auto fills = Primitives(KitGrKind::Fill);
        ASSERT_EQ(fills.size(), c.drawn ? 1u : 0u) << c.name;
        if (!c.drawn)
            continue;
        EXPECT_FLOAT_EQ(fills[0].x[0], c.left) << c.name;
        EXPECT_FLOAT_EQ(fills[0].x[1], c.right) << c.name;
        // The width written back is the clipped extent: 2 - (-0.001) = 2.001 for the bar crossing
        // the left limit.
        EXPECT_FLOAT_EQ(width, c.right - c.left) << c.name;
        EXPECT_EQ(fills[0].colour, 6);
    }
}

TEST_F(PlotCurves, MarkedPointsAndPolygonsStayInsideTheFrame)
{
    GraphFrame f = OriginFrame();
    const float x[] = {10, 200, 30};
    const float y[] = {10, 10, 30};
    const std::int32_t flags[] = {0, 0, -1};
    // Point 2, at x 200, lies beyond the world limit of 100 and draws nothing. Flag -1 turns point
    // 3 into a two-line cross.
    DrawFlagSymbols(x, y, 3, flags, f);
    auto segments = Segments();
    EXPECT_EQ(segments.size(), 4u + 2u) << "a square, nothing outside, a cross";
    EXPECT_EQ(f.ISYMB, 1) << "the frame's type is restored";

    KitRecordingStart();
    const float px[] = {-50, 50, 50};
    const float py[] = {0, 0, 100};
    FillWorldPolygon(px, py, 3, 8, f);
    auto fills = Primitives(KitGrKind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    // The vertex at x -50 is pulled to 0.01 inside the left limit, in page units, past the origin
    // 1.
    EXPECT_FLOAT_EQ(fills[0].x[0], 1 + f.XPMIN + 0.01f) << "pulled inside, in page units";
    EXPECT_FLOAT_EQ(fills[0].y[2], 1 + f.YPMAX - 0.01f);
    EXPECT_EQ(px[0], -50.0f) << "the caller's arrays are not changed";

    KitRecordingStart();
    // ClearPage fills the page in colour 15, starting at the current origin, x = 1.
    ClearPage();
    fills = Primitives(KitGrKind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, 15);
    EXPECT_EQ(fills[0].x.front(), 1.0f) << "the page from the current origin";
}
