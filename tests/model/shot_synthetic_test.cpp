/*
 * Checks PlotShotSynthetic, which draws a shot's calculated-time curve and pick symbols into a
 * graph frame. Through the fixture's recording, the tests look for line segments of one colour
 * joining given world points. The curve is expected to pass through the shot point at time 0, or
 * to start there when the shot lies off the end of the picks. A shot sitting on a pick adds no
 * extra point, and nothing is drawn without current times or picks.
 */
#include "model/shot_synthetic.h"

#include "support/plot_frames.h"
#include "support/plot_test_fixture.h"
#include "views/spread_fixture.h"

namespace {

class PlotShotSyntheticTest : public PlotTest {
  protected:
    GraphFrame frame = TestFrame(); // 0..100 across, 0..50 ms up

    // Whether a line of the colour joins the two world points.
    bool Joins(int colour, float x1, float t1, float x2, float t2) const
    {
        std::vector<Segment> lines;
        for (const Segment& s : Segments())
            if (s.colour == colour)
                lines.push_back(s);
        // Both world points are mapped through the test frame so that they compare with the
        // recorded page coordinates.
        return HasSegment(lines, WorldToPageX(x1, frame), WorldToPageY(t1, frame), WorldToPageX(x2, frame),
                          WorldToPageY(t2, frame));
    }
};

TEST_F(PlotShotSyntheticTest, TheCurvePassesThroughTheShotPoint)
{
    const std::vector<float> x = {10, 20, 30, 40, 60, 70};
    const std::vector<float> t = {30, 20, 10, 5, 5, 10};
    // The three shots share picks at 10..70. The shot at 50 lies between the picks at 40 and 60,
    // the shot at 0 before every pick, and the shot at 40.001 next to the pick at 40.
    Spread spread = MakeSpread({{50, x, t, {}, {}, t, false, true},
                                {0, x, t, {}, {}, t, false, true},
                                {40.001f, x, t, {}, {}, t, false, true}});
    PlotShotSynthetic(1, 1, true, false, spread, frame);
    EXPECT_TRUE(Joins(9, 40, 5, 50, 0)) << "down to the shot between picks 4 and 5";
    EXPECT_TRUE(Joins(9, 50, 0, 60, 5)) << "and up again";
    EXPECT_TRUE(Joins(9, 10, 30, 20, 20));
    EXPECT_FALSE(Joins(9, 40, 5, 60, 5));

    KitRecordingStart();
    // KitRecordingStart clears the previous plot's recording, so Joins sees only this call's
    // lines; for second argument 2 the test looks for colour 15.
    PlotShotSynthetic(2, 2, true, false, spread, frame);
    EXPECT_TRUE(Joins(15, 0, 0, 10, 30)) << "an off-end shot starts the curve";

    KitRecordingStart();
    PlotShotSynthetic(3, 1, true, false, spread, frame);
    EXPECT_TRUE(Joins(9, 40, 5, 60, 5)) << "a shot at a pick adds no point";
}

TEST_F(PlotShotSyntheticTest, NothingWithoutCurrentTimesOrPicks)
{
    Spread spread = MakeSpread({{50, {10, 20}, {1, 2}, {}, {}, {1, 2}, false, false}, {50, {}, {}}});
    // Neither call may record anything: shot 2 has no picks, and shot 1 is built without current
    // times.
    spread.CALCFLAG(2) = -1;
    PlotShotSynthetic(1, 1, true, true, spread, frame);
    PlotShotSynthetic(2, 1, true, true, spread, frame);
    EXPECT_TRUE(KitRecording().empty());

    spread.CALCFLAG(1) = -1;
    // With the third argument false and CALCFLAG at -1 something is still recorded, but there is
    // no colour 9 line between the first two picks.
    PlotShotSynthetic(1, 1, false, true, spread, frame);
    EXPECT_FALSE(KitRecording().empty()) << "symbols alone";
    EXPECT_FALSE(Joins(9, 10, 1, 20, 2));
}

} // namespace
