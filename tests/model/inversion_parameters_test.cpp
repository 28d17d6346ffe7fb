/*
 * Checks how a layered model's free values become inversion parameters and go back into the model.
 * AllocateParameters sizes the set from CountFreeParameters, and PARHND then packs it. The trace
 * spacing from TraceSpacing sets the step and the move limit of vertex coordinates.
 * ApplyParameters writes the moves back, applying limits, making locked vertices follow, and
 * backing off from moves that make boundaries cross. Also covered are the repairs and messages for
 * inconsistent locks, and ParameterVertex's mapping from a parameter number to a vertex. In these
 * tests a flag of -1 frees a value, and Fixed starts with every body velocity held.
 */
#include "model/inversion_parameters.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model_fixture.h"
#include "shown_messages.h"
#include "support/plot_test_fixture.h"
#include "views/spread_fixture.h"

namespace {

const std::vector<float> kNodes = Every(0, 100, 10); // 11 boundary points, vertices 1..11

// Shots whose picks are every `spacing` metres over 0..100.
Spread Picks(float spacing)
{
    // The one shot sits at 0, and every pick time is 10.
    return MakeSpread(
        {{0, Every(0, 100, spacing), std::vector<float>(Every(0, 100, spacing).size(), 10.0f)}});
}

InversionParameters Packed(LayeredModel& m, const Spread& survey)
{
    InversionParameters p;
    EXPECT_TRUE(AllocateParameters(p, CountFreeParameters(m)));
    PARHND(m, survey, p);
    return p;
}

LayeredModel Fixed(const std::vector<Boundary>& boundaries, const std::vector<float>& velocities)
{
    LayeredModel m = MakeLayeredModel(kNodes, boundaries, 500, velocities);
    // LVFIX(0) belongs to the background velocity and LVFIX(k) to body k, as the packed order in
    // the tests shows.
    m.LVFIX.Fill(0);
    return m;
}

class InversionParametersTest : public PlotTest {
  protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        KitTranscriptClear();
    }
};

TEST_F(InversionParametersTest, PacksVertexValuesThenBodyVelocitiesWithTheirStepsAndLimits)
{
    LayeredModel m = Fixed({Flat(kNodes, -10)}, {2000});
    m.LXFIX(2) = -1;
    m.LZFIX(2) = -1;
    m.LZFIX(3) = -1;
    m.VVRT(3) = 700;
    m.LVVFIX(3) = -1;
    m.LVFIX(0) = -1;
    m.LVFIX(1) = -1;
    const Spread survey = Picks(5);
    InversionParameters p = Packed(m, survey);
    ASSERT_EQ(p.C, 6);
    ASSERT_EQ(p.M, 6);
    EXPECT_FLOAT_EQ(p.spacing, 5);
    struct Row {
        float value, step, limit;
    };
    // Vertex coordinates get a step of 5% of the trace spacing (0.25 for 5 m) and a limit equal to
    // the spacing. Velocities get a step of 5% of their value (700 → 35, 500 → 25, 2000 → 100),
    // with a limit of 150 for a column velocity and 1500 for a body velocity. Vertex 2's x is 10,
    // taken from kNodes.
    const Row expected[] = {{10, 0.25f, 5}, {-10, 0.25f, 5}, {-10, 0.25f, 5},
                            {700, 35, 150}, {500, 25, 1500}, {2000, 100, 1500}};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_FLOAT_EQ(p.P(j), expected[j - 1].value) << j;
        EXPECT_FLOAT_EQ(p.D(j), expected[j - 1].step) << j;
        EXPECT_FLOAT_EQ(p.L(j), expected[j - 1].limit) << j;
    }

    // Only the depths of vertices 5..9.
    LayeredModel depths = Fixed({Flat(kNodes, -10)}, {2000});
    // Depths of -i show which vertex each packed value came from: parameter j holds -(j + 4).
    for (int i = 5; i <= 9; ++i)
        depths.ZVRT(i) = -static_cast<float>(i);
    for (int i = 5; i <= 9; ++i)
        depths.LZFIX(i) = -1;
    InversionParameters q = Packed(depths, Picks(2));
    ASSERT_EQ(q.M, 5);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FLOAT_EQ(q.P(j), -static_cast<float>(j + 4));
        // With picks 2 m apart, the step is 0.1 and the limit 2.
        EXPECT_FLOAT_EQ(q.D(j), 0.1f);
        EXPECT_FLOAT_EQ(q.L(j), 2);
    }
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(InversionParametersTest, TraceSpacingCountsOnlyShotsWithTwoPicksApart)
{
    struct Case {
        const char* what;
        std::vector<ShotSpec> shots;
        float spacing;
    };
    // A shot's spacing is the size of the distance from its first pick to its last, divided by the
    // gaps between picks, so {20, 10, 0} gives 20/2 = 10. Shots with one pick, or with both ends
    // at the same position, are skipped, and the smallest of the rest wins; 1e20 means no shot
    // counted.
    const std::vector<Case> cases = {
        {"smallest mean spacing", {{0, {0, 10, 20}, {1, 1, 1}}, {0, {0, 8}, {1, 1}}}, 8},
        {"descending picks", {{0, {20, 10, 0}, {1, 1, 1}}}, 10},
        {"one pick each", {{0, {10}, {1}}, {50, {60}, {1}}}, 1e20f},
        {"ends at one position", {{0, {10, 30, 10}, {1, 1, 1}}, {0, {0, 12}, {1, 1}}}, 12},
        {"only ends at one position", {{0, {10, 30, 10}, {1, 1, 1}}}, 1e20f},
        {"no shots", {}, 1e20f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TraceSpacing(MakeSpread(c.shots)), c.spacing) << c.what;
}

TEST_F(InversionParametersTest, RepairsLockedFreeVerticesAndIllegalLocksWithAMessageEach)
{
    LayeredModel m = Fixed({Flat(kNodes, -10)}, {2000});
    m.IPOINT(4) = 3; // locked, yet free in z
    m.LZFIX(4) = -1;
    m.LZFIX(3) = -1;
    m.IPOINT(6) = 0; // locked to no vertex
    m.LXFIX(6) = -1;
    const Spread survey = Picks(5);
    InversionParameters p = Packed(m, survey);
    // The expected result is two must-not-be-free messages and one illegal-lock warning.
    // Afterwards, vertex 4's z and vertex 6's x are held, vertex 6 points to itself, and vertex
    // 3's z is the only packed value.
    EXPECT_EQ(p.C, 3);
    EXPECT_EQ(p.M, 1) << "only vertex 3's z is packed";
    EXPECT_EQ(m.LZFIX(4), 0);
    EXPECT_EQ(m.LXFIX(6), 0);
    EXPECT_EQ(m.IPOINT(6), 6);
    EXPECT_EQ(m.IPOINT(4), 3) << "a valid lock stays";
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{
                                   " LOCKED VERTICES MUST NOT BE FREE.", " LOCKED VERTICES MUST NOT BE FREE.",
                                   " WARNING!!  VERTEX IS LOCKED TO AN ILLEGAL VALUE."}));

    // The locked vertex follows vertex 3.
    p.P(1) = -12;
    // Vertex 3 moves 2 m, within the 5 m limit, and vertex 4, locked to it, takes the same z.
    ApplyParameters(m, p);
    EXPECT_FLOAT_EQ(m.ZVRT(3), -12);
    EXPECT_FLOAT_EQ(m.ZVRT(4), -12);
    EXPECT_FLOAT_EQ(m.ZVRT(5), -10);
}

TEST_F(InversionParametersTest, MovesAreLimitedAndVelocitiesClamped)
{
    LayeredModel m = Fixed({Flat(kNodes, -10)}, {2000});
    m.LVFIX(0) = -1;
    m.LVFIX(1) = -1;
    m.LVVFIX(2) = -1;
    m.VVRT(2) = 600;
    m.LZFIX(7) = -1;
    InversionParameters p = Packed(m, Picks(5));
    ASSERT_EQ(p.M, 4); // vertex order first: column velocity 2, z 7, then VBKG, VBOD(1)
    p.P(1) = 600 + 400;
    p.P(2) = -10 - 30;
    p.P(3) = 500 + 2000;
    p.P(4) = 2000 - 100;
    // Each move is cut to its limit: 600 + 150 = 750, -10 - 5 = -15, and 500 + 1500 = 2000. The
    // -100 move fits, so VBOD(1) becomes 1900.
    ApplyParameters(m, p);
    EXPECT_FLOAT_EQ(m.VVRT(2), 750) << "column velocity: at most 150";
    EXPECT_FLOAT_EQ(m.ZVRT(7), -15) << "vertex: at most the trace spacing";
    EXPECT_FLOAT_EQ(m.VBKG, 2000) << "body velocity: at most 1500";
    EXPECT_FLOAT_EQ(m.VBOD(1), 1900);
    EXPECT_FLOAT_EQ(p.P(3), 2500) << "the parameters themselves never change";

    // A move asked for beyond any number makes no move at all.
    p.P(3) = std::numeric_limits<float>::quiet_NaN();
    p.P(2) = std::numeric_limits<float>::infinity();
    // A NaN or infinite target leaves the value where it was.
    ApplyParameters(m, p);
    EXPECT_FLOAT_EQ(m.VBKG, 2000);
    EXPECT_FLOAT_EQ(m.ZVRT(7), -15);
}

TEST_F(InversionParametersTest, AMoveThatKeepsCrossingIsDroppedAndAShorterOneTaken)
{
    // The deeper boundary comes up to touch the upper one at x = 50 (vertex 6): any move
    // of vertex 6 downward crosses it.
    Boundary lower = Flat(kNodes, -12);
    lower[5] = -10;
    LayeredModel m = Fixed({Flat(kNodes, -10), lower}, {2000, 3000});
    m.LZFIX(6) = -1;
    m.LZFIX(5) = -1;
    InversionParameters p = Packed(m, Picks(5));
    ASSERT_EQ(p.M, 2);
    p.P(2) = -14;    // vertex 6 down: crosses at every halving
    p.P(1) = -13.5f; // vertex 5 down 3.5 m crosses the deeper boundary at -12, half of it does not
    // A wrong level set beforehand shows that the levels are recomputed after the moves.
    m.ILEVL(1) = 7;
    // Vertex 6's 4 m move down crosses the deeper boundary's -10 at every halving, so it is
    // dropped. Vertex 5's 3.5 m move reaches -13.5, below -12, but its first half, 1.75 m, does
    // not.
    ApplyParameters(m, p);
    EXPECT_FLOAT_EQ(m.ZVRT(6), -10) << "dropped after eight halvings";
    EXPECT_FLOAT_EQ(m.ZVRT(5), -11.75f);
    EXPECT_EQ(m.ILEVL(1), 1) << "the nesting levels are renewed";
}

TEST_F(InversionParametersTest, ParameterVertexTracesNumbersBackToVertices)
{
    LayeredModel m = Fixed({Flat(kNodes, -10), Flat(kNodes, -20)}, {2000, 3000});
    m.LXFIX(2) = -1;
    m.LZFIX(2) = -1;
    m.LZFIX(18) = -1; // body 2's third boundary point, with vertex 19 locked to it
    m.IPOINT(19) = 18;
    m.LVFIX(2) = -1;
    InversionParameters p = Packed(m, Picks(5));
    ASSERT_EQ(p.M, 4);
    struct Case {
        int j, vertex, body;
        float x, z;
    };
    // Parameters 1 and 2 are vertex 2's x and z, and both trace back to vertex 2 of body 1 at (10,
    // -10). Parameter 4 is body 2's velocity, which maps to no vertex and leaves everything zero.
    const Case cases[] = {{1, 2, 1, 10, -10}, {2, 2, 1, 10, -10}, {3, 0, 0, 20, -20}, {4, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        float x = 0, z = 0;
        // j goes in as the parameter number and comes back as the vertex number.
        int j = c.j, body = -1;
        ParameterVertex(m, x, z, j, body, p);
        EXPECT_EQ(j, c.vertex) << c.j;
        EXPECT_EQ(body, c.body) << c.j;
        EXPECT_FLOAT_EQ(x, c.x) << c.j;
        EXPECT_FLOAT_EQ(z, c.z) << c.j;
    }
}

} // namespace
