// The pass over random flat surveys, and its results through the project file.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "grm/grm_pass.h"
#include "grm/synthetic_survey.h"
#include "survey/project_fixture.h"

namespace {

// Hooks whose review always answers Ok without editing the parameters, so each pass goes straight
// on to its storing sweep.
GrmPassHooks ReviewOk()
{
    GrmPassHooks hooks;
    hooks.review = [](const SegmentFitStatistics&, GRMParameters&) { return GrmReviewAnswer::Ok; };
    return hooks;
}

TEST(GrmPassPropertyTest, RandomFlatSurveysGiveHalfTheInterceptTimeAndTheDepth)
{
    // The seed is printed and traced so that a failing trial can be rerun with the same surveys.
    const unsigned seed = std::random_device{}();
    std::printf("GrmPassPropertyTest seed %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    const float spacings[] = {2, 2.5f, 5};
    for (int trial = 0; trial < 20; ++trial) {
        SyntheticEarth earth;
        // Depths fall in 4..20, V1 in 300..1000, and V2 is 1.5 to 4.5 times V1, so the refractor
        // is always faster.
        earth.z = 4 + 16 * unit(random);
        earth.v1 = 300 + 700 * unit(random);
        earth.v2 = earth.v1 * (1.5f + 3 * unit(random));
        const float d = spacings[trial % 3];
        // Crossover distance of a flat two-layer earth: with z 10, V1 500 and V2 1000 it is
        // 2·10·√3 ≈ 34.6.
        const double crossover = 2 * earth.z * std::sqrt((earth.v2 + earth.v1) / (earth.v2 - earth.v1));
        // Three crossovers plus 60, rounded up to whole spacings: 34.6 gives 163.9, which becomes
        // 165 on a spacing of 5.
        const float length = d * std::ceil(static_cast<float>(3 * crossover + 60) / d);
        // The X-Y table value is drawn between 0 and twice z·tan of the critical angle.
        const float h = static_cast<float>(earth.z * std::tan(Critical(earth.v1, earth.v2))) * 2 * unit(random);
        // Even trials use method 2 and odd trials method 4.
        const int method = trial % 2 == 0 ? 2 : 4;
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " trial " << trial << " z " << earth.z << " V1 "
                                          << earth.v1 << " V2 " << earth.v2 << " d " << d << " h " << h);
        Spread s = MakeSyntheticSurvey(earth, {0, length, d, {{0}, {length}}});
        GRMParameters params = ExactSurveyParameters(method);
        params.xyTable = FArray<float>(1);
        params.xyTable(1) = h;
        TimeInterceptResults results;
        CompositeSection section, averaged;
        DepthSectionParams sectionParams;
        const LayeredModel model;
        GrmPass pass(s, model, params, results, ReviewOk());
        ASSERT_EQ(pass.Run(section, averaged, sectionParams), GrmPassOutcome::Stored);
        ASSERT_EQ(results.SegmentCount, 1);
        const GrmSegment& g = results.Segments(1);
        // Whatever the X-Y value, every point must give half the intercept time and a depth within
        // 0.1% of z.
        for (int k = 1; k <= g.PointCount; ++k) {
            EXPECT_NEAR(g.TimeDepths(k), InterceptTime(earth) / 2, 1e-3);
            EXPECT_NEAR(g.Depths(k), earth.z, earth.z * 1e-3);
        }
    }
}

class GrmResultsProjectTest : public ProjectTest {};

TEST_F(GrmResultsProjectTest, ResultsOfAnOptimumRunComeBackFromTheProjectFile)
{
    spread = MakeSyntheticSurvey(SyntheticEarth{}, {0, 150, 5, {{0}, {150}}});
    // The section's step and line ends are set before Run, which builds the composite section from
    // them.
    composite.DDSTEP = 5;
    composite.DDXFIRST = 0;
    composite.DDXLAST = 150;
    GRMParameters params = ExactSurveyParameters(3);
    DepthSectionParams sectionParams;
    GrmPass pass(spread, model, params, intercepts, ReviewOk());
    ASSERT_EQ(pass.Run(composite, averaged, sectionParams), GrmPassOutcome::Stored);
    ASSERT_TRUE(composite.DDVALID);
    ASSERT_EQ(SaveAs("GRMRUN"), ProjectFileOutcome::Ok) << ::testing::PrintToString(Messages());
    // Copies are kept and the live results cleared, so only the load can make them match again.
    const TimeInterceptResults saved = intercepts;
    const CompositeSection section = composite;
    intercepts = TimeInterceptResults{};
    composite = CompositeSection{};
    ASSERT_EQ(LoadFile(projectPath), ProjectFileOutcome::Ok) << ::testing::PrintToString(Messages());

    EXPECT_TRUE(intercepts.ResultsValid);
    ASSERT_EQ(intercepts.LayerCount, saved.LayerCount);
    ASSERT_EQ(intercepts.RowCount, saved.RowCount);
    // Columns run to LayerCount + 1: the direct-arrival column and one per refractor.
    for (int c = 1; c <= saved.LayerCount + 1; ++c) {
        EXPECT_EQ(intercepts.NVFLAT(c), saved.NVFLAT(c));
        for (int r = 1; r <= saved.RowCount; ++r)
            for (const auto member : {&TimeInterceptResults::VELFLAT, &TimeInterceptResults::POSFLAT,
                                      &TimeInterceptResults::POSFIRST, &TimeInterceptResults::POSLAST,
                                      &TimeInterceptResults::POSC, &TimeInterceptResults::TDEPTH,
                                      &TimeInterceptResults::DEPTH, &TimeInterceptResults::FLATT1,
                                      &TimeInterceptResults::FLATT2})
                EXPECT_EQ((intercepts.*member)(r, c), (saved.*member)(r, c)) << r << "," << c;
    }
    EXPECT_TRUE(composite.DDVALID);
    ASSERT_EQ(composite.DDNP, section.DDNP);
    ASSERT_EQ(composite.DDNL, 1);
    EXPECT_EQ(composite.DDSTEP, section.DDSTEP);
    for (int i = 1; i <= section.DDNP; ++i) {
        EXPECT_EQ(composite.DDPOS(i), section.DDPOS(i));
        EXPECT_EQ(composite.DDTD(i, 1), section.DDTD(i, 1));
        EXPECT_EQ(composite.DDDPTH(i, 1), section.DDDPTH(i, 1));
        // The composite is compared position by position in time depth, depth and velocity.
        EXPECT_EQ(composite.DDVEL(i, 2), section.DDVEL(i, 2));
    }
}

} // namespace
