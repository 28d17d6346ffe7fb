/*
 * Checks the time difference view: each test builds a spread whose shots have times 0.1 ms per
 * metre from the shot, draws it with PlotShotTimeDiff or the empty view with PlotTimeDifferences,
 * and inspects what the kit recorded. Difference lines are recognised by colour 15, while the
 * middle line and the cursor line are colour 13. Shot 1 is the selected shot in every drawing
 * call, and 60 is the cursor position, as the expected cursor line at x 60 shows. Loops call
 * KitRecordingStart first so that each case sees only its own primitives.
 */
#include "views/time_difference_plot.h"

#include <algorithm>

#include "view_test_fixture.h"

namespace {

// Fixture adding a reader that turns the recorded difference lines back into the receiver
// positions they join.
class TimeDifferencePlot : public ViewTest {
  protected:
    // World x of the ends of every difference line (colour 15) drawn.
    static std::vector<float> DifferencePositions(const GraphFrame& f)
    {
        std::vector<float> xs;
        // Both ends of each segment are converted to world x and rounded to whole metres, so small
        // page rounding does not create distinct positions.
        for (const Segment& s : SegmentsOf(15))
            for (float px : {s.x1, s.x2})
                xs.push_back(std::round(PageToWorldX(px, f)));
        // Sorting and removing duplicates lists a receiver shared by two neighbouring segments
        // once: segments 0–25 and 25–100 give {0, 25, 100}.
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }
};

// Distance 0..200 over 8 page units, time difference -20..20 ms over 5: the middle is 0.
GraphFrame DiffFrame()
{
    // CurveFrame supplies the rest of the frame; FrameCoefficients must run after the steps and
    // start are changed, or page and world conversions keep the old scale.
    GraphFrame f = CurveFrame();
    f.XSTEP = 40;
    f.YSTART = -20;
    // -20 plus five steps of 8 reaches 20, so difference 0 sits in the middle of the frame.
    f.YSTEP = 8;
    FrameCoefficients(f);
    return f;
}

// With shots at 50 and 100, receiver 75 lies strictly between them and 0, 25 and 150 lie outside
// both.
const std::vector<float> kReceivers{0, 25, 75, 100, 150};

// Times of a shot at `at` over the receivers: 0.1 ms per metre from the shot.
std::vector<float> TimesFrom(float at)
{
    std::vector<float> t;
    // For a shot at 50 this gives {5, 2.5, 2.5, 5, 10} ms.
    for (float x : kReceivers)
        t.push_back(0.1f * std::fabs(x - at));
    return t;
}

TEST_F(TimeDifferencePlot, EmptyViewHasFrameAndCaptionsOnly)
{
    GraphFrame f = DiffFrame();
    PlotTimeDifferences(f, Settings());
    EXPECT_TRUE(HasText("Time Difference (ms)"));
    EXPECT_TRUE(HasText("Distance (m)"));
    // The drawing leaves colour 1 set afterwards.
    EXPECT_EQ(GetColour(), 1);
}

// Shots at 50 (selected) and 100 on the same receivers; the modes choose receivers.
TEST_F(TimeDifferencePlot, DifferenceModesChooseTheReceivers)
{
    // Each case gives the display mode, the other shot's position and the sorted receiver
    // positions whose difference lines are expected; an empty list means no line at all.
    struct Case {
        int mode;
        float other;
        std::vector<float> drawn;
    } cases[] = {
        {1, 100, {0, 25, 100, 150}},     // beyond either shot (75 lies strictly between)
        {2, 100, {75, 100}},             // between the shots, ends included
        {3, 100, {0, 25, 75, 100, 150}}, // the other shot lies within the selected spread
        {3, 180, {}},                    // ... or not
        {4, 180, {0, 25, 75, 100, 150}},
    };
    for (const Case& c : cases) {
        KitRecordingStart();
        GraphFrame f = DiffFrame();
        Spread spread =
            MakeSpread({{50, kReceivers, TimesFrom(50)}, {c.other, kReceivers, TimesFrom(c.other)}});
        GraphSettings settings = Settings();
        settings.IDiffDisplay = c.mode;
        PlotShotTimeDiff(spread, f, 1, 60, settings);
        EXPECT_EQ(DifferencePositions(f), c.drawn) << "mode " << c.mode << ", other shot at " << c.other;
        // The middle line runs at difference 0 over the whole distance range 0..200 in every mode.
        EXPECT_TRUE(HasWorldSegment(13, 0, 0, 200, 0, f)) << "middle line";
        EXPECT_TRUE(HasWorldSegment(13, 60, -20, 60, 20, f)) << "cursor line";
    }
}

TEST_F(TimeDifferencePlot, DifferenceIsHalfTheTimeDifference)
{
    GraphFrame f = DiffFrame();
    // Worked numbers: at receiver 100 the times are 5 and 0 ms, half their difference is 2.5; at
    // 75 both are 2.5, giving 0.
    Spread spread = MakeSpread({{50, kReceivers, TimesFrom(50)}, {100, kReceivers, TimesFrom(100)}});
    GraphSettings settings = Settings();
    settings.IDiffDisplay = kDiffOpposingForwardReverse;
    PlotShotTimeDiff(spread, f, 1, 60, settings);
    // At 75 both times are 2.5 ms; at 100 the selected shot's is 5 ms and the other's 0.
    EXPECT_TRUE(HasWorldSegment(15, 75, 0, 100, 2.5f, f));
}

TEST_F(TimeDifferencePlot, ReceiverOutsideTheOtherShotsRangeLeavesAGap)
{
    GraphFrame f = DiffFrame();
    // The other shot's picks cover only 20..110, so receivers 0 and 150 get no difference while
    // 25, 75 and 100 fall inside that range.
    Spread spread = MakeSpread({{50, kReceivers, TimesFrom(50)}, {60, {20, 30, 80, 110}, {4, 3, 2, 5}}});
    GraphSettings settings = Settings();
    settings.IDiffDisplay = kDiffAll;
    PlotShotTimeDiff(spread, f, 1, 60, settings);
    EXPECT_EQ(DifferencePositions(f), (std::vector<float>{25, 75, 100}));
}

TEST_F(TimeDifferencePlot, HiddenNonOverlappingAndSelectedShotsGiveNoCurve)
{
    ShotSpec hidden{100, kReceivers, TimesFrom(100)};
    hidden.hidden = true;
    // The selected shot is not compared with itself, the second shot is hidden, and the third
    // shot's picks at 300..350 share no distance with the selected shot's receivers.
    Spread spread = MakeSpread({{50, kReceivers, TimesFrom(50)}, hidden, {400, {300, 350}, {10, 5}}});
    GraphSettings settings = Settings();
    settings.IDiffDisplay = kDiffAll;
    GraphFrame f = DiffFrame();
    PlotShotTimeDiff(spread, f, 1, 60, settings);
    EXPECT_TRUE(SegmentsOf(15).empty());
    // The colour 13 lines are drawn even when no shot yields a curve.
    EXPECT_FALSE(SegmentsOf(13).empty());
}

TEST_F(TimeDifferencePlot, SelectionZeroDrawsNothingAndDrawingTwiceErases)
{
    GraphFrame f = DiffFrame();
    PlotTimeDifferences(f, Settings());
    Spread spread = MakeSpread({{50, kReceivers, TimesFrom(50)}, {100, kReceivers, TimesFrom(100)}});
    GraphSettings settings = Settings();
    settings.IDiffDisplay = kDiffAll;

    KitRecordingStart();
    // Selection 0 leaves the recording empty, so not even the middle or cursor line is drawn.
    PlotShotTimeDiff(spread, f, 0, 60, settings);
    EXPECT_TRUE(KitRecording().empty());

    const KitImage before = KitWindowImage(0);
    PlotShotTimeDiff(spread, f, 1, 60, settings);
    EXPECT_NE(KitWindowImage(0), before);
    // Drawing the same curves a second time must restore the earlier image, and XOR mode must be
    // switched off afterwards.
    PlotShotTimeDiff(spread, f, 1, 60, settings);
    EXPECT_EQ(KitWindowImage(0), before);
    EXPECT_FALSE(XorModeQuery());
}

} // namespace
