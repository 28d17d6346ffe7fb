#include "dialogs/ask_integer.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void AskInteger(const std::string& prompt, int& value, int& status)
{
    WDialogLoad(kDlgGetInteger);
    WDialogPutInteger(PromptField::kIntegerValue, value);
    WDialogPutString(PromptField::kPrompt, prompt);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    WDialogGetInteger(PromptField::kIntegerValue, value);
    status = 0;
}
