#include "grm/composite_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "views/spread_fixture.h"

namespace {

// A section of np stations and nl refractors with every array allocated, blank depths.
CompositeSection Section(int np, int nl)
{
    CompositeSection s;
    s.DDNP = np;
    s.DDNL = nl;
    s.DDPOS.Allocate(np);
    s.DDTD.AllocateBounds({FBounds{1, np}, FBounds{1, nl}}, 1e20f);
    s.DDDPTH.AllocateBounds({FBounds{1, np}, FBounds{1, nl}}, 1e20f);
    s.DDVEL.AllocateBounds({FBounds{1, np}, FBounds{1, nl + 1}}, 1e20f);
    s.DDVAVG.Allocate(nl);
    s.DDTDE.Allocate(np, nl);
    s.DDDERR.Allocate(np, nl);
    s.DDVELE.Allocate(np, nl + 1);
    s.DDNAVG.Allocate(nl);
    return s;
}

TEST(ConvertCompositeDepthsTest, StripsTheLayersAboveAndCarriesTheErrors)
{
    CompositeSection s = Section(3, 2);
    // Station 1: 500/1500/3000 with 10 and 25 ms; station 2: refractor 1 not faster than
    // the layer above; station 3: no surface velocity.
    const float v[3][3] = {{500, 1500, 3000}, {500, 400, 3000}, {1e20f, 1500, 3000}};
    for (int i = 1; i <= 3; ++i) {
        for (int c = 1; c <= 3; ++c)
            s.DDVEL(i, c) = v[i - 1][c - 1];
        s.DDTD(i, 1) = 10;
        s.DDTD(i, 2) = 25;
        s.DDTDE(i, 1) = 1;
        s.DDTDE(i, 2) = 2;
    }
    s.DDVAVG(1) = 1e20f;
    s.DDVAVG(2) = 1e20f;
    CompositeSection averaged = Section(3, 2);
    ConvertCompositeDepths(s, averaged);
    EXPECT_NEAR(s.DDDPTH(1, 1), 5.3033, 1e-4);
    EXPECT_NEAR(s.DDDERR(1, 1), 0.53033, 1e-5);
    EXPECT_NEAR(s.DDDPTH(1, 2), 5.3033 + 14.5417 * 1.7321, 2e-3);
    EXPECT_NEAR(s.DDDPTH(1, 2), 30.4904, 2e-3);
    EXPECT_NEAR(s.DDDERR(1, 2), 3 * 1.7321, 1e-3);
    for (int l = 1; l <= 2; ++l) {
        EXPECT_EQ(s.DDDPTH(2, l), 1e20f);
        EXPECT_EQ(s.DDDPTH(3, l), 1e20f);
        EXPECT_EQ(s.DDDERR(3, l), 0);
    }

    OptimumXYLists optimum;
    ComputeOptimumXY(s, optimum);
    ASSERT_EQ(optimum.OptimumXY.Extent(), 2);
    EXPECT_NEAR(optimum.OptimumXY(1), 3.75, 1e-3);
    EXPECT_NEAR(optimum.OptimumXY(2), 30.8763, 2e-3);
}

TEST(ComputeOptimumXYTest, PassesOverStationsWithoutAUsableDepthAbove)
{
    CompositeSection s = Section(2, 1);
    for (int i = 1; i <= 2; ++i) {
        s.DDVEL(i, 1) = 500;
        s.DDVEL(i, 2) = 1500;
    }
    s.DDDPTH(1, 1) = 5.3033f;
    s.DDDPTH(2, 1) = 1e20f; // a blank depth must not count as an enormous one
    OptimumXYLists optimum;
    ComputeOptimumXY(s, optimum);
    EXPECT_NEAR(optimum.OptimumXY(1), 3.75, 1e-3);
    s.DDDPTH(1, 1) = 0;
    ComputeOptimumXY(s, optimum);
    EXPECT_EQ(optimum.OptimumXY(1), 0);
}

TEST(ComputeOptimumXYTest, KeepsTheSmallestAndLargestStationValueAndHowManyServed)
{
    // Refractor 1 at 5.3033 and 10.6066 m under 500/1500 m/s: station values 3.75 and 7.5;
    // station 3 has no depth. Refractor 2 has no velocity below it anywhere.
    CompositeSection s = Section(3, 2);
    for (int i = 1; i <= 3; ++i) {
        s.DDVEL(i, 1) = 500;
        s.DDVEL(i, 2) = 1500;
    }
    s.DDDPTH(1, 1) = 5.3033f;
    s.DDDPTH(2, 1) = 10.6066f;
    OptimumXYLists optimum;
    ComputeOptimumXY(s, optimum);
    ASSERT_EQ(optimum.OptimumXYCount.Extent(), 2);
    EXPECT_NEAR(optimum.OptimumXY(1), 5.625, 1e-3);
    EXPECT_NEAR(optimum.OptimumXYMin(1), 3.75, 1e-3);
    EXPECT_NEAR(optimum.OptimumXYMax(1), 7.5, 1e-3);
    EXPECT_EQ(optimum.OptimumXYCount(1), 2);
    EXPECT_EQ(optimum.OptimumXY(2), 0);
    EXPECT_EQ(optimum.OptimumXYMin(2), 1e20f);
    EXPECT_EQ(optimum.OptimumXYMax(2), 1e20f);
    EXPECT_EQ(optimum.OptimumXYCount(2), 0);

    // Built again over the same lists: nothing of the first build is left.
    s.DDDPTH(2, 1) = 0;
    ComputeOptimumXY(s, optimum);
    EXPECT_NEAR(optimum.OptimumXYMin(1), 3.75, 1e-3);
    EXPECT_NEAR(optimum.OptimumXYMax(1), 3.75, 1e-3);
    EXPECT_EQ(optimum.OptimumXYCount(1), 1);
    s.DDDPTH(1, 1) = 0;
    ComputeOptimumXY(s, optimum);
    EXPECT_EQ(optimum.OptimumXYMin(1), 1e20f);
    EXPECT_EQ(optimum.OptimumXYCount(1), 0);
}

// Results holding GRM segments of refractor 1 over the given positions and velocities.
TimeInterceptResults Segments(const std::vector<std::vector<float>>& positions, const std::vector<float>& velocities,
                              float timeDepth)
{
    TimeInterceptResults r;
    r.StationSpacing = 2;
    r.LayerCount = 1;
    r.NVFLAT.Allocate(2);
    r.SegmentCount = static_cast<int>(positions.size());
    r.Segments.Allocate(r.SegmentCount);
    r.LayerMaxXY = Reals({0});
    r.LayerMaxTimeDepth = Reals({timeDepth});
    for (int k = 1; k <= r.SegmentCount; ++k) {
        GrmSegment& g = r.Segments(k);
        const std::vector<float>& x = positions[k - 1];
        const int n = static_cast<int>(x.size());
        g.Layer = 1;
        g.PointCount = n;
        g.PieceCount = 1;
        g.Positions.Allocate(n);
        g.TimeDepths.Allocate(n);
        for (int p = 1; p <= n; ++p) {
            g.Positions(p) = x[p - 1];
            g.TimeDepths(p) = timeDepth;
        }
        g.PieceVelocities = Reals({velocities[k - 1]});
        g.PieceFirst.Allocate(1);
        g.PieceLast.Allocate(1);
        g.PieceFirst(1) = 1;
        g.PieceLast(1) = n;
    }
    return r;
}

struct Build {
    CompositeSection section;
    CompositeSection averaged;
    DepthSectionParams params;
    OptimumXYLists optimum;
    Build(float first, float last, float step)
    {
        section.DDSTEP = step;
        section.DDXFIRST = first;
        section.DDXLAST = last;
        params.UseInterceptTimeDepth = false;
        params.UseInterceptVelocity = false;
    }
};

TEST(MakeCompositeSectionTest, AveragesPiecesOnTheStationGrid)
{
    // Two segments over 10..20 at 1000 and 3000: harmonic mean 1500. One surface row.
    TimeInterceptResults r = Segments({{10, 12, 14, 16, 18, 20}, {10, 14, 20}}, {1000, 3000}, 10);
    r.RowCount = 1;
    for (FArray<float, 2>* a : {&r.VELFLAT, &r.POSFLAT, &r.POSFIRST, &r.POSLAST, &r.POSC, &r.TDEPTH, &r.DEPTH})
        a->AllocateBounds({FBounds{1, 1}, FBounds{1, 2}}, 1e20f);
    r.FlatRowMask.Allocate(1, 2);
    r.NVFLAT(1) = 1;
    r.VELFLAT(1, 1) = 500;
    r.POSFIRST(1, 1) = -100;
    r.POSLAST(1, 1) = 200;
    Build b(0, 95, 2);
    VelColorRange range{0, 0};
    CompositeSectionHooks hooks;
    hooks.velocityRange = &range;
    ASSERT_EQ(MakeCompositeSection(r, 1, b.section, b.averaged, b.params, hooks, b.optimum), CompositeOutcome::Built);
    EXPECT_TRUE(b.section.DDVALID);
    ASSERT_EQ(b.section.DDNP, 49);
    EXPECT_FLOAT_EQ(b.section.DDPOS(49), 96);
    const int at12 = 7;
    EXPECT_FLOAT_EQ(b.section.DDPOS(at12), 12);
    EXPECT_NEAR(b.section.DDVEL(at12, 2), 1500, 1e-2);
    EXPECT_GT(b.section.DDVELE(at12, 2), 0);
    EXPECT_EQ(b.section.DDNAVG(1), 6);
    // Station 22 has one piece: error 0.
    Build one(0, 30, 2);
    TimeInterceptResults single = Segments({{10, 20}}, {1500}, 10);
    single.FlatRowMask.Allocate(1, 2);
    ASSERT_EQ(MakeCompositeSection(single, 1, one.section, one.averaged, one.params, {}, one.optimum),
              CompositeOutcome::Built);
    EXPECT_EQ(one.section.DDVELE(6, 2), 0);
    EXPECT_EQ(one.section.DDTDE(6, 1), 0);
    // Surface 500, refractor 1500, 10 ms everywhere after gap filling.
    EXPECT_NEAR(b.section.DDDPTH(1, 1), 5.3033, 1e-3); // filled from the nearest value
    EXPECT_EQ(range.low, 500);
    EXPECT_EQ(range.high, 1500);
    EXPECT_EQ(b.averaged.DDNP, 49);
    EXPECT_EQ(b.averaged.DDDPTH(at12, 1), b.section.DDDPTH(at12, 1));

    // Without surface velocities there is no depth anywhere.
    Build none(0, 95, 2);
    none.params.SurfaceVelocityFill = 4;
    MakeCompositeSection(r, 1, none.section, none.averaged, none.params, {}, none.optimum);
    for (int i = 1; i <= none.section.DDNP; ++i)
        EXPECT_EQ(none.section.DDDPTH(i, 1), 1e20f);
}

TEST(MakeCompositeSectionTest, AverageVelocityAboveComesFromTheLargestXYAndTimeDepth)
{
    // Refractor 2000 m/s 10 m under 500 m/s: optimum X-Y 5.164, time-depth 19.365 ms. The
    // average is computed as 2000 sqrt(1000 A / (A + 2 V B)) with B in ms, giving 516.38;
    // with B in seconds the relation would give the earth's 500.
    const double ic = std::asin(0.25);
    const float xy = static_cast<float>(20 * std::tan(ic));
    const float td = static_cast<float>(1000 * 10 * std::cos(ic) / 500);
    TimeInterceptResults r = Segments({{10, 12, 14, 16, 18, 20}, {10, 12, 14, 16, 18, 20}}, {2000, 2000}, td);
    r.LayerMaxXY(1) = xy;
    for (int p = 1; p <= 6; ++p)
        r.Segments(2).TimeDepths(p) = td + 2; // time-depth error 1 ms
    r.FlatRowMask.Allocate(1, 2);
    Build b(0, 30, 2);
    b.params.SurfaceVelocityFill = 4; // no surface velocity: every station falls back
    ASSERT_EQ(MakeCompositeSection(r, 1, b.section, b.averaged, b.params, {}, b.optimum),
              CompositeOutcome::Built);
    EXPECT_NEAR(b.section.DDVAVG(1), 516.38, 0.01);
    // The fallback cells of the averaged record hold that velocity and an error, no depth.
    const float kbar = 516.38f * 2000 * 0.001f / std::sqrt(2000.0f * 2000 - 516.38f * 516.38f);
    const int at14 = 8;
    EXPECT_NEAR(b.averaged.DDVEL(at14, 1), 516.38, 0.01);
    EXPECT_NEAR(b.averaged.DDDERR(at14, 1), kbar, 1e-4);
    EXPECT_EQ(b.averaged.DDDPTH(at14, 1), 1e20f);
    EXPECT_EQ(b.section.DDDERR(at14, 1), 0);

    // Covered, but with no largest X-Y: 0.
    r.LayerMaxXY(1) = 0;
    MakeCompositeSection(r, 1, b.section, b.averaged, b.params, {}, b.optimum);
    EXPECT_EQ(b.section.DDVAVG(1), 0);
}

TEST(MakeCompositeSectionTest, SlopeInterceptRowsServeTheRefractorsUpToTheirLastLayers)
{
    // Three refractors, one row each, no GRM segment: time-depths 5, 6 and 7 ms read
    // within one spacing of x = 10, velocities 1500, 2500 and 3500 over 0..20.
    TimeInterceptResults r;
    r.StationSpacing = 2;
    r.LayerCount = 3;
    r.RowCount = 1;
    r.NVFLAT.Allocate(4);
    for (FArray<float, 2>* a :
         {&r.VELFLAT, &r.POSFLAT, &r.POSFIRST, &r.POSLAST, &r.POSC, &r.TDEPTH, &r.DEPTH})
        a->AllocateBounds({FBounds{1, 1}, FBounds{1, 4}}, 1e20f);
    r.FlatRowMask.Allocate(1, 4);
    r.LayerMaxXY.Allocate(3);
    r.LayerMaxTimeDepth.Allocate(3);
    for (int c = 2; c <= 4; ++c) {
        r.NVFLAT(c) = 1;
        r.VELFLAT(1, c) = 500.0f + 1000.0f * static_cast<float>(c - 1);
        r.POSFIRST(1, c) = 0;
        r.POSLAST(1, c) = 20;
        r.POSC(1, c) = 10;
        r.TDEPTH(1, c) = 3.0f + static_cast<float>(c);
    }
    Build b(0, 20, 2);
    b.params.UseInterceptTimeDepth = true;
    b.params.UseInterceptVelocity = true;
    b.params.InterceptTimeDepthLastLayer = 2;
    b.params.InterceptVelocityLastLayer = 2;
    b.params.RefractorVelocityFill = 3;
    b.params.TimeDepthFill = 3;
    ASSERT_EQ(MakeCompositeSection(r, 3, b.section, b.averaged, b.params, {}, b.optimum),
              CompositeOutcome::Built);
    const CompositeSection& s = b.section;
    for (int i = 1; i <= s.DDNP; ++i) {
        SCOPED_TRACE(s.DDPOS(i));
        const bool near = std::fabs(s.DDPOS(i) - 10) <= 2;
        EXPECT_EQ(s.DDTD(i, 1), near ? 5 : 1e20f);
        EXPECT_EQ(s.DDTD(i, 2), near ? 6 : 1e20f);
        EXPECT_EQ(s.DDTD(i, 3), 1e20f);
        EXPECT_FLOAT_EQ(s.DDVEL(i, 2), 1500);
        EXPECT_FLOAT_EQ(s.DDVEL(i, 3), 2500);
        EXPECT_EQ(s.DDVEL(i, 4), 1e20f);
    }
    EXPECT_EQ(s.DDNAVG(1), 0);
}

TEST(MakeCompositeSectionTest, CancelsLeaveTheRecordsAsTheyWere)
{
    TimeInterceptResults r = Segments({{10, 12, 14}}, {1500}, 10);
    Build b(0, 20, 2);
    b.section.DDVALID = true;
    b.section.DDNP = 3;
    CompositeSectionHooks hooks;
    hooks.parameters = [](DepthSectionParams&) { return false; };
    EXPECT_EQ(MakeCompositeSection(r, 1, b.section, b.averaged, b.params, hooks, b.optimum),
              CompositeOutcome::Cancelled);
    EXPECT_TRUE(b.section.DDVALID);
    EXPECT_EQ(b.section.DDNP, 3);
    EXPECT_FALSE(b.section.DDPOS.Allocated());

    VelColorRange range{0, 0};
    hooks.parameters = nullptr;
    hooks.timeDepthEditor = [](CompositeSection&) { return false; };
    hooks.velocityRange = &range;
    EXPECT_EQ(MakeCompositeSection(r, 1, b.section, b.averaged, b.params, hooks, b.optimum),
              CompositeOutcome::EditorCancelled);
    EXPECT_FALSE(b.section.DDVALID);
    EXPECT_EQ(range.high, 0);
    EXPECT_NEAR(b.section.DDVEL(6, 2), 1500, 0.01); // the averages stay for the user
}

TEST(MakeCompositeSectionTest, PiecesAreHeldToThePointsLeftAfterADeletion)
{
    // The segment had points 10..20; its tail was deleted (two points left) while the
    // piece still ends at point 6.
    TimeInterceptResults r = Segments({{10, 12, 14, 16, 18, 20}}, {1500}, 10);
    r.Segments(1).PointCount = 2;
    Build b(0, 30, 2);
    b.params.RefractorVelocityFill = 3;
    b.params.TimeDepthFill = 3;
    ASSERT_EQ(MakeCompositeSection(r, 1, b.section, b.averaged, b.params, {}, b.optimum), CompositeOutcome::Built);
    EXPECT_NEAR(b.section.DDVEL(6, 2), 1500, 0.01); // 10
    EXPECT_NEAR(b.section.DDVEL(7, 2), 1500, 0.01); // 12
    EXPECT_EQ(b.section.DDVEL(8, 2), 1e20f);        // 14: deleted
    EXPECT_EQ(b.section.DDNAVG(1), 2);
    // A piece emptied by the deletion and a blank velocity feed nothing.
    r.Segments(1).PieceFirst(1) = 4;
    r.Segments(1).PieceVelocities(1) = 1e20f;
    MakeCompositeSection(r, 1, b.section, b.averaged, b.params, {}, b.optimum);
    EXPECT_EQ(b.section.DDNAVG(1), 0);
    EXPECT_EQ(b.section.DDVAVG(1), 1e20f);
}

} // namespace
