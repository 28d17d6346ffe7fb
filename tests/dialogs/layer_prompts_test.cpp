// The layer tools' prompts driven through their dialogs.
#include "dialogs/layer_prompts.h"

#include <gtest/gtest.h>

#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// Fixture for the layer prompts, starting each test from a reset kit with the program's dialogs
// registered.
class LayerPromptsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // Reads an integer that a dialog's field still shows after its prompt has returned.
    static int Shown(int dialog, int field)
    {
        WDialogSelect(dialog);
        int value = -1;
        WDialogGetInteger(field, value);
        return value;
    }
};

TEST_F(LayerPromptsTest, DeleteLayerProposesACountedLayerAndCancelGivesZero)
{
    // Each case gives the proposed layer, the layer count, the scripted events, the value the
    // field shows and the layer passed back.
    struct Case {
        int proposed, count;
        std::vector<std::string> script;
        int shown, answer;
    } cases[] = {
        {0, 4, {"button 1"}, 4, 4},
        {2, 4, {"button 1"}, 2, 2},
        {9, 3, {"field 1010 1", "button 1"}, 3, 1},
        {2, 4, {"button 2"}, 2, 0},
    };
    // Proposed 0 shows the count, 4. Proposed 2 shows 2. Proposed 9 beyond a count of 3 shows 3,
    // and the typed 1 is returned. Cancel returns 0.
    for (const Case& c : cases) {
        int layer = c.proposed;
        KitScriptQueue(c.script);
        AskDeleteLayer(layer, c.count);
        EXPECT_EQ(layer, c.answer) << c.proposed;
        // Only cases accepted without typing are checked here, because typing would replace the
        // value the prompt first showed.
        if (c.answer != 0 && c.script.size() == 1) {
            EXPECT_EQ(Shown(kDlgDeleteLayer, ModelField::kLayerToDelete), c.shown) << c.proposed;
        }
    }
}

TEST_F(LayerPromptsTest, AddLayerReadsPositionVelocityAndThickness)
{
    int position = 7;
    float velocity = 2500, thickness = 30;
    KitScriptQueue({"button 1"});
    // Position 7 beyond 3 layers shows 3, and OK returns it. Velocity and thickness come back
    // unchanged.
    AskAddLayer(position, 3, velocity, thickness);
    EXPECT_EQ(position, 3) << "a position beyond the last shows the last";
    EXPECT_FLOAT_EQ(velocity, 2500);
    EXPECT_FLOAT_EQ(thickness, 30);

    // Field 1216 is the position, field 1013 the velocity and field 1014 the thickness.
    KitScriptQueue({"field 1216 1", "field 1013 4000", "field 1014 10", "button 1"});
    AskAddLayer(position, 3, velocity, thickness);
    EXPECT_EQ(position, 1);
    EXPECT_FLOAT_EQ(velocity, 4000);
    EXPECT_FLOAT_EQ(thickness, 10);

    KitScriptQueue({"button 2"});
    // Cancel sets position to 0.
    AskAddLayer(position, 3, velocity, thickness);
    EXPECT_EQ(position, 0);
}

TEST_F(LayerPromptsTest, AddLayerRefusesAnEmptyVelocityOrThickness)
{
    int position = 2;
    float velocity = 1e20f, thickness = 12;
    // The first OK is refused for Velocity before any edit. Once 1800 is typed, the emptied
    // thickness is refused next, and the typed 8 is then taken.
    KitScriptQueue(
        {"button 1", "field 1013 1800", "field 1014 \"\"", "button 1", "field 1014 8", "button 1"});
    AskAddLayer(position, 3, velocity, thickness);
    EXPECT_EQ(position, 2);
    EXPECT_FLOAT_EQ(velocity, 1800);
    EXPECT_FLOAT_EQ(thickness, 8);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Please enter a value for Velocity",
                                                         "Please enter a value for Thickness"}));
}

TEST_F(LayerPromptsTest, SplitLayerReportsACancel)
{
    int layer = 0;
    bool cancelled = true;
    KitScriptQueue({"button 1"});
    // OK returns the shown layer 3 into a layer that was 0, and clears cancelled.
    AskSplitLayer(layer, 3, cancelled);
    EXPECT_EQ(layer, 3);
    EXPECT_FALSE(cancelled);
    KitScriptQueue({"field 1016 2", "button 2"});
    // Cancel after typing 2 returns layer 0 and sets cancelled.
    AskSplitLayer(layer, 3, cancelled);
    EXPECT_EQ(layer, 0);
    EXPECT_TRUE(cancelled);
}

TEST_F(LayerPromptsTest, ResamplePointsCancelKeepsTheCount)
{
    int points = 10;
    // OK takes the typed 25. Cancel drops the typed 40, so 25 stays.
    KitScriptQueue({"field 1011 25", "button 1"});
    AskResampleLayers(points);
    EXPECT_EQ(points, 25);
    KitScriptQueue({"field 1011 40", "button 2"});
    AskResampleLayers(points);
    EXPECT_EQ(points, 25);
}

} // namespace
