/*
 * Checks how a forward and reverse pair of traveltime curves becomes the GRM velocity-analysis
 * function tV, the time-depth function tG and the fitted velocity pieces. Some tests gather
 * layer-1 picks from a synthetic survey with Gather and compute over the overlap with Compute.
 * Others build exact pairs with LinearPair, whose reverse curve and tAB are zero, so tV and tG
 * follow straight from the times they are given. The last two tests cover PairStationCount alone
 * and StorePairFunctions, which writes a result into two Spreads and a SegmentTables.
 */
#include "grm/pair_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "grm/synthetic_survey.h"
#include "views/spread_fixture.h"

namespace {

// The layer-1 pair gathered at the two end positions of a synthetic survey.
struct GatheredPair {
    CurvePair pair;
    int f1 = 0, l1 = 0, f2 = 0, l2 = 0, n1 = 0, n2 = 0;
    float start = 0, end = 0;
    float tAB = 0;
};

GatheredPair Gather(const Spread& s, float a, float b)
{
    GatheredPair g;
    EXPECT_TRUE(AllocCurvePair(g.pair, s, s.gatherCapacity));
    GraphFrame frame;
    int largest = 0;
    CollectPicksAtPosition(s, g.pair, a, b, 0, 0, 0, 0, largest, frame, true);
    bool failed = true;
    LayerPickRange(g.pair, 1, g.f1, g.l1, g.f2, g.l2, g.n1, g.n2, failed);
    EXPECT_FALSE(failed);
    bool none = true;
    CurveOverlap(g.pair, g.f1, g.l1, g.f2, g.l2, g.start, g.end, none);
    EXPECT_FALSE(none);
    // tAB is the layer-1 reciprocal time between the first and last shot positions, the two ends
    // of the line.
    g.tAB = s.RECIP(1, s.shotPositionCount, 1);
    return g;
}

PairFunctions Compute(const GatheredPair& g, float h, int& n, const std::vector<float>& faults = {},
                      bool split = true)
{
    n = PairStationCount(g.start, g.end, h, g.pair.stationSpacing);
    float x0 = g.start + h;
    PairFunctions f;
    ComputePairFunctions(g.pair, g.f1, g.n1, g.f2, g.n2, h, g.tAB, faults.data(), static_cast<int>(faults.size()),
                         n, x0, {true, split}, f);
    EXPECT_FLOAT_EQ(x0, g.start + h + n * g.pair.stationSpacing);
    return f;
}

TEST(ComputePairFunctionsTest, FlatRefractorGivesHalfTheInterceptTimeAndTheRefractorVelocity)
{
    const SyntheticEarth earth;
    const Spread s = MakeSyntheticSurvey(earth, {0, 150, 5, {{0}, {150}}});
    const GatheredPair g = Gather(s, 0, 150);
    // Head waves win beyond the crossover distance of 25.8: from 30 on either side.
    EXPECT_FLOAT_EQ(g.start, 30);
    EXPECT_FLOAT_EQ(g.end, 120);
    const double ti = InterceptTime(earth);
    EXPECT_NEAR(ti, 38.7298, 1e-4);
    EXPECT_NEAR(OptimumFullXY(earth), 5.164, 1e-3);
    for (float h : {0.0f, 2.582f, 5.0f, 20.0f}) {
        SCOPED_TRACE(h);
        int n = 0;
        const PairFunctions f = Compute(g, h, n);
        EXPECT_EQ(n, static_cast<int>((90.0f - h - h) / 5.0f));
        ASSERT_EQ(f.x.size(), static_cast<std::size_t>(n));
        ASSERT_EQ(f.pieces.size(), 1u);
        EXPECT_NEAR(f.pieces[0].velocity, 2000, 2000 * 1e-4);
        EXPECT_EQ(f.pieces[0].first, 1);
        EXPECT_EQ(f.pieces[0].last, n);
        for (int i = 0; i < n; ++i) {
            EXPECT_FLOAT_EQ(f.x[i], 30 + h + 5 * i);
            // Over a flat refractor tG is half the intercept time at every station, about 19.365
            // for 38.7298, whatever h is.
            EXPECT_NEAR(f.tG[i], ti / 2, 1e-3);
        }
    }
}

TEST(ComputePairFunctionsTest, DippingRefractorGivesTheApparentVelocityAndPerpendicularTimeDepths)
{
    SyntheticEarth earth;
    earth.dipDegrees = 5;
    const Spread s = MakeSyntheticSurvey(earth, {0, 150, 5, {{0}, {150}}});
    const GatheredPair g = Gather(s, 0, 150);
    int n = 0;
    const PairFunctions f = Compute(g, 0, n);
    ASSERT_GE(n, 5);
    const double cosDip = std::cos(5 * M_PI / 180);
    // The dipping refractor gives the apparent velocity v2 / cos(dip), about 2007.6 for 2000 at 5
    // degrees.
    EXPECT_NEAR(f.pieces[0].velocity, 2000 / cosDip, 2000 / cosDip * 1e-4);
    const double cosIc = std::cos(Critical(earth.v1, earth.v2));
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(f.tG[i], 1000 * PerpendicularDepth(earth, f.x[i]) * cosIc / earth.v1, 1e-3) << f.x[i];
}

// A pair whose reverse curve is 0 everywhere and tAB 0, so tV = tG = half of curve 1's
// time at x + h: curve 1 is laid out from the wanted tV at stations 0, 10, ...
CurvePair LinearPair(const std::vector<float>& tV, float h, float upA = 0, float upB = 0)
{
    std::vector<float> xa, ta;
    // Curve 1's picks sit at 10 i + h with twice the wanted tV. The reverse shot at 1000 has two
    // zero-time picks at -1000 and 1000, so it reads 0 wherever it is interpolated.
    for (std::size_t i = 0; i < tV.size(); ++i) {
        xa.push_back(10.0f * i + h);
        ta.push_back(2 * tV[i]);
    }
    CurvePair pair = MakeSpread({{0, xa, ta, std::vector<int>(xa.size(), 1)},
                                 {1000, {-1000, 1000}, {0, 0}, {1, 1}}});
    pair.stationSpacing = 10;
    pair.shots(1).upholeTime = upA;
    pair.shots(2).upholeTime = upB;
    return pair;
}

PairFunctions Functions(const CurvePair& pair, int n, float h, const std::vector<float>& faults, bool split = true,
                  bool uphole = true)
{
    float x0 = 0;
    PairFunctions f;
    // Curve 1 uses all its picks, curve 2 its picks 1..2, and tAB is 0; x0 starts at 0 and must
    // end at 10 n.
    ComputePairFunctions(pair, 1, pair.shots(1).pickCount, 1, 2, h, 0, faults.data(),
                         static_cast<int>(faults.size()), n, x0, {uphole, split}, f);
    EXPECT_FLOAT_EQ(x0, 10.0f * n);
    return f;
}

std::vector<float> Ramp(int n)
{
    // tV rises 0.5 ms per metre (5 per 10 m station), which the fit reads as 2000 m/s, that is
    // 1000 divided by the slope.
    std::vector<float> t;
    for (int i = 0; i < n; ++i)
        t.push_back(0.5f * 10 * i);
    return t;
}

TEST(ComputePairFunctionsTest, SplitsAtFaultsOnlyWherePiecesKeepTheirLength)
{
    struct Case {
        const char* what;
        int n;
        std::vector<float> faults;
        std::vector<std::pair<int, int>> pieces;
    };
    // Points lie at 0, 10, 20 and so on, so a fault at 35 falls between point 4 (30) and point 5
    // (40), and one at 30 stays with the first piece. A fault at 15 or at 65 would leave a piece
    // of two points or of one, and the expected pieces show no cut there.
    const std::vector<Case> cases = {
        {"five points never split", 5, {35}, {{1, 5}}},
        {"fault between points 4 and 5", 6, {35}, {{1, 4}, {5, 6}}},
        {"fault exactly at point 4", 6, {30}, {{1, 4}, {5, 6}}},
        {"fault between points 2 and 3", 8, {15}, {{1, 8}}},
        {"fault between the last two points", 8, {65}, {{1, 8}}},
        {"two faults in one gap cut once", 8, {33, 36}, {{1, 4}, {5, 8}}},
        {"faults in descending order cut as sorted", 12, {75, 35}, {{1, 4}, {5, 8}, {9, 12}}},
        {"fault before the line", 8, {-5}, {{1, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PairFunctions f = Functions(LinearPair(Ramp(c.n), 0), c.n, 0, c.faults);
        std::vector<std::pair<int, int>> got;
        for (const PairPiece& p : f.pieces)
            got.emplace_back(p.first, p.last);
        EXPECT_EQ(got, c.pieces);
    }
    // Without splitting, one piece whatever the faults.
    EXPECT_EQ(Functions(LinearPair(Ramp(8), 0), 8, 0, {35}, false).pieces.size(), 1u);
}

TEST(ComputePairFunctionsTest, EachFaultPieceCorrectsItsTimeDepthsWithItsOwnVelocity)
{
    // tV = 0.5 x up to 30, then 15 + (x - 30) / 3; a fault at 35 and h = 2.
    std::vector<float> tV;
    for (int i = 0; i < 8; ++i) {
        const float x = 10.0f * i;
        tV.push_back(x <= 30 ? 0.5f * x : 15 + (x - 30) / 3);
    }
    const float h = 2;
    const CurvePair pair = LinearPair(tV, h);
    const PairFunctions split = Functions(pair, 8, h, {35});
    ASSERT_EQ(split.pieces.size(), 2u);
    EXPECT_NEAR(split.pieces[0].velocity, 2000, 0.2);
    EXPECT_NEAR(split.pieces[1].velocity, 3000, 0.3);
    EXPECT_EQ(split.pieces[1].first, 5);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(split.tG[i], tV[i] - (i < 4 ? 1.0f : 2.0f / 3), 1e-4) << i;
    // The counting sweep's unsplit fit: one piece over all eight points.
    const PairFunctions whole = Functions(pair, 8, h, {35}, false);
    ASSERT_EQ(whole.pieces.size(), 1u);
    EXPECT_EQ(whole.pieces[0].last, 8);
}

TEST(ComputePairFunctionsTest, DegenerateFitsAndUpholeTimes)
{
    // One point: the fallback line of slope 1, velocity 1000, tG lowered by h.
    const PairFunctions one = Functions(LinearPair({7, 8}, 3), 1, 3, {});
    ASSERT_EQ(one.pieces.size(), 1u);
    EXPECT_FLOAT_EQ(one.pieces[0].velocity, 1000);
    EXPECT_FLOAT_EQ(one.tG[0], 7 - 3);
    // A flat tV has no finite velocity: blank, and tG is not corrected.
    const PairFunctions flat = Functions(LinearPair({4, 4, 4, 4}, 2), 4, 2, {});
    EXPECT_EQ(flat.pieces[0].velocity, 1e20f);
    EXPECT_FLOAT_EQ(flat.tG[2], 4);
    // Uphole times: each curve's own is added to its times.
    const CurvePair pair = LinearPair(Ramp(4), 0, 1, 3);
    const PairFunctions with = Functions(pair, 4, 0, {});
    const PairFunctions without = Functions(pair, 4, 0, {}, true, false);
    for (int i = 0; i < 4; ++i) {
        // With uphole times 1 and 3, tG gains their half sum, (1 + 3) / 2 = 2, and tV their half
        // difference, (1 - 3) / 2 = -1.
        EXPECT_FLOAT_EQ(with.tG[i] - without.tG[i], 2);
        EXPECT_FLOAT_EQ(with.tV[i] - without.tV[i], -1);
    }
}

TEST(ComputePairFunctionsTest, StationCountIsBoundedAndIgnoresNegativeHalfXY)
{
    // The count is (end - start - 2h) / spacing truncated: 90 / 5 = 18. A negative h counts as 0,
    // and an h that leaves no span or a negative one gives 0, as do a zero spacing and a span
    // shorter than one station.
    EXPECT_EQ(PairStationCount(30, 120, 0, 5), 18);
    EXPECT_EQ(PairStationCount(30, 120, -4, 5), 18);
    EXPECT_EQ(PairStationCount(30, 120, 45, 5), 0);
    EXPECT_EQ(PairStationCount(30, 120, 60, 5), 0);
    EXPECT_EQ(PairStationCount(30, 120, 0, 0), 0);
    EXPECT_EQ(PairStationCount(0, 0.9f, 0, 1), 0);
}

TEST(StorePairFunctionsTest, FillsTheAnalysisEntriesAndSegmentTables)
{
    // The fault at 35 splits Ramp(8) into pieces 1..4 and 5..8, both at 2000 m/s, so SegLast(1) is
    // 4.
    const PairFunctions f = Functions(LinearPair(Ramp(8), 0), 8, 0, {35});
    Spread velocity = MakeSpread({{0, std::vector<float>(8), std::vector<float>(8)}});
    Spread timeDepth = velocity;
    velocity.shots(1).GEOLOCE.Allocate(2);
    velocity.shots(1).GEOLOCN.Allocate(2);
    SegmentTables tables;
    StorePairFunctions(f, velocity, timeDepth, 1, tables);
    EXPECT_EQ(velocity.shots(1).importFormat, 2);
    EXPECT_FLOAT_EQ(velocity.shots(1).GEOLOCN(1), 30);
    EXPECT_FLOAT_EQ(velocity.shots(1).GEOLOCE(2), 40);
    EXPECT_FLOAT_EQ(velocity.shots(1).SYNTIMES(2), 35);
    EXPECT_EQ(timeDepth.shots(1).pickCount, 8);
    // TRTIMES(8) is tG at the last station, 0.5 * 70 = 35.
    EXPECT_FLOAT_EQ(timeDepth.shots(1).TRTIMES(8), 35);
    ASSERT_EQ(tables.SegLast.Extent(), 2);
    EXPECT_EQ(tables.SegLast(1), 4);
    EXPECT_NEAR(tables.SegVelocity(2), 2000, 0.1);
}

} // namespace
