/*
 * Tests the save-before-closing question, AskSaveChanges, by queuing a scripted button press
 * before each call and then checking the save flag and status it returns. Both SetUp and TearDown
 * call KitTestReset, and SetUp then re-registers the program dialogs, so queued lines and
 * transcript entries never carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include "dialogs/ask_save_changes.h"
#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"

namespace {

class AskSaveChangesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }
};

TEST_F(AskSaveChangesTest, EachButtonGivesItsAnswer)
{
    struct Case {
        const char* line;
        bool save;
        int status;
    };
    const Case cases[] = {{"button 6", true, 0}, {"button 7", false, 0}, {"button 2", false, -1}};
    for (const Case& c : cases) {
        KitScriptQueue({c.line});
        // The outputs start at the opposite of the expected save flag and at 99, so each case
        // proves that both were actually written.
        bool save = !c.save;
        int status = 99;
        AskSaveChanges("LINE1", save, status);
        EXPECT_EQ(save, c.save) << c.line;
        EXPECT_EQ(status, c.status) << c.line;
    }
}

TEST_F(AskSaveChangesTest, AnEmptyProjectNameStillAsks)
{
    KitTranscriptClear();
    KitScriptQueue({"button 6"});
    bool save = false;
    int status = -1;
    AskSaveChanges("", save, status);
    EXPECT_TRUE(save);
    EXPECT_EQ(status, 0);
    bool shown = false;
    for (const std::string& line : KitTranscriptLines())
        shown = shown || line == "dialog 186 shown";
    EXPECT_TRUE(shown);
}

} // namespace
