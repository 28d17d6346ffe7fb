// The optimum X-Y method on the field example as it is saved (layers assigned, reciprocal
// times estimated): the composite section made between the two runs gives each refractor
// its mean X-Y and, beside it, the smallest and largest station value and how many
// stations served, which the test counts again from the section itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "grm/grm_pass.h"
#include "kit/kit_testing.h"
#include "model/shot_sorting.h"
#include "survey/project_file_io.h"

namespace {

bool Blank(float v)
{
    return !(v <= 1e10f);
}

} // namespace

TEST(OptimumXYFieldTest, TheSecondRunKeepsTheStationsSpreadBesideTheMean)
{
    KitTestReset();
    ProjectData project;
    std::string path = std::string(KESTRAIL_SOURCE_DIR) + "/examples/field-example-02/field-example-02.kvq";
    std::string last;
    ASSERT_EQ(ProjectFileIO(project, "LOAD", path, last, {}), ProjectFileOutcome::Ok);
    Spread& spread = project.spread;
    ASSERT_EQ(spread.layerCount, 1);
    ASSERT_TRUE(spread.recipCubesInUse);
    int status = 0;
    SurveyPlan plan;
    SortShots(spread, status, plan, 0);
    ASSERT_EQ(status, 0);

    GRMParameters params;
    params.LPLOT = false;
    params.LWAIT = false;
    params.velocityAnalysisMethod = 3;
    TimeInterceptResults results;
    CompositeSection section;
    CompositeSection averaged;
    section.DDSTEP = spread.stationSpacing;
    section.DDXFIRST = spread.lineStart;
    section.DDXLAST = spread.lineEnd;
    DepthSectionParams sectionParams;
    GrmPassHooks hooks;
    hooks.review = [](const SegmentFitStatistics&, GRMParameters&) { return GrmReviewAnswer::Ok; };
    GrmPass pass(spread, project.model, params, results, hooks);
    const OptimumXYLists& lists = pass.OptimumLists();
    ASSERT_EQ(lists.OptimumXYMin.Extent(), 1) << "made with the pass, before any section";
    EXPECT_EQ(lists.OptimumXYMin(1), 1e20f);
    EXPECT_EQ(lists.OptimumXYMax(1), 1e20f);
    EXPECT_EQ(lists.OptimumXYCount(1), 0);

    ASSERT_EQ(pass.Run(section, averaged, sectionParams), GrmPassOutcome::Stored);
    ASSERT_EQ(pass.PassNumber(), 2);
    ASSERT_EQ(lists.OptimumXY.Extent(), 1);
    ASSERT_EQ(lists.OptimumXYMin.Extent(), 1);
    ASSERT_EQ(lists.OptimumXYMax.Extent(), 1);
    ASSERT_EQ(lists.OptimumXYCount.Extent(), 1);

    // Each station with a depth, velocities and a faster refractor below gives twice the
    // run z v / sqrt(w^2 - v^2) of the ray through the surface layer.
    int count = 0;
    double sum = 0;
    double low = 1e30;
    double high = -1e30;
    for (int i = 1; i <= section.DDNP; ++i) {
        const float z = section.DDDPTH(i, 1);
        const float v = section.DDVEL(i, 1);
        const float w = section.DDVEL(i, 2);
        if (Blank(z) || z <= 0 || Blank(v) || v <= 0 || v == section.DDVAVG(1) || Blank(w) || w <= v)
            continue;
        const double xy = 2.0 * z * v / std::sqrt(double(w) * w - double(v) * v);
        ++count;
        sum += xy;
        low = std::min(low, xy);
        high = std::max(high, xy);
    }
    ASSERT_GE(count, 2) << "the field line's section has depths at its stations";
    EXPECT_EQ(lists.OptimumXYCount(1), count);
    EXPECT_NEAR(lists.OptimumXY(1), sum / count, 1e-3 * sum / count);
    EXPECT_NEAR(lists.OptimumXYMin(1), low, 1e-3 * low);
    EXPECT_NEAR(lists.OptimumXYMax(1), high, 1e-3 * high);
    EXPECT_LT(lists.OptimumXYMin(1), lists.OptimumXY(1));
    EXPECT_GT(lists.OptimumXYMax(1), lists.OptimumXY(1));
    std::printf("field example 02: optimum X-Y %.3f from %d stations, %.3f to %.3f\n", lists.OptimumXY(1),
                lists.OptimumXYCount(1), lists.OptimumXYMin(1), lists.OptimumXYMax(1));
}
