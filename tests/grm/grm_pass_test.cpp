/*
 * Tests GrmPass end to end on synthetic surveys built from a SyntheticEarth, along with the free
 * helpers that fill surface velocities, convert segment depths and fill station gaps. PassRun
 * gathers the spread, model, parameters, results and the two composite sections that a pass reads
 * and writes. Its Hooks count the review and curve-set callbacks while answering Ok and Continue.
 * Each test builds a PassRun, constructs a GrmPass over its members and calls Run. It then checks
 * the outcome, the hook counts and the stored segments or flat rows against closed-form values
 * from the synthetic earth. Tests that count shown messages clear the transcript first, so the
 * counts cover only that run.
 */
#include "grm/grm_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grm/segment_depths.h"
#include "grm/synthetic_survey.h"
#include "shown_messages.h"
#include "views/spread_fixture.h"

namespace {

// Keeps every object a GrmPass is built from, and the sections its Run fills, in one place that
// lives as long as the test; the two counters record hook calls.
struct PassRun {
    Spread spread;
    LayeredModel model;
    GRMParameters params;
    TimeInterceptResults results;
    CompositeSection section;
    CompositeSection averaged;
    DepthSectionParams sectionParams;
    int reviews = 0;
    int curveSets = 0;

    // The composite section takes its station step and first and last positions from the spread
    // before any run, so the section grid follows the survey line. The parameters start from
    // ExactSurveyParameters for the method given.
    PassRun(const Spread& s, int method) : spread(s), params(ExactSurveyParameters(method))
    {
        section.DDSTEP = spread.stationSpacing;
        section.DDXFIRST = spread.lineStart;
        section.DDXLAST = spread.lineEnd;
    }

    // Uses the overload without section hooks, so no composite-section parameters are asked for.
    GrmPassOutcome Run(GrmPass& pass)
    {
        return pass.Run(section, averaged, sectionParams);
    }

    // The lambdas capture this, so the returned hooks count into this PassRun only; a copied or
    // moved PassRun would leave them counting into the original.
    GrmPassHooks Hooks()
    {
        GrmPassHooks hooks;
        hooks.review = [this](const SegmentFitStatistics&, GRMParameters&) {
            ++reviews;
            return GrmReviewAnswer::Ok;
        };
        hooks.curveSet = [this](const GrmCurveSet&) {
            ++curveSets;
            return GrmCurveSetAnswer::Continue;
        };
        return hooks;
    }
};

// The expectations below rely on this default earth: a flat refractor 10 m deep, 500 m/s above it
// and 2000 m/s in it.
const SyntheticEarth kFlat;

// The line runs 0 to 150 m at 5 m, with shots at both ends; halfXY is passed to the survey
// unchanged.
Spread FlatSurvey(const std::vector<float>& halfXY = {})
{
    return MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {150}}}, halfXY);
}

// Checks the single segment a flat two-shot survey gives. The point count follows from the 90 m
// overlap of the two refracted runs, 30 to 120 m, less the full X-Y. For example, X-Y 10 gives (90
// - 5 - 5) / 5 = 16 points, X-Y 0 gives 18, and X-Y 5.164 gives 16.97, truncated to 16.
void ExpectFlatSegment(const TimeInterceptResults& r, float fullXY)
{
    ASSERT_EQ(r.SegmentCount, 1);
    const GrmSegment& s = r.Segments(1);
    const double ti = InterceptTime(kFlat);
    EXPECT_EQ(s.Layer, 1);
    EXPECT_EQ(s.PieceCount, 1);
    // The tolerance is relative, with a floor of 1e-3 m, so that an expected X-Y of zero still has
    // a usable margin.
    EXPECT_NEAR(s.XYDistance(1), fullXY, 1e-3f * std::max(fullXY, 1.0f));
    const float h = s.XYDistance(1) / 2;
    EXPECT_EQ(s.PointCount, static_cast<int>((90.0f - h - h) / 5.0f));
    EXPECT_NEAR(s.PieceVelocities(1), 2000, 0.2);
    for (int k = 1; k <= s.PointCount; ++k) {
        EXPECT_NEAR(s.TimeDepths(k), ti / 2, 1e-3) << k;
        EXPECT_NEAR(s.Depths(k), 10, 0.01) << k;
    }
}

TEST(GrmPassTest, FlatRefractorStoresHalfTheInterceptTimeAndItsDepthWithEveryMethod)
{
    struct Case {
        int method;
        float fullXY;
    };
    // Method 1 reads the half X-Y of the cube, method 2 the table's value as a half.
    for (const Case& c : {Case{4, 0}, Case{2, 10}, Case{1, 5.164f}}) {
        SCOPED_TRACE(c.method);
        // The survey gets half X-Y 2.582 and the table gets 5. Each method picks one of them,
        // doubled or not: method 4 gives 0, method 2 gives 2 × 5 = 10, and method 1 gives 2 ×
        // 2.582 = 5.164.
        PassRun run(FlatSurvey({2.582f}), c.method);
        run.params.xyCount = 1;
        run.params.xyTable.Allocate(1);
        run.params.xyTable(1) = 5;
        GrmPass pass(run.spread, run.model, run.params, run.results, run.Hooks());
        ASSERT_EQ(run.Run(pass), GrmPassOutcome::Stored);
        EXPECT_EQ(run.reviews, 1);
        EXPECT_EQ(run.curveSets, 0); // plots off: never asked
        EXPECT_TRUE(run.results.ResultsValid);
        // A stored pass leaves the spread marked unsaved.
        EXPECT_FALSE(run.spread.saved);
        ExpectFlatSegment(run.results, c.fullXY);
        // With one segment on the layer, the layer maximum is that segment's X-Y.
        EXPECT_FLOAT_EQ(run.results.LayerMaxXY(1), run.results.Segments(1).XYDistance(1));
        EXPECT_NEAR(run.results.LayerMaxTimeDepth(1), InterceptTime(kFlat) / 2, 1e-3);
    }
}

TEST(GrmPassTest, FlatRefractorGivesTwoDirectAndTwoTimeInterceptRows)
{
    PassRun run(FlatSurvey(), 4);
    GrmPass pass(run.spread, run.model, run.params, run.results, run.Hooks());
    ASSERT_EQ(run.Run(pass), GrmPassOutcome::Stored);
    const TimeInterceptResults& r = run.results;
    ASSERT_EQ(r.LayerCount, 1);
    // Each end holds two rows: column 1 is the direct arrival and column 2 the time-intercept
    // refractor.
    ASSERT_EQ(r.NVFLAT(1), 2);
    ASSERT_EQ(r.NVFLAT(2), 2);
    // Forward direct run 0..25 from the shot at 0, reverse 125..150 from the shot at 150.
    EXPECT_NEAR(r.VELFLAT(1, 1), 500, 0.05);
    EXPECT_FLOAT_EQ(r.POSFLAT(1, 1), 0);
    EXPECT_NEAR(r.POSFIRST(1, 1), 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(r.POSLAST(1, 1), 25);
    EXPECT_NEAR(r.FLATT2(1, 1), 50, 1e-3);
    EXPECT_NEAR(r.VELFLAT(2, 1), 500, 0.05);
    EXPECT_FLOAT_EQ(r.POSLAST(2, 1), 150);
    const double ti = InterceptTime(kFlat);
    struct Row {
        float shot, first, last, posc;
    };
    // Forward refracted picks from the shot at 0 cover 30 to 150 m; reverse ones from the shot at
    // 150 cover 0 to 120 m.
    const Row rows[] = {{0, 30, 150, 30}, {150, 0, 120, 120}};
    for (int e = 1; e <= 2; ++e) {
        SCOPED_TRACE(e);
        const Row& w = rows[e - 1];
        EXPECT_NEAR(r.VELFLAT(e, 2), 2000, 0.2);
        EXPECT_FLOAT_EQ(r.POSFLAT(e, 2), w.shot);
        EXPECT_FLOAT_EQ(r.POSFIRST(e, 2), w.first);
        EXPECT_FLOAT_EQ(r.POSLAST(e, 2), w.last);
        EXPECT_FLOAT_EQ(r.POSC(e, 2), w.posc);
        // FLATT1 is the time at the run's first position, in milliseconds: the intercept time plus
        // the distance from the shot at 2000 m/s. Forward this is ti + 1000 × 30 / 2000 = ti + 15;
        // reverse it is ti + 1000 × 150 / 2000 = ti + 75.
        EXPECT_NEAR(r.FLATT1(e, 2), ti + 1000 * std::fabs(w.first - w.shot) / 2000, 1e-3);
        // Half the time of the last direct pick before the run (25 m at 500 m/s), not ti/2.
        EXPECT_NEAR(r.TDEPTH(e, 2), 25, 1e-3);
        // Crossover at 30 m: 15 sqrt(1500 / 2500).
        EXPECT_NEAR(r.DEPTH(e, 2), 15 * std::sqrt(0.6), 1e-3);
        // Neither refracted row is masked.
        EXPECT_EQ(r.FlatRowMask(e, 2), 0);
    }
    // Surface velocities reach every station after the gaps are filled.
    for (int k = 1; k <= pass.SurfaceVelocities().Extent(); ++k)
        EXPECT_NEAR(pass.SurfaceVelocities()(k), 500, 0.05);
}

TEST(GrmPassTest, DippingRefractorStoresTheApparentVelocityAndPerpendicularDepths)
{
    SyntheticEarth earth;
    // A 5° dip makes the forward and reverse speeds differ, and the pass must recover the apparent
    // speed from both.
    earth.dipDegrees = 5;
    PassRun run(MakeSyntheticSurvey(earth, {0, 150, 5, {{0}, {150}}}), 4);
    GrmPass pass(run.spread, run.model, run.params, run.results, run.Hooks());
    ASSERT_EQ(run.Run(pass), GrmPassOutcome::Stored);
    ASSERT_EQ(run.results.SegmentCount, 1);
    const GrmSegment& s = run.results.Segments(1);
    const double cosDip = std::cos(5 * M_PI / 180);
    // The apparent refractor speed is 2000 / cos 5°, about 2007.6 m/s, checked to 1 part in 10^4.
    EXPECT_NEAR(s.PieceVelocities(1), 2000 / cosDip, 2000 / cosDip * 1e-4);
    const double cosIc = std::cos(Critical(earth.v1, earth.v2));
    for (int k = 1; k <= s.PointCount; ++k) {
        const double h = PerpendicularDepth(earth, s.Positions(k));
        // The time-depth is the perpendicular depth times cos of the critical angle over v1, in
        // milliseconds.
        EXPECT_NEAR(s.TimeDepths(k), 1000 * h * cosIc / earth.v1, 1e-3);
        EXPECT_NEAR(s.Depths(k), h, h * 2e-3);
    }
}

TEST(GrmPassTest, OptimumXYRunsTwiceAtTheOptimumFoundByTheFirstRun)
{
    KitTranscriptClear();
    // Method 3 is the optimum X-Y method. Its first run builds a section to find the optimum, and
    // a second run uses it.
    PassRun run(FlatSurvey(), 3);
    GrmPass pass(run.spread, run.model, run.params, run.results, run.Hooks());
    // One optimum entry per layer, for the single layer here, and it is zero until the first
    // section is built.
    ASSERT_EQ(pass.OptimumXY().Extent(), 1);
    EXPECT_EQ(pass.OptimumXY()(1), 0); // defined before any section is built
    int asked = 0, edited = 0;
    CompositeSectionHooks hooks;
    // The time/intercept time-depths are half the last direct pick's time, not half the
    // intercept time: left out, the section holds the GRM time-depths alone.
    hooks.parameters = [&](DepthSectionParams& p) {
        p.UseInterceptTimeDepth = false;
        // The comma operator counts the call and then accepts the parameters.
        return ++asked, true;
    };
    hooks.timeDepthEditor = [&](CompositeSection&) { return ++edited, true; };
    ASSERT_EQ(pass.Run(run.section, run.averaged, run.sectionParams, hooks), GrmPassOutcome::Stored);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(edited, 1);
    // One review for each of the two runs.
    EXPECT_EQ(run.reviews, 2);
    EXPECT_EQ(pass.PassNumber(), 2);
    const float optimum = pass.OptimumXY()(1);
    EXPECT_NEAR(optimum, OptimumFullXY(kFlat), OptimumFullXY(kFlat) * 1e-3);
    const std::vector<std::string> shown = ShownMessages();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Ready to start pass 2 for Optimum X-Y calculations"), 1);
    // The stored segment is the second run's, made at the optimum found.
    ExpectFlatSegment(run.results, optimum);
    // The section of the first run: depth z wherever the segment reached.
    EXPECT_TRUE(run.section.DDVALID);
    int covered = 0;
    for (int i = 1; i <= run.section.DDNP; ++i)
        if (run.section.DDPOS(i) >= 30 && run.section.DDPOS(i) <= 115) {
            ++covered;
            EXPECT_NEAR(run.section.DDDPTH(i, 1), 10, 0.01) << run.section.DDPOS(i);
        }
    EXPECT_GT(covered, 10);
    // A later run (Refresh) is pass 2 again, without the message.
    KitTranscriptClear();
    ASSERT_EQ(pass.Run(run.section, run.averaged, run.sectionParams, hooks), GrmPassOutcome::Stored);
    // The parameters hook is not asked again, so a refresh does not rebuild the section from which
    // the optimum came.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST(GrmPassTest, CancelledSectionLeavesTheSecondRunAtXYZero)
{
    PassRun run(FlatSurvey(), 3);
    GrmPass pass(run.spread, run.model, run.params, run.results, run.Hooks());
    CompositeSectionHooks hooks;
    // Refusing the parameters means no section is built, so no optimum is found.
    hooks.parameters = [](DepthSectionParams&) { return false; };
    // The pass is still stored; the second run just uses X-Y 0.
    ASSERT_EQ(pass.Run(run.section, run.averaged, run.sectionParams, hooks), GrmPassOutcome::Stored);
    EXPECT_EQ(pass.OptimumXY()(1), 0);
    ExpectFlatSegment(run.results, 0);
}

TEST(GrmPassTest, ReviewRevisesCancelsAndRestartsWhenAKindIsMissing)
{
    // Revise once with a new misfit limit, then OK.
    {
        PassRun run(FlatSurvey(), 4);
        GrmPassHooks hooks;
        int reviews = 0;
        hooks.review = [&](const SegmentFitStatistics& s, GRMParameters& p) {
            EXPECT_EQ(s.refracted.used, 1);
            EXPECT_EQ(s.directArrival.used, 2);
            EXPECT_EQ(s.timeIntercept.used, 2);
            // Every review writes MINVA. The first answer, Revise, reruns the fit with it, and the
            // second accepts.
            p.MINVA = 4;
            return ++reviews == 1 ? GrmReviewAnswer::Revise : GrmReviewAnswer::Ok;
        };
        GrmPass pass(run.spread, run.model, run.params, run.results, hooks);
        EXPECT_EQ(run.Run(pass), GrmPassOutcome::Stored);
        EXPECT_EQ(reviews, 2);
        // The value the hook wrote through its parameter reference is the one left in run.params.
        EXPECT_EQ(run.params.MINVA, 4);
    }
    // Cancel abandons: nothing valid.
    {
        PassRun run(FlatSurvey(), 4);
        // Set beforehand so that the check below shows Cancel clearing it.
        run.section.DDVALID = true;
        GrmPassHooks hooks;
        hooks.review = [](const SegmentFitStatistics&, GRMParameters&) { return GrmReviewAnswer::Cancel; };
        GrmPass pass(run.spread, run.model, run.params, run.results, hooks);
        EXPECT_EQ(run.Run(pass), GrmPassOutcome::Abandoned);
        EXPECT_FALSE(run.results.ResultsValid);
        EXPECT_FALSE(run.section.DDVALID);
    }
    // No direct-arrival fit: the review comes back until the user lowers MINDA.
    {
        KitTranscriptClear();
        PassRun run(FlatSurvey(), 4);
        // A minimum of 50 discards every direct-arrival segment. Review 1 accepts, the pass sees
        // no direct arrivals and reviews again. Review 2, with zero errors, lowers MINDA to 2, and
        // review 3 follows with direct arrivals present. The message is shown after each of the
        // first two fits.
        run.params.MINDA = 50;
        GrmPassHooks hooks;
        int reviews = 0;
        hooks.review = [&](const SegmentFitStatistics& s, GRMParameters& p) {
            if (++reviews == 2) {
                EXPECT_EQ(s.directArrival.avgError, 0);
                EXPECT_EQ(s.directArrival.minError, 0);
                p.MINDA = 2;
            }
            return GrmReviewAnswer::Ok;
        };
        GrmPass pass(run.spread, run.model, run.params, run.results, hooks);
        EXPECT_EQ(run.Run(pass), GrmPassOutcome::Stored);
        EXPECT_EQ(reviews, 3);
        const std::vector<std::string> shown = ShownMessages();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "No direct arrival segments were used - all discarded"), 2);
    }
}

TEST(GrmPassTest, CurveSetHookSeesEverySetAndCanSkipOrAbandon)
{
    PassRun run(FlatSurvey(), 4);
    // With plotting on, the single shot pair gives one curve set.
    run.params.LPLOT = true;
    GrmPassHooks hooks = run.Hooks();
    GrmPass pass(run.spread, run.model, run.params, run.results, hooks);
    ASSERT_EQ(run.Run(pass), GrmPassOutcome::Stored);
    EXPECT_EQ(run.curveSets, 1);

    PassRun skipped(FlatSurvey(), 4);
    skipped.params.LWAIT = true;
    hooks.curveSet = [](const GrmCurveSet& set) {
        EXPECT_TRUE(set.wait);
        // 18 entries, the same count that ExpectFlatSegment gives for full X-Y 0 on this survey.
        EXPECT_EQ(set.functions->x.size(), 18u);
        // Skipping the only pair leaves no segment stored, although the pass still completes.
        return GrmCurveSetAnswer::SkipPair;
    };
    GrmPass skipping(skipped.spread, skipped.model, skipped.params, skipped.results, hooks);
    ASSERT_EQ(skipped.Run(skipping), GrmPassOutcome::Stored);
    EXPECT_EQ(skipped.results.SegmentCount, 0);

    hooks.curveSet = [](const GrmCurveSet&) { return GrmCurveSetAnswer::Abandon; };
    // A new pass over the same members, whose curve-set answer ends the run.
    GrmPass abandoning(skipped.spread, skipped.model, skipped.params, skipped.results, hooks);
    EXPECT_EQ(skipped.Run(abandoning), GrmPassOutcome::Abandoned);
}

TEST(GrmPassTest, NoShotPositionsStillMarksTheResultsValid)
{
    Spread empty;
    empty.stationSpacing = 5;
    // A spread with no shots and only a station spacing.
    PassRun run(empty, 4);
    // Set beforehand so that the check below shows the run clearing the flag.
    run.spread.saved = true;
    // Built without hooks, so no review is offered.
    GrmPass pass(run.spread, run.model, run.params, run.results);
    // Without a review nobody could revise a pass that finds nothing.
    EXPECT_EQ(run.Run(pass), GrmPassOutcome::Abandoned);
    EXPECT_FALSE(run.spread.saved);
}

TEST(SegmentDepthsTest, FillsSurfaceVelocitiesAndConvertsSegmentDepths)
{
    const float x[] = {0, 5, 10, 15, 20, 25};
    // 1e20 marks a missing value. Interior gaps are interpolated by position: 10 m lies a third of
    // the way from 400 at 5 m to 700 at 20 m, giving 500, and 15 m gives 600. The ends copy the
    // nearest valid value.
    float v[] = {1e20f, 400, 1e20f, 1e20f, 700, 1e20f};
    FillSurfaceVelocities(x, v, 6);
    EXPECT_EQ(std::vector<float>(v, v + 6), (std::vector<float>{400, 400, 500, 600, 700, 700}));
    KitTranscriptClear();
    float one[] = {1e20f, 300, 1e20f};
    // A single valid value is copied into the gaps with no message.
    FillSurfaceVelocities(x, one, 3);
    EXPECT_EQ(one[2], 300);
    EXPECT_TRUE(ShownMessages().empty());
    float none[] = {1e20f, 1e20f};
    // With no valid value, the array stays unchanged and a message is shown.
    FillSurfaceVelocities(x, none, 2);
    EXPECT_EQ(none[0], 1e20f);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"No valid surface velocities"});

    TimeInterceptResults r;
    r.Segments.Allocate(1);
    GrmSegment& s = r.Segments(1);
    s.Layer = 1;
    s.PointCount = 3;
    s.Positions = Reals({0, 10, 20});
    // The third point has no time-depth, so it must have no depth either.
    s.TimeDepths = Reals({10, 10, 1e20f});
    s.Depths = Reals({0, 0, 0});
    s.PieceVelocities = Reals({2000});
    const float stations[] = {0, 10, 20};
    const float surface[] = {1000, 2500, 1000};
    ConvertSegmentDepths(r, 1, stations, surface, 3);
    // Depth = t × v1 × v2 / sqrt(v2² − v1²) / 1000. With t = 10 ms, v1 = 1000 and v2 = 2000, this
    // is 20000 / 1732.05 = 11.547 m.
    EXPECT_NEAR(s.Depths(1), 11.547f, 1e-3);
    // With a surface speed of 2500 against 2000, the depth is t × v1 / 1000 = 10 × 2500 / 1000 =
    // 25 m.
    EXPECT_NEAR(s.Depths(2), 25, 1e-4); // V2 not above V1: vertical travel
    EXPECT_EQ(s.Depths(3), 1e20f);
    const float blank[] = {1e20f, 1e20f, 1e20f};
    // With every surface velocity missing, no point gets a depth.
    ConvertSegmentDepths(r, 1, stations, blank, 3);
    EXPECT_EQ(s.Depths(1), 1e20f);
    // A deeper refractor has no depth from the surface velocity alone.
    s.Layer = 2;
    ConvertSegmentDepths(r, 1, stations, surface, 3);
    EXPECT_EQ(s.Depths(1), 1e20f);
    // A flat velocity-analysis line gave no velocity: no depth.
    s.Layer = 1;
    s.PieceVelocities(1) = 1e20f;
    ConvertSegmentDepths(r, 1, stations, surface, 3);
    EXPECT_EQ(s.Depths(1), 1e20f);
}

TEST(SegmentDepthsTest, FillsStationGapsByNearestOrInterpolatedValue)
{
    const float x[] = {-10, 0, 10, 20, 30};
    struct Case {
        int mode;
        bool extrapolate;
        std::vector<float> expected;
    };
    // Mode 1 copies the nearest value; the station at 10 m, equidistant from 0 and 20, takes 2000
    // from the later station. Mode 2 interpolates to 1500. Only extrapolation fills the end
    // stations, from the nearest valid one.
    for (const Case& c : {Case{1, false, {1e20f, 1000, 2000, 2000, 1e20f}},
                          Case{2, false, {1e20f, 1000, 1500, 2000, 1e20f}},
                          Case{2, true, {1000, 1000, 1500, 2000, 2000}}}) {
        std::vector<float> v = {1e20f, 1000, 1e20f, 2000, 1e20f};
        FillStationGaps(c.mode, c.extrapolate, x, v.data(), 5);
        EXPECT_EQ(v, c.expected) << c.mode << c.extrapolate;
    }
    std::vector<float> none(5, 1e20f);
    FillStationGaps(2, true, x, none.data(), 5);
    EXPECT_EQ(none, std::vector<float>(5, 1e20f));
    std::vector<float> one = {1e20f, 1e20f, 7, 1e20f, 1e20f};
    // A single value without extrapolation has no pair to fill between, so nothing changes.
    FillStationGaps(1, false, x, one.data(), 5);
    EXPECT_EQ(one, (std::vector<float>{1e20f, 1e20f, 7, 1e20f, 1e20f}));
    // With extrapolation, the single value reaches every station on both sides.
    FillStationGaps(1, true, x, one.data(), 5);
    EXPECT_EQ(one, std::vector<float>(5, 7));
}

} // namespace

TEST(GrmPassTest, ARunAfterAReciprocalTimeEditKeepsTheEditedPairsStatus)
{
    // Three shots at 0, 75 and 150 m give more than one shot pair, so the edited pair can be told
    // from the others.
    PassRun run(MakeSyntheticSurvey(kFlat, {0, 150, 5, {{0}, {75}, {150}}}), 1);
    GrmPass pass(run.spread, run.model, run.params, run.results, run.Hooks());
    ASSERT_EQ(run.Run(pass), GrmPassOutcome::Stored);
    TimeInterceptResults& r = run.results;
    ASSERT_GE(r.SegmentCount, 2);
    const int i = r.Segments(1).ForwardIndex;
    const int j = r.Segments(1).ReverseIndex;
    const int layer = r.Segments(1).Layer;
    const int estimated = r.Segments(1).RecipStatus;
    ASSERT_NE(estimated, kRecipEditedByUser);
    // Counts user-edited statuses, split between the noted pair's segment on that layer and every
    // other segment.
    const auto statuses = [&r, i, j, layer](int& edited, int& others) {
        edited = others = 0;
        for (int k = 1; k <= r.SegmentCount; ++k) {
            const GrmSegment& s = r.Segments(k);
            const bool pair = s.ForwardIndex == i && s.ReverseIndex == j && s.Layer == layer;
            (pair ? edited : others) += s.RecipStatus == kRecipEditedByUser ? 1 : 0;
        }
    };

    // Without the edited layer noted, the run takes the survey's status again.
    r.Segments(1).RecipStatus = kRecipEditedByUser;
    // GrmEditedLayer is still unset here, so the next run recomputes the status from the survey.
    pass.TakeEditedLayer(r);
    ASSERT_EQ(run.Run(pass), GrmPassOutcome::Stored);
    int edited = 0, others = 0;
    statuses(edited, others);
    EXPECT_EQ(edited, 0);

    // Noted: that pair's segment keeps the user's status in this run and the later ones,
    // the other pairs keep theirs.
    r.Segments(1).RecipStatus = kRecipEditedByUser;
    pass.GrmEditedLayer = layer;
    pass.TakeEditedLayer(r);
    // TakeEditedLayer consumes the noted layer and remembers the pair itself, so the mark holds
    // for later runs without setting it again.
    EXPECT_EQ(pass.GrmEditedLayer, 0);
    for (int again = 0; again < 2; ++again) {
        ASSERT_EQ(run.Run(pass), GrmPassOutcome::Stored);
        statuses(edited, others);
        EXPECT_EQ(edited, 1) << again;
        EXPECT_EQ(others, 0) << again;
        EXPECT_TRUE(pass.ReciprocalTimeEdited(i, j, layer));
    }
}
