// The trace-file readers' questions, as the program answers them: through the
// one-value prompts, with the prompt the reader passes.
#include "shell/trace_file_dialogs.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"

#include "main_window_fixture.h"

namespace {

// Main-window fixture whose Prompt helper reads back the text a one-value dialog showed as its
// prompt.
class TraceFileQuestions : public MainWindowTest {
  protected:
    // Selects the dialog and returns field 1117, the prompt line in both the real-number dialog
    // 118 and the integer dialog 136.
    static std::string Prompt(int dialog)
    {
        WDialogSelect(dialog);
        std::string text;
        WDialogGetString(1117, text);
        return text;
    }
};

} // namespace

TEST_F(TraceFileQuestions, SampleIntervalIsAskedForAsARealNumber)
{
    float interval = 0;
    KitScriptQueue({"field 1062 0.25", "button 1"});
    const TraceFilePrompts prompts = TraceFileDialogs();
    // OK (button 1) returns 0 and stores the typed 0.25.
    EXPECT_EQ(prompts.AskRealNumber("Sample interval must be positive:", interval), 0);
    EXPECT_FLOAT_EQ(interval, 0.25f);
    EXPECT_EQ(Prompt(118), "Sample interval must be positive:");

    // Cancel (button 2) returns -1 and keeps the previous 0.25, even though 4 was typed.
    KitScriptQueue({"field 1062 4", "button 2"});
    EXPECT_EQ(prompts.AskRealNumber("Sample interval must be positive:", interval), -1);
    EXPECT_FLOAT_EQ(interval, 0.25f);
}

TEST_F(TraceFileQuestions, SegyRecordNumberIsAskedForAsAnInteger)
{
    std::int32_t record = 2;
    const std::string prompt = "Record sequence number to read (1:     7):";
    const TraceFilePrompts prompts = TraceFileDialogs();
    KitScriptQueue({"field 1167 5", "button 1"});
    EXPECT_EQ(prompts.AskInteger(prompt, record), 0);
    EXPECT_EQ(record, 5);
    EXPECT_EQ(Prompt(136), prompt);

    // Cancel with nothing typed also returns -1, and record keeps 5 from the earlier answer.
    KitScriptQueue({"button 2"});
    EXPECT_EQ(prompts.AskInteger(prompt, record), -1);
    EXPECT_EQ(record, 5);
}
