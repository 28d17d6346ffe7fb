// The automatic pass on published field picks, the way a user gets there: the pick file
// imported as flat travel times, a starting model estimated from the picks and inverted,
// the layer assignments and reciprocal times from that model, then the optimum X-Y
// method (both passes and the composite section in between). Real data have no exact
// answer, so the numbers are printed rather than pinned; what is checked is what must
// hold for any survey: every segment lies on the survey's stations inside its pair's
// overlap, at the optimum X-Y found by the first pass, with pieces that cover its points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "exchange/flat_times.h"
#include "exchange/sgt_to_flat.h"
#include "grm/grm_pass.h"
#include "kit/kit_testing.h"
#include "model/forward_mrg.h"
#include "model/geometry_queries.h"
#include "model/inversion_driver.h"
#include "model/model_estimation.h"
#include "model/reciprocal_times.h"
#include "model/shot_sorting.h"
#include "test_paths.h"

namespace {

bool Blank(float v)
{
    return v > 1e10f;
}

struct FieldRun {
    Spread spread;
    LayeredModel model;
    GRMParameters params;
    TimeInterceptResults results;
    CompositeSection section;
    CompositeSection averaged;
    DepthSectionParams sectionParams;
    GrmPassOutcome outcome = GrmPassOutcome::Abandoned;
    FArray<float> optimumXY;
    int passNumber = 0;
    float startRms = 0;
};

// From the pick file to the stored pass; every dialog answered as offered.
void RunField(const std::string& file, FieldRun& run)
{
    const std::string flat = SgtToFlat(TestDataPath(file));
    ASSERT_FALSE(flat.empty());
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kestrail_field_picks.txt";
    std::ofstream(path) << flat;
    FlatImportChoices seconds;
    seconds.seconds = true;
    const int imported = ImportFlatTimesFile(path.string(), seconds, run.spread, run.model);
    std::filesystem::remove(path);
    ASSERT_EQ(imported, 0);

    int status = 0;
    SurveyPlan plan;
    ModelEstimationState estimate;
    ModelEstimationRequest request{.layers = 2};
    ModelEstimationServices asOffered;
    asOffered.EditRefractionLayers = [](float&, std::vector<float>&, std::vector<float>&, int, int& s) {
        s = 0;
    };
    MakeLayers(run.spread, run.model, request, status, estimate, plan, asOffered);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(run.model.NBOD, 1);
    bool changed = false;
    SetBodyLevels(run.model, changed);
    GraphFrame frame;
    ForwardMRG(run.spread, run.model, frame, false, false, false);
    run.startRms = run.spread.rmsError;
    RunInversion(run.spread, run.model, changed, frame, {0.99f, 0.5f, 10}, {});
    ForwardMRG(run.spread, run.model, frame, false, true, false);
    run.spread.layersMade = true;
    ASSERT_EQ(run.spread.layerCount, 1);

    run.params.LPLOT = false;
    run.params.LWAIT = false;
    run.params.ISHIFT = 1;
    run.params.TIFIT = 4.5f;
    run.params.MINTI = 3;
    run.params.velocityAnalysisMethod = 3;
    SortShots(run.spread, status, plan, 0);
    ASSERT_EQ(status, 0);
    EstimateRecipTimes(run.spread, run.model, run.params.ISHIFT, status);
    ASSERT_EQ(status, 0);
    run.spread.recipCubesInUse = true;

    run.section.DDSTEP = run.spread.stationSpacing;
    run.section.DDXFIRST = run.spread.lineStart;
    run.section.DDXLAST = run.spread.lineEnd;
    GrmPassHooks hooks;
    hooks.review = [](const SegmentFitStatistics&, GRMParameters&) { return GrmReviewAnswer::Ok; };
    GrmPass pass(run.spread, run.model, run.params, run.results, hooks);
    run.outcome = pass.Run(run.section, run.averaged, run.sectionParams);
    run.optimumXY = pass.OptimumXY();
    run.passNumber = pass.PassNumber();
}

void Report(const char* file, const FieldRun& run)
{
    const TimeInterceptResults& r = run.results;
    const CompositeSection& s = run.section;
    std::printf("%s: %d shots at %d positions, %d stations every %g; model fit %.2f ms, inverted %.2f ms\n",
                file, run.spread.shotCount, run.spread.shotPositionCount, run.spread.receiverPositionCount,
                run.spread.stationSpacing, run.startRms, run.spread.rmsError);
    float low = 1e30f, high = -1e30f;
    for (int k = 1; k <= r.SegmentCount; ++k)
        for (int p = 1; p <= r.Segments(k).PieceCount; ++p)
            if (!Blank(r.Segments(k).PieceVelocities(p))) {
                low = std::min(low, r.Segments(k).PieceVelocities(p));
                high = std::max(high, r.Segments(k).PieceVelocities(p));
            }
    std::printf("  %d GRM segments, piece velocities %.0f to %.0f, optimum X-Y %.3f; %d direct and %d "
                "refractor rows\n",
                r.SegmentCount, low, high, run.optimumXY(1), r.NVFLAT(1), r.NVFLAT(2));
    float zLow = 1e30f, zHigh = -1e30f;
    int covered = 0;
    for (int i = 1; i <= s.DDNP; ++i)
        if (!Blank(s.DDDPTH(i, 1))) {
            ++covered;
            zLow = std::min(zLow, s.DDDPTH(i, 1));
            zHigh = std::max(zHigh, s.DDDPTH(i, 1));
        }
    std::printf("  composite: depths at %d of %d stations, %.2f to %.2f\n", covered, s.DDNP, zLow, zHigh);
}

void ExpectSegmentsOnTheStations(const FieldRun& run)
{
    const TimeInterceptResults& r = run.results;
    const Spread& spread = run.spread;
    const float d = spread.stationSpacing;
    const float first = spread.receiverPositions(1);
    const float last = spread.receiverPositions(spread.receiverPositionCount);
    const float full = run.optimumXY(1);
    ASSERT_GT(full, 0);
    for (int k = 1; k <= r.SegmentCount; ++k) {
        SCOPED_TRACE(k);
        const GrmSegment& g = r.Segments(k);
        EXPECT_EQ(g.Layer, 1);
        EXPECT_LT(g.ForwardIndex, g.ReverseIndex);
        ASSERT_GE(g.PointCount, run.params.MINVA);
        ASSERT_GE(g.Positions.Extent(), g.PointCount);
        // The second pass ran at the optimum the first one found, as its half X-Y.
        EXPECT_EQ(g.XYDistance(1), full);
        const float h = full / 2;
        // Each station reads the forward curve at x + h and the reverse one at x - h, both
        // inside the recorded line.
        EXPECT_GE(g.Positions(1) - h, first - 1e-3f);
        EXPECT_LE(g.Positions(g.PointCount) + h, last + 1e-3f);
        for (int p = 1; p <= g.PointCount; ++p) {
            if (p > 1) {
                EXPECT_NEAR(g.Positions(p) - g.Positions(p - 1), d, 1e-3f * d) << p;
            }
            EXPECT_TRUE(std::isfinite(g.TimeDepths(p))) << p;
            EXPECT_TRUE(std::isfinite(g.Depths(p))) << p;
        }
        ASSERT_GE(g.PieceCount, 1);
        EXPECT_EQ(g.PieceFirst(1), 1);
        EXPECT_EQ(g.PieceLast(g.PieceCount), g.PointCount);
        for (int j = 1; j <= g.PieceCount; ++j) {
            EXPECT_GT(g.PieceVelocities(j), 0) << j;
            if (j > 1) {
                EXPECT_EQ(g.PieceFirst(j), g.PieceLast(j - 1) + 1) << j;
            }
        }
    }
}

TEST(GrmRealDataTest, FieldPicksGiveSegmentsOnTheSurveysStationsAtTheOptimumXY)
{
    for (const char* file : {"pygimli/koenigsee.sgt", "refrapy/field_example_02/field_example_02.sgt"}) {
        SCOPED_TRACE(file);
        KitTestReset();
        FieldRun run;
        RunField(file, run);
        ASSERT_EQ(run.outcome, GrmPassOutcome::Stored);
        EXPECT_EQ(run.passNumber, 2);
        EXPECT_TRUE(run.results.ResultsValid);
        Report(file, run);
        ASSERT_GE(run.results.SegmentCount, 1);
        ExpectSegmentsOnTheStations(run);

        const TimeInterceptResults& r = run.results;
        for (int c = 1; c <= 2; ++c)
            for (int e = 1; e <= r.NVFLAT(c); ++e)
                EXPECT_TRUE(r.VELFLAT(e, c) > 0 && !Blank(r.VELFLAT(e, c))) << c << ", " << e;
        const CompositeSection& s = run.section;
        EXPECT_TRUE(s.DDVALID);
        EXPECT_EQ(s.DDNP, static_cast<int>(std::lround((s.DDXLAST - s.DDXFIRST) / s.DDSTEP)) + 1);
        int covered = 0;
        for (int i = 1; i <= s.DDNP; ++i) {
            EXPECT_FALSE(std::isnan(s.DDDPTH(i, 1))) << i;
            covered += Blank(s.DDDPTH(i, 1)) ? 0 : 1;
        }
        EXPECT_GT(covered, 0);
    }
}

} // namespace
