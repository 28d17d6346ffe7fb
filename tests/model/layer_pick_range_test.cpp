/*
 * Checks FindLayerPickRange on one five-pick shot, forward and reverse. For a layer it returns the
 * first and last pick of that layer's run, the gap before the run and the time of the pick before
 * it. A layer with no picks gives zeros.
 */
#include "model/layer_pick_range.h"

#include <gtest/gtest.h>

#include <vector>

#include "views/spread_fixture.h"

namespace {

// Picks at 5, 10, 15, 20, 25 with times 1..5 ms, geophone spacing 5.
TEST(FindLayerPickRange, ForwardAndReverseShots)
{
    // Forward shot at 0, layer 1 on picks 3 and 4: gap = 15 − 5 − 0 = 10 (the first pick's offset,
    // less one spacing, less the shot), and the time is pick 2's, which is 2. Reverse shot at 30:
    // gap = 5 + 30 − 20 = 15 from pick 4's offset, and the time is pick 5's, which is 5.
    struct Case {
        const char* what;
        float shot;
        std::vector<int> layers;
        int layer;
        int first, last;
        float gap, timeBefore;
    } cases[] = {
        {"forward, layer 1", 0, {0, 0, 1, 1, 2}, 1, 3, 4, 15 - 5 - 0, 2},
        {"forward, layer 2", 0, {0, 0, 1, 1, 2}, 2, 5, 5, 25 - 5 - 0, 4},
        {"forward, layer 3", 0, {0, 0, 1, 1, 2}, 3, 0, 0, 0, 0},
        {"forward, a lower layer inside the run", 0, {0, 1, 0, 1, 2}, 1, 2, 4, 10 - 5 - 0, 1},
        {"forward, from the first pick", 0, {1, 1, 2, 2, 2}, 1, 1, 2, 0, 0},
        {"forward, a higher layer first", 0, {0, 2, 1, 1, 1}, 1, 2, 0, 10 - 5 - 0, 1},
        {"reverse, layer 1", 30, {2, 2, 1, 1, 0}, 1, 3, 4, 5 + 30 - 20, 5},
        {"reverse, layer 0", 30, {2, 2, 1, 1, 0}, 0, 5, 5, 0, 0},
        {"reverse, layer 3", 30, {2, 2, 1, 1, 0}, 3, 0, 0, 0, 0},
        {"reverse, a higher layer first", 30, {1, 1, 1, 2, 0}, 1, 0, 4, 5 + 30 - 20, 5},
    };
    for (const Case& c : cases) {
        Spread spread = MakeSpread({{c.shot, {5, 10, 15, 20, 25}, {1, 2, 3, 4, 5}, c.layers}});
        spread.shots(1).receiverSpacing = 5;
        // The outputs start at -1 so that a value left unwritten shows.
        int first = -1, last = -1;
        float gap = -1, timeBefore = -1;
        FindLayerPickRange(spread.shots(1), c.layer, first, last, gap, timeBefore);
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(last, c.last) << c.what;
        EXPECT_FLOAT_EQ(gap, c.gap) << c.what;
        EXPECT_FLOAT_EQ(timeBefore, c.timeBefore) << c.what;
    }

    Spread empty = MakeSpread({{0, {}, {}}});
    int first = -1, last = -1;
    float gap = -1, timeBefore = -1;
    FindLayerPickRange(empty.shots(1), 1, first, last, gap, timeBefore);
    EXPECT_EQ(first + last, 0);
    EXPECT_EQ(gap + timeBefore, 0.0f);
}

} // namespace
