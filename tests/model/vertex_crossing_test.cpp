#include "model/vertex_crossing.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model_fixture.h"
#include "support/winding_number.h"

namespace {

TEST(SegmentsCross, OnlyProperCrossingsCount)
{
    struct Case {
        const char* what;
        float ax0, az0, ax1, az1, bx0, bz0, bx1, bz1;
        bool cross;
    } cases[] = {
        {"an X", 0, 0, 10, 10, 0, 10, 10, 0, true},
        {"a steep X", 5, -100, 5.1f, 100, 0, 0, 10, 1, true},
        {"an end on the other's middle", 0, 0, 10, 0, 5, 0, 5, 10, false},
        {"a shared end point", 0, 0, 10, 0, 10, 0, 20, 5, false},
        {"collinear overlap", 0, 0, 10, 0, 5, 0, 15, 0, false},
        {"parallel apart", 0, 0, 10, 0, 0, 1, 10, 1, false},
        {"apart", 0, 0, 10, 0, 20, -5, 20, 5, false},
        // Slopes 1 and 1 + 2e-7 cross near x = 5, but count as parallel.
        {"nearly parallel", 0, 0, 10, 10, 0, -1e-6f, 10, 10.000001f, false},
    };
    for (const Case& c : cases) {
        const float ax[] = {c.ax0, c.ax1}, az[] = {c.az0, c.az1};
        const float bx[] = {c.bx0, c.bx1}, bz[] = {c.bz0, c.bz1};
        EXPECT_EQ(SegmentsCross(ax, az, bx, bz), c.cross) << c.what;
        EXPECT_EQ(SegmentsCross(bx, bz, ax, az), c.cross) << c.what << ", reversed";
    }
}

// Two layers under a flat surface at 0: boundaries at -10 and -20, positions 0..40.
const std::vector<float> kX = {0, 10, 20, 30, 40};

LayeredModel TwoLayers()
{
    return MakeLayeredModel(kX, {Flat(kX, -10), Flat(kX, -20)}, 500, {1000, 2000}, {-10, 50}, {0, 0});
}

TEST(CheckVertexCrossing, MovedBoundaryVertices)
{
    struct Case {
        const char* what;
        int v;
        float x, z;
        bool crossing;
    } cases[] = {
        {"unmoved", 3, 20, -10, false},
        {"moved within its layer", 3, 20, -15, false},
        {"above the surface", 3, 20, 5, true},
        {"below the next boundary", 3, 20, -25, true},
        {"onto the next boundary's vertex", 3, 20, -20, false},
        {"deeper boundary onto the first one's edge", 12, 15, -10, false},
        {"deeper boundary above the first one", 12, 15, -5, true},
        {"past the closing corner", 5, 2e10f, -15, true},
        {"out along its own line, touching the corner", 5, 2e10f, -10, false},
        {"vertex 0", 0, 0, 0, false},
        {"beyond the last vertex", 19, 0, 0, false},
    };
    for (const Case& c : cases) {
        LayeredModel m = TwoLayers();
        if (m.XVRT.Contains(c.v)) {
            m.XVRT(c.v) = c.x;
            m.ZVRT(c.v) = c.z;
        }
        EXPECT_EQ(CheckVertexCrossing(m, c.v, 0), c.crossing) << c.what;
    }
}

// Stations from 10 to 30 m at 0 over a boundary from 0 to 40 m at -10: the surface is held
// at 0 beyond both end stations. A move was once checked against the stations alone, and
// left the boundary above the ground past them.
TEST(CheckVertexCrossing, BeyondTheEndStationsTheSurfaceIsHeld)
{
    struct Case {
        const char* what;
        int v;
        float z;
        bool crossing;
    } cases[] = {
        {"past the last station, above the ground", 5, 0.5f, true},
        {"past the last station, below it", 5, -0.5f, false},
        {"up to the held ground", 5, 0, false},
        {"before the first station, above the ground", 1, 0.5f, true},
        {"between the stations, above the ground", 3, 0.5f, true},
    };
    for (const Case& c : cases) {
        LayeredModel m = MakeLayeredModel(kX, {Flat(kX, -10)}, 500, {1000}, {10, 30}, {0, 0});
        m.ZVRT(c.v) = c.z;
        EXPECT_EQ(CheckVertexCrossing(m, c.v, 0), c.crossing) << c.what;
    }
    // One station: the ground is level through it.
    LayeredModel one = MakeLayeredModel(kX, {Flat(kX, -10)}, 500, {1000}, {20}, {0});
    one.ZVRT(5) = 0.5f;
    EXPECT_TRUE(CheckVertexCrossing(one, 5, 0));
}

TEST(CheckVertexCrossing, AnOutlineFoldingOverItself)
{
    // A dip at 20: vertex 2 moved to (25, -20) makes the segment from vertex 1 cross the
    // dip's far flank, which shares no vertex with it.
    LayeredModel m = MakeLayeredModel(kX, {{-10, -10, -20, -10, -10}}, 500, {1000});
    EXPECT_FALSE(CheckVertexCrossing(m, 2, 0));
    m.XVRT(2) = 25;
    m.ZVRT(2) = -20;
    EXPECT_TRUE(CheckVertexCrossing(m, 2, 0));
}

TEST(CheckVertexCrossing, StraddlingBodies)
{
    // Body 1 a square; body 2 reaches into it with its first vertex only, so the segments
    // at its far vertex 3 cross nothing.
    const std::vector<float> square = {0, 100, 100, 0}, squareZ = {0, 0, -100, -100};
    LayeredModel m = MakeOutlines({square, {90, 200, 300, 200}}, {squareZ, {-50, -40, -50, -60}});
    EXPECT_TRUE(CheckVertexCrossing(m, 7, 0)) << "far from the overlap";
    m.XVRT(7) = 1e10f;
    EXPECT_FALSE(CheckVertexCrossing(m, 7, 0)) << "a far vertex starts no straddling test";

    const LayeredModel inside = MakeOutlines({square, {40, 60, 60, 40}}, {squareZ, {-40, -40, -60, -60}});
    EXPECT_FALSE(CheckVertexCrossing(inside, 5, 0));
    EXPECT_FALSE(CheckVertexCrossing(inside, 1, 0));
    const LayeredModel outside =
        MakeOutlines({square, {140, 160, 160, 140}}, {squareZ, {-40, -40, -60, -60}});
    EXPECT_FALSE(CheckVertexCrossing(outside, 5, 0));
}

TEST(SegmentCrossesModel, TopographyOutlinesAndClosingSegments)
{
    const LayeredModel m = TwoLayers();
    struct Case {
        const char* what;
        float x0, z0, x1, z1;
        bool crossing;
    } cases[] = {
        {"in the surface layer", 5, -2, 35, -8, false},
        {"through the surface", 5, -2, 5, 2, true},
        {"through the surface held beyond the last station", 60, -2, 60, 2, true},
        {"through a boundary", 5, -5, 5, -15, true},
        {"through a closing side", 1e10f - 1e3f, -15, 2e10f, -15, true},
        {"along a boundary", 0, -10, 40, -10, false},
    };
    for (const Case& c : cases) {
        const float x[] = {c.x0, c.x1}, z[] = {c.z0, c.z1};
        EXPECT_EQ(SegmentCrossesModel(m, x, z), c.crossing) << c.what;
    }
}

// The check as stated, without any box: both outline segments at v against the
// topography and every outline segment, then every vertex of v's body against every other
// body.
bool BruteForceCrossing(const LayeredModel& m, int v)
{
    if (m.NBOD < 1 || v < 1 || v > m.IV2(m.NBOD))
        return false;
    int b = 1;
    while (!(m.IV1(b) <= v && v <= m.IV2(b)))
        ++b;
    const int previous = v == m.IV1(b) ? m.IV2(b) : v - 1;
    const int next = v == m.IV2(b) ? m.IV1(b) : v + 1;
    for (int n : {previous, next}) {
        const float sx[] = {m.XVRT(v), m.XVRT(n)}, sz[] = {m.ZVRT(v), m.ZVRT(n)};
        // The stations with the surface held level beyond both ends.
        std::vector<float> tx = {-1e11f}, tz = {m.NTOPO >= 1 ? m.ZTOPO(1) : 0};
        for (int i = 1; i <= m.NTOPO; ++i) {
            tx.push_back(m.XTOPO(i));
            tz.push_back(m.ZTOPO(i));
        }
        tx.push_back(1e11f);
        tz.push_back(tz.back());
        for (std::size_t i = 0; m.NTOPO >= 1 && i + 1 < tx.size(); ++i)
            if (SegmentsCross(sx, sz, &tx[i], &tz[i]))
                return true;
        for (int c = 1; c <= m.NBOD; ++c)
            for (int k = m.IV1(c); k <= m.IV2(c); ++k) {
                const int k2 = k == m.IV2(c) ? m.IV1(c) : k + 1;
                if (k == v || k == n || k2 == v || k2 == n)
                    continue;
                const float ox[] = {m.XVRT(k), m.XVRT(k2)}, oz[] = {m.ZVRT(k), m.ZVRT(k2)};
                if (SegmentsCross(sx, sz, ox, oz))
                    return true;
            }
    }
    if (!(std::abs(m.XVRT(v)) < 1e10f && std::abs(m.ZVRT(v)) < 1e10f))
        return false;
    for (int c = 1; c <= m.NBOD; ++c) {
        if (c == b)
            continue;
        bool in = false, out = false;
        for (int k = m.IV1(b); k <= m.IV2(b); ++k) {
            const int w = WindingNumberExact(m.XVRT(k), m.ZVRT(k), &m.XVRT(m.IV1(c)), &m.ZVRT(m.IV1(c)),
                                             m.IV2(c) - m.IV1(c) + 1);
            in = in || w > 0;
            out = out || w == 0;
            if (in && out)
                return true;
        }
    }
    return false;
}

// Random layered models with boundaries that may cross, and random small bodies beside
// and among them, each checked at every vertex after a random move.
TEST(CheckVertexCrossing, AgreesWithTheBruteForceCheckOnRandomModels)
{
    std::mt19937 random(27);
    std::uniform_real_distribution<float> unit(0, 1);
    int crossings = 0, clear = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 3 + static_cast<int>(unit(random) * 8);
        std::vector<float> x(n);
        for (int p = 0; p < n; ++p)
            x[p] = 20.0f * p + 5 * unit(random);
        const int layers = 1 + static_cast<int>(unit(random) * 3);
        std::vector<Boundary> boundaries;
        for (int k = 1; k <= layers; ++k) {
            Boundary z(n);
            for (float& e : z)
                e = -15.0f * k - 12 * unit(random);
            boundaries.push_back(z);
        }
        const LayeredModel layered = MakeLayeredModel(x, boundaries, 500, std::vector<float>(layers, 1000),
                                                      {-10, 50, 100, 400}, {0, 3 * unit(random), -2, 1});
        // Small bodies: squares with jittered corners, some far off the line.
        std::vector<std::vector<float>> xs, zs;
        for (int k = 0; k < 3; ++k) {
            const float cx = 400 * unit(random) - 100, cz = -60 * unit(random);
            const float r = 5 + 20 * unit(random);
            xs.push_back({cx - r, cx + r * unit(random), cx + r, cx - r * unit(random)});
            zs.push_back({cz, cz + r * unit(random), cz - r, cz - r * unit(random)});
        }
        const LayeredModel loose = MakeOutlines(xs, zs);
        for (const LayeredModel* base : {&layered, &loose}) {
            const int last = base->IV2(base->NBOD);
            for (int v = 0; v <= last + 1; ++v) {
                LayeredModel m = *base;
                if (v >= 1 && v <= last && std::abs(m.XVRT(v)) < 1e9f) {
                    m.XVRT(v) += 30 * (unit(random) - 0.5f);
                    m.ZVRT(v) += 30 * (unit(random) - 0.5f);
                }
                const bool fast = CheckVertexCrossing(m, v, 0);
                ASSERT_EQ(fast, BruteForceCrossing(m, v)) << "trial " << trial << ", vertex " << v;
                ++(fast ? crossings : clear);
            }
        }
    }
    EXPECT_GT(crossings, 100);
    EXPECT_GT(clear, 100);
}

} // namespace
