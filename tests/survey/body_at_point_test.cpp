#include "survey/body_at_point.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Squares (x1, z1)..(x2, z2) with their nesting levels, and stations held in arrays of
// exactly NTOPO values.
struct Square {
    float x1, z1, x2, z2;
    int level;
};

LayeredModel Model(const std::vector<Square>& squares, const std::vector<float>& tx = {},
                   const std::vector<float>& tz = {}, bool levelsSet = true)
{
    LayeredModel m;
    m.NBOD = static_cast<int>(squares.size());
    m.IV1.Allocate(m.NBOD);
    m.IV2.Allocate(m.NBOD);
    if (levelsSet)
        m.ILEVL.Allocate(m.NBOD);
    m.XVRT.Allocate(4 * m.NBOD);
    m.ZVRT.Allocate(4 * m.NBOD);
    for (int b = 1; b <= m.NBOD; ++b) {
        const Square& s = squares[static_cast<std::size_t>(b) - 1];
        const int v = 4 * (b - 1);
        const float xs[] = {s.x1, s.x2, s.x2, s.x1};
        const float zs[] = {s.z1, s.z1, s.z2, s.z2};
        for (int i = 0; i < 4; ++i) {
            m.XVRT(v + i + 1) = xs[i];
            m.ZVRT(v + i + 1) = zs[i];
        }
        m.IV1(b) = v + 1;
        m.IV2(b) = v + 4;
        if (levelsSet)
            m.ILEVL(b) = s.level;
    }
    m.NTOPO = static_cast<int>(tx.size());
    if (m.NTOPO > 0) {
        m.XTOPO.Allocate(m.NTOPO);
        m.ZTOPO.Allocate(m.NTOPO);
        for (int i = 1; i <= m.NTOPO; ++i) {
            m.XTOPO(i) = tx[static_cast<std::size_t>(i) - 1];
            m.ZTOPO(i) = tz[static_cast<std::size_t>(i) - 1];
        }
    }
    return m;
}

TEST(BodyAtPoint, InnermostBodyThenGroundThenAir)
{
    // Body 1 (0..100, -50..-10) holds body 2 (40..60, -40..-20); the surface is at 0.
    const LayeredModel m = Model({{0, -50, 100, -10, 1}, {40, -40, 60, -20, 2}}, {0, 100}, {0, 0});
    const BodyLookup lookup = MakeBodyLookup(m);
    struct Case {
        float x, z;
        int body;
    } cases[] = {
        {50, -30, 2},  // inside both: the deeper level wins
        {10, -30, 1},  // only the outer body
        {40, -30, 2},  // on the inner outline: inside
        {0, -30, 1},   // on the outer outline
        {50, -5, 0},   // ground above the bodies
        {150, -70, 0}, // ground beyond the last station, closed by the far points
        {50, 5, -1},   // air
    };
    for (const Case& c : cases)
        EXPECT_EQ(BodyAtPoint(c.x, c.z, m, lookup), c.body) << c.x << ", " << c.z;
}

// A concave outline (a U) and points in its notch, on its edges and at its vertices.
TEST(BodyAtPoint, ConcaveOutlineAndItsEdges)
{
    LayeredModel m;
    m.NBOD = 1;
    m.IV1 = FArray<std::int32_t>(1);
    m.IV2 = FArray<std::int32_t>(1);
    m.IV1(1) = 1;
    m.IV2(1) = 8;
    const float xs[] = {0, 30, 30, 70, 70, 100, 100, 0};
    const float zs[] = {0, 0, -40, -40, 0, 0, -60, -60};
    m.XVRT = FArray<float>(8);
    m.ZVRT = FArray<float>(8);
    for (int i = 1; i <= 8; ++i) {
        m.XVRT(i) = xs[i - 1];
        m.ZVRT(i) = zs[i - 1];
    }
    const BodyLookup lookup = MakeBodyLookup(m);
    struct Case {
        float x, z;
        int body;
    } cases[] = {{50, -20, -1}, {50, -50, 1}, {15, -20, 1},  {85, -10, 1},  {30, -20, 1},
                 {50, -40, 1},  {70, 0, 1},   {100, -60, 1}, {120, -30, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(BodyAtPoint(c.x, c.z, m, lookup), c.body) << c.x << ", " << c.z;
}

TEST(BodyAtPoint, WithoutTopographyOutsideEveryBodyIsMinusOne)
{
    const LayeredModel m = Model({{0, -50, 100, -10, 1}});
    const BodyLookup lookup = MakeBodyLookup(m);
    EXPECT_EQ(lookup.ground.Count(), 0);
    EXPECT_EQ(BodyAtPoint(50, -30, m, lookup), 1);
    EXPECT_EQ(BodyAtPoint(50, -60, m, lookup), -1);
    EXPECT_EQ(BodyAtPoint(0, 0, LayeredModel{}, BodyLookup{}), -1);
}

TEST(BodyAtPoint, BodiesWithoutLevelsCountAsOneLevelInBodyOrder)
{
    const LayeredModel m = Model({{0, -50, 100, -10, 0}, {40, -40, 60, -20, 0}}, {}, {}, false);
    EXPECT_EQ(BodyAtPoint(50, -30, m, MakeBodyLookup(m)), 1);
}

// The far points are kept beside the model: station arrays of exactly NTOPO values are
// neither overrun nor changed.
TEST(BodyAtPoint, GroundPolygonIsBuiltOutsideTheStationArrays)
{
    const LayeredModel m = Model({}, {0, 50, 100}, {10, 20, 5});
    const GroundPolygon g = MakeGroundPolygon(m);
    const std::vector<float> x = {0, 50, 100, 1e11f, 1e11f, -1e11f, -1e11f};
    const std::vector<float> z = {10, 20, 5, 5, -1e11f, -1e11f, 10};
    EXPECT_EQ(g.x, x);
    EXPECT_EQ(g.z, z);
    EXPECT_EQ(m.XTOPO.size(), 3u);
    const BodyLookup lookup = MakeBodyLookup(m);
    EXPECT_EQ(BodyAtPoint(50, 15, m, lookup), 0);
    EXPECT_EQ(BodyAtPoint(50, 25, m, lookup), -1);
}

} // namespace
