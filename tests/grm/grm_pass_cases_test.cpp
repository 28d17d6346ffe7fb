// The automatic pass on surveys that go wrong in particular ways: buried and duplicated
// shots, layers beyond the interpreted ones, rows of different positions, faults, tight
// geophones and three layers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "grm/grm_pass.h"
#include "grm/synthetic_survey.h"

namespace {

struct Outcome {
    GrmPassOutcome outcome = GrmPassOutcome::Abandoned;
    TimeInterceptResults results;
    CompositeSection section;
    FArray<float> surface;
};

Outcome RunPass(Spread& spread, GRMParameters params, const LayeredModel& model = {},
                const CompositeSectionHooks& hooks = {}, bool composite = false)
{
    Outcome o;
    GrmPassHooks passHooks;
    passHooks.review = [](const SegmentFitStatistics&, GRMParameters&) { return GrmReviewAnswer::Ok; };
    GrmPass pass(spread, model, params, o.results, passHooks);
    CompositeSection averaged;
    DepthSectionParams sectionParams;
    o.section.DDSTEP = spread.stationSpacing;
    o.section.DDXFIRST = spread.lineStart;
    o.section.DDXLAST = spread.lineEnd;
    o.outcome = pass.Run(o.section, averaged, sectionParams, hooks);
    if (composite) {
        OptimumXYLists optimum;
        MakeCompositeSection(o.results, spread.layerCount, o.section, averaged, sectionParams, hooks, optimum);
    }
    o.surface = pass.SurfaceVelocities();
    return o;
}

const SyntheticEarth kFlat;

TEST(GrmPassCasesTest, BuriedShotsTakeTheVelocityFromSlantDistancesOrTheUpholeTime)
{
    for (bool directPicks : {true, false}) {
        SCOPED_TRACE(directPicks);
        // A hidden shot comes first at 75 with another depth; the visible one is 3 deep.
        Spread s = MakeSyntheticSurvey(
            kFlat, {0, 150, 5, {{0}, {150}, {75, 9, 99, true}, {75, 3, 6}}});
        SpreadShot& buried = s.shots(4);
        for (int g = 1; g <= buried.pickCount; ++g) {
            const float dx = buried.OFFSETS(g) - 75;
            if (std::fabs(dx) <= 25 && directPicks) {
                buried.TRTIMES(g) = 2 * std::sqrt(9 + dx * dx);
                buried.ILAYER(g) = 0;
            } else if (std::fabs(dx) <= 25) {
                buried.ILAYER(g) = 1;
            }
        }
        const Outcome o = RunPass(s, ExactSurveyParameters());
        ASSERT_EQ(o.outcome, GrmPassOutcome::Stored);
        const TimeInterceptResults& r = o.results;
        const int row = FlatRowAt(r, 1, 75);
        ASSERT_GT(row, 0);
        EXPECT_NEAR(r.VELFLAT(row, 1), 500, 1e-2);
        EXPECT_FLOAT_EQ(r.POSFIRST(row, 1), 70);
        EXPECT_FLOAT_EQ(r.POSLAST(row, 1), 80);
        EXPECT_FLOAT_EQ(r.FLATT1(row, 1), 6);
        EXPECT_EQ(r.NVFLAT(1), 4); // ends one branch each, the buried shot both
    }
}

TEST(GrmPassCasesTest, CrossoverDepthTakesTheVelocityAboveFromItsOwnPositionAndBranch)
{
    // The direct picks of the shot at 0 are masked: the direct column has one row (from
    // 150) while the time/intercept column has two, so rows of one number come from
    // different positions.
    Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
    for (int g = 1; g <= s.shots(1).pickCount; ++g)
        if (s.shots(1).ILAYER(g) == 0)
            s.shots(1).LMASK(g) = -1;
    const Outcome o = RunPass(s, ExactSurveyParameters());
    ASSERT_EQ(o.outcome, GrmPassOutcome::Stored);
    const TimeInterceptResults& r = o.results;
    ASSERT_EQ(r.NVFLAT(1), 1);
    ASSERT_EQ(r.NVFLAT(2), 2);
    const int fromStart = FlatRowAt(r, 2, 0);
    const int fromEnd = FlatRowAt(r, 2, 150);
    // From 0 the run starts at the first unmasked pick: no crossover, depth 0.
    EXPECT_EQ(r.DEPTH(fromStart, 2), 0);
    EXPECT_EQ(r.TDEPTH(fromStart, 2), 1e20f);
    // Row 2 of the direct column is blank; the branch's own direct fit serves.
    EXPECT_NEAR(r.DEPTH(fromEnd, 2), 15 * std::sqrt(0.6), 1e-3);
    // Blank rows stay blank, the ends' times included.
    EXPECT_EQ(r.FLATT1(2, 1), 1e20f);
    EXPECT_EQ(r.VELFLAT(2, 1), 1e20f);
}

TEST(GrmPassCasesTest, LayersBeyondTheInterpretedOnesAreSkipped)
{
    Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
    s.shots(1).ILAYER(s.shots(1).pickCount) = 3;
    s.shots(2).ILAYER(1) = 2;
    const Outcome o = RunPass(s, ExactSurveyParameters());
    ASSERT_EQ(o.outcome, GrmPassOutcome::Stored);
    ASSERT_EQ(o.results.SegmentCount, 1);
    EXPECT_EQ(o.results.Segments(1).Layer, 1);
}

TEST(GrmPassCasesTest, StoringSweepSplitsAtFaultsAndTheCountingSweepDoesNot)
{
    Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
    LayeredModel model;
    model.NFAULTS = 1;
    model.FAULTPOS.Allocate(1);
    model.FAULTPOS(1) = 72;
    const Outcome o = RunPass(s, ExactSurveyParameters(), model);
    ASSERT_EQ(o.results.SegmentCount, 1);
    const GrmSegment& g = o.results.Segments(1);
    ASSERT_EQ(g.PieceCount, 2);
    EXPECT_EQ(g.PieceLast(1), 9); // stations 30..70
    EXPECT_EQ(g.PieceFirst(2), 10);
    EXPECT_EQ(g.PieceLast(2), g.PointCount);
    EXPECT_NEAR(g.PieceVelocities(2), 2000, 0.2);
}

TEST(GrmPassCasesTest, VelocityLimitAndNegativeXYAndCloseGeophones)
{
    Spread s = MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}});
    GRMParameters fast = ExactSurveyParameters();
    fast.LIGNV = true;
    fast.VELMAX = 1800;
    Outcome o = RunPass(s, fast);
    // The curve sets still count for the review, so the storing sweep runs and stores no
    // segment and no time/intercept row faster than the limit.
    ASSERT_EQ(o.outcome, GrmPassOutcome::Stored);
    EXPECT_EQ(o.results.SegmentCount, 0);
    EXPECT_EQ(o.results.NVFLAT(2), 0);

    GRMParameters negative = ExactSurveyParameters(2);
    negative.xyTable = FArray<float>(1);
    negative.xyTable(1) = -4;
    o = RunPass(s, negative);
    ASSERT_EQ(o.results.SegmentCount, 1);
    EXPECT_EQ(o.results.Segments(1).XYDistance(1), 0);
    EXPECT_EQ(o.results.Segments(1).PointCount, 18);

    // Geophones every 2.5 on a station spacing of 5.
    Spread close = MakeSyntheticSurvey(kFlat, {0, 150, 2.5f, {{0}, {150}}});
    close.stationSpacing = 5;
    o = RunPass(close, ExactSurveyParameters());
    ASSERT_EQ(o.results.SegmentCount, 1);
    for (int k = 1; k <= o.results.Segments(1).PointCount; ++k)
        EXPECT_NEAR(o.results.Segments(1).TimeDepths(k), InterceptTime(kFlat) / 2, 1e-3);
}

TEST(GrmPassCasesTest, ThreeLayersConvertOnlyTheFirstRefractorInTheSegments)
{
    SyntheticEarth earth;
    earth.v3 = 3000;
    earth.thickness2 = 20;
    Spread s = MakeSyntheticSurvey(earth, {0, 400, 5, {{0}, {100}, {300}, {400}}});
    CompositeSectionHooks hooks;
    hooks.parameters = [](DepthSectionParams& p) {
        p.UseInterceptTimeDepth = false;
        return true;
    };
    const Outcome o = RunPass(s, ExactSurveyParameters(), {}, hooks, true);
    ASSERT_EQ(o.outcome, GrmPassOutcome::Stored);
    int first = 0, second = 0;
    for (int k = 1; k <= o.results.SegmentCount; ++k) {
        const GrmSegment& g = o.results.Segments(k);
        for (int p = 1; p <= g.PointCount; ++p) {
            if (g.Layer == 1)
                EXPECT_NEAR(g.Depths(p), 10, 0.01);
            else
                EXPECT_EQ(g.Depths(p), 1e20f);
        }
        (g.Layer == 1 ? first : second) += 1;
    }
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    ASSERT_TRUE(o.section.DDVALID);
    int covered = 0;
    ASSERT_GT(o.section.DDNAVG(2), 0);
    for (int i = 1; i <= o.section.DDNP; ++i) {
        if (o.section.DDDPTH(i, 2) < 1e10f) {
            ++covered;
            EXPECT_NEAR(o.section.DDDPTH(i, 1), 10, 0.1) << o.section.DDPOS(i);
            EXPECT_NEAR(o.section.DDDPTH(i, 2), 30, 0.3) << o.section.DDPOS(i);
        }
    }
    EXPECT_GT(covered, 0);
}

} // namespace
