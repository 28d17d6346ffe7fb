// The refraction layers' parameters driven through their dialog.
#include "dialogs/refraction_layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// Every test starts from two refractors with velocities 1500 and 3000, depths 5 and 20 and a
// surface velocity of 450. Status starts at 99 so a test can see that it was rewritten.
class RefractionLayersTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // The messages the dialog showed since the kit was reset or its transcript cleared.
    static std::vector<std::string> Messages() { return ShownMessages(); }

    float vbkg = 450;
    std::vector<float> velocities = {1500, 3000};
    std::vector<float> depths = {5, 20};
    int status = 99;
};

TEST_F(RefractionLayersTest, OkReadsTheEditedValuesBack)
{
    KitScriptQueue({"button 1"});
    EditRefractionLayers(vbkg, velocities, depths, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(vbkg, 450);
    EXPECT_EQ(velocities, (std::vector<float>{1500, 3000}));
    EXPECT_EQ(depths, (std::vector<float>{5, 20}));

    // Field 1217 holds the surface velocity, grid 1002 the velocities and grid 1004 the depths.
    // Cell lines give the grid, column, row and value, so "cell 1002 1 2 3500" sets the second
    // velocity.
    KitScriptQueue({"field 1217 600", "cell 1002 1 2 3500", "cell 1004 1 1 7.5", "button 1"});
    EditRefractionLayers(vbkg, velocities, depths, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(vbkg, 600);
    EXPECT_EQ(velocities, (std::vector<float>{1500, 3500}));
    EXPECT_EQ(depths, (std::vector<float>{7.5, 20}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RefractionLayersTest, DecreasingDepthsAreRefusedUntilMendedOrCancelled)
{
    // Equal depths pass; a decrease is refused once per OK and the dialog comes back.
    KitScriptQueue({"cell 1004 1 2 4", "button 1", "cell 1004 1 2 5", "button 1"});
    EditRefractionLayers(vbkg, velocities, depths, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(depths, (std::vector<float>{5, 5}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Depths must be in increasing order"});

    KitTranscriptClear();
    // The depth of 30 in row 1 now exceeds row 2's 5, so the OK is refused with one message and
    // the dialog returns. Cancel then discards both edits, and vbkg stays 450.
    KitScriptQueue({"field 1217 900", "cell 1004 1 1 30", "button 1", "button 2"});
    EditRefractionLayers(vbkg, velocities, depths, 2, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(vbkg, 450) << "Cancel changes nothing";
    EXPECT_EQ(depths, (std::vector<float>{5, 5}));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(RefractionLayersTest, EmptiedValuesAreRefusedByName)
{
    // An empty string clears a cell. Each OK with an empty cell is refused with a message naming
    // the column and the row, and an edit made before a refusal, such as depth 25, survives until
    // the accepted OK.
    KitScriptQueue({"cell 1004 1 2 \"\"", "button 1", "cell 1004 1 2 25", "cell 1002 1 1 \"\"", "button 1",
                    "cell 1002 1 1 1600", "button 1"});
    EditRefractionLayers(vbkg, velocities, depths, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(velocities, (std::vector<float>{1600, 3000}));
    EXPECT_EQ(depths, (std::vector<float>{5, 25}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Please enter a value for Depths in row 2",
                                                    "Please enter a value for Velocities in row 1"}));
}

TEST_F(RefractionLayersTest, OnlyTheSurfaceVelocityWithoutRefractors)
{
    std::vector<float> none;
    KitScriptQueue({"field 1217 700", "button 1"});
    // With zero refractors the empty vectors are passed as both lists, and only the surface
    // velocity is read back.
    EditRefractionLayers(vbkg, none, none, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(vbkg, 700);
}

} // namespace
