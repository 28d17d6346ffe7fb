/*
 * Checks ShiftLayerAssignment, which raises or lowers the layer numbers of one shot's picks on the
 * far side of a clicked pick. When something changes, it clears the spread's saved flag and the
 * shot's unchanged flag. Shot builds a shot at 100 with 21 picks from 0 to 200 m, two interpreted
 * layers and both flags set, so a cleared flag shows a change. Layers reads ILAYER back from pick
 * 1.
 */
#include "model/layer_assignment.h"

#include <gtest/gtest.h>

#include <vector>

#include "views/spread_fixture.h"

namespace {

// A shot at 100 with picks at 0, 10, ..., 200 on the given layers; 2 interpreted layers.
Spread Shot(const std::vector<int>& layers)
{
    std::vector<float> x;
    for (int i = 0; i <= 20; ++i)
        x.push_back(10.0f * i);
    Spread spread = MakeSpread({{100, x, std::vector<float>(x.size(), 1), layers}});
    spread.layerCount = 2;
    spread.saved = true;
    spread.shots(1).unchanged = true;
    return spread;
}

std::vector<int> Layers(const Spread& spread)
{
    std::vector<int> out;
    for (int p = 1; p <= spread.shots(1).pickCount; ++p)
        out.push_back(spread.shots(1).ILAYER(p));
    return out;
}

TEST(ShiftLayerAssignment, ClicksMoveTheEndsOfALayer)
{
    // Picks count from 1, so pick 16 is at 150 and pick 6 at 50. A raise at 150 lifts picks 17 to
    // 21, those beyond it away from the shot, and leaves pick 16 alone; at 50 it lifts picks 1 to
    // 5. A lower at 150 on layer 2 leaves the layers as they were yet still counts as a change.
    // Raises past the layer count, lowers below 0, and picks 0 or 22 change nothing and keep both
    // flags.
    const std::vector<int> ones(21, 1);
    std::vector<int> at150 = ones;
    at150[15] = 2;
    struct Case {
        const char* what;
        std::vector<int> before;
        int pick;
        bool raise;
        std::vector<int> after;
        bool changed;
    } cases[] = {
        {"left click at 150",
         ones,
         16,
         true,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2},
         true},
        {"right click at 150 on layer 2", at150, 16, false, at150, true},
        {"left click at 50, the low side",
         ones,
         6,
         true,
         {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         true},
        {"a raise beyond the layer count", std::vector<int>(21, 2), 16, true, std::vector<int>(21, 2), false},
        {"a lower below the direct arrival", std::vector<int>(21, 0), 16, false, std::vector<int>(21, 0),
         false},
        {"pick 0", ones, 0, true, ones, false},
        {"pick beyond the last", ones, 22, true, ones, false},
    };
    for (Case& c : cases) {
        Spread spread = Shot(c.before);
        ShiftLayerAssignment(spread, 1, c.pick, c.raise);
        EXPECT_EQ(Layers(spread), c.after) << c.what;
        EXPECT_EQ(spread.saved, !c.changed) << c.what;
        EXPECT_EQ(spread.shots(1).unchanged, !c.changed) << c.what;
    }

    // A right click at 150 on layer 2 lowers 100..140 to at most 1 and keeps its own 2.
    std::vector<int> mixed = ones;
    // Picks 11 to 16, at 100 to 150, are on layer 2.
    for (int i = 10; i <= 15; ++i)
        mixed[i] = 2;
    Spread spread = Shot(mixed);
    ShiftLayerAssignment(spread, 1, 16, false);
    EXPECT_EQ(Layers(spread), at150);
    Spread other = Shot(ones);
    // Shot 2 is out of range, so nothing changes.
    ShiftLayerAssignment(other, 2, 1, true);
    EXPECT_EQ(Layers(other), ones) << "shot 2 does not exist";
}

} // namespace
