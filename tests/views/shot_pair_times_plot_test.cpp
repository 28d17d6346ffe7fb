/*
 * Tests PlotShotPairTimes for one branch of four picks. Observed times appear as the frame's
 * symbols, the fitted times as a line in KTVLT(1), and the reduced times as diamonds in KTVLT(2).
 * A legend lists one velocity per layer and a depth for each layer above the last. The tests check
 * the legend texts, the rounding, the restored symbol type and the gap left by a blank fitted
 * time.
 */
#include "views/shot_pair_times_plot.h"

#include "view_test_fixture.h"

namespace {

using ShotPairTimesPlot = ViewTest;

struct Branch {
    // Observed, fitted and reduced times at positions 20, 40, 60 and 80.
    FArray<float> times = Reals({10, 20, 30, 40});
    FArray<float> positions = Reals({20, 40, 60, 80});
    FArray<float> fitted = Reals({11, 19, 31, 39});
    FArray<float> reduced = Reals({5, 6, 7, 8});
};

void Plot(GraphFrame& f, const Branch& b, const FArray<float>& velocities, const FArray<float>& depths,
          const FArray<float>& intercepts, int layers, const GraphSettings& settings)
{
    // The 4 is the number of picks in the branch.
    PlotShotPairTimes(f, b.times, b.positions, b.fitted, b.reduced, 4, velocities, depths, intercepts, layers,
                      settings);
}

TEST_F(ShotPairTimesPlot, LegendListsVelocitiesAndDepthsByLayerCount)
{
    struct Case {
        int layers;
        std::vector<std::string> legend;
        bool refractorLine;
    } cases[] = {
        {1, {"V1:    1501", "Reduced: t-x/v"}, false},
        {2, {"V1:    1501", "D1:     12.3", "V2:   -2500", "Reduced: t-x/v"}, true},
        {3,
         {"V1:    1501", "D1:     12.3", "V2:   -2500", "D2:     20.0", "V3:    4000", "Reduced: t-x/v"},
         false},
    };
    // Halves round away from zero, in both directions.
    const FArray<float> velocities = Reals({1500.5f, -2499.5f, 4000});
    const FArray<float> depths = Reals({12.25f, 20});
    const FArray<float> intercepts = Reals({8, 15});
    const GraphSettings settings = Settings();
    for (const Case& c : cases) {
        KitRecordingStart();
        GraphFrame f = CurveFrame();
        Plot(f, Branch{}, velocities, depths, intercepts, c.layers, settings);
        std::vector<std::string> legend;
        for (const std::string& t : Texts())
            if (t.find(": ") != std::string::npos)
                legend.push_back(t);
        EXPECT_EQ(legend, c.legend) << c.layers << " layers";
        // The segment from intercept 8 at x 0 to 39 at x 80 is expected only with two layers.
        EXPECT_EQ(HasWorldSegment(settings.KTVLT(1), 0, 8, 80, 39, f), c.refractorLine)
            << c.layers << " layers";
        EXPECT_TRUE(HasText("Travel Time (ms)"));
        EXPECT_TRUE(HasText("Distance (m)"));
    }
}

TEST_F(ShotPairTimesPlot, ReducedTimesAreDiamondsAndTheSymbolTypeIsRestored)
{
    GraphFrame f = CurveFrame();
    f.ISYMB = 3;
    const GraphSettings settings = Settings();
    Plot(f, Branch{}, Reals({1500}), Reals({0}), Reals({0}), 1, settings);
    // The diamonds do not change the frame's symbol type, which stays 3.
    EXPECT_EQ(f.ISYMB, 3);
    const auto diamond = FiguresAt(PageX(40, f), PageY(6, f));
    ASSERT_EQ(diamond.size(), 4u);
    for (const Segment& s : diamond)
        EXPECT_EQ(s.colour, settings.KTVLT(2));
    // Each diamond is four segments 0.03 page units from its centre; the current colour is left at
    // KTVLT(2).
    EXPECT_TRUE(HasSegment(diamond, PageX(40, f) - 0.03f, PageY(6, f), PageX(40, f), PageY(6, f) - 0.03f));
    EXPECT_EQ(FiguresAt(PageX(40, f), PageY(20, f)).size(), 2u) << "observed times in the frame's plus";
    EXPECT_EQ(GetColour(), settings.KTVLT(2));
}

TEST_F(ShotPairTimesPlot, BlankFittedTimeLeavesAGap)
{
    GraphFrame f = CurveFrame();
    Branch b;
    // A blank fitted time at position 60 ends the line there: 20 to 40 is drawn, but nothing
    // reaches 80.
    b.fitted(3) = 1e20f;
    const GraphSettings settings = Settings();
    Plot(f, b, Reals({1500}), Reals({0}), Reals({0}), 1, settings);
    EXPECT_TRUE(HasWorldSegment(settings.KTVLT(1), 20, 11, 40, 19, f));
    EXPECT_FALSE(HasWorldSegment(settings.KTVLT(1), 40, 19, 80, 39, f));
    EXPECT_FALSE(HasWorldSegment(settings.KTVLT(1), 60, 31, 80, 39, f));
}

} // namespace
