/*
 * Checks that ModelFromSectionGrid turns a section grid of point positions, boundary depths and
 * row velocities into a layered model. Each boundary below the surface row becomes one body, and
 * each layer takes the harmonic mean of its row's velocities. The model's vertex, velocity and fix
 * arrays are rebuilt to the grid's size, with nothing kept from before. Grids whose counts exceed
 * their arrays, or that lack velocities, return -1 and leave the model untouched. The built model
 * is then fed to SetBodyLevels and BodyHoldingPoint to show that the geometry queries accept it.
 */
#include "model/section_grid_model.h"

#include <gtest/gtest.h>

#include "model/geometry_queries.h"
#include "model_fixture.h"
#include "survey/body_at_point.h"

namespace {

// A section of three points along the line at 0, 10 and 20 and three boundaries: the
// surface at 100, a first refractor near 90 and a second near 75; the velocities of
// each row differ from point to point, so that their harmonic means are not their
// arithmetic ones.
GrmSectionGrid SmallGrid()
{
    GrmSectionGrid g;
    g.NXGRM = 3;
    g.NLGRM = 3;
    g.XGRM.Allocate(3);
    g.ZGRM.Allocate(3, 3);
    g.VGRM.Allocate(3, 3);
    const float x[] = {0, 10, 20};
    const float z[3][3] = {{100, 90, 75}, {100, 88, 74}, {100, 91, 70}};
    const float v[3][3] = {{400, 1500, 3000}, {500, 2000, 3000}, {600, 3000, 6000}};
    // The grid arrays are 1-based, with p running over points and b over boundaries, and b = 1 is
    // the surface row; the C arrays are 0-based, hence the -1.
    for (int p = 1; p <= 3; ++p) {
        g.XGRM(p) = x[p - 1];
        for (int b = 1; b <= 3; ++b) {
            g.ZGRM(p, b) = z[p - 1][b - 1];
            g.VGRM(p, b) = v[p - 1][b - 1];
        }
    }
    return g;
}

} // namespace

TEST(ModelFromSectionGrid, LaysOneLayerUnderEachBoundaryWithTheRowsHarmonicVelocities)
{
    // A larger model before: nothing of it may be left over.
    LayeredModel m = MakeLayeredModel(
        Every(0, 100, 10), {Boundary(11, 95), Boundary(11, 80), Boundary(11, 60)}, 300, {800, 1600, 4000});
    // LXFIX(3) and IPOINT(4) are set away from the values the conversion writes (0 and the entry's
    // own index), so the checks at the end show they were rewritten.
    m.LXFIX(3) = -1;
    m.IPOINT(4) = 3;
    ASSERT_EQ(ModelFromSectionGrid(SmallGrid(), m), 0);

    // Two bodies, one for each boundary below the surface. Each outline holds its boundary's three
    // grid points plus four closing vertices, which gives 7 vertices and the ranges 1..7 and
    // 8..14.
    ASSERT_EQ(m.NBOD, 2);
    const int outline = 7;
    EXPECT_EQ(m.IV1(1), 1);
    EXPECT_EQ(m.IV2(1), 7);
    EXPECT_EQ(m.IV1(2), 8);
    EXPECT_EQ(m.IV2(2), 14);
    EXPECT_EQ(m.XVRT.Extent(), 2 * outline);
    // VVRT and LVVFIX hold one outline-length row per layer, background included: 3 × 7 = 21.
    EXPECT_EQ(m.VVRT.Extent(), 3 * outline);
    EXPECT_EQ(m.LVVFIX.Extent(), 3 * outline);
    EXPECT_EQ(m.VBOD.Extent(), 2);

    const float boundaryZ[2][3] = {{90, 88, 91}, {75, 74, 70}};
    for (int k = 1; k <= 2; ++k) {
        const int first = m.IV1(k);
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(m.XVRT(first + p - 1), 10.0f * static_cast<float>(p - 1)) << k << " " << p;
            EXPECT_EQ(m.ZVRT(first + p - 1), boundaryZ[k - 1][p - 1]) << k << " " << p;
        }
        // The closing vertices run right at the boundary's last depth, down to -1e10, back left,
        // and up to the boundary's first depth, so each body takes in everything below its
        // boundary.
        const float closeX[] = {1e10f, 1e10f, -1e10f, -1e10f};
        const float closeZ[] = {boundaryZ[k - 1][2], -1e10f, -1e10f, boundaryZ[k - 1][0]};
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(m.XVRT(first + 3 + c), closeX[c]) << k << " " << c;
            EXPECT_EQ(m.ZVRT(first + 3 + c), closeZ[c]) << k << " " << c;
        }
    }

    // 3 / (1/400 + 1/500 + 1/600) and the like.
    EXPECT_NEAR(m.VBKG, 486.4865f, 1e-3);
    // Worked: 1/1500 + 1/2000 + 1/3000 = 0.0015 and 3 / 0.0015 = 2000; 1/3000 + 1/3000 + 1/6000 =
    // 5/6000 and 3 / (5/6000) = 3600.
    EXPECT_NEAR(m.VBOD(1), 2000.0f, 1e-3);
    EXPECT_NEAR(m.VBOD(2), 3600.0f, 1e-3);

    // Bit 1 of LAYER is expected set for each body, and bit 1 of LVFIX for each body and for the
    // background at index 0.
    for (int k = 1; k <= 2; ++k)
        EXPECT_NE(m.LAYER(k) & 1, 0) << k;
    for (int k = 0; k <= 2; ++k)
        EXPECT_NE(m.LVFIX(k) & 1, 0) << k;
    for (int i = 1; i <= 2 * outline; ++i) {
        EXPECT_EQ(m.LXFIX(i), 0) << i;
        EXPECT_EQ(m.LZFIX(i), 0) << i;
        EXPECT_EQ(m.IPOINT(i), i) << i;
    }
    // Each layer's row of column velocities: its velocity at the boundary points and one
    // beyond, held by the inversion.
    const float rows[] = {m.VBKG, m.VBOD(1), m.VBOD(2)};
    for (int r = 0; r <= 2; ++r)
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(m.VVRT(r * outline + j), rows[r]) << r << " " << j;
            EXPECT_EQ(m.LVVFIX(r * outline + j), 0) << r << " " << j;
        }

    // The model is one the geometry queries read: nested layers, velocities by depth.
    bool changed = false;
    SetBodyLevels(m, changed);
    // The second body lies inside the first (INCLBD(2) = 1), so the levels come out as 1 and 2.
    EXPECT_EQ(m.ILEVL(1), 1);
    EXPECT_EQ(m.ILEVL(2), 2);
    EXPECT_EQ(m.INCLBD(2), 1);
    const BodyLookup lookup = MakeBodyLookup(m);
    // At x = 10 the boundaries lie at 88 and 74. So 95 is above both and falls in the background,
    // 80 is between them, and 60 is below both.
    EXPECT_EQ(BodyHoldingPoint(10, 95, m, lookup), 0);
    EXPECT_EQ(BodyHoldingPoint(10, 80, m, lookup), 1);
    EXPECT_EQ(BodyHoldingPoint(10, 60, m, lookup), 2);
}

TEST(ModelFromSectionGrid, AGridThatPromisesMoreThanItHoldsLeavesTheModelAsItWas)
{
    struct Case {
        const char* what;
        void (*spoil)(GrmSectionGrid&);
    };
    // Each case spoils one promise of a fresh SmallGrid. The model starts as one body with VBKG
    // 300 and a boundary at 95, and all of it must survive the -1 return.
    const Case cases[] = {
        {"no points", [](GrmSectionGrid& g) { g.NXGRM = 0; }},
        {"no boundaries", [](GrmSectionGrid& g) { g.NLGRM = 0; }},
        {"more points than positions", [](GrmSectionGrid& g) { g.NXGRM = 4; }},
        {"more boundaries than rows", [](GrmSectionGrid& g) { g.NLGRM = 4; }},
        {"velocities missing", [](GrmSectionGrid& g) { g.VGRM.Free(); }},
    };
    for (const Case& c : cases) {
        GrmSectionGrid g = SmallGrid();
        c.spoil(g);
        LayeredModel m = MakeLayeredModel(Every(0, 20, 10), {Boundary(3, 95)}, 300, {800});
        EXPECT_EQ(ModelFromSectionGrid(g, m), -1) << c.what;
        EXPECT_EQ(m.NBOD, 1) << c.what;
        EXPECT_EQ(m.VBKG, 300.0f) << c.what;
        EXPECT_EQ(m.ZVRT(2), 95.0f) << c.what;
    }
}

TEST(ModelFromSectionGrid, ASurfaceRowAloneGivesAModelWithoutBodies)
{
    GrmSectionGrid g = SmallGrid();
    // With only the surface row there is no boundary below it. The result is no body, VBKG still
    // the surface row's harmonic mean, and LVFIX reduced to its background entry.
    g.NLGRM = 1;
    LayeredModel m = MakeLayeredModel(Every(0, 20, 10), {Boundary(3, 95)}, 300, {800});
    ASSERT_EQ(ModelFromSectionGrid(g, m), 0);
    EXPECT_EQ(m.NBOD, 0);
    EXPECT_NEAR(m.VBKG, 486.4865f, 1e-3);
    EXPECT_EQ(m.LVFIX.Extent(), 1);
    EXPECT_NE(m.LVFIX(0) & 1, 0) << "VBKG stays a parameter";
    EXPECT_EQ(BodyHoldingPoint(10, 60, m, MakeBodyLookup(m)), 0);
}
