/*
 * Tests the picking helpers on a two-layer model. NearestOutlinePoint finds the foot on the
 * nearest boundary and NearestSegmentMidpoint the nearest segment midpoint. NearestVertex finds
 * the closest vertex that passes a body choice, an excluded vertex and a VertexFilter. A miss
 * reports body 0 and a squared distance of 1e30.
 */
#include "model/model_picks.h"

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

// Boundaries at -10 and -20 between 0 and 100 under stations at 0: outlines 1..7 and
// 8..14, vertex 2 at (50, -10) and vertex 9 at (50, -20).
LayeredModel TwoLayers()
{
    const std::vector<float> x = {0, 50, 100};
    return MakeLayeredModel(x, {Flat(x, -10), Flat(x, -20)}, 500, {1000, 2000}, {0, 100}, {0, 0});
}

TEST(ModelPicks, NearestOutlinePointAndMidpoint)
{
    const LayeredModel m = TwoLayers();
    struct Case {
        const char* what;
        float x, z, scale;
        int body, vertex;
        float fx, fz;
    } cases[] = {
        {"foot on the first boundary", 25, -12, 1, 1, 1, 25, -10},
        {"a tie goes to the body holding the point", 25, -15, 1, 1, 1, 25, -10},
        {"foot on the second boundary", 75, -18, 1, 2, 9, 75, -20},
        {"beyond the pick radius", 25, -50, 1, 0, 0, 1e20f, 1e20f},
        {"x scaled: the foot comes back in distance units", 25, -12, 2, 1, 1, 25, -10},
    };
    for (const Case& c : cases) {
        const OutlinePick pick = NearestOutlinePoint(m, c.x, c.z, c.scale);
        EXPECT_EQ(pick.body, c.body) << c.what;
        EXPECT_EQ(pick.vertex, c.vertex) << c.what;
        EXPECT_FLOAT_EQ(pick.x, c.fx) << c.what;
        EXPECT_FLOAT_EQ(pick.z, c.fz) << c.what;
    }
    // Beyond the pick radius the squared distance stays at 1e30. The foot at (25,-10) lies 2 from
    // (25,-12), so 4 is expected, taken times 0.99 because body 1 holds the point.
    EXPECT_EQ(NearestOutlinePoint(m, 25, -50, 1).distance2, 1e30);
    EXPECT_NEAR(NearestOutlinePoint(m, 25, -12, 1).distance2, 4 * 0.99, 1e-9) << "held by body 1";

    // (20,-11) lies nearest the midpoint (25,-10) of the segment from vertex 1 to vertex 2 of body
    // 1.
    const OutlinePick mid = NearestSegmentMidpoint(m, 20, -11, 1);
    EXPECT_EQ(mid.body, 1);
    EXPECT_EQ(mid.vertex, 1);
    EXPECT_FLOAT_EQ(mid.x, 25);
    EXPECT_FLOAT_EQ(mid.z, -10);
    EXPECT_EQ(NearestSegmentMidpoint(m, 20, -60, 1).body, 0);
}

TEST(ModelPicks, NearestVertexByFilter)
{
    LayeredModel m = TwoLayers();
    m.IPOINT(10) = 9; // (100, -20) locked to (50, -20)
    struct Case {
        const char* what;
        int body, excluded;
        VertexFilter filter;
        int vertex;
    } cases[] = {
        {"any", 0, 0, VertexFilter::Any, 9},
        {"any but the excluded", 0, 9, VertexFilter::AnyToo, 2},
        {"other bodies than 2", 2, 0, VertexFilter::Any, 2},
        {"only body 2", -2, 9, VertexFilter::Any, 8},
        {"unlocked only", 0, 0, VertexFilter::Unlocked, 9},
        {"locked only", 0, 0, VertexFilter::Locked, 10},
        {"not a vertex locked onto", 0, 0, VertexFilter::NotLockedTo, 2},
        {"the given body's", 1, 0, VertexFilter::OfBody, 2},
    };
    // From (48,-19) the squared distances are 5 to vertex 9, 85 to 2, 2305 to 8 and 2705 to 10,
    // which fixes each winner. Excluding 9 gives 2, body -2 keeps only body 2's vertices so gives
    // 8, Locked keeps only 10, and NotLockedTo drops 9 because 10 is locked onto it.
    for (const Case& c : cases) {
        double d2 = 0;
        EXPECT_EQ(NearestVertex(m, 48, -19, c.body, c.excluded, 1, d2, c.filter), c.vertex) << c.what;
        EXPECT_LT(d2, 1e30) << c.what;
    }
    double d2 = 0;
    // On an empty model nothing qualifies, so the excluded vertex 7 comes back and d2 is left at
    // 1e30.
    EXPECT_EQ(NearestVertex(LayeredModel{}, 48, -19, 0, 7, 1, d2, VertexFilter::Any), 7)
        << "nothing qualifies";
    EXPECT_EQ(d2, 1e30);
}

} // namespace
