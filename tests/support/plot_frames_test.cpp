/*
 * Exercises the frame routines: choosing round axis ranges, log decades and octaves, autoscaling,
 * converting between world, page and window coordinates on linear and log axes, zooming, copying
 * axes between frames, saving scales, clipped pen drawing, clipping one segment, and dashed lines
 * and curves. A frame is filled in by hand or by TestFrame, and its coefficients have to be
 * recomputed after its axis fields change and before any conversion. The drawing tests use the
 * fixture, which records kit primitives and reads pen lines back as segments.
 */
#include "plot_test_fixture.h"
#include "support/plot_axis_ranges.h"
#include "support/plot_clipping.h"
#include "support/plot_dashes.h"
#include "support/plot_frame_copies.h"
#include "support/plot_zoom.h"

#include <cmath>
#include <limits>

using PlotFrames = PlotTest;

TEST(PlotAxisRanges, NiceAxisRangeGivesRoundAxes)
{
    // The NaN case expects the same answer as the reversed range 10..5: start 0, step 0.5, 2
    // intervals.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One case is an input range lo..hi with the start, step and interval count expected for it;
    // every case expects 5 minor divisions.
    struct Case {
        float lo, hi, start, step;
        int count;
    } cases[] = {
        {0, 100, 0, 50, 2},
        {0, 250, 0, 50, 5},
        {12, 87, 10, 20, 4},
        {300, 6000, 0, 2000, 3},
        {100, 160, 100, 20, 3},
        {0, 0, -10, 5, 4},
        {5, 5, -5, 5, 4},
        {10, 5, 0, 0.5f, 2},
        {nan, 5, 0, 0.5f, 2},
        {-37, -2, -40, 10, 4},
        {0.5f, 0.75f, 0.5f, 0.05f, 5},
    };
    // For example, 12..87 becomes start 10 with 4 steps of 20, which covers 10..90.
    for (const Case& c : cases) {
        // The outputs are preset to 99, so an output the routine leaves unwritten shows up as a
        // mismatch.
        float start = 99;
        float step = 99;
        int count = 99;
        int minor = 99;
        NiceAxisRange(c.lo, c.hi, start, step, count, minor);
        // The tolerance scales with the step, so the 0.05 step gets 5e-6 instead of a fixed
        // tolerance that would swamp it.
        EXPECT_NEAR(start, c.start, 1e-4f * std::fabs(c.step)) << c.lo << ".." << c.hi;
        EXPECT_NEAR(step, c.step, 1e-4f * std::fabs(c.step)) << c.lo << ".." << c.hi;
        EXPECT_EQ(count, c.count) << c.lo << ".." << c.hi;
        EXPECT_EQ(minor, 5);
        // Coverage is checked only for increasing ranges of real numbers; the table alone fixes
        // the answers for equal, reversed and NaN ranges.
        if (!std::isnan(c.lo) && c.lo < c.hi) {
            EXPECT_LE(start, c.lo);
            // The small relative slack lets a float sum such as 0.5 + 5 * 0.05 land just below
            // 0.75 and still pass.
            EXPECT_GE(start + count * step, c.hi * (1 - 1e-6f));
        }
    }
}

// The decade case for a single value 5 expects 0..1, so the range always spans at least one
// decade.
TEST(PlotAxisRanges, DecadesAndOctaves)
{
    struct Case {
        float a, b;
        int first, last;
    } cases[] = {{0.05f, 50, -2, 2}, {5, 5, 0, 1}, {1, 1000, 0, 4}, {0, 0.5f, -21, 0}, {-200, -3, 2, 1 + 2}};
    for (const Case& c : cases) {
        int first = 0;
        int last = 0;
        LogDecades(c.a, c.b, first, last);
        EXPECT_EQ(first, c.first) << c.a;
        // The table's last is raised to first + 1 whenever it would not exceed first.
        EXPECT_EQ(last, std::max(c.last, first + 1)) << c.b;
    }
    int lo = 0;
    int hi = 0;
    // 3..100 gives powers of two from 2^1 = 2, which is no more than 3, up to 2^7 = 128, which is
    // at least 100.
    OctaveRange(3, 100, lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 7);
}

// With LYLOG set the y axis is logarithmic: the step stays 0, NYMINOR takes -2 and NYINT 4, the
// same decades LogDecades gives for 0.05..50.
TEST(PlotAxisRanges, AutoscaleSetsTheAxisFieldsOnly)
{
    GraphFrame f;
    f.LYLOG = -1;
    AutoscaleY(0.05f, 50, f);
    EXPECT_EQ(f.YSTEP, 0.0f);
    EXPECT_EQ(f.NYMINOR, -2);
    EXPECT_EQ(f.NYINT, 4);
    AutoscaleX(0, 250, f);
    EXPECT_EQ(f.XSTEP, 50.0f);
    EXPECT_EQ(f.NXINT, 5);
    // XFACT stays 0 because autoscaling computes no coefficients.
    EXPECT_EQ(f.XFACT, 0.0f) << "coefficients are left to the caller";
}

// The x axis runs linearly from 0 to 50 over 5 * 1.6 = 8 page units. The y axis is logarithmic
// from 10^-1, with 2 page units a decade across 3 decades.
TEST(PlotFrameCoordinates, LinearAndLogAxesConvertBothWays)
{
    GraphFrame f;
    f.XORIG = 1.25f;
    f.YORIG = 4.25f;
    f.XLEN = 1.6f;
    f.XSTEP = 10;
    f.NXINT = 5;
    f.YLEN = 2;
    f.LYLOG = -1;
    f.NYMINOR = -1;
    f.NYINT = 3;
    FrameCoefficients(f);
    // 25 is half of 50, so it lands 4 page units along, which is 5.25 once the origin 1.25 is
    // added.
    EXPECT_FLOAT_EQ(WorldToPageX(25, f), 4.0f);
    EXPECT_FLOAT_EQ(WorldToPageX(25, f) + f.XORIG, 5.25f);
    EXPECT_FLOAT_EQ(PageToWorldX(5.25f, f), 25);
    // World 1 lies one decade above 0.1, which puts it at 2. World 100 lies three decades above,
    // which puts it at 6.
    EXPECT_FLOAT_EQ(WorldToPageY(1, f), 2);
    EXPECT_FLOAT_EQ(WorldToPageY(100, f), 6);
    EXPECT_FLOAT_EQ(PageToWorldY(f.YORIG + 4, f), 10);
    // A NaN maps to page 0 instead of propagating.
    EXPECT_EQ(WorldToPageX(std::numeric_limits<float>::quiet_NaN(), f), 0.0f);
    float wx = 0;
    float wy = 0;
    // 50 world units over 8 page units gives 6.25 in x.
    WorldPerPage(wx, wy, f);
    EXPECT_FLOAT_EQ(wx, 6.25f);
    EXPECT_EQ(wy, 1.0f);

    // The frame spans 0..50 across and 0.1..100 up.
    EXPECT_TRUE(InsideFrame(50, 100, f)) << "both ends inclusive";
    EXPECT_TRUE(InsideFrame(0, 0.1f, f));
    EXPECT_FALSE(InsideFrame(50.01f, 10, f));
    EXPECT_FALSE(InsideFrame(10, 101, f));

    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    // Window x 5250 is page 5.25, which is world 25, and window x 1250 is the origin, which is
    // world 0. Page y 6.25 is 2 above the origin 4.25, one decade above 0.1, which is world 1.
    WindowToWorld(5250, 2188, 1250, 0, x1, y1, x2, y2, f);
    EXPECT_NEAR(x1, 25, 1e-3);
    EXPECT_NEAR(y1, 1, 1e-3) << "window y 2188 is page y 6.25";
    EXPECT_NEAR(x2, 0, 1e-3);
}

// The default limits pad the page span 0..8 by 0.001 on each side.
TEST(PlotFrameCoordinates, LimitsFollowTheAxisDirection)
{
    GraphFrame f = TestFrame();
    EXPECT_FLOAT_EQ(f.XPMIN, -0.001f);
    EXPECT_FLOAT_EQ(f.XPMAX, 8.001f);
    f.XLEN = -1.6f;
    f.YLEN = -1;
    FrameCoefficients(f);
    // With negative lengths the x axis runs from -8 to 0, and the limits swap ends with a
    // different padding.
    EXPECT_FLOAT_EQ(f.XPMIN, 5 * -1.6f - 0.101f);
    EXPECT_FLOAT_EQ(f.XPMAX, -0.051f);
    EXPECT_FLOAT_EQ(f.YPMIN, -5 + 0.001f);
    EXPECT_FLOAT_EQ(f.YPMAX, -0.001f);
    EXPECT_FALSE(InsideFrame(-1, 10, f));
    f.YSTART = 50;
    f.YSTEP = -10;
    // YSTART and YSTEP change here without the coefficients being recomputed, and the frame now
    // covers y 0..50 downwards.
    EXPECT_TRUE(InsideFrame(10, 0, f)) << "a decreasing axis covers start + count * step .. start";
}

// The y axis is reversed to run from 50 down to 0 before zooming.
TEST(PlotFrameCoordinates, ZoomKeepsPageLengthAndAReversedAxis)
{
    GraphFrame f = TestFrame();
    f.YSTART = 50;
    f.YSTEP = -10;
    YAxisCoefficients(f);
    // Box from page (2.76, 2.2) to (5.64, 3.8): world x 22..58, world y 38..22.
    ZoomFrame(2760, 7250, 5640, 5250, f);
    // The box's x range 22..58 rounds out to 20..60 in 4 steps of 10, so XLEN becomes 2.
    EXPECT_NEAR(f.XSTART, 20, 1e-3);
    EXPECT_NEAR(f.XSTEP, 10, 1e-3);
    EXPECT_EQ(f.NXINT, 4);
    EXPECT_NEAR(f.NXINT * f.XLEN, 8, 1e-4) << "the x axis keeps its page length";
    EXPECT_LT(f.YSTEP, 0) << "the reversed axis stays reversed";
    // The box's y range 22..38 rounds out to 40 down to 20 on the reversed axis.
    EXPECT_NEAR(f.YSTART, 40, 1e-3) << "starting at the top of the new range";
    EXPECT_NEAR(f.YSTART + f.NYINT * f.YSTEP, 20, 1e-3);
    EXPECT_NEAR(WorldToPageY(40, f), 0, 1e-4) << "coefficients recomputed";

    // Window y 7250 and 5250 are the same box edges as above, but the y-only zoom yields a
    // positive step.
    ZoomFrameY(7250, 5250, f);
    EXPECT_GT(f.YSTEP, 0) << "the one-axis zoom runs upwards";

    // A log x axis starting at decade 10^0, with the step 0 that log axes carry.
    GraphFrame logFrame = TestFrame();
    logFrame.LXLOG = -1;
    logFrame.XSTEP = 0;
    logFrame.NXMINOR = 0;
    XAxisCoefficients(logFrame);
    // A narrow window span must still leave at least one decade and keep the step at 0.
    ZoomFrameX(2000, 2100, logFrame);
    EXPECT_GE(logFrame.NXINT, 1);
    EXPECT_EQ(logFrame.XSTEP, 0.0f);
}

TEST(PlotFrameCopies, AxesCopyAcrossAndScalesSaveInOneSlot)
{
    GraphFrame src = TestFrame();
    src.YSPARE1 = 7;
    src.LYLOG = -1;
    GraphFrame dst;
    // Only the X fields of dst are written from src's Y fields, so dst's own Y fields keep their
    // zeros.
    CopyYToX(dst, src);
    EXPECT_EQ(dst.XLEN, src.YLEN);
    EXPECT_EQ(dst.XORIG, src.YORIG);
    EXPECT_EQ(dst.LXLOG, -1);
    EXPECT_EQ(dst.YLEN, 0.0f);
    // CopyYAxis also carries the spare field YSPARE1.
    CopyYAxis(dst, src);
    EXPECT_EQ(dst.YSPARE1, 7);
    CopyXToY(dst, src);
    EXPECT_EQ(dst.YSTEP, src.XSTEP);

    // There is a single slot for saved scales, so the second save replaces the first.
    SaveFrameScales(src);
    GraphFrame other = TestFrame();
    other.XSTEP = 1;
    SaveFrameScales(other); // overwrites the first
    GraphFrame back;
    RestoreFrameScales(back);
    EXPECT_EQ(back.XSTEP, 1.0f);
    EXPECT_EQ(back.NYINT, 5);
    // back's other fields are default, so the restored XSTEP 1 and NYINT 5 come from the slot,
    // while the origin does not.
    EXPECT_EQ(back.XORIG, 0.0f) << "the origin is not a scale";
}

TEST_F(PlotFrames, ClippedPenDrawsOnlyInsideTheWindow)
{
    GraphFrame f;
    SetClipWindow(0, 10, 0, 10);
    // Pen 3 moves to (1, 1), and the pen-2 draw to (20, 1) is cut at the window edge x = 10.
    ClippedPen(1, 1, 3, f);
    ClippedPen(20, 1, 2, f);
    EXPECT_TRUE(HasSegment(Segments(), 1, 1, 10, 1));
    // The pen moves from one outside point to another, so nothing is drawn, but the position still
    // follows to (30, 5).
    ClippedPen(30, 5, 2, f);
    EXPECT_EQ(Segments().size(), 1u) << "outside to outside draws nothing";
    ClippedPen(5, 5, 2, f);
    ASSERT_EQ(Segments().size(), 2u);
    EXPECT_TRUE(HasSegment(Segments(), 10, 5, 5, 5)) << "re-enters at the window's edge";
    // With clipping off, the draw from (5, 5) to (20, 5) goes past the old window unchanged.
    ClipOff();
    ClippedPen(20, 5, 2, f);
    EXPECT_TRUE(HasSegment(Segments(), 5, 5, 20, 5)) << "no clipping once off";
}

TEST(PlotClipping, ClipSegmentCutsAtEdgesAndKeepsInvisibleEnds)
{
    float x1 = -5;
    float y1 = 0;
    float x2 = 5;
    float y2 = 10;
    bool visible = false;
    // The limits are x 0..10 and y 0..8. The slope-1 line from (-5, 0) is cut at x = 0, where y is
    // 5, and at y = 8, where x is 3.
    ClipSegment(x1, y1, x2, y2, 0, 10, 0, 8, visible);
    EXPECT_TRUE(visible);
    EXPECT_FLOAT_EQ(x1, 0);
    EXPECT_FLOAT_EQ(y1, 5);
    EXPECT_FLOAT_EQ(x2, 3);
    EXPECT_FLOAT_EQ(y2, 8);

    // Passes the lower left corner: cut at x >= 0 first, then wholly below y = 0.
    x1 = -2;
    y1 = 1;
    x2 = 2;
    y2 = -3;
    ClipSegment(x1, y1, x2, y2, 0, 10, 0, 8, visible);
    EXPECT_FALSE(visible);
    // A segment found invisible keeps the ends it was given; the cut at x = 0 would have moved x1
    // to 0.
    EXPECT_EQ(x1, -2.0f);
    EXPECT_EQ(y2, -3.0f);

    // Lying on the upper limit is outside; on the lower limit inside.
    float a1 = 8;
    float b1 = 0;
    float a2 = 8;
    float b2 = 1;
    // The segment lies on x = 8. Tested against 8 as an upper limit it is outside, and tested
    // against 8 as a lower limit it is inside.
    ClipAgainstEdge(a1, b1, a2, b2, 8, false, visible);
    EXPECT_FALSE(visible);
    ClipAgainstEdge(a1, b1, a2, b2, 8, true, visible);
    EXPECT_TRUE(visible);
}

TEST_F(PlotFrames, DashesRunOnAcrossSegmentsAndCurvesBreakWhereXTurns)
{
    GraphFrame f = TestFrame();
    ClipOff();
    const float x[] = {0, 1};
    const float y[] = {0, 0};
    // With dash 0.3 and gap 0.2, the unit line gives dashes 0..0.3 and 0.5..0.8, and the next dash
    // would start at its end.
    DashedPolyline(x, y, 2, 0.3f, 0.2f, f);
    auto dashes = Segments();
    ASSERT_EQ(dashes.size(), 2u) << "plus a zero-length dash at the start";
    EXPECT_TRUE(HasSegment(dashes, 0, 0, 0.3f, 0));
    EXPECT_TRUE(HasSegment(dashes, 0.5f, 0, 0.8f, 0));

    // Restarting the recording separates the curve's segments from the polyline's.
    KitRecordingStart();
    const float wx[] = {0, 20, 40, 20, 0};
    const float wy[] = {0, 10, 20, 30, 40};
    // In TestFrame, world (40, 20) is page (3.2, 2) and world (20, 30) is page (1.6, 3); the curve
    // turns back in x at world x = 40.
    DashedCurve(wx, wy, 5, 10, 1e-5f, f);
    auto runs = Segments();
    ASSERT_FALSE(runs.empty());
    for (const Segment& s : runs) {
        // A segment leaving or reaching the turning point (3.2, 2) from above would be the
        // reverse-direction piece.
        bool turn = (Near(s.x1, 3.2f) && Near(s.y1, 2) && s.y2 > 2) ||
                    (Near(s.x2, 3.2f) && Near(s.y2, 2) && s.y1 > 2);
        EXPECT_FALSE(turn) << "the segment from x = 40 back to 20 is not drawn";
    }
    EXPECT_TRUE(HasSegment(runs, 1.6f, 3, 0, 4)) << "the returning run is drawn";

    KitRecordingStart();
    // The clip window is x 0..1 and y -1..1, while the line runs to x = 4.
    SetClipWindow(0, 1, -1, 1);
    const float far[] = {0, 4};
    DashedPolyline(far, y, 2, 0.3f, 0.2f, f);
    for (const Segment& s : Segments())
        EXPECT_LE(s.x2, 1.0f) << "dashes ending beyond the clip window are not drawn";
    const float solid[] = {0, 1};
    // If a zero dash and zero gap did not end, the test would hang here.
    DashedPolyline(solid, y, 2, 0, 0, f); // a pattern without length must still end
}
