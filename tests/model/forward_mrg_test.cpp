#include "model/forward_mrg.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "kit/kit_dialog_resources.h"
#include "kit/kit_menus.h"
#include "model_fixture.h"
#include "support/interrupt_poll.h"
#include "support/plot_modes.h"
#include "support/plot_test_fixture.h"
#include "views/spread_fixture.h"
#include "transcript_lines.h"

namespace {

// Push button presses for the interrupt poll: the poll with this number (1 = the first
// after the run's reset) finds a press of Cancel.
std::deque<int> polls;
void PressAtPoll(int& type, EventRecord& event)
{
    event = EventRecord{};
    type = 0;
    if (!polls.empty()) {
        type = polls.front();
        polls.pop_front();
    }
}

// The main window of the plotting tests with four status-bar parts, dialog 150 as the
// resources describe it, a model frame over 0..100, and picks given by ShotSpec.
class ForwardMRGTest : public PlotTest {
  protected:
    GraphFrame frame = TestFrame();

    void SetUp() override
    {
        PlotTest::SetUp();
        const int widths[] = {100, 100, 100, 100};
        WStatusBarLayout(4, widths);
        DialogResource d;
        d.id = 150;
        d.caption = "Estimating Layer Assignments";
        d.fields = {ProgressBar(1051), ButtonField(2, "CANCEL")};
        KitRegisterDialog(d);
        polls.clear();
        SetInterruptEventSource(PressAtPoll);
        KitTranscriptClear();
    }
    void TearDown() override
    {
        SetInterruptEventSource(nullptr);
        PollInterrupt(true);
        PlotTest::TearDown();
    }

    static std::vector<std::string> Transcript(const std::string& prefix)
    {
        return LinesStarting(KitTranscriptLines(), prefix);
    }
};

TEST_F(ForwardMRGTest, KnownTimesAndLabels)
{
    struct Case {
        const char* what;
        LayeredModel model;
        float shot, depth;
        std::vector<float> offsets;
        std::vector<float> times;
        std::vector<int> labels;
    } cases[] = {
        {"two layers",
         FlatLayers(500, {2000}, {10}),
         0,
         0,
         {0, 20, 25.8f, 25.85f, 100},
         {0, 40, 51.6, 51.6548, 88.7298},
         {0, 0, 0, 1, 1}},
        {"a buried shot", FlatLayers(500, {2000}, {10}), 0, 4, {20, 100}, {40, 80.9839}, {0, 1}},
        {"three layers", FlatLayers(500, {1500, 3000}, {5, 15}), 0, 0, {200}, {97.9339}, {2}},
        {"1000 over 3000 m/s",
         FlatLayers(1000, {3000}, {25}),
         0,
         0,
         Every(0, 130, 10),
         {0, 10, 20, 30, 40, 50, 60, 70, 73.8071, 77.1405, 80.4738, 83.8071, 87.1405, 90.4738},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
    };
    for (Case& c : cases) {
        Spread spread = MakeSpread({{c.shot, c.offsets, std::vector<float>(c.offsets.size(), 1)}});
        spread.shots(1).shotDepth = c.depth;
        ForwardMRG(spread, c.model, frame, false, true, false);
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            const int p = static_cast<int>(i) + 1;
            EXPECT_NEAR(spread.shots(1).SYNTIMES(p), c.times[i], 2e-3) << c.what << " at " << c.offsets[i];
            EXPECT_EQ(spread.shots(1).ILAYER(p), c.labels[i]) << c.what << " at " << c.offsets[i];
        }
        EXPECT_EQ(spread.CALCFLAG(1), -1);
    }
}

// A boundary dipping from -10 at 0 to -30 at 200, shots at both ends.
TEST_F(ForwardMRGTest, DippingBoundarySlopesInterceptAndReciprocity)
{
    const std::vector<float> x = Every(0, 200, 10);
    Boundary z;
    for (float v : x)
        z.push_back(-(10 + 0.1f * v));
    const LayeredModel m = MakeLayeredModel(x, {z}, 500, {2000});
    const std::vector<float> blanks(x.size(), 1e20f);
    Spread spread = MakeSpread({{0, x, blanks}, {200, x, blanks}});
    ForwardMRG(spread, m, frame, false, false, false);
    const SpreadShot& forward = spread.shots(1);
    const SpreadShot& reverse = spread.shots(2);
    const int last = static_cast<int>(x.size());
    const double forwardSlope = (forward.SYNTIMES(last) - forward.SYNTIMES(last - 5)) / 50.0;
    const double reverseSlope = (reverse.SYNTIMES(1) - reverse.SYNTIMES(6)) / 50.0;
    EXPECT_NEAR(forwardSlope, 0.693649, 1e-5);
    EXPECT_NEAR(forward.SYNTIMES(last) - forwardSlope * 200, 38.7298, 2e-3);
    EXPECT_NEAR(reverseSlope, 0.306351, 1e-5);
    EXPECT_NEAR((forwardSlope + reverseSlope) / 2, 0.5, 1e-6) << "1 / V1";
    EXPECT_NEAR(forward.SYNTIMES(last), 177.4597, 2e-3);
    EXPECT_NEAR(reverse.SYNTIMES(1), 177.4597, 2e-3);
    EXPECT_EQ(forward.SYNTIMES(last), reverse.SYNTIMES(1)) << "reciprocal with the shots at the surface";
}

// Flat layers of any count: each time is the least of the direct wave and the textbook
// head waves.
TEST_F(ForwardMRGTest, FlatLayersGiveTheFastestTextbookPath)
{
    std::mt19937 random(5);
    for (int trial = 0; trial < 30; ++trial) {
        const FlatLayerSpec spec = RandomFlatLayers(random, 5);
        const std::vector<float> offsets = Every(0, 300, 15);
        Spread spread = MakeSpread({{-7, offsets, std::vector<float>(offsets.size(), 1)}});
        ForwardMRG(spread, spec.Model(), frame, false, true, false);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const double x = offsets[i] + 7.0;
            double best = x / spec.vbkg * 1000;
            for (int n = 1; n <= spec.Bodies(); ++n)
                best = std::min(best, spec.Textbook(x, n));
            EXPECT_NEAR(spread.shots(1).SYNTIMES(static_cast<int>(i) + 1), best, 1e-5 * best + 1e-4)
                << trial << " at " << x;
        }
    }
}

TEST_F(ForwardMRGTest, PickRules)
{
    const LayeredModel m = FlatLayers(500, {2000}, {10});
    // Shot 1: a masked refracted pick, a blank pick, a pick at the shot; shot 2 hidden.
    Spread spread = MakeSpread({{0, {100, 200, 0, 80}, {90, 1e20f, 0, 80}, {5, 5, 5, 5}, {1, 0, 0, 0}},
                                {50, {0}, {1}, {7}, {}, {33}, true, true}});
    spread.rmsError = 9;
    ForwardMRG(spread, m, frame, false, true, false);
    const SpreadShot& shot = spread.shots(1);
    EXPECT_NEAR(shot.SYNTIMES(1), 88.7298, 2e-3);
    EXPECT_EQ(shot.ILAYER(1), 1) << "a masked pick is assigned";
    EXPECT_NEAR(shot.SYNTIMES(2),
                (20 * std::sqrt(1 + 1 / 15.0) / 500 + (200 - 20 / std::sqrt(15.0)) / 2000) * 1000, 2e-3)
        << "a blank pick gets its synthetic time";
    EXPECT_EQ(shot.ILAYER(2), 5) << "and nothing else";
    EXPECT_EQ(shot.SYNTIMES(3), 0.0f);
    EXPECT_EQ(shot.ILAYER(3), 0) << "a receiver at the shot";
    EXPECT_EQ(spread.shots(2).SYNTIMES(1), 33.0f) << "a hidden shot keeps its times";
    EXPECT_EQ(spread.shots(2).ILAYER(1), 7);
    EXPECT_EQ(spread.CALCFLAG(2), 0) << "and loses its flag";
    // Counted: the pick at the shot (0 - 0) and the one at 80 (80 - 78.7298).
    const double d80 = 80.0 - 78.72983;
    EXPECT_NEAR(spread.averageError, d80 / 2, 1e-3);
    EXPECT_NEAR(spread.rmsError, std::sqrt(d80 * d80 / 2), 1e-3);
    EXPECT_EQ(spread.layerCount, 1);

    // Without assignment the labels stay, the count of interpreted layers is redone.
    spread.shots(1).ILAYER(1) = 4;
    spread.layerCount = 9;
    ForwardMRG(spread, m, frame, false, false, false);
    EXPECT_EQ(spread.shots(1).ILAYER(1), 4);
    EXPECT_EQ(spread.layerCount, 1);

    // A model without bodies: nothing happens, the pointer included.
    Spread untouched = MakeSpread({{0, {100}, {90}, {3}, {}, {44}}});
    untouched.rmsError = 9;
    WCursorShape(5);
    ForwardMRG(untouched, LayeredModel{}, frame, true, true, true);
    EXPECT_EQ(untouched.shots(1).SYNTIMES(1), 44.0f);
    EXPECT_EQ(untouched.rmsError, 9.0f);
    EXPECT_EQ(untouched.CALCFLAG(1), 0);
    EXPECT_EQ(KitCursorShapeLast(), 5);
    EXPECT_TRUE(Transcript("dialog").empty());
}

TEST_F(ForwardMRGTest, TiesAndSlowerLayers)
{
    // A first body as slow as the surface layer, with its top at the surface: its head
    // wave takes exactly the direct time and the direct wave keeps the pick.
    LayeredModel tie = FlatLayers(500, {500}, {0});
    Spread spread = MakeSpread({{0, {30, 60}, {1, 1}}});
    ForwardMRG(spread, tie, frame, false, true, false);
    EXPECT_EQ(spread.shots(1).ILAYER(1), 0);
    EXPECT_EQ(spread.shots(1).ILAYER(2), 0);
    EXPECT_FLOAT_EQ(spread.shots(1).SYNTIMES(2), 120);

    // A second body slower than the first never wins: its legs through body 1 are
    // vertical and it is slower along its top.
    Spread deep = MakeSpread({{0, Every(0, 400, 50), std::vector<float>(9, 1)}});
    ForwardMRG(deep, FlatLayers(500, {2000, 1500}, {10, 20}), frame, false, true, false);
    for (int p = 1; p <= 9; ++p)
        EXPECT_LE(deep.shots(1).ILAYER(p), 1) << p;
}

TEST_F(ForwardMRGTest, CancelBeforeTheSecondShotKeepsThePreviousFitAndCountsTheLayersOfTheShotsDone)
{
    const LayeredModel m = FlatLayers(500, {2000}, {10});
    Spread spread = MakeSpread({{0, {100}, {90}, {}, {}, {11}},
                                {0, {100}, {90}, {}, {}, {22}},
                                {0, {100}, {90}, {}, {}, {33}, false, true}});
    spread.rmsError = 7;
    spread.averageError = 8;
    spread.layerCount = 3;
    polls = {0, 3}; // shot 1's poll finds nothing, shot 2's a press of Cancel
    ForwardMRG(spread, m, frame, true, true, true);
    EXPECT_NEAR(spread.shots(1).SYNTIMES(1), 88.7298, 2e-3);
    EXPECT_EQ(spread.CALCFLAG(1), -1);
    EXPECT_EQ(spread.shots(2).SYNTIMES(1), 22.0f);
    EXPECT_EQ(spread.CALCFLAG(2), 0);
    EXPECT_EQ(spread.shots(3).SYNTIMES(1), 33.0f);
    EXPECT_EQ(spread.CALCFLAG(3), -1) << "later shots keep their flags";
    EXPECT_EQ(spread.rmsError, 7.0f);
    EXPECT_EQ(spread.averageError, 8.0f);
    EXPECT_EQ(spread.layerCount, 1) << "shot 1's pick reached the refractor";
    EXPECT_TRUE(Transcript("status").empty());
    EXPECT_EQ(Transcript("dialog 150"), (std::vector<std::string>{"dialog 150 shown", "dialog 150 hidden"}));
    EXPECT_EQ(KitCursorShapeLast(), 0);
}

TEST_F(ForwardMRGTest, StatisticsAndTheirTexts)
{
    const LayeredModel m = FlatLayers(500, {2000}, {10});
    // Only blank and masked picks: nothing counts, and the fit is 0.
    Spread none = MakeSpread({{0, {20, 100}, {1e20f, 50}, {}, {0, 1}}});
    none.rmsError = 7;
    ForwardMRG(none, m, frame, true, true, true);
    EXPECT_EQ(none.rmsError, 0.0f);
    EXPECT_EQ(none.averageError, 0.0f);
    EXPECT_EQ(Transcript("status"),
              (std::vector<std::string>{"status 0 3 RMS:     0.00 ms", "status 0 4 Average:     0.00 ms"}));
    EXPECT_EQ(Transcript("dialog 150"), (std::vector<std::string>{"dialog 150 shown", "dialog 150 hidden"}));
    ASSERT_EQ(KitWindowTexts(0).size(), 1u);
    EXPECT_EQ(KitWindowTexts(0)[0].text, "layer sensitivities:     0    1") << "the masked pick counts";
    EXPECT_EQ(KitWindowTexts(0)[0].x, 300);
    EXPECT_EQ(KitWindowTexts(0)[0].y, 300);

    // Picks 1 ms late and 1 ms early on the direct wave.
    KitTranscriptClear();
    Spread fit = MakeSpread({{0, {10, 20}, {21, 39}}});
    ForwardMRG(fit, m, frame, false, false, false);
    EXPECT_FLOAT_EQ(fit.rmsError, 1);
    EXPECT_FLOAT_EQ(fit.averageError, 0);
    EXPECT_EQ(Transcript("status 0 3"), std::vector<std::string>{"status 0 3 RMS:     1.00 ms"});
    EXPECT_TRUE(Transcript("dialog").empty()) << "no progress asked for";
    EXPECT_EQ(KitWindowTexts(0).size(), 1u) << "no statistics asked for";

    // Ten labels at most on the line: eleven bodies show labels 0 to 9.
    std::vector<float> v, depths;
    for (int k = 1; k <= 11; ++k) {
        v.push_back(500.0f + 300.0f * k);
        depths.push_back(2.0f * k);
    }
    Spread many = MakeSpread({{0, {1000}, {1}}});
    ForwardMRG(many, FlatLayers(500, v, depths), frame, false, false, true);
    ASSERT_EQ(KitWindowTexts(0).size(), 2u);
    EXPECT_EQ(KitWindowTexts(0)[1].text.size(), 21u + 50u);
}

// Rays drawn into a model frame over 0..100 and -50..0: shot symbols (a cross and a plus
// in colour 7) for shots inside it, two legs per refracted pick and layer, a straight
// line for a direct arrival from a buried shot only.
TEST_F(ForwardMRGTest, RaysAndShotSymbols)
{
    frame.YSTART = -50;
    YAxisCoefficients(frame);
    LayeredModel m = FlatLayers(500, {2000}, {10});
    m.drawRays = true;
    Spread spread = MakeSpread({{50, {100, 35, 90}, {1, 1, 1e20f}}, {150, {50}, {1}}, {50, {40}, {1}}});
    spread.stationSpacing = 10;
    spread.shots(3).shotDepth = 5;
    SetColour(13);
    ForwardMRG(spread, m, frame, false, false, false);
    EXPECT_EQ(GetColour(), 13);
    const std::vector<Segment> symbols = [] {
        std::vector<Segment> found;
        for (const Segment& s : Segments())
            if (s.colour == 7)
                found.push_back(s);
        return found;
    }();
    EXPECT_EQ(symbols.size(), 8u) << "shots 1 and 3";
    std::vector<Segment> rays;
    for (const Segment& s : Segments())
        if (s.colour == 13)
            rays.push_back(s);
    // Shot 1's refracted pick, shot 2's receiver leg (its source leg lies outside the
    // frame), shot 3's direct ray.
    EXPECT_EQ(rays.size(), 4u);
    auto px = [&](float x) { return WorldToPageX(x, frame); };
    auto py = [&](float z) { return WorldToPageY(z, frame); };
    const float a = 2.58199f;
    EXPECT_TRUE(HasSegment(rays, px(100), py(0), px(100 - a), py(-10))) << "receiver leg";
    EXPECT_TRUE(HasSegment(rays, px(50), py(0), px(50 + a), py(-10))) << "source leg";
    EXPECT_TRUE(HasSegment(rays, px(50), py(-5), px(40), py(0))) << "direct ray of the buried shot";

    // Through two layers: two legs in each.
    KitRecordingStart();
    LayeredModel three = FlatLayers(500, {1500, 3000}, {5, 15});
    three.drawRays = true;
    Spread one = MakeSpread({{0, {100}, {1}}});
    ForwardMRG(one, three, frame, false, false, false);
    int legs = 0;
    for (const Segment& s : Segments())
        legs += s.colour == 13;
    EXPECT_EQ(legs, 4) << "the source legs and the receiver legs";

    // The switch off: nothing is drawn.
    KitRecordingStart();
    three.drawRays = false;
    ForwardMRG(one, three, frame, false, false, false);
    EXPECT_TRUE(Segments().empty());
}

} // namespace
