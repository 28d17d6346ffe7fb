/*
 * Checks ModelLayoutFault against fixture models. A three-body model from MakeLayeredModel and an
 * empty model must both pass, with an empty message. Each damage lambda, applied to a fresh copy
 * of the three-body model, must then draw a non-empty message.
 */
#include "model/model_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model_fixture.h"

namespace {

// Ten positions give outlines of 14 vertices each (10 plus 4 closing). Body k therefore spans
// 14k-13 to 14k, 42 vertices in all, VVRT holds 4*14=56 entries, and the three stations get room
// for 7.
LayeredModel ThreeBodies()
{
    const std::vector<float> x = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    return MakeLayeredModel(x, {Flat(x, -10), Flat(x, -20), Flat(x, -30)}, 500, {1000, 2000, 3000},
                            {0, 45, 90}, {0, 1, 2});
}

TEST(ModelLayout, ThreeBodiesOfTenPointsPass)
{
    const LayeredModel m = ThreeBodies();
    EXPECT_EQ(m.IV1(2), 15);
    EXPECT_EQ(m.IV2(3), 42);
    EXPECT_EQ(m.VVRT.Extent(), 56);
    // Vertex 11 is body 1's first closing vertex. It repeats the last boundary elevation, and
    // vertex 14 repeats the first.
    EXPECT_EQ(m.XVRT(11), 1e10f);
    EXPECT_EQ(m.ZVRT(11), m.ZVRT(10));
    EXPECT_EQ(m.ZVRT(14), m.ZVRT(1));
    EXPECT_EQ(ModelLayoutFault(m), "");
    EXPECT_EQ(ModelLayoutFault(LayeredModel{}), "") << "no bodies, no stations";
}

// Every rule broken once, each on an otherwise sound model.
TEST(ModelLayout, EachBrokenRuleIsNamed)
{
    struct Case {
        const char* what;
        std::function<void(LayeredModel&)> damage;
    } cases[] = {
        {"outlines of the closing vertices only",
         [](LayeredModel& m) {
             for (int k = 1; k <= 3; ++k) {
                 // Shrinks each outline to 4 vertices: 1..4, 5..8 and 9..12.
                 m.IV1(k) = 4 * k - 3;
                 m.IV2(k) = 4 * k;
             }
         }},
        {"gap between bodies", [](LayeredModel& m) { m.IV1(2) = 16; }},
        {"unequal outlines", [](LayeredModel& m) { m.IV2(2) = 27; }},
        {"vertex arrays short", [](LayeredModel& m) { m.ZVRT.Allocate(41); }},
        {"lock flags missing", [](LayeredModel& m) { m.LZFIX.Free(); }},
        {"column velocities short", [](LayeredModel& m) { m.VVRT.Allocate(42); }},
        {"body velocities short", [](LayeredModel& m) { m.VBOD.Allocate(2); }},
        {"no flag for the surface layer", [](LayeredModel& m) { m.LVFIX.Allocate(3); }},
        {"lock below 1", [](LayeredModel& m) { m.IPOINT(5) = 0; }},
        {"lock beyond the last vertex", [](LayeredModel& m) { m.IPOINT(5) = 43; }},
        {"stations repeated", [](LayeredModel& m) { m.XTOPO(2) = 0; }},
        {"stations without room for the closing entries", [](LayeredModel& m) { m.XTOPO.Allocate(3); }},
        {"negative body count", [](LayeredModel& m) { m.NBOD = -1; }},
    };
    // Each case starts from a fresh model, so only its own damage is present. For example,
    // IV1(2)=16 leaves vertex 15 in no body, IV2(2)=27 makes body 2 one vertex short, and IPOINT
    // 43 points past the 42 vertices.
    for (const Case& c : cases) {
        LayeredModel m = ThreeBodies();
        c.damage(m);
        EXPECT_NE(ModelLayoutFault(m), "") << c.what;
    }
}

} // namespace
