#include "dialogs/ask_real_number.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void AskRealNumber(const std::string& prompt, float& value, int& status)
{
    // Loaded afresh on every call and left loaded, like the other one-value prompts.
    WDialogLoad(kDlgGetRealNumber);
    WDialogPutReal(PromptField::kRealValue, value);
    WDialogPutString(PromptField::kPrompt, prompt);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    WDialogGetReal(PromptField::kRealValue, value);
    status = 0;
}
