#include "model/geometry_queries.h"

#include <gtest/gtest.h>

#include <vector>

#include "model_fixture.h"
#include "survey/body_at_point.h"

namespace {

const std::vector<float> kPositions = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};

TEST(SetBodyLevels, LayersNestInOrderAndASecondCallChangesNothing)
{
    LayeredModel m =
        MakeLayeredModel(kPositions, {Flat(kPositions, -10), Flat(kPositions, -20), Flat(kPositions, -30)},
                         500, {1000, 2000, 3000});
    // Boundary 2 pinches out against boundary 1 at its first point: that twin vertex is
    // passed over and the next one decides.
    m.ZVRT(m.IV1(2)) = -10;
    m.ZVRT(m.IV2(2)) = -10;
    m.ILEVL.Fill(1);
    m.INCLBD.Fill(0);
    bool changed = false;
    SetBodyLevels(m, changed);
    EXPECT_TRUE(changed);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(m.ILEVL(k), k) << k;
        EXPECT_EQ(m.INCLBD(k), k - 1) << k;
    }
    SetBodyLevels(m, changed);
    EXPECT_FALSE(changed);
}

TEST(SetBodyLevels, NestedTouchingAndSeparateBodies)
{
    // Body 1 a square, body 2 inside it, body 3 beside both, body 4 inside body 1 with
    // its first vertex on body 1's outline, body 5 outside body 1 with its first vertex
    // on it.
    LayeredModel m = MakeOutlines(
        {{0, 100, 100, 0}, {40, 60, 60, 40}, {200, 300, 300, 200}, {0, 20, 20}, {100, 120, 120}},
        {{0, 0, -100, -100}, {-40, -40, -60, -60}, {0, 0, -100, -100}, {-50, -40, -60}, {-50, -40, -60}});
    bool changed = false;
    SetBodyLevels(m, changed);
    EXPECT_TRUE(changed);
    const int levels[] = {1, 2, 1, 2, 1};
    const int enclosing[] = {0, 1, 0, 1, 0};
    for (int b = 1; b <= 5; ++b) {
        EXPECT_EQ(m.ILEVL(b), levels[b - 1]) << b;
        EXPECT_EQ(m.INCLBD(b), enclosing[b - 1]) << b;
    }
    SetBodyLevels(m, changed);
    EXPECT_FALSE(changed);

    // The levels order the look-up: the inner body wins over the one around it.
    const BodyLookup lookup = MakeBodyLookup(m);
    EXPECT_EQ(BodyAtPoint(50, -50, m, lookup), 2);
    EXPECT_EQ(BodyAtPoint(15, -50, m, lookup), 4);
    EXPECT_EQ(BodyAtPoint(10, -80, m, lookup), 1);
    EXPECT_EQ(BodyAtPoint(250, -50, m, lookup), 3);
}

TEST(SetBodyLevels, TwinBodiesContainEachOther)
{
    LayeredModel m =
        MakeOutlines({{200, 300, 300, 200}, {200, 300, 300, 200}}, {{0, 0, -100, -100}, {0, 0, -100, -100}});
    bool changed = false;
    SetBodyLevels(m, changed);
    EXPECT_EQ(m.ILEVL(1), 2);
    EXPECT_EQ(m.ILEVL(2), 2);
    // Body 1 is sorted while body 2 still holds its old level 1.
    EXPECT_EQ(m.INCLBD(1), 2);
    EXPECT_EQ(m.INCLBD(2), 0);
}

TEST(VertexQueries, BodyPositionAndNeighboursWrapAtTheOutlineEnds)
{
    // Three bodies of ten boundary points: outlines 1..14, 15..28, 29..42.
    const LayeredModel m =
        MakeLayeredModel(kPositions, {Flat(kPositions, -10), Flat(kPositions, -20), Flat(kPositions, -30)},
                         500, {1000, 2000, 3000});
    struct Case {
        int v, hint;
        int body, position, previous, next;
    } cases[] = {
        {1, 0, 1, 1, 14, 2},     {14, 1, 1, 14, 13, 1}, {15, 3, 2, 1, 28, 16}, {20, 2, 2, 6, 19, 21},
        {42, -1, 3, 14, 41, 29}, {29, 7, 3, 1, 42, 30}, {0, 1, 0, 0, 0, 0},    {43, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int position = -5, body = -5;
        VertexBody(m, c.v, position, body);
        EXPECT_EQ(body, c.body) << c.v;
        EXPECT_EQ(position, c.position) << c.v;
        int previous = -5, next = -5, hint = c.hint;
        VertexNeighbours(m, previous, c.v, next, hint);
        EXPECT_EQ(hint, c.body) << c.v;
        EXPECT_EQ(previous, c.previous) << c.v;
        EXPECT_EQ(next, c.next) << c.v;
    }
}

TEST(GrowFaultList, KeepsThePositionsBeforeTheNewFault)
{
    LayeredModel m;
    m.NFAULTS = 1; // the caller has counted the new fault already
    bool error = true;
    GrowFaultList(m, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(m.faultCapacity, 11);
    ASSERT_EQ(m.FAULTPOS.Extent(), 11);
    for (int i = 1; i <= 11; ++i)
        m.FAULTPOS(i) = 10.0f * i;
    m.NFAULTS = 12;
    GrowFaultList(m, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(m.faultCapacity, 22);
    ASSERT_EQ(m.FAULTPOS.Extent(), 22);
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(m.FAULTPOS(i), 10.0f * i) << i;
}

} // namespace
