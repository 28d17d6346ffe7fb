// The trace-file questions through the one-value prompts of the dialogs.
#include "shell/trace_file_dialogs.h"

#include "dialogs/ask_integer.h"
#include "dialogs/ask_real_number.h"
#include "dialogs/sample_count_dialog.h"
#include "support/message_boxes.h"

// Builds the prompt set by wrapping the dialogs, which report through an out-parameter status, in
// callables that return that status directly.
TraceFilePrompts TraceFileDialogs()
{
    TraceFilePrompts prompts;
    prompts.askRealNumber = [](const std::string& prompt, float& value) {
        // The status starts at -1, and that is what is returned if the dialog leaves it unchanged.
        int status = -1;
        AskRealNumber(prompt, value, status);
        return status;
    };
    prompts.askInteger = [](const std::string& prompt, std::int32_t& value) {
        int status = -1;
        AskInteger(prompt, value, status);
        return status;
    };
    prompts.askSampleCountPosIn = AskSampleCountPositions;
    prompts.askSampleCountPosOut = AskSampleCountPositions;
    // The OK/Cancel answer becomes 0 for OK and -1 for Cancel; cancelled starts true, so a dialog
    // that never sets it counts as Cancel.
    prompts.askGoOn = [](const std::string& question) {
        bool cancelled = true;
        AskOkCancel(question, cancelled);
        return cancelled ? -1 : 0;
    };
    return prompts;
}
