// The layer velocity editors driven through their dialogs.
#include "dialogs/layer_velocities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// Fixture for the velocity editors. It holds three layer velocities and four flags, one flag per
// row of the refraction editor, whose row 1 is the surface.
class LayerVelocitiesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    float vbkg = 400;
    std::vector<float> velocities = {1200, 2500, 4000};
    // -1 has bit zero set and 2 has it clear, so the test shows each box changing only bit zero.
    std::vector<std::int32_t> flags = {0, -1, 0, 2};
    int status = 99;
};

TEST_F(LayerVelocitiesTest, LayerVelocitiesReadBackAfterOkOnly)
{
    // Field 1217 is the surface velocity. The cell at column 1, row 3 is the third layer velocity.
    KitScriptQueue({"field 1217 350", "cell 1002 1 3 4200", "button 1"});
    EditLayerVelocities(vbkg, velocities, 3, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(vbkg, 350);
    EXPECT_EQ(velocities, (std::vector<float>{1200, 2500, 4200}));

    // Cancel discards both the field edit and the cell edit.
    KitScriptQueue({"field 1217 999", "cell 1002 1 1 7000", "button 2"});
    EditLayerVelocities(vbkg, velocities, 3, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(vbkg, 350);
    EXPECT_EQ(velocities, (std::vector<float>{1200, 2500, 4200}));

    // Layers past the grid's rows are not shown and keep their velocities.
    std::vector<float> many(45, 3000.0f);
    // Row 40 is shown and takes 3100. The 45th velocity lies past the grid's rows and keeps 3000.
    KitScriptQueue({"cell 1002 1 40 3100", "button 1"});
    EditLayerVelocities(vbkg, many, 45, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(many[39], 3100);
    EXPECT_FLOAT_EQ(many[44], 3000);
}

TEST_F(LayerVelocitiesTest, EmptyVelocitiesAreRefusedWithTheirName)
{
    // The first OK is refused for the emptied row 2. The second is refused for the emptied surface
    // velocity after row 2 has been refilled. The third OK takes 380.
    KitScriptQueue({"cell 1002 1 2 \"\"", "button 1", "field 1217 \"\"", "cell 1002 1 2 2600", "button 1",
                    "field 1217 380", "button 1"});
    EditLayerVelocities(vbkg, velocities, 3, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(vbkg, 380);
    EXPECT_EQ(velocities, (std::vector<float>{1200, 2600, 4000}));
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Please enter a value for Velocities in row 2",
                                                         "Please enter a value for Surface Velocity"}));
}

TEST_F(LayerVelocitiesTest, VelocityEditorRowOneIsTheSurfaceAndBoxesAreBitZero)
{
    KitScriptQueue({"button 1"});
    // Accepting without edits leaves every flag as it was, including the -1 and the 2.
    EditRefractionVelocities(vbkg, velocities, flags, 3, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(vbkg, 400);
    EXPECT_EQ(velocities, (std::vector<float>{1200, 2500, 4000}));
    EXPECT_EQ(flags, (std::vector<std::int32_t>{0, -1, 0, 2})) << "unedited boxes keep each flag whole";

    // Column 2 holds velocities, with row 1 as the surface and row 4 as the third layer. Column 3
    // boxes set bit zero of each flag: 0 becomes 1, -1 with its box cleared becomes -2, and 2 with
    // its box checked becomes 3.
    KitScriptQueue({"cell 1028 2 1 450", "cell 1028 2 4 4100", "cell 1028 3 1 1", "cell 1028 3 2 0",
                    "cell 1028 3 4 1", "button 1"});
    EditRefractionVelocities(vbkg, velocities, flags, 3, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(vbkg, 450);
    EXPECT_EQ(velocities, (std::vector<float>{1200, 2500, 4100}));
    EXPECT_EQ(flags, (std::vector<std::int32_t>{1, -2, 0, 3}));

    KitScriptQueue({"cell 1028 2 2 9000", "cell 1028 3 3 1", "button 2"});
    // Cancel keeps the velocities and the flags from the previous call.
    EditRefractionVelocities(vbkg, velocities, flags, 3, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(velocities[0], 1200);
    EXPECT_EQ(flags[2], 0);

    KitScriptQueue({"cell 1028 2 3 \"\"", "button 1", "button 2"});
    // Emptying row 3 refuses the OK and shows one message. Cancel then leaves the second velocity
    // at 2500.
    EditRefractionVelocities(vbkg, velocities, flags, 3, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(velocities[1], 2500);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please enter a value for Velocity in row 3"});
}

} // namespace
