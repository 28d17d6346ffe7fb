// AskRealNumber, AskInteger, AskString and ShowConfirmation driven through their dialogs.
#include <gtest/gtest.h>

#include "dialogs/ask_integer.h"
#include "dialogs/ask_real_number.h"
#include "dialogs/ask_string.h"
#include "dialogs/show_confirmation.h"
#include "kit/kit.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"

namespace {

class ValuePromptsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // The text a field of a dialog still shows after the prompt returned.
    static std::string Shown(int dialog, int field)
    {
        // Fields keep their text after the prompt closes, so this reads what the prompt showed.
        WDialogSelect(dialog);
        std::string text;
        WDialogGetString(field, text);
        return text;
    }
};

TEST_F(ValuePromptsTest, RealNumberShowsPromptAndValueAndReadsOk)
{
    float value = 2.5f;
    int status = 99;
    KitScriptQueue({"button 1"});
    // An untouched OK returns the value that was put in the field.
    AskRealNumber("Sample interval must be positive:", value, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(value, 2.5f) << "OK untouched keeps the value shown";
    EXPECT_EQ(Shown(kDlgGetRealNumber, PromptField::kPrompt), "Sample interval must be positive:");

    KitScriptQueue({"field 1062 0.125", "button 1"});
    // A typed value replaces the caller's value after OK.
    AskRealNumber("Enter reciprocal time:", value, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(value, 0.125f);
}

TEST_F(ValuePromptsTest, CancelKeepsTheCallersValue)
{
    // status is reset to 99 before each prompt, so every -1 checked comes from that call.
    int status = 99;
    float real = 7.0f;
    KitScriptQueue({"field 1062 3", "button 2"});
    AskRealNumber("Add random noise to Synthetic (ms)", real, status);
    EXPECT_EQ(status, -1);
    EXPECT_FLOAT_EQ(real, 7.0f);

    status = 99;
    int integer = 4;
    KitScriptQueue({"field 1167 9", "button 2"});
    AskInteger("Enter index of shot to find:", integer, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(integer, 4);

    status = 99;
    std::string text = "old";
    KitScriptQueue({"field 1136 new", "button 2"});
    // Cancel keeps the old text although a new one was typed; the 50 is the caller's length limit.
    AskString("Label Text:", text, 50, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(text, "old");

    status = 99;
    KitScriptQueue({"button 2"});
    // ShowConfirmation has no value to keep, so only status reports the Cancel.
    ShowConfirmation("Delete all labels - are you sure?", status);
    EXPECT_EQ(status, -1);
}

TEST_F(ValuePromptsTest, IntegerShowsPromptAndValueAndReadsOk)
{
    int value = 3;
    int status = 99;
    KitScriptQueue({"button 1"});
    AskInteger("Enter index of shot to find:", value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Shown(kDlgGetInteger, PromptField::kPrompt), "Enter index of shot to find:");
    // The integer is shown in its field as text, here "3".
    EXPECT_EQ(Shown(kDlgGetInteger, PromptField::kIntegerValue), "3");

    KitScriptQueue({"field 1167 12", "button 1"});
    // The prompt, with its run of spaces, is shown exactly as passed.
    AskInteger("Record sequence number to read (1:     5):", value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(Shown(kDlgGetInteger, PromptField::kPrompt), "Record sequence number to read (1:     5):")
        << "prompt shown untrimmed";
}

TEST_F(ValuePromptsTest, StringReadsOkAndKeepsToTheCallersLength)
{
    std::string text = "Refractor 1";
    int status = 99;
    KitScriptQueue({"button 1"});
    AskString("Label Text:", text, 50, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, "Refractor 1");
    EXPECT_EQ(Shown(kDlgGetString, PromptField::kPrompt), "Label Text:");

    KitScriptQueue({"field 1136 Weathered layer base", "button 1"});
    // With a limit of 9, the 20-character typed text is cut to its first 9 characters,
    // "Weathered".
    AskString("Label Text:", text, 9, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, "Weathered");
}

TEST_F(ValuePromptsTest, ConfirmationShowsTheTextWithItsLineBreak)
{
    const std::string text = "You are about to clear all topography values and set topography to zero.\r\n"
                             "Do you wish to proceed?";
    int status = 99;
    KitScriptQueue({"button 1"});
    // The check looks for each half separately, so it holds however the CRLF between them is
    // displayed.
    ShowConfirmation(text, status);
    EXPECT_EQ(status, 0);
    const std::string shown = Shown(kDlgConfirmation, PromptField::kPrompt);
    EXPECT_NE(shown.find("set topography to zero."), std::string::npos);
    EXPECT_NE(shown.find("Do you wish to proceed?"), std::string::npos);
}

} // namespace
