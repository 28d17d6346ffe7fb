// The guided-pick dialog driven through scripted fields and buttons.
#include "dialogs/guided_pick_params.h"

#include <gtest/gtest.h>

#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// Fixture for EditGuidedPickParams, with brace-initialized settings that open with a 0.1 window on
// both sides and the box unchecked.
class GuidedPickParamsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }
    GuidedPickSettings settings{2, 0.1f, 0.1f, false};
    // 99 is neither 0 nor -1, so each status check proves that the call wrote the value.
    int status = 99;
};

TEST_F(GuidedPickParamsTest, WindowIsShownInMsAndStoredAsFractionsOfTheRecord)
{
    // 500 samples at 0.5 ms: 20 ms before is 0.08 of the record.
    KitScriptQueue({"field 1331 20", "field 1332 50", "radio 1329", "check 1333 1", "button 1"});
    // 250 is the record length in ms. The window is typed in ms and divided by it: 20 / 250 = 0.08
    // and 50 / 250 = 0.2.
    EditGuidedPickParams(settings, 250.0f, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(settings.TBefore, 0.08f);
    EXPECT_FLOAT_EQ(settings.TAfter, 0.2f);
    EXPECT_EQ(settings.IGuidePick, 3);
    EXPECT_TRUE(settings.LClearBreaks);

    // Cancel discards the typed 90 ms and the radio choice, so the results of the first call
    // remain.
    KitScriptQueue({"field 1331 90", "radio 1327", "button 2"});
    EditGuidedPickParams(settings, 250.0f, false, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(settings.TBefore, 0.08f);
    EXPECT_EQ(settings.IGuidePick, 3);
}

TEST_F(GuidedPickParamsTest, WaveletMethodNeedsASelectedWavelet)
{
    settings.IGuidePick = 4;
    KitScriptQueue({"button 2"});
    // Opening without a wavelet turns method 4 into 1, and Cancel does not restore the 4.
    EditGuidedPickParams(settings, 250.0f, false, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(settings.IGuidePick, 1) << "reset on opening, kept after Cancel";

    KitScriptQueue({"radio 1330", "button 1"});
    // Without a wavelet, radio 1330 has no effect.
    EditGuidedPickParams(settings, 250.0f, false, status);
    EXPECT_EQ(settings.IGuidePick, 1) << "the wavelet method is read-only";

    KitScriptQueue({"radio 1330", "button 1"});
    // With a wavelet, radio 1330 selects method 4, and the next opening keeps it.
    EditGuidedPickParams(settings, 250.0f, true, status);
    EXPECT_EQ(settings.IGuidePick, 4);
    KitScriptQueue({"button 1"});
    EditGuidedPickParams(settings, 250.0f, true, status);
    EXPECT_EQ(settings.IGuidePick, 4) << "stays with a wavelet";
}

TEST_F(GuidedPickParamsTest, RecordWithoutLengthKeepsTheWindow)
{
    KitScriptQueue({"field 1331 20", "radio 1327", "check 1333 1", "button 1"});
    // A record length of 0 leaves both window fractions at 0.1 and ignores the typed 20 ms. The
    // method radio and the check box are still read.
    EditGuidedPickParams(settings, 0.0f, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(settings.TBefore, 0.1f);
    EXPECT_FLOAT_EQ(settings.TAfter, 0.1f);
    EXPECT_EQ(settings.IGuidePick, 1);
    EXPECT_TRUE(settings.LClearBreaks);
}

TEST_F(GuidedPickParamsTest, EmptiedTimeIsRefused)
{
    // The emptied After field refuses the OK with one message. The 25 ms then taken gives 25 / 250
    // = 0.1, the same as before.
    KitScriptQueue({"field 1332 \"\"", "button 1", "field 1332 25", "button 1"});
    EditGuidedPickParams(settings, 250.0f, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please enter a value for ms After"});
    EXPECT_FLOAT_EQ(settings.TAfter, 0.1f);
}

} // namespace
