/*
 * Exercises ADDLAYER, SPLLAYER, DeleteLayer and ResampleLayers on small layered models. Each body
 * keeps one outline: its boundary nodes, then four closing vertices far off at ±1e10. Three nodes
 * therefore make seven vertices per body, and column velocities come in rows of seven, with row 0
 * for the surface layer. FakePrompts stands in for the dialogs, recording what each one proposes
 * and answering as set. LayerToolState carries the remembered add position, split layer and delete
 * layer from one call to the next. Every altered model must pass ModelLayoutFault with an empty
 * result.
 */
#include "model/layer_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "model/model_layout.h"
#include "model/vertex_crossing.h"
#include "model_fixture.h"

namespace {

const std::vector<float> kX = {0, 50, 100};

// Three layers, their velocities 1000, 2000, 3000, column velocities 100 r + j, vertex
// 16 (body 2) locked to vertex 2 and vertex 31 (body 3) to vertex 16.
LayeredModel ThreeLayers()
{
    // Boundaries are at -10, -20 and -30 with VBKG 500. Body 2's velocity is fixed and body 3's
    // LAYER is 0. Each VVRT(i) is set to i, so a test can tell which slot a value came from.
    // Vertex 9 points to vertex 2 and vertex 16 to vertex 9, and vertex 9's elevation flag is -1.
    LayeredModel m =
        MakeLayeredModel(kX, {Flat(kX, -10), Flat(kX, -20), Flat(kX, -30)}, 500, {1000, 2000, 3000});
    m.LVFIX(2) = 0;
    m.LAYER(3) = 0;
    for (int i = 1; i <= m.VVRT.Extent(); ++i)
        m.VVRT(i) = static_cast<float>(i);
    m.IPOINT(9) = 2;
    m.IPOINT(16) = 9;
    m.LZFIX(9) = -1;
    return m;
}

// Prompts that answer with the values given and count the questions.
struct FakePrompts {
    int addAnswer = 0;
    float addVelocity = 0, addThickness = 0;
    float proposedVelocity = 0, proposedThickness = 0;
    int deleteAnswer = 0;
    int resampleAnswer = 0;
    int asked = 0;
    int proposed = -1;
    int lastAdd = 4;
    int splitAnswer = 0;
    // Each prompt counts the question, keeps the value it was offered in proposed, and writes the
    // set answer back. The add prompt also checks the offered last position against lastAdd, and
    // the delete prompt checks that three bodies are offered. The lambdas capture this, so the
    // FakePrompts must outlive the prompts it returns.
    LayerPrompts Prompts()
    {
        LayerPrompts p;
        p.askAddLayer = [this](int& position, int last, float& velocity, float& thickness) {
            ++asked;
            proposed = position;
            EXPECT_EQ(last, lastAdd);
            proposedVelocity = velocity;
            proposedThickness = thickness;
            position = addAnswer;
            velocity = addVelocity;
            thickness = addThickness;
        };
        p.askSplitLayer = [this](int& layer, int, bool& cancelled) {
            ++asked;
            proposed = layer;
            layer = splitAnswer;
            // An answer of 0 is a cancel.
            cancelled = splitAnswer == 0;
        };
        p.askDeleteLayer = [this](int& layer, int count) {
            ++asked;
            proposed = layer;
            EXPECT_EQ(count, 3);
            layer = deleteAnswer;
        };
        p.askResampleLayers = [this](int& points) {
            ++asked;
            proposed = points;
            points = resampleAnswer;
        };
        return p;
    }
};

class LayerToolsTest : public ::testing::Test {
  protected:
    void SetUp() override { KitTestReset(); }
    void TearDown() override { KitTestReset(); }

    static std::vector<std::string> Messages() { return ShownMessages(); }
};

TEST_F(LayerToolsTest, AddingBelowTheDeepestKeepsEveryOldVertex)
{
    LayeredModel m = ThreeLayers();
    const LayeredModel before = m;
    LayerToolState state;
    FakePrompts fake;
    fake.addAnswer = 4;
    fake.addVelocity = 5000;
    fake.addThickness = 12;
    ADDLAYER(m, state, fake.Prompts());
    // The first add proposes position 0 and a velocity of 1.25 × 3000, with a thickness of 1.5 ×
    // (−20 − (−30)).
    EXPECT_EQ(fake.proposed, 0);
    EXPECT_FLOAT_EQ(fake.proposedVelocity, 1.25f * 3000);
    EXPECT_FLOAT_EQ(fake.proposedThickness, 15) << "1.5 x the gap between the two deepest";
    ASSERT_EQ(m.NBOD, 4);
    for (int i = 1; i <= 21; ++i) {
        EXPECT_EQ(m.XVRT(i), before.XVRT(i)) << i;
        EXPECT_EQ(m.ZVRT(i), before.ZVRT(i)) << i;
    }
    // The new outline lies 12 below -30, at -42. Its closing vertices follow: far right, far right
    // and deep, far left and deep, and far left back at -42.
    const float x[] = {0, 50, 100, 1e10f, 1e10f, -1e10f, -1e10f};
    const float z[] = {-42, -42, -42, -42, -1e10f, -1e10f, -42};
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(m.XVRT(22 + j), x[j]) << j;
        EXPECT_EQ(m.ZVRT(22 + j), z[j]) << j;
    }
    EXPECT_EQ(m.VBOD(4), 5000);
    EXPECT_EQ(m.LVFIX(4), -1);
    EXPECT_EQ(m.LAYER(4), -1);
    EXPECT_EQ(m.IPOINT(9), 9) << "locks released";
    EXPECT_EQ(m.ILEVL(4), 4);
    EXPECT_EQ(m.VVRT(4 * 7 + 1), 5000.0f) << "a row of column velocities for the new layer";
    EXPECT_EQ(m.VVRT(3 * 7 + 2), before.VVRT(3 * 7 + 2));
    EXPECT_EQ(ModelLayoutFault(m), "");
    // The answer is remembered for the next add.
    EXPECT_EQ(state.addPosition, 4);
}

TEST_F(LayerToolsTest, AddingAtTheTopLowersEveryOutline)
{
    LayeredModel m = ThreeLayers();
    // Vertex 2's x flag is set so the test can see body 1's flags stay with the first outline.
    m.LXFIX(2) = -1;
    const LayeredModel before = m;
    LayerToolState state;
    FakePrompts fake;
    fake.addAnswer = 1;
    fake.addVelocity = 800;
    fake.addThickness = 4;
    ADDLAYER(m, state, fake.Prompts());
    ASSERT_EQ(m.NBOD, 4);
    for (int j = 1; j <= 7; ++j) {
        EXPECT_EQ(m.ZVRT(j), before.ZVRT(j)) << "the new body 1 has the old first outline";
        EXPECT_EQ(m.LXFIX(j), before.LXFIX(j)) << "and body 1's flags";
    }
    // Each old outline moves down one body, seven vertices, and 4 lower: vertex 8 goes from -10 to
    // -14, and vertex 22 takes old vertex 15's -30 less 4.
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(m.ZVRT(7 + j), before.ZVRT(j) - 4) << j;
        EXPECT_EQ(m.ZVRT(21 + j), before.ZVRT(14 + j) - 4) << j;
    }
    EXPECT_EQ(m.ZVRT(7 + 5), -1e10f) << "closing vertices stay far";
    EXPECT_EQ(m.ZVRT(7 + 7), -14.0f);
    EXPECT_EQ(m.VBOD(1), 800);
    EXPECT_EQ(m.VBOD(2), 1000);
    EXPECT_EQ(m.LVFIX(1), -1);
    EXPECT_EQ(m.LVFIX(3), 0) << "old body 2's flag moved with it";
    EXPECT_EQ(m.VVRT(7 + 1), 800.0f);
    EXPECT_EQ(m.VVRT(14 + 1), before.VVRT(7 + 1));
    for (int i = 1; i <= 28; ++i)
        EXPECT_EQ(m.IPOINT(i), i);
    EXPECT_EQ(ModelLayoutFault(m), "");

    // The next call proposes the same position; after a cancel the last one.
    fake.lastAdd = 5;
    fake.addAnswer = 0;
    // lastAdd is now 5 because there are four bodies. An answer of 0 cancels and clears the
    // remembered position.
    ADDLAYER(m, state, fake.Prompts());
    EXPECT_EQ(fake.proposed, 1);
    EXPECT_EQ(m.NBOD, 4);
    EXPECT_EQ(state.addPosition, 0);
}

TEST_F(LayerToolsTest, AddingProposalsFromTheSurface)
{
    const std::vector<float> x = {0, 100};
    LayeredModel m = MakeLayeredModel(x, {Flat(x, 90)}, 500, {2000}, {0, 100}, {98, 102});
    LayerToolState state;
    FakePrompts fake;
    fake.lastAdd = 2;
    ADDLAYER(m, state, fake.Prompts());
    EXPECT_FLOAT_EQ(fake.proposedThickness, 12) << "1.5 x (98 - 90)";
    // The proposed velocity is 1.25 × 2000.
    EXPECT_FLOAT_EQ(fake.proposedVelocity, 2500);
    LayeredModel bare = MakeLayeredModel(x, {Flat(x, -10)}, 500, {2000});
    ADDLAYER(bare, state, fake.Prompts());
    EXPECT_FLOAT_EQ(fake.proposedThickness, 15) << "without stations the surface is at 0";

    LayeredModel none;
    const int asked = fake.asked;
    // An empty model is refused with a message before any prompt.
    ADDLAYER(none, state, fake.Prompts());
    EXPECT_EQ(fake.asked, asked);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Model contains no layers"});
}

TEST_F(LayerToolsTest, SplittingPutsABoundaryMidway)
{
    // Boundaries at -10, -30 and -40; split layer 2: a new boundary at -20 with 2000 m/s
    // between 1000 and 3000.
    const std::vector<float> x = {0, 50, 100};
    LayeredModel m = MakeLayeredModel(x, {Flat(x, -10), Flat(x, -30), Flat(x, -40)}, 500, {1000, 3000, 4000});
    const LayeredModel before = m;
    LayerToolState state;
    FakePrompts fake;
    // A layer given in the call is split without asking.
    SPLLAYER(m, 2, state, fake.Prompts());
    EXPECT_EQ(fake.asked, 0);
    ASSERT_EQ(m.NBOD, 4);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(m.ZVRT(8 + j), -20) << j;
    EXPECT_EQ(m.ZVRT(8 + 4), -1e10f);
    EXPECT_EQ(m.VBOD(2), 2000);
    EXPECT_EQ(m.VBOD(3), 3000);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(m.ZVRT(i), before.ZVRT(i)) << "no old vertex moves";
    for (int i = 8; i <= 21; ++i)
        EXPECT_EQ(m.ZVRT(i + 7), before.ZVRT(i)) << "no old vertex moves";
    EXPECT_EQ(ModelLayoutFault(m), "");
    EXPECT_EQ(state.splitLayer, 2);
}

// Splitting layer 1 once gave the new outline deep corners near -5e9: the deeper bodies
// then straddled it and no boundary vertex of theirs could move.
TEST_F(LayerToolsTest, SplittingLayerOneKeepsTheDeeperBodiesMovable)
{
    const std::vector<float> x = {0, 50, 100};
    LayeredModel m = MakeLayeredModel(x, {Flat(x, -20), Flat(x, -40)}, 500, {1500, 3000});
    LayerToolState state;
    FakePrompts fake;
    fake.splitAnswer = 1;
    // Layer 0 asks; the prompt proposes 0 and the fake answers 1.
    SPLLAYER(m, 0, state, fake.Prompts());
    EXPECT_EQ(fake.proposed, 0);
    ASSERT_EQ(m.NBOD, 3);
    // Halfway between 0 and -20 is -10, and the new velocity of 1000 lies midway between VBKG 500
    // and 1500.
    EXPECT_EQ(m.ZVRT(1), -10) << "halfway to the surface at 0";
    EXPECT_EQ(m.VBOD(1), 1000);
    EXPECT_EQ(m.ZVRT(5), -1e10f);
    EXPECT_EQ(m.ZVRT(6), -1e10f);
    // Each node of the old first boundary, now vertices 8 to 10, can still be lowered by 1 without
    // a crossing.
    for (int v = 8; v <= 10; ++v) {
        LayeredModel moved = m;
        moved.ZVRT(v) -= 1;
        EXPECT_FALSE(CheckVertexCrossing(moved, v, 0)) << v;
    }
    EXPECT_EQ(ModelLayoutFault(m), "");

    // With stations it goes halfway to the topography; a cancel changes nothing.
    LayeredModel hilly = MakeLayeredModel(x, {Flat(x, -20)}, 500, {1500}, {0, 100}, {10, 30});
    // With stations at 10 and 30, the node at 0 goes to (10 − 20) / 2 = −5 and the node at 100 to
    // (30 − 20) / 2 = 5.
    SPLLAYER(hilly, 1, state, fake.Prompts());
    EXPECT_EQ(hilly.ZVRT(1), -5);
    EXPECT_EQ(hilly.ZVRT(3), 5);
    fake.splitAnswer = 0;
    SPLLAYER(m, 0, state, fake.Prompts());
    EXPECT_EQ(m.NBOD, 3);
    EXPECT_EQ(state.splitLayer, 0);
}

TEST_F(LayerToolsTest, DeletingTheFirstOfThreeMovesTheOthersUp)
{
    LayeredModel m = ThreeLayers();
    LayerToolState state;
    FakePrompts fake;
    // Deleting body 1 leaves two outlines of seven vertices, renumbered from 1, with the top at
    // -20.
    DeleteLayer(m, 1, state, fake.Prompts());
    EXPECT_EQ(fake.asked, 0) << "a layer given is not asked for";
    ASSERT_EQ(m.NBOD, 2);
    EXPECT_EQ(m.IV1(1), 1);
    EXPECT_EQ(m.IV2(1), 7);
    EXPECT_EQ(m.IV1(2), 8);
    EXPECT_EQ(m.IV2(2), 14);
    EXPECT_EQ(m.ZVRT(1), -20);
    EXPECT_EQ(m.ZVRT(8), -30);
    EXPECT_EQ(m.VBOD(1), 2000);
    EXPECT_EQ(m.VBOD(2), 3000);
    EXPECT_EQ(m.LVFIX(0), -1) << "the surface layer's flag stays";
    EXPECT_EQ(m.LVFIX(1), 0) << "body 2's flag moved up";
    EXPECT_EQ(m.LAYER(2), 0);
    EXPECT_EQ(m.LZFIX(2), -1) << "vertex 9's flag moved with it";
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(m.IPOINT(i), i) << "every lock released";
    // Row 1 now holds old row 2, whose slot 15 held the value 15.
    EXPECT_EQ(m.VVRT(8), 15.0f) << "row 1 is now body 2's column velocities";
    EXPECT_EQ(m.VVRT(1), 1.0f) << "row 0 stays";
    EXPECT_EQ(m.ILEVL(2), 2);
    EXPECT_EQ(m.INCLBD(2), 1);
    EXPECT_EQ(ModelLayoutFault(m), "");
    EXPECT_EQ(state.deleteLayer, 1);
}

TEST_F(LayerToolsTest, DeletingTheDeepestOrTheOnlyBody)
{
    LayeredModel m = ThreeLayers();
    const LayeredModel before = m;
    LayerToolState state;
    FakePrompts fake;
    // Deleting the deepest body keeps the vertex storage at its size and keeps vertex 9's lock on
    // vertex 2, since both lie in remaining bodies.
    DeleteLayer(m, 3, state, fake.Prompts());
    EXPECT_EQ(m.NBOD, 2);
    EXPECT_EQ(m.IPOINT(9), 2) << "a lock within the model stays";
    EXPECT_EQ(m.ZVRT(8), before.ZVRT(8));
    EXPECT_EQ(m.XVRT.Extent(), before.XVRT.Extent());
    EXPECT_EQ(ModelLayoutFault(m), "");

    // Body 2's vertex 9 locked to vertex 16 of body 3: released with body 3.
    LayeredModel locked = ThreeLayers();
    locked.IPOINT(9) = 16;
    DeleteLayer(locked, 3, state, fake.Prompts());
    EXPECT_EQ(locked.IPOINT(9), 9);
    EXPECT_EQ(ModelLayoutFault(locked), "");

    LayeredModel one = MakeLayeredModel(kX, {Flat(kX, -10)}, 500, {1000});
    // Deleting the only body leaves none.
    DeleteLayer(one, 1, state, fake.Prompts());
    EXPECT_EQ(one.NBOD, 0);
}

TEST_F(LayerToolsTest, AskingRemembersTheLayerAndCancelKeepsTheModel)
{
    LayerToolState state;
    FakePrompts fake;
    LayeredModel m = ThreeLayers();
    fake.deleteAnswer = 0; // Cancel
    DeleteLayer(m, 0, state, fake.Prompts());
    EXPECT_EQ(fake.proposed, 3) << "first the deepest";
    EXPECT_EQ(m.NBOD, 3);
    EXPECT_EQ(state.deleteLayer, 0);

    fake.deleteAnswer = 2;
    // Answer 2 deletes the middle body, so body 3's 3000 moves up to body 2 and the state
    // remembers 2.
    DeleteLayer(m, 0, state, fake.Prompts());
    EXPECT_EQ(m.NBOD, 2);
    EXPECT_EQ(m.VBOD(2), 3000);
    m = ThreeLayers();
    // -1 asks just as 0 does, and it now proposes the remembered 2.
    DeleteLayer(m, -1, state, fake.Prompts());
    EXPECT_EQ(fake.proposed, 2) << "then the layer chosen last";

    LayeredModel none;
    const int asked = fake.asked;
    DeleteLayer(none, 0, state, fake.Prompts());
    EXPECT_EQ(fake.asked, asked);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Model contains no layers"});
}

TEST_F(LayerToolsTest, ResamplingGivesEveryBodyTheNewPoints)
{
    // Body 2's boundary spans only 20..80: beyond it, its end elevations.
    LayeredModel m = MakeLayeredModel({0, 100}, {{-10, -20}, {-30, -30}}, 500, {1000, 2000});
    m.XVRT(7) = 20;
    m.XVRT(8) = 80;
    m.ZVRT(7) = -40;
    m.ZVRT(8) = -60;
    m.LXFIX.Fill(-1);
    m.LZFIX.Fill(0);
    m.IPOINT(8) = 2;
    FakePrompts fake;
    fake.resampleAnswer = 3;
    // The prompt is offered the current node count, 2, and answers 3.
    ResampleLayers(m, fake.Prompts());
    EXPECT_EQ(fake.proposed, 2);
    ASSERT_EQ(m.IV2(2), 14);
    EXPECT_EQ(m.IV1(2), 8);
    // Body 1 is resampled linearly at 0, 50 and 100, giving −10, −15 and −20. Body 2 keeps −40
    // left of 20 and −60 right of 80, and is −50 at 50, midway along its span. The closing
    // vertices repeat the last and first node elevations.
    const float x[] = {0, 50, 100, 1e10f, 1e10f, -1e10f, -1e10f};
    const float z1[] = {-10, -15, -20, -20, -1e10f, -1e10f, -10};
    const float z2[] = {-40, -50, -60, -60, -1e10f, -1e10f, -40};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(m.XVRT(i + 1), x[i]) << i;
        EXPECT_EQ(m.XVRT(i + 8), x[i]) << i;
        EXPECT_FLOAT_EQ(m.ZVRT(i + 1), z1[i]) << i;
        EXPECT_FLOAT_EQ(m.ZVRT(i + 8), z2[i]) << i;
        EXPECT_EQ(m.LXFIX(i + 1), 0) << i;
        // The resampled nodes get LXFIX 0 and LZFIX -1, the closing vertices get 0, and vertex 8's
        // lock is released.
        EXPECT_EQ(m.LZFIX(i + 1), i < 3 ? -1 : 0) << i;
        EXPECT_EQ(m.IPOINT(i + 8), i + 8) << i;
    }
    // There are three rows of seven column velocities, and slot 4 of row 1 holds body 1's 1000.
    EXPECT_EQ(m.VVRT.Extent(), 21);
    EXPECT_EQ(m.VVRT(7 + 4), 1000.0f);
    EXPECT_EQ(ModelLayoutFault(m), "");
    EXPECT_EQ(m.INCLBD(2), 1);

    // The same count, a count below 2 or a cancel: nothing changes.
    const LayeredModel before = m;
    for (int answer : {3, 1, 0}) {
        fake.resampleAnswer = answer;
        ResampleLayers(m, fake.Prompts());
        EXPECT_EQ(m.IV2(2), 14) << answer;
        EXPECT_EQ(m.LZFIX(1), before.LZFIX(1)) << answer;
    }

    LayeredModel none;
    const int asked = fake.asked;
    ResampleLayers(none, fake.Prompts());
    EXPECT_EQ(fake.asked, asked);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Model contains no layers"});
}

} // namespace
