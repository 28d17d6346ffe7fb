/*
 * Tests MakeLayers and its parts SetLineGeometry and EstimateLayerDepths, which build a starting
 * layered model from a spread's picks. The work covers line geometry and node layout, and
 * estimates a surface velocity and layer depths and velocities from the picks. A dialog may then
 * edit them, and the boundaries are laid under the topography or scaled and pinned to boreholes.
 * LineOfPicks makes one shot whose times are distance over a constant speed, in ms, and
 * FakeLayerDialog stands in for the layer dialog. The fixture keeps one SurveyPlan and one
 * ModelEstimationState across the calls within a test, so remembered depths and node counts carry
 * from one MakeLayers call to the next.
 */
#include "model/model_estimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "model/model_layout.h"
#include "model_fixture.h"
#include "support/interpolation.h"
#include "views/spread_fixture.h"

namespace {

// One shot at `position` with picks at the positions, each at `speed` m/s from the shot.
Spread LineOfPicks(const std::vector<float>& positions, float position = 0, float speed = 1000)
{
    ShotSpec shot;
    shot.position = position;
    shot.offsets = positions;
    for (float x : positions)
        shot.times.push_back(std::fabs(x - position) * 1000 / speed);
    return MakeSpread({shot});
}

// Dialog 157 as a fake: records what it was offered, then answers with the depths and
// velocities set here (when given) or leaves the offer as it was.
struct FakeLayerDialog {
    int calls = 0;
    int offeredBodies = -1;
    float offeredSurfaceVelocity = 0;
    std::vector<float> offeredDepths, offeredVelocities;
    std::vector<float> depths, velocities;
    bool cancel = false;

    ModelEstimationServices Services()
    {
        ModelEstimationServices s;
        // The offer is recorded before answering. d and v must each hold one entry per body, and
        // they are replaced only when the test set depths or velocities. status is -1 on cancel
        // and 0 otherwise.
        s.EditRefractionLayers = [this](float& vbkg, std::vector<float>& v, std::vector<float>& d, int bodies,
                                        int& status) {
            ++calls;
            offeredBodies = bodies;
            offeredSurfaceVelocity = vbkg;
            offeredDepths = d;
            offeredVelocities = v;
            EXPECT_EQ(static_cast<int>(d.size()), bodies);
            EXPECT_EQ(static_cast<int>(v.size()), bodies);
            if (!depths.empty())
                d = depths;
            if (!velocities.empty())
                v = velocities;
            status = cancel ? -1 : 0;
        };
        return s;
    }
};

class ModelEstimationTest : public ::testing::Test {
  protected:
    void SetUp() override { KitTestReset(); }
    void TearDown() override { KitTestReset(); }

    static std::vector<std::string> Messages() { return ShownMessages(); }

    SurveyPlan plan;
    ModelEstimationState state;
    FakeLayerDialog dialog;
    // 99 shows a call that never set status.
    int status = 99;

    void Make(Spread& spread, LayeredModel& model, ModelEstimationRequest request)
    {
        MakeLayers(spread, model, request, status, state, plan, dialog.Services());
    }
};

// A model with stations only: no bodies and VBKG 0.
LayeredModel Stations(const std::vector<float>& xs, const std::vector<float>& zs)
{
    return MakeLayeredModel({}, {}, 0, {}, xs, zs);
}

TEST_F(ModelEstimationTest, NodeLayoutFromTheLine)
{
    struct Case {
        float lineEnd;
        int perNode;
        float factor;
        int nodes;
        float dx;
        bool singleDepth;
    };
    const Case cases[] = {
        {115, 4, 0.0f, 7, 20, false},  // round(5.75) + 1
        {100, 48, 0.5f, 10, 10, true}, // one node only, but following the surface: every 2nd station
        {100, 48, 0.0f, 1, 0, false},  // flat: one node is enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineEnd + c.perNode + c.factor);
        state = {};
        Spread spread = LineOfPicks(Every(0, c.lineEnd, 5));
        LayeredModel m = Stations({0, 200}, {100, 100});
        // Three layers give two bodies, since the surface layer is not a body.
        Make(spread, m, {.layers = 3, .geophonesPerNode = c.perNode, .topographyFactor = c.factor});
        ASSERT_EQ(status, 0);
        ASSERT_EQ(m.NBOD, 2);
        // Each outline holds the nodes followed by four closing vertices.
        const int outline = c.nodes + 4;
        EXPECT_EQ(state.nodes, c.nodes);
        EXPECT_EQ(state.singleDepth, c.singleDepth);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(m.IV1(k), (k - 1) * outline + 1);
            EXPECT_EQ(m.IV2(k), k * outline);
            const int first = m.IV1(k);
            for (int n = 1; n <= c.nodes; ++n) {
                const int h = first + n - 1;
                EXPECT_FLOAT_EQ(m.XVRT(h), (n - 1) * c.dx);
                // With a single depth, every node points to the first, and only the first has a
                // free elevation.
                if (c.singleDepth) {
                    EXPECT_EQ(m.IPOINT(h), first) << h;
                    EXPECT_EQ(m.LZFIX(h), n == 1 ? -1 : 0) << h;
                } else {
                    EXPECT_EQ(m.IPOINT(h), h);
                    EXPECT_EQ(m.LZFIX(h), -1);
                }
                EXPECT_EQ(m.LXFIX(h), 0);
            }
            // The first closing vertex is far right, and the last returns to the first node's
            // elevation.
            EXPECT_EQ(m.XVRT(m.IV2(k) - 3), 1e10f);
            EXPECT_EQ(m.ZVRT(m.IV2(k)), m.ZVRT(first));
        }
        EXPECT_EQ(ModelLayoutFault(m), "") << "the estimate passes the loader's layout check";
    }
}

TEST_F(ModelEstimationTest, StationSpacingByChoice)
{
    // Steps 5, 5, 10, 10 (and a shot hidden whose steps would count otherwise).
    ShotSpec shown{.position = 0, .offsets = {0, 5, 10, 20, 30}, .times = {1, 1, 1, 1, 1}};
    ShotSpec hidden{.position = 0, .offsets = {-50, -49, -48}, .times = {1, 1, 1}, .hidden = true};
    // Choice -1 takes the smallest step, 5; choices 0 and 1 take 10.
    const std::pair<int, float> cases[] = {{-1, 5}, {0, 10}, {1, 10}};
    for (const auto& [choice, spacing] : cases) {
        Spread spread = MakeSpread({shown, hidden});
        SetLineGeometry(spread, plan, choice);
        EXPECT_EQ(spread.stationSpacing, spacing) << choice;
        EXPECT_EQ(spread.lineStart, 0);
        EXPECT_EQ(spread.lineEnd, 30);
        // 30 m over 4 intervals gives 7.5.
        EXPECT_FLOAT_EQ(plan.GeophoneSpacing, 7.5f) << "the smallest mean pick interval of a shot";
    }
    // Nothing to go by: the spacing stays.
    Spread lone = MakeSpread({{.position = 0, .offsets = {4}, .times = {1}}});
    // A single pick gives no step, so the preset 3 must survive.
    lone.stationSpacing = 3;
    SetLineGeometry(lone, plan, 0);
    EXPECT_EQ(lone.stationSpacing, 3);
}

TEST_F(ModelEstimationTest, DepthsAndVelocitiesFromThePicks)
{
    // Largest offset 130, apparent velocities 400 (20 m in 50 ms) to 2400.
    Spread spread = MakeSpread({{.position = 0,
                                 .offsets = {0, 10, 20, 130, 60},
                                 .times = {0, 5, 50, 130000.0f / 2400, 1e20f},
                                 .masks = {0, 0, 0, 0, 0}}});
    spread.stationSpacing = 5;
    LayeredModel m;
    m.NBOD = 2;
    // Three layers but NBOD 2 give two depths and two velocities. VBKG is 400 from 20 m in 50 ms.
    // The unit 130 / 6.5 / 6 is about 3.33; the first depth is one unit and the second three. 1400
    // lies midway between 400 and 2400.
    EstimateLayerDepths(spread, m, state, 3);
    EXPECT_EQ(m.VBKG, 400);
    EXPECT_NEAR(state.thicknessUnit, 130.0 / 6.5 / 6, 1e-5);
    ASSERT_EQ(state.depths.size(), 2u);
    EXPECT_NEAR(state.depths[0], 3.3333, 1e-4);
    EXPECT_NEAR(state.depths[1], 10.0, 1e-4);
    EXPECT_NEAR(state.velocities[0], 1400, 0.1);
    EXPECT_NEAR(state.velocities[1], 2400, 0.1);

    // Only picks near the shot or too early (and a masked one): no apparent velocity.
    Spread near = MakeSpread(
        {{.position = 0, .offsets = {0, 10, 50, 90}, .times = {0, 5, 0.5f, 20}, .masks = {0, 0, 0, 1}}});
    near.stationSpacing = 5;
    // With no apparent velocity, VBKG falls to 500 and 2750 lies midway between 500 and 5000. The
    // largest unmasked offset, 50, sets the unit.
    EstimateLayerDepths(near, m, state, 3);
    EXPECT_EQ(m.VBKG, 500);
    EXPECT_NEAR(state.velocities[0], 2750, 0.1);
    EXPECT_NEAR(state.velocities[1], 5000, 0.1);
    EXPECT_NEAR(state.depths[1], 3 * 50.0 / 6.5 / 6, 1e-4) << "the masked pick's offset does not count";

    // No bodies: only the surface velocity, no thickness unit to divide out.
    LayeredModel bare;
    state = {};
    // One layer means no bodies: the surface velocity is still set, but there is no thickness unit
    // and there are no depths.
    EstimateLayerDepths(spread, bare, state, 1);
    EXPECT_EQ(bare.VBKG, 400);
    EXPECT_EQ(state.thicknessUnit, 0);
    EXPECT_TRUE(state.depths.empty());
}

TEST_F(ModelEstimationTest, ReferenceLevelKeepsTheFirstBoundaryBelowTheLowestStation)
{
    // Stations 100..120, f 0, largest offset 65 so that c = 65 / 6.5 / 2 = 5: zref 110
    // goes to 98 + 5 = 103 and the one boundary lies flat at 98.
    Spread spread = LineOfPicks(Every(0, 65, 5));
    LayeredModel m = Stations({0, 65}, {100, 120});
    Make(spread, m, {.layers = 2, .geophonesPerNode = 1, .reestimate = true});
    ASSERT_EQ(m.NBOD, 1);
    EXPECT_FLOAT_EQ(state.zref, 103);
    for (int i = m.IV1(1); i <= m.IV2(1) - 4; ++i)
        EXPECT_FLOAT_EQ(m.ZVRT(i), 98) << i;
}

TEST_F(ModelEstimationTest, FirstBoundaryAboveTheSurfaceLowersTheWholeModel)
{
    // zref 110 with f 0 and a remembered depth of 8: the boundary at 102 rises 2 above
    // the station at 100, so every vertex drops by 2.2.
    Spread spread = LineOfPicks(Every(0, 200, 10));
    LayeredModel m = Stations({0, 200}, {100, 120});
    state.depths = {8, 20};
    // No dialog depths are set, so the remembered 8 and 20 stand, giving boundaries at 110 − 8 and
    // 110 − 20 before the whole model drops.
    Make(spread, m, {.layers = 3, .geophonesPerNode = 2});
    ASSERT_EQ(dialog.offeredDepths, (std::vector<float>{8, 20})) << "usable remembered depths are offered";
    ASSERT_EQ(m.NBOD, 2);
    for (int i = m.IV1(1); i <= m.IV2(1) - 4; ++i)
        EXPECT_NEAR(m.ZVRT(i), 102 - 2.2, 1e-4) << i;
    for (int i = m.IV1(2); i <= m.IV2(2) - 4; ++i)
        EXPECT_NEAR(m.ZVRT(i), 90 - 2.2, 1e-4) << i;
    EXPECT_NEAR(m.ZVRT(m.IV2(1)), 102 - 2.2, 1e-4) << "closing vertices move too";
}

TEST_F(ModelEstimationTest, RememberedDepthsOfferedOnlyWhenUsable)
{
    struct Case {
        std::vector<float> saved;
        bool reestimate;
        bool kept;
    };
    const Case cases[] = {
        {{10, 20, 30}, false, true}, {{10, 20, 20}, false, false}, // not strictly increasing
        {{0, 20, 30}, false, false}, {{10, 20}, false, false},     // one short
        {{10, 20, 30}, true, false},
    };
    for (const Case& c : cases) {
        Spread spread = LineOfPicks(Every(0, 130, 10));
        LayeredModel m;
        state = {};
        state.depths = c.saved;
        dialog = {};
        Make(spread, m, {.layers = 4, .reestimate = c.reestimate});
        ASSERT_EQ(dialog.offeredBodies, 3);
        // When not kept, the third offered depth comes from the estimate: 130 / 6.5 / 12 × 6.
        if (c.kept)
            EXPECT_EQ(dialog.offeredDepths, c.saved);
        else
            EXPECT_NEAR(dialog.offeredDepths[2], 130 / 6.5 / 12 * 6, 1e-4);
    }
    // The model's velocities are offered as far as it has bodies.
    Spread spread = LineOfPicks(Every(0, 130, 10));
    // One body at 1111 m/s with VBKG 300; of the three bodies offered, only the first velocity
    // comes from the model.
    LayeredModel m = FlatLayers(300, {1111}, {5});
    state.depths = {10, 20, 30};
    Make(spread, m, {.layers = 4});
    EXPECT_EQ(dialog.offeredVelocities[0], 1111);
    EXPECT_EQ(dialog.offeredSurfaceVelocity, 300);
    // Asked to estimate afresh, the estimate's velocities are offered instead.
    m = FlatLayers(300, {1111}, {5});
    Make(spread, m, {.layers = 4, .reestimate = true});
    EXPECT_NEAR(dialog.offeredVelocities[0], 1000, 0.1) << "one velocity in the picks: 1000 throughout";
    EXPECT_EQ(dialog.offeredSurfaceVelocity, 1000);
}

TEST_F(ModelEstimationTest, BoundariesFollowTheSurfaceWithFullFactor)
{
    // A fixed seed gives the same random surfaces on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> elevation(90, 130);
    for (int trial = 0; trial < 20; ++trial) {
        // One station (trial 0, 5, ...) holds the surface at its elevation everywhere.
        const int count = 1 + trial % 5;
        std::vector<float> xs, zs;
        for (int i = 0; i < count; ++i) {
            xs.push_back(i * 40.0f);
            zs.push_back(elevation(random));
        }
        Spread spread = LineOfPicks(Every(0, 160, 5));
        LayeredModel m = Stations(xs, zs);
        state = {};
        dialog.depths = {4, 9, 15};
        // Factor 1 puts each node at the surface less its dialog depth, and a single station makes
        // the surface flat at its elevation.
        Make(spread, m, {.layers = 4, .geophonesPerNode = 1 + trial % 3, .topographyFactor = 1});
        ASSERT_EQ(m.NBOD, 3);
        for (int k = 1; k <= 3; ++k)
            for (int i = m.IV1(k); i <= m.IV2(k) - 4; ++i) {
                const float x = m.XVRT(i);
                const float surface =
                    count == 1 ? zs[0] : InterpLinear(&m.XTOPO(1), &m.ZTOPO(1), m.NTOPO, x);
                EXPECT_NEAR(m.ZVRT(i), surface - dialog.depths[static_cast<std::size_t>(k) - 1], 1e-3)
                    << trial << " " << i;
            }
    }
}

TEST_F(ModelEstimationTest, BoreholesScaleAndPinTheBoundaries)
{
    // Nodes at 0, 20, ..., 100; boreholes at 0, 50 and 180 (4 node intervals from the
    // last node: no match).
    Spread spread = LineOfPicks(Every(0, 100, 5));
    // NUMBERBH holds 5, 6 and 7, the numbers a message reports.
    spread.NBH = 3;
    spread.BHPOS = Reals({0, 50, 180});
    spread.BHDEPTH = Reals({20, 30, 40});
    spread.NUMBERBH.Allocate(3);
    spread.NUMBERBH(1) = 5;
    spread.NUMBERBH(2) = 6;
    spread.NUMBERBH(3) = 7;
    for (bool forceFit : {false, true}) {
        SCOPED_TRACE(forceFit);
        KitTranscriptClear();
        LayeredModel m;
        state = {};
        dialog.depths = {5, 10};
        Make(spread, m, {.layers = 3, .geophonesPerNode = 4, .useBoreholes = true, .forceFit = forceFit});
        ASSERT_EQ(m.NBOD, 2);
        ASSERT_EQ(state.nodes, 6);
        // With boreholes in use, every elevation flag is held at 0.
        for (int i = 1; i <= m.IV2(2); ++i)
            EXPECT_EQ(m.LZFIX(i), 0) << "every elevation held";
        for (int n = 1; n <= 6; ++n) {
            const float x = m.XVRT(n);
            const float b = InterpLinear(&spread.BHPOS(1), &spread.BHDEPTH(1), 3, x);
            // Dialog depths 5 and 10 are scaled so the deepest follows the borehole depth b
            // interpolated at the node: body 2 lies at -b and body 1 at -b/2.
            EXPECT_FLOAT_EQ(m.ZVRT(n), -b / 2) << n;
            const bool pinned = forceFit && (n == 1 || n == 3); // 40 and 60 tie for 50: the lower
            EXPECT_FLOAT_EQ(m.ZVRT(10 + n), pinned ? (n == 1 ? -20 : -30) : -b) << n;
        }
        const std::vector<std::string> shown = Messages();
        if (!forceFit) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        // With forceFit, borehole 3 at 180 finds no node and is named in one message by its index,
        // number and position.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("Cannot find matching point for borehole:"), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find("    3 Number     7 at     180.00"), std::string::npos) << shown[0];
    }
}

TEST_F(ModelEstimationTest, UnsoundCountsAndDepthsAreHandled)
{
    Spread spread = LineOfPicks(Every(0, 100, 5));
    // One layer: no bodies; the surface layer's column velocities and flag set.
    LayeredModel m = Stations({0, 100}, {10, 10});
    m.NFAULTS = 1;
    m.faultCapacity = 11;
    m.FAULTPOS.Allocate(11);
    m.FAULTPOS(1) = 33;
    Make(spread, m, {.layers = 1, .geophonesPerNode = 4});
    EXPECT_EQ(dialog.offeredBodies, 0);
    ASSERT_EQ(m.NBOD, 0);
    EXPECT_EQ(m.LVFIX(0), -1);
    // Row 0 of the column velocities holds VBKG in each of its nodes + 1 entries.
    for (int j = 1; j <= state.nodes + 1; ++j)
        EXPECT_EQ(m.VVRT(j), m.VBKG);
    EXPECT_EQ(state.thicknessUnit, 0);

    // Far more layers than a fixed table would hold, then a remake of them.
    state = {};
    // 60 layers give 59 bodies. Layers 0 then remakes the same 59 bodies with 2 geophones per
    // node, which gives 11 nodes.
    Make(spread, m, {.layers = 60, .geophonesPerNode = 4});
    ASSERT_EQ(m.NBOD, 59);
    EXPECT_EQ(state.depths.size(), 59u);
    const float deepest = m.ZVRT(m.IV1(59));
    Make(spread, m, {.layers = 0, .geophonesPerNode = 2});
    ASSERT_EQ(m.NBOD, 59);
    EXPECT_EQ(state.nodes, 11);
    EXPECT_NEAR(m.ZVRT(m.IV1(59) + 5), deepest, 1e-3) << "the remade layers keep their depths";
    EXPECT_EQ(ModelLayoutFault(m), "");

    // Boreholes with a deepest depth of 0: refused, no bodies.
    spread.NBH = 1;
    spread.BHPOS = Reals({50});
    spread.BHDEPTH = Reals({10});
    dialog.depths = {0};
    KitTestReset();
    Make(spread, m, {.layers = 2, .geophonesPerNode = 4, .useBoreholes = true});
    EXPECT_EQ(m.NBOD, 0);
    EXPECT_EQ(Messages().size(), 1u);

    // Cancel: no bodies, stations, faults and the surface velocity kept.
    dialog.cancel = true;
    dialog.depths.clear();
    m.VBKG = 777;
    state.depths = {3};
    Make(spread, m, {.layers = 2});
    EXPECT_EQ(status, -1);
    EXPECT_EQ(m.NBOD, 0);
    EXPECT_FALSE(m.XVRT.Allocated());
    EXPECT_EQ(m.VBKG, 777);
    EXPECT_EQ(m.NTOPO, 2);
    EXPECT_EQ(m.FAULTPOS(1), 33);

    // No picks: refused with a message, the model untouched.
    dialog.cancel = false;
    KitTestReset();
    Spread empty = MakeSpread({});
    LayeredModel flat = FlatLayers(500, {2000}, {10});
    // The model with its one body is left as it was.
    Make(empty, flat, {.layers = 3});
    EXPECT_EQ(flat.NBOD, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No picks to estimate a model from"});
}

} // namespace
