// What the automatic pass counts for its review and what the storing sweep keeps: the
// misfit statistics of the curve sets, pairs skipped with and without counting, and the
// velocity, misfit, skip and X-Y rules of storing a segment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "grm/grm_pass.h"
#include "grm/synthetic_survey.h"
#include "shown_messages.h"
#include "views/spread_fixture.h"

namespace {

const SyntheticEarth kFlat;

struct PassResult {
    GrmPassOutcome outcome = GrmPassOutcome::Abandoned;
    TimeInterceptResults results;
    SegmentFitStatistics first; // what the first review was shown
    int reviews = 0;
    int curveSets = 0;
};

// The pass with a review that records the first statistics and answers `answer` (Cancel
// once a kind is missing, so that a restart cannot loop); edit may change the parameters
// from the statistics before the storing sweep.
PassResult RunPass(Spread& spread, GRMParameters params, const LayeredModel& model = {},
                   GrmReviewAnswer answer = GrmReviewAnswer::Ok,
                   const std::function<void(const SegmentFitStatistics&, GRMParameters&)>& edit = {},
                   const std::function<GrmCurveSetAnswer(const GrmCurveSet&)>& curveSet = {})
{
    PassResult run;
    GrmPassHooks hooks;
    hooks.review = [&](const SegmentFitStatistics& s, GRMParameters& p) {
        if (++run.reviews == 1)
            run.first = s;
        if (edit)
            edit(s, p);
        return run.reviews > 1 ? GrmReviewAnswer::Cancel : answer;
    };
    hooks.curveSet = [&](const GrmCurveSet& set) {
        ++run.curveSets;
        return curveSet ? curveSet(set) : GrmCurveSetAnswer::Continue;
    };
    GrmPass pass(spread, model, params, run.results, hooks);
    CompositeSection section, averaged;
    DepthSectionParams sectionParams;
    run.outcome = pass.Run(section, averaged, sectionParams);
    return run;
}

// Adds 2 a r(m) to the refractor picks at x0 + 5 m, m = 0..19, with r = 1, -1, -1, 1
// repeated: a pattern with no mean and no slope, so that tV of a pair whose stations are
// those picks fits its line with an rms of exactly a.
void Scatter(SpreadShot& shot, float x0, float a)
{
    const float r[] = {1, -1, -1, 1};
    for (int p = 1; p <= shot.pickCount; ++p) {
        const float m = (shot.OFFSETS(p) - x0) / 5;
        if (shot.ILAYER(p) == 1 && m >= 0 && m < 20)
            shot.TRTIMES(p) += 2 * a * r[static_cast<int>(m) % 4];
    }
}

// Shots at 0, 160 and 320; the end shots record only their half of the line, so the
// pairs (0, 160) and (160, 320) each give one curve set of 20 stations (30..125 and
// 190..285) and the end shots' ranges only touch. The forward shot of each pair scatters
// tV by a1 and a2.
Spread TwoPairs(float a1, float a2, const std::vector<float>& halfXY = {})
{
    Spread s = MakeSyntheticSurvey(kFlat, {0, 320, 5, {{0}, {160}, {320}}}, halfXY);
    KeepPicksWithin(s.shots(1), 0, 160);
    KeepPicksWithin(s.shots(3), 160, 320);
    Scatter(s.shots(1), 30, a1);
    Scatter(s.shots(2), 190, a2);
    int status = 0;
    SurveyPlan plan;
    SortShots(s, status, plan, 0);
    EXPECT_EQ(status, 0);
    return s;
}

TEST(GrmPassReviewTest, MisfitsOfTheCurveSetsGiveMinimumMaximumAverageAndRms)
{
    Spread s = TwoPairs(1, 3);
    GRMParameters params = ExactSurveyParameters();
    params.VAFIT = 5;
    const PassResult run = RunPass(s, params);
    ASSERT_EQ(run.outcome, GrmPassOutcome::Stored);
    EXPECT_EQ(run.reviews, 1);
    const SegmentFitColumn& c = run.first.refracted;
    EXPECT_NEAR(c.minError, 1.0, 1e-4);
    EXPECT_NEAR(c.maxError, 3.0, 1e-4);
    EXPECT_NEAR(c.avgError, 2.0, 1e-4);
    EXPECT_NEAR(c.rmsError, std::sqrt(5.0), 1e-4); // 2.236
    EXPECT_EQ(c.used, 2);
    EXPECT_EQ(c.minLength, 20);
    EXPECT_EQ(c.maxLength, 20);
    EXPECT_EQ(run.results.SegmentCount, 2);
}

TEST(GrmPassReviewTest, AKindWithoutFitsShowsItsMessageAndZeros)
{
    // No time/intercept run is long enough: its message and zeros, and the storing sweep
    // still runs.
    {
        KitTranscriptClear();
        Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
        GRMParameters params = ExactSurveyParameters();
        params.MINTI = 100;
        const PassResult run = RunPass(s, params);
        EXPECT_EQ(run.outcome, GrmPassOutcome::Stored);
        EXPECT_EQ(run.reviews, 1);
        const SegmentFitColumn& c = run.first.timeIntercept;
        for (float v : {c.minError, c.maxError, c.avgError, c.rmsError})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(c.discarded, 2);
        EXPECT_EQ(ShownMessages(),
                  std::vector<std::string>{"No time/intercept segments were used - all discarded"});
        EXPECT_EQ(run.results.SegmentCount, 1);
    }
    // One shot position: loop A only. Without a GRM curve set OK starts the pass again,
    // and the review is asked again.
    {
        KitTranscriptClear();
        Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}}});
        const PassResult run = RunPass(s, ExactSurveyParameters());
        EXPECT_EQ(run.outcome, GrmPassOutcome::Abandoned);
        EXPECT_EQ(run.reviews, 2);
        EXPECT_EQ(run.curveSets, 0);
        EXPECT_EQ(run.first.directArrival.used, 1);
        EXPECT_EQ(run.first.refracted.used + run.first.refracted.discarded, 0);
        EXPECT_EQ(run.first.refracted.rmsError, 0);
        const std::vector<std::string> shown = ShownMessages();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "No GRM segments were used - all discarded"), 2);
    }
}

TEST(GrmPassReviewTest, SinglePositionRunsAreCountedByTheirLimits)
{
    // Each end shot has a direct run of 6 picks (0..25 and 125..150; the pick at the shot
    // also makes a run of 1 on its other side) and a refractor run of 25 picks at 2000.
    struct Case {
        const char* what;
        int minda;
        int minti;
        float tifit;
        float velmax; // the limit in force when not 0
        int directUsed, directDiscarded, interceptUsed, interceptDiscarded, tooFast;
    };
    const Case cases[] = {
        {"as fitted", 2, 2, 0.5f, 0, 2, 2, 2, 0, 0},
        {"direct runs just long enough", 6, 2, 0.5f, 0, 2, 2, 2, 0, 0},
        {"the shot point does not lengthen a run", 7, 2, 0.5f, 0, 0, 4, 2, 0, 0},
        {"refractor runs just long enough", 2, 25, 0.5f, 0, 2, 2, 2, 0, 0},
        {"refractor runs too short", 2, 26, 0.5f, 0, 2, 2, 0, 2, 0},
        {"refractor misfit above the limit", 2, 2, -1, 0, 2, 2, 0, 2, 0},
        {"too fast is not discarded", 2, 2, 0.5f, 1800, 2, 2, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
        GRMParameters params = ExactSurveyParameters();
        params.MINDA = c.minda;
        params.MINTI = c.minti;
        params.TIFIT = c.tifit;
        params.LIGNV = c.velmax > 0;
        params.VELMAX = c.velmax > 0 ? c.velmax : 10000;
        const PassResult run = RunPass(s, params);
        const SegmentFitStatistics& f = run.first;
        EXPECT_EQ(f.directArrival.used, c.directUsed);
        EXPECT_EQ(f.directArrival.discarded, c.directDiscarded);
        EXPECT_EQ(f.directArrival.maxLength, 6);
        EXPECT_EQ(f.timeIntercept.used, c.interceptUsed);
        EXPECT_EQ(f.timeIntercept.discarded, c.interceptDiscarded);
        EXPECT_EQ(f.timeIntercept.maxLength, 25);
        EXPECT_EQ(f.discardedHighVelocity, c.tooFast);
    }
}

TEST(GrmPassReviewTest, ShotDepthChoosesHowTheDirectVelocityIsFound)
{
    // 0.15 spacings deep: the fitted slope, not the slant distances, and the run's own ends.
    {
        Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}, {75, 0.75f}}});
        const PassResult run = RunPass(s, ExactSurveyParameters());
        ASSERT_EQ(run.outcome, GrmPassOutcome::Stored);
        const int row = FlatRowAt(run.results, 1, 75);
        ASSERT_GT(row, 0);
        EXPECT_NEAR(run.results.VELFLAT(row, 1), 500, 1e-2);
        EXPECT_FLOAT_EQ(run.results.POSFIRST(row, 1), 75.25f);
        EXPECT_FLOAT_EQ(run.results.POSLAST(row, 1), 100);
    }
    // Buried without direct picks and without an uphole time: each branch takes a row
    // number and leaves the row blank.
    {
        Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}, {75, 3, 0}}});
        SpreadShot& buried = s.shots(3);
        for (int g = 1; g <= buried.pickCount; ++g)
            if (std::fabs(buried.OFFSETS(g) - 75) <= 25)
                buried.ILAYER(g) = 1;
        const PassResult run = RunPass(s, ExactSurveyParameters());
        ASSERT_EQ(run.outcome, GrmPassOutcome::Stored);
        const TimeInterceptResults& r = run.results;
        ASSERT_EQ(r.NVFLAT(1), 4);
        EXPECT_EQ(FlatRowAt(r, 1, 75), 0);
        for (int row : {2, 3}) {
            EXPECT_EQ(r.VELFLAT(row, 1), 1e20f);
            EXPECT_EQ(r.POSFLAT(row, 1), 1e20f);
            EXPECT_EQ(r.FLATT1(row, 1), 1e20f);
        }
        EXPECT_FLOAT_EQ(r.POSFLAT(4, 1), 150);
    }
}

TEST(GrmPassReviewTest, PairsWithoutStationsAreCountedOnlyWhenTheyOverlap)
{
    struct Case {
        const char* what;
        float forwardFrom; // refractor picks of the shot at 0 masked before this
        float reverseTo;   // and of the shot at 150 after this
        int method;
        float halfXY;
        int discarded;
        int minLength;
        int maxLength;
    };
    const Case cases[] = {
        {"the whole overlap 30..120", 0, 150, 4, 0, 0, 18, 18},
        {"ranges meeting at one position", 75, 75, 4, 0, 0, 1000000, 0},
        {"two stations, fewer than the least", 70, 80, 4, 0, 1, 2, 2},
        {"twice the X-Y as long as the overlap", 70, 80, 2, 5, 1, 1000000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
        for (int b = 1; b <= 2; ++b) {
            SpreadShot& shot = s.shots(b);
            for (int p = 1; p <= shot.pickCount; ++p) {
                const float x = shot.OFFSETS(p);
                if (shot.ILAYER(p) == 1 && (b == 1 ? x < c.forwardFrom : x > c.reverseTo))
                    shot.LMASK(p) = -1;
            }
        }
        GRMParameters params = ExactSurveyParameters(c.method);
        params.xyTable = FArray<float>(1);
        params.xyTable(1) = c.halfXY;
        const PassResult run = RunPass(s, params, {}, GrmReviewAnswer::Cancel);
        const SegmentFitColumn& r = run.first.refracted;
        EXPECT_EQ(r.used, c.discarded == 0 && c.maxLength > 0 ? 1 : 0);
        EXPECT_EQ(r.discarded, c.discarded);
        EXPECT_EQ(r.minLength, c.minLength);
        EXPECT_EQ(r.maxLength, c.maxLength);
    }
}

// tV rises at 1500 up to the fault at 75 and at 2500 beyond it, tG is 10 ms everywhere:
// the refractor picks of both shots are rewritten from those two functions.
Spread FaultedRefractor()
{
    Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
    const auto tV = [](float x) { return x <= 75 ? x / 1.5f : 50 + (x - 75) * 0.4f; };
    const float tAB = tV(150);
    for (int b = 1; b <= 2; ++b) {
        SpreadShot& shot = s.shots(b);
        for (int p = 1; p <= shot.pickCount; ++p)
            if (shot.ILAYER(p) == 1)
                shot.TRTIMES(p) = b == 1 ? tV(shot.OFFSETS(p)) + 10 : tAB - tV(shot.OFFSETS(p)) + 10;
    }
    s.RECIP(1, 2, 1) = tAB;
    return s;
}

TEST(GrmPassStoringTest, TheMeanPieceVelocityDecidesAgainstTheLimit)
{
    LayeredModel model;
    model.NFAULTS = 1;
    model.FAULTPOS.Allocate(1);
    model.FAULTPOS(1) = 75;
    struct Case {
        bool limit;
        float velmax;
        int stored;
    };
    // Pieces 1500 and 2500: the mean 2000 is what counts, not the last piece's 2500.
    for (const Case& c : {Case{true, 1800, 0}, Case{true, 2200, 1}, Case{false, 1800, 1}}) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.velmax);
        Spread s = FaultedRefractor();
        GRMParameters params = ExactSurveyParameters();
        params.LIGNV = c.limit;
        params.VELMAX = c.velmax;
        const PassResult run = RunPass(s, params, model);
        ASSERT_EQ(run.outcome, GrmPassOutcome::Stored);
        ASSERT_EQ(run.results.SegmentCount, c.stored);
        if (c.stored == 0)
            continue;
        const GrmSegment& g = run.results.Segments(1);
        ASSERT_EQ(g.PieceCount, 2);
        EXPECT_EQ(g.PieceLast(1), 10); // stations 30..75
        EXPECT_NEAR(g.PieceVelocities(1), 1500, 0.1);
        EXPECT_NEAR(g.PieceVelocities(2), 2500, 0.2);
        // Every point takes its depth from the first piece's velocity under the 500 m/s
        // surface layer: 10 ms x 0.5 x 1500 / sqrt(1500^2 - 500^2).
        for (int p = 1; p <= g.PointCount; ++p) {
            EXPECT_NEAR(g.TimeDepths(p), 10, 1e-3) << p;
            EXPECT_NEAR(g.Depths(p), 5.3033, 1e-3) << p;
        }
    }
}

TEST(GrmPassStoringTest, AMisfitEqualToTheLimitIsStored)
{
    // The review sets the limit to the smaller misfit of the two curve sets (about 1 ms),
    // or to the float just below it.
    for (bool below : {false, true}) {
        SCOPED_TRACE(below);
        Spread s = TwoPairs(1, 3);
        GRMParameters params = ExactSurveyParameters();
        const PassResult run = RunPass(
            s, params, {}, GrmReviewAnswer::Ok, [&](const SegmentFitStatistics& st, GRMParameters& p) {
                p.VAFIT = below ? std::nextafter(st.refracted.minError, 0.0f) : st.refracted.minError;
            });
        ASSERT_EQ(run.outcome, GrmPassOutcome::Stored);
        ASSERT_EQ(run.results.SegmentCount, below ? 0 : 1);
        if (!below) {
            EXPECT_EQ(run.results.Segments(1).ForwardIndex, 1);
        }
    }
}

TEST(GrmPassStoringTest, LayerMaxXYIsTheLargestFullXYOfTheLayer)
{
    // Method 1 with half X-Y 5 for one pair and 10 for the other.
    Spread s = TwoPairs(0, 0, {5});
    s.XYVALUES(2, 3, 1) = 10;
    const PassResult run = RunPass(s, ExactSurveyParameters(1));
    ASSERT_EQ(run.results.SegmentCount, 2);
    EXPECT_EQ(run.results.Segments(1).XYDistance(1), 10);
    EXPECT_EQ(run.results.Segments(2).XYDistance(1), 20);
    EXPECT_EQ(run.results.Segments(2).PointCount, 16);
    EXPECT_EQ(run.results.LayerMaxXY(1), 20);
    EXPECT_NEAR(run.results.LayerMaxTimeDepth(1), InterceptTime(kFlat) / 2, 1e-3);
}

TEST(GrmPassStoringTest, ASkippedPairStoresNoSegmentOnAnyLayer)
{
    // The refractor picks of both shots alternate between refractors 1 and 2, so that the
    // pair has a curve set of each.
    Spread survey = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
    for (int b = 1; b <= 2; ++b) {
        SpreadShot& shot = survey.shots(b);
        for (int p = 1; p <= shot.pickCount; ++p)
            if (shot.ILAYER(p) == 1 && p % 2 == 0)
                shot.ILAYER(p) = 2;
    }
    survey.layerCount = 2;
    const float tAB = survey.RECIP(1, 2, 1);
    survey.RECIP.Allocate(2, 2, 2);
    survey.KOLOR.Allocate(2, 2, 2);
    survey.XYVALUES.Allocate(2, 2, 2);
    for (int l = 1; l <= 2; ++l) {
        survey.RECIP(1, 2, l) = tAB;
        survey.KOLOR(1, 2, l) = 3;
    }
    GRMParameters params = ExactSurveyParameters();
    params.LWAIT = true;

    Spread all = survey;
    const PassResult kept = RunPass(all, params);
    ASSERT_EQ(kept.outcome, GrmPassOutcome::Stored);
    ASSERT_EQ(kept.results.SegmentCount, 2);
    EXPECT_EQ(kept.results.Segments(1).Layer, 1);
    EXPECT_EQ(kept.results.Segments(2).Layer, 2);

    Spread some = survey;
    const PassResult skipped = RunPass(some, params, {}, GrmReviewAnswer::Ok, {},
                                       [](const GrmCurveSet&) { return GrmCurveSetAnswer::SkipPair; });
    ASSERT_EQ(skipped.outcome, GrmPassOutcome::Stored);
    EXPECT_EQ(skipped.curveSets, 1);
    EXPECT_EQ(skipped.results.SegmentCount, 0);
}

TEST(GrmPassStoringTest, AStoringSweepThatKeepsNoSegmentSaysHowManyWereDiscarded)
{
    const std::string depths = ".\\nThe composite section will have no depths.";
    struct Case {
        const char* what;
        bool onePair;
        float vafit;
        bool limit; // the velocity limit of 1000 m/s, below the refractor's 2000
        int stored;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"both kept", false, 5, false, 2, {}},
        {"one kept", false, 2, false, 1, {}},
        {"both misfits too large",
         false,
         0.5f,
         false,
         0,
         {"No GRM segments were used - all 2 found were discarded" + depths}},
        {"the only one too fast",
         true,
         0.5f,
         true,
         0,
         {"No GRM segments were used - the one found was discarded" + depths}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitTranscriptClear();
        Spread s = c.onePair ? MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}}) : TwoPairs(1, 3);
        GRMParameters params = ExactSurveyParameters();
        params.VAFIT = c.vafit;
        params.LIGNV = c.limit;
        params.VELMAX = 1000;
        const PassResult run = RunPass(s, params);
        ASSERT_EQ(run.outcome, GrmPassOutcome::Stored);
        EXPECT_EQ(run.results.SegmentCount, c.stored);
        EXPECT_EQ(ShownMessages(), c.shown);
    }
}

} // namespace
