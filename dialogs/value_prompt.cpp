/*
 * Runs a modal prompt: AskOneValue is AskInModalForm with the prompt text put after the caller's
 * value.
 */
#include "dialogs/value_prompt.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

int AskOneValue(int dialog, const std::string& prompt, const std::function<void()>& putValue,
                const std::function<void()>& takeValue)
{
    return AskInModalForm(
        dialog,
        [&] {
            // The caller's value goes in first, then the prompt string.
            if (putValue)
                putValue();
            WDialogPutString(PromptField::kPrompt, prompt);
        },
        takeValue);
}

int AskInModalForm(int dialog, const std::function<void()>& put, const std::function<void()>& take)
{
    WDialogLoad(dialog);
    if (put)
        put();
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk)
        return -1;
    // take runs only after OK, so Cancel leaves the caller's variables untouched.
    if (take)
        take();
    return 0;
}
