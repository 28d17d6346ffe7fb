#include "model/reciprocal_times.h"

#include <gtest/gtest.h>

#include <vector>

#include "inversion_fixture.h"
#include "model/shot_sorting.h"
#include "support/plot_test_fixture.h"

namespace {

// 10 m below the surface 500 m/s over 2000 m/s: the head wave between shots 100 m apart
// takes 50 + 38.7298 ms, and its critical ray leaves 2.58199 m from the shot.
constexpr float kHeadWave = 88.7298f;
constexpr float kCriticalOffset = 2.58199f;

class ReciprocalTimesTest : public PlotTest {
  protected:
    LayeredModel model = TwoLayers(10, 2000);
    GraphFrame frame = LineFrame();

    // The earth's picks with their refractors, then the position lists.
    Spread Assigned(const std::vector<float>& shots, const std::vector<float>& receivers)
    {
        std::vector<ShotSpec> specs;
        for (float s : shots)
            specs.push_back({s, receivers, std::vector<float>(receivers.size(), 0.0f)});
        Spread spread = MakeSpread(specs);
        ForwardMRG(spread, model, frame, false, true, false);
        for (int k = 1; k <= spread.shotCount; ++k)
            for (int p = 1; p <= spread.shots(k).pickCount; ++p)
                spread.shots(k).TRTIMES(p) = spread.shots(k).SYNTIMES(p);
        spread.stationSpacing = 5;
        spread.lineStart = 0;
        spread.lineEnd = 100;
        return spread;
    }

    void Estimate(Spread& spread, int ishift = 0)
    {
        int status = 1;
        SurveyPlan plan;
        SortShots(spread, status, plan, 0);
        ASSERT_EQ(status, 0);
        EstimateRecipTimes(spread, model, ishift, status);
        ASSERT_EQ(status, 0);
    }

    static int Estimated(const Spread& s)
    {
        int n = 0;
        for (int i = 1; i <= s.KOLOR.Extent(1); ++i)
            for (int j = 1; j <= s.KOLOR.Extent(2); ++j)
                for (int l = 1; l <= s.KOLOR.Extent(3); ++l)
                    n += s.KOLOR(i, j, l) != 0 ? 1 : 0;
        return n;
    }
};

TEST_F(ReciprocalTimesTest, BothCurvesReachingTheOtherShotGiveTheMeanOfTheirTimes)
{
    Spread s = Assigned({0, 100}, Every(0, 100, 5));
    ASSERT_EQ(s.layerCount, 1);
    Estimate(s);
    EXPECT_NEAR(s.RECIP(1, 2, 1), kHeadWave, 2e-3f);
    EXPECT_EQ(s.KOLOR(1, 2, 1), 3);
    EXPECT_NEAR(s.XYVALUES(1, 2, 1), kCriticalOffset, 1e-4f);
    EXPECT_EQ(Estimated(s), 1) << "only i < j is filled";
    EXPECT_EQ(s.RECIP(2, 1, 1), 0);
    EXPECT_EQ(s.RECIP(1, 1, 1), 0);
}

TEST_F(ReciprocalTimesTest, OneSideMeasuredTheModelOrNothing)
{
    struct Case {
        const char* what;
        float forwardEnd;   // the forward shot's last receiver
        float reverseStart; // the reverse shot's first receiver
        bool directAtEnds;  // the picks near the other shot assigned to the direct wave
        int kolor;
        float recip;
    };
    const std::vector<Case> cases = {
        {"reverse far picks dropped", 100, 50, false, 4, kHeadWave},
        {"extrapolated less than 0.1 station", 99.6f, 50, false, 4, kHeadWave},
        {"0.1 station or more is not measured", 99.5f, 50, false, 6, kHeadWave},
        {"no picks of the layer near the other shot", 100, 0, true, 6, kHeadWave},
        {"reverse receivers start at the forward's last", 50, 50, false, 0, 0},
    };
    for (const Case& c : cases) {
        Spread s = Assigned({0, 100}, Every(0, 100, 5));
        SpreadShot& forward = s.shots(1);
        SpreadShot& reverse = s.shots(2);
        if (c.forwardEnd < 100) { // the last pick moved in, its time along the head wave
            forward.OFFSETS(21) = c.forwardEnd;
            forward.TRTIMES(21) = kHeadWave - (100 - c.forwardEnd) / 2;
            if (c.forwardEnd <= 50)
                forward.pickCount = 11;
        }
        KeepPicksWithin(reverse, c.reverseStart, 1e30f);
        if (c.directAtEnds) {
            forward.ILAYER(21) = forward.ILAYER(20) = 0;
            reverse.ILAYER(1) = reverse.ILAYER(2) = 0;
        }
        Estimate(s);
        EXPECT_EQ(s.KOLOR(1, 2, 1), c.kolor) << c.what;
        EXPECT_NEAR(s.RECIP(1, 2, 1), c.recip, 2e-3f) << c.what;
        EXPECT_NEAR(s.XYVALUES(1, 2, 1), c.kolor ? kCriticalOffset : 0, 1e-4f) << c.what;
    }
}

TEST_F(ReciprocalTimesTest, TheModelsTimeIsTakenWithoutDrawingItsRays)
{
    // The curves overlap but neither reaches the other shot: the model's head-wave time
    // fills in, and the model's ray switch (on while the main display draws rays) draws
    // nothing here.
    Spread s = Assigned({0, 100}, Every(0, 100, 5));
    KeepPicksWithin(s.shots(1), 0, 70);
    KeepPicksWithin(s.shots(2), 30, 1e30f);
    model.drawRays = true;
    KitRecordingStart();
    Estimate(s);
    EXPECT_EQ(s.KOLOR(1, 2, 1), 6);
    EXPECT_NEAR(s.RECIP(1, 2, 1), kHeadWave, 2e-3f);
    EXPECT_TRUE(KitRecording().empty());
}

TEST_F(ReciprocalTimesTest, DepthAndUpholeComeFromAShotStandingAtEachPosition)
{
    // Out of position order, and two shots at 0: the first of them in the array gives the
    // uphole time of the forward curve; the reverse shot does not reach 0.
    Spread s = Assigned({100, 0, 0}, Every(0, 100, 5));
    KeepPicksWithin(s.shots(1), 50, 1e30f);
    s.shots(1).upholeTime = 2;
    s.shots(2).upholeTime = 1;
    s.shots(3).upholeTime = 5;
    Estimate(s);
    EXPECT_NEAR(s.RECIP(1, 2, 1), kHeadWave + 1, 2e-3f);
    EXPECT_EQ(s.KOLOR(1, 2, 1), 4);
    EXPECT_NEAR(s.XYVALUES(1, 2, 1), kCriticalOffset, 1e-4f);
}

TEST_F(ReciprocalTimesTest, DenseGeophonesAndLayersBeyondTheModelStayInBounds)
{
    // Geophones every metre on 5 m stations, and an interpreted layer the model lacks.
    Spread s = Assigned({0, 50, 100}, Every(0, 100, 1));
    s.layerCount = 2;
    Estimate(s);
    EXPECT_EQ(s.KOLOR.Extent(3), 2);
    EXPECT_EQ(s.KOLOR(1, 3, 1), 3);
    EXPECT_NEAR(s.RECIP(1, 3, 1), kHeadWave, 2e-3f);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(s.KOLOR(i, j, 2), 0) << "no refractor 2: not estimated";

    // Fewer than two positions, or no interpreted layers: cubes of zeros.
    Spread one = Assigned({0}, Every(0, 100, 5));
    Estimate(one);
    EXPECT_EQ(one.KOLOR.Extent(1), 1);
    EXPECT_EQ(Estimated(one), 0);
    Spread none = Assigned({0, 100}, Every(0, 100, 5));
    none.layerCount = 0;
    Estimate(none);
    EXPECT_EQ(none.KOLOR.Extent(3), 0);
}

} // namespace
