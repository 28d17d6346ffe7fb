#include "dialogs/value_prompt.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

int AskOneValue(int dialog, const std::string& prompt, const std::function<void()>& putValue,
                const std::function<void()>& takeValue)
{
    WDialogLoad(dialog);
    if (putValue)
        putValue();
    WDialogPutString(PromptField::kPrompt, prompt);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk)
        return -1;
    if (takeValue)
        takeValue();
    return 0;
}
