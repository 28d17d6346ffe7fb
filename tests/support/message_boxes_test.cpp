/*
 * Tests the message and question wrappers against the kit's test double. Messages land in a
 * transcript, whose last line LastLine reads. Replies are queued beforehand, by name with
 * KitQueueAnswer or as scripted button presses with KitScriptQueue. KitTestReset runs before and
 * after each test so one test's queued replies and lines do not reach another.
 */
#include "support/message_boxes.h"

#include "kit/kit_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MessageBoxes : public ::testing::Test {
  protected:
    void SetUp() override { KitTestReset(); }
    void TearDown() override { KitTestReset(); }
    // Returns an empty string when nothing was recorded, so a test that shows nothing fails the
    // comparison instead of reading past the end.
    static std::string LastLine()
    {
        const auto& lines = KitTranscriptLines();
        return lines.empty() ? std::string() : lines.back();
    }
};

} // namespace

TEST_F(MessageBoxes, MessagesShowTheTextAsBuiltUnderTheLibraryCaption)
{
    ShowInfo("  READ ERROR OR END OF FILE;AT BYTE 1234   ");
    // The shown line is the fixed caption, a bar, then the text with its leading blanks and ';'
    // kept and its trailing blanks dropped.
    EXPECT_EQ(LastLine(), "message Soldanet Library Message |   READ ERROR OR END OF FILE;AT BYTE 1234")
        << "leading blanks and ';' kept, trailing blanks gone";
    ShowWarning("Unknown block");
    EXPECT_EQ(LastLine(), "message Soldanet Library Message | Unknown block");
}

TEST_F(MessageBoxes, QuestionsTurnTheAnswerIntoALogical)
{
    struct Case {
        const char* reply;
        bool yes;
    } cases[] = {{"yes", true}, {"no", false}, {"cancel", false}};
    for (const Case& c : cases) {
        KitQueueAnswer("answer", c.reply);
        // The answer starts opposite to the expected one, so the test proves the call writes it;
        // cancel counts as no.
        bool answer = !c.yes;
        AskYesNo("Save changes?", answer);
        EXPECT_EQ(answer, c.yes) << c.reply;

        KitQueueAnswer("answer", c.reply);
        answer = !c.yes;
        AskYesNoWarn("Overwrite?", answer);
        EXPECT_EQ(answer, c.yes) << c.reply;
    }
    // The transcript records the question and the reply of the last case, cancel.
    EXPECT_EQ(LastLine(), "ask Overwrite? -> cancel");

    bool cancelled = false;
    KitQueueAnswer("answer", "cancel");
    // AskOkCancel writes true on cancel and false on ok into the same flag.
    AskOkCancel("Continue?", cancelled);
    EXPECT_TRUE(cancelled);
    KitQueueAnswer("answer", "ok");
    AskOkCancel("Continue?", cancelled);
    EXPECT_FALSE(cancelled);
}

TEST_F(MessageBoxes, YesNoCancelDialogLeavesTheAnswerOnCancel)
{
    struct Case {
        const char* press;
        bool answerBefore;
        bool answer;
        bool cancelled;
    } cases[] = {
        {"button 6", false, true, false},
        {"button 7", true, false, false},
        {"button 2", true, true, true},
        {"button 2", false, false, true},
    };
    for (const Case& c : cases) {
        KitScriptQueue({c.press});
        bool answer = c.answerBefore;
        // Both outputs start opposite to the expected ones. On button 2 the answer keeps whatever
        // it held before, which is why that button is tried with both starting values.
        bool cancelled = !c.cancelled;
        AskYesNoCancel("Save the project first?", answer, cancelled);
        EXPECT_EQ(answer, c.answer) << c.press;
        EXPECT_EQ(cancelled, c.cancelled) << c.press;
    }
}
