/*
 * Checks the flat-layer refraction interpretation in three stages. GatherShotSide and
 * GatherVspPoints collect one side of a shot, or a VSP profile, as distance–time points.
 * FitFlatLayers, RefitFlatLayers and FitVspLayers find break points, velocities and thicknesses
 * from those points. SimpleRefractionWindow and VspInterpretation show the result in a window, or
 * store it on the shot, and report failures through messages. Expected values come from times
 * built by Textbook, or from hand-made picks whose slopes give round velocities.
 */
#include "model/simple_refraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "model_fixture.h"
#include "resources/command_ids.h"
#include "resources/resources.h"
#include "shown_messages.h"
#include "support/plot_test_fixture.h"
#include "views/spread_fixture.h"

namespace {

// The first arrivals of flat layers at the offsets, ms.
std::vector<float> Textbook(const std::vector<float>& x, float vbkg, const std::vector<float>& v,
                            const std::vector<float>& depths)
{
    // Each offset takes the earliest of the direct wave, d / vbkg seconds scaled to ms, and every
    // layer's head wave.
    std::vector<float> t;
    for (float d : x) {
        double best = d / vbkg * 1000;
        for (int n = 1; n <= static_cast<int>(v.size()); ++n)
            best = std::min(best, TextbookHeadWave(d, vbkg, v, depths, n));
        t.push_back(static_cast<float>(best));
    }
    return t;
}

FlatLayerFit Fitted(const SpreadShot& shot, int layers, std::string& error)
{
    // Gathers the side of the shot that pick 2 lies on, fits it, then refits. The fit's error
    // string is handed back because the refit runs whatever that string says.
    FlatLayerFit fit;
    GatherShotSide(shot, 2, fit);
    error = FitFlatLayers(fit, layers);
    RefitFlatLayers(fit, layers);
    return fit;
}

TEST(FlatLayerFit, BreaksVelocitiesAndThicknesses)
{
    struct Case {
        const char* what;
        std::vector<float> x;
        std::vector<float> t;
        int layers;
        std::vector<int> breaks;
        std::vector<float> v, h;
        float tolerance; // relative
    };
    // In the first case the slopes are 1 ms/m and then 0.5 ms/m, giving 1000 and 2000 m/s. The
    // second line meets x = 0 at 10 ms, so H = 0.010 × 1000 × 2000 / (2 √(2000² − 1000²)) = 5.7735
    // m.
    const std::vector<float> near = Every(5, 100, 5);
    const std::vector<float> far = Every(5, 300, 5);
    const std::vector<Case> cases = {
        {"two segments through the points",
         {10, 20, 30, 40, 50},
         {10, 20, 25, 30, 35},
         2,
         {2, 6},
         {1000, 2000},
         {5.7735f},
         1e-5f},
        {"two layers", near, Textbook(near, 500, {2000}, {10}), 2, {6, 21}, {500, 2000}, {10}, 1e-4f},
        // The shared break points bias the fit even on exact times.
        {"three layers",
         far,
         Textbook(far, 500, {1500, 3000}, {5, 15}),
         3,
         {4, 9, 61},
         {517.77f, 1561.73f, 3000},
         {5.331f, 10.05f},
         2e-3f},
    };
    for (const Case& c : cases) {
        // Each case is a single shot at 0 with its picks at the case's offsets.
        const Spread s = MakeSpread({{0, c.x, c.t}});
        std::string error;
        const FlatLayerFit fit = Fitted(s.shots(1), c.layers, error);
        EXPECT_EQ(error, "") << c.what;
        // The printed breaks, velocities and thicknesses are only for reading when a tolerance
        // fails; nothing checks them.
        std::printf("%s: breaks", c.what);
        for (int l = 1; l <= c.layers; ++l)
            std::printf(" %d", fit.breaks[l]);
        std::printf(", V");
        for (int l = 1; l <= c.layers; ++l)
            std::printf(" %.2f", fit.V[l]);
        std::printf(", H");
        for (int l = 1; l < c.layers; ++l)
            std::printf(" %.4f", fit.H[l]);
        std::printf("\n");
        for (int l = 1; l <= c.layers; ++l) {
            EXPECT_EQ(fit.breaks[l], c.breaks[l - 1]) << c.what << " break " << l;
            EXPECT_NEAR(fit.V[l], c.v[l - 1], c.tolerance * c.v[l - 1]) << c.what << " V" << l;
        }
        for (int l = 1; l < c.layers; ++l)
            EXPECT_NEAR(fit.H[l], c.h[l - 1], c.tolerance * c.h[l - 1]) << c.what << " H" << l;
        const int n = fit.N;
        // The last reduced time removes the deepest layer's slope from the time: T − b·X.
        EXPECT_FLOAT_EQ(fit.reduced(n), fit.T(n) - fit.b[c.layers] * fit.X(n)) << c.what;
    }
    // The first case's intercept time.
    const Spread s = MakeSpread({{0, {10, 20, 30, 40, 50}, {10, 20, 25, 30, 35}}});
    std::string error;
    // The line through (30, 25) and (50, 35) has slope 0.5 and meets x = 0 at 25 − 15 = 10.
    EXPECT_FLOAT_EQ(Fitted(s.shots(1), 2, error).ti[1], 10);
}

TEST(FlatLayerFit, PointsComeOutByDistanceWhateverThePickOrder)
{
    // Both shots stand at 50 with the same picks in opposite order. The mask marks the pick at 10
    // in each, at index 2 in the first shot and index 7 in the second.
    const Spread s = MakeSpread(
        {{50, {0, 10, 20, 30, 40, 50, 60, 70}, {50, 40, 30, 20, 10, 0, 10, 20}, {}, {0, 1}},
         {50, {70, 60, 50, 40, 30, 20, 10, 0}, {20, 10, 0, 10, 20, 30, 40, 50}, {}, {0, 0, 0, 0, 0, 0, 1}}});
    for (int k = 1; k <= 2; ++k) {
        FlatLayerFit reverse;
        // Starting from the end pick at 0 gathers the reverse side, and from the one at 70 the
        // forward side; the index differs because the pick order is reversed.
        GatherShotSide(s.shots(k), k == 1 ? 1 : 8, reverse);
        EXPECT_FALSE(reverse.forward);
        EXPECT_EQ(reverse.N, 6) << "the shot, its own pick and four more; the masked one left out";
        // Reverse distances are the shot at 0, its own pick at 0, then the picks at 40, 30, 20 and
        // 0, at distances 10, 20, 30 and 50; the pick at 10, at distance 40, is masked.
        EXPECT_EQ(std::vector<float>(&reverse.X(1), &reverse.X(1) + reverse.N),
                  (std::vector<float>{0, 0, 10, 20, 30, 50}));
        FlatLayerFit forward;
        GatherShotSide(s.shots(k), k == 1 ? 8 : 1, forward);
        EXPECT_TRUE(forward.forward);
        // Forward times are the shot's 0, its own pick's 0, then 10 at 60 and 20 at 70.
        EXPECT_EQ(std::vector<float>(&forward.T(1), &forward.T(1) + forward.N),
                  (std::vector<float>{0, 0, 10, 20}));
    }
}

class SimpleRefractionWindowTest : public PlotTest {
  protected:
    // The value -1 means no window has been opened; the window calls write the handle they open
    // back here through the pair they are given.
    int window = -1;
    WindowPlacement placement{20, 30, 300, 200, 1};
    GraphSettings settings;
    std::array<int, 4> breaks{};

    void SetUp() override
    {
        PlotTest::SetUp();
        RegisterProgramResources();
        KitTranscriptClear();
    }

    // Runs the interpretation on the side of the given pick, 2 by default, using the fixture's
    // window, placement, breaks and settings.
    void Run(SpreadShot& shot, int& layers, int mode, int pick = 2)
    {
        SimpleRefractionWindow(shot, pick, breaks, {window, placement}, 0, layers, mode, settings);
    }
};

TEST_F(SimpleRefractionWindowTest, ShowsTheInterpretationInItsWindow)
{
    Spread s = MakeSpread({{0, {10, 20, 30, 40, 50}, {10, 20, 25, 30, 35}}});
    int layers = 2;
    Run(s.shots(1), layers, kRefractionShow);
    ASSERT_GT(window, 0);
    EXPECT_EQ(KitWindowTitle(window), "Soldanet Limited Simple Refraction Interpretation");
    EXPECT_EQ(KitStatusText(window, 1), "Forward Shot");
    EXPECT_EQ(KitStatusText(window, 2), "       0.0");
    EXPECT_EQ(KitStatusText(window, 3), "     101");
    // At two layers Remove Layer is greyed (state 0) and Add Layer is enabled (state 1).
    EXPECT_EQ(KitMenuItemState(window, kCmdRemoveFlatLayer, 1), 0);
    EXPECT_EQ(KitMenuItemState(window, kCmdAddFlatLayer, 1), 1);
    // breaks receives the fitted break indices, 2 and 6 for two layers; the unused slots stay 0.
    EXPECT_EQ(breaks, (std::array<int, 4>{2, 6, 0, 0}));
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(placement.state, 1);

    // Asking for 3 layers where no split has falling slopes: one message, 2 layers shown.
    Spread straight = MakeSpread({{0, {10, 20, 30, 40, 50}, {10, 20, 30, 35, 40}}});
    layers = 3;
    Run(straight.shots(1), layers, kRefractionShow);
    // The failed three-layer fit falls back to 2 layers and writes that back into layers.
    EXPECT_EQ(layers, 2);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Error interpreting refraction: V(2) < V(1)"});
    EXPECT_EQ(KitMenuItemState(window, kCmdAddFlatLayer, 1), 1);

    // At 4 layers Add Layer greys.
    const std::vector<float> x = Every(5, 300, 5);
    // Textbook times over four layers let all four segments fit, so layers stays at 4.
    Spread deep = MakeSpread({{0, x, Textbook(x, 500, {1000, 2000, 4000}, {5, 15, 30})}});
    layers = 4;
    KitTranscriptClear();
    Run(deep.shots(1), layers, kRefractionShow);
    EXPECT_EQ(layers, 4) << ShownMessages().size();
    EXPECT_EQ(KitMenuItemState(window, kCmdAddFlatLayer, 1), 0);
    EXPECT_EQ(KitMenuItemState(window, kCmdRemoveFlatLayer, 1), 1);
}

TEST_F(SimpleRefractionWindowTest, TooFewPicksOnlySaySoAndStoringIsSilent)
{
    Spread three = MakeSpread({{0, {10, 20, 30}, {10, 20, 25}}});
    Spread two = MakeSpread({{0, {10, 20}, {10, 20}}});
    // The messages ask for one point more than layers. With too few points the message is the only
    // output, and no window opens.
    int layers = 2;
    Run(two.shots(1), layers, kRefractionShow);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Need at least 3 points for 2 layers"});
    EXPECT_EQ(window, -1) << "nothing else";
    layers = 4;
    KitTranscriptClear();
    Run(three.shots(1), layers, kRefractionStore);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Need at least 5 points for 4 layers"});

    // Three picks fit no two segments: said in the window, nothing stored.
    layers = 2;
    KitTranscriptClear();
    // In store mode a failed fit shows no message and leaves forwardVelocities unallocated or
    // zero; show mode then reports the error.
    Run(three.shots(1), layers, kRefractionStore);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_FALSE(three.shots(1).forwardVelocities.Allocated() && three.shots(1).forwardVelocities(1) != 0);
    Run(three.shots(1), layers, kRefractionShow);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Error interpreting refraction: V(2) < V(1)"});
}

TEST_F(SimpleRefractionWindowTest, StoringASplitSpreadKeepsBothSides)
{
    // A shot at 0 with 41 picks from -100 to 100, timed symmetrically in distance for 500 m/s over
    // 2000 m/s with a depth of 10 m.
    const std::vector<float> x = Every(-100, 100, 5);
    std::vector<float> t;
    for (float v : x)
        t.push_back(Textbook({std::abs(v)}, 500, {2000}, {10})[0]);
    Spread s = MakeSpread({{0, x, t}});
    SpreadShot& shot = s.shots(1);
    int layers = 2;
    // Pick 1 at -100 selects the reverse side and the last pick the forward side; both are stored
    // without opening a window.
    Run(shot, layers, kRefractionStore, 1);
    Run(shot, layers, kRefractionStore, shot.pickCount);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(window, -1);
    ASSERT_EQ(shot.forwardVelocities.Extent(), 2);
    EXPECT_NEAR(shot.forwardVelocities(2), 2000, 0.2f);
    EXPECT_NEAR(shot.reverseVelocities(2), 2000, 0.2f);
    // Segment 1 runs from 0 to 25 on each side and segment 2 from 30 to 100. The crossover is
    // 2·10·√(2500/1500) ≈ 25.8 m, so 25 is the last direct-wave pick.
    EXPECT_EQ(shot.forwardStarts(1), 0);
    EXPECT_FLOAT_EQ(shot.forwardEnds(1), 25);
    EXPECT_FLOAT_EQ(shot.reverseEnds(1), -25);
    EXPECT_FLOAT_EQ(shot.forwardEnds(2), 100);
    EXPECT_FLOAT_EQ(shot.reverseEnds(2), -100);
    EXPECT_FLOAT_EQ(shot.forwardStarts(2), 30);
    EXPECT_EQ(shot.forwardFirstPicks(1), 7) << "the shot, then its own pick at distance 0";
    // The refit shares the break point (25 m, on the direct wave): the line is pulled off
    // the head wave's 88.7298 ms.
    EXPECT_NEAR(shot.forwardEndTimes(2), 88.856f, 0.01f);
}

TEST_F(SimpleRefractionWindowTest, VspIntervalVelocitiesAndDepthsFromTheProfile)
{
    // Receivers 10, 20 and 30 below a source at depth 0; one above it and one masked.
    Spread s = MakeSpread({{0, {0, 0, 0, 0, 0}, {5, 10, 12.5f, 99, 99}, {}, {0, 0, 0, 0, 1}}});
    SpreadShot& shot = s.shots(1);
    const float z[] = {10, 20, 30, -5, 15};
    // GEOLOCZ gives each receiver's depth. The receiver at -5 lies above the source and the one at
    // 15 is masked, and the expected N is 4.
    for (int p = 1; p <= 5; ++p)
        shot.GEOLOCZ(p) = z[p - 1];
    FlatLayerFit fit;
    GatherVspPoints(shot, fit);
    ASSERT_EQ(fit.N, 4);
    FitVspLayers(fit, 2);
    EXPECT_EQ(fit.breaks[1], 2);
    // V1 = 10 m / 5 ms = 2000 m/s. The second segment shares the break at 10 m, so 20 m over 12.5
    // − 5 = 7.5 ms gives 2666.67 m/s, and H is the break depth of 10 m.
    EXPECT_FLOAT_EQ(fit.V[1], 2000);
    EXPECT_NEAR(fit.V[2], 2666.67f, 0.01f);
    EXPECT_FLOAT_EQ(fit.H[1], 10);

    int layers = 1;
    Run(shot, layers, kRefractionShow); // the interpretation window first, for its placement
    const int before = window;
    window = -1;
    // The VSP window is a new one, distinct from the interpretation window, and after asking for 1
    // layer the test expects layers to be 2.
    VspInterpretation(shot, breaks, {window, placement}, 0, layers, false, settings);
    EXPECT_EQ(layers, 2);
    ASSERT_GT(window, 0);
    EXPECT_NE(window, before);
    EXPECT_EQ(KitWindowTitle(window), "Soldanet Limited VSP Interpretation");
    EXPECT_EQ(breaks, (std::array<int, 4>{2, 4, 0, 0}));
    layers = 3;
    // Three layers need four points according to the message, so the call reports that.
    VspInterpretation(shot, breaks, {window, placement}, 0, layers, false, settings);
    EXPECT_EQ(ShownMessages().back(), "Need at least 4 points for 3 layers");
}

} // namespace
