#include "dialogs/show_confirmation.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void ShowConfirmation(const std::string& text, int& status)
{
    WDialogLoad(kDlgConfirmation);
    WDialogPutString(PromptField::kPrompt, text);
    WDialogShow(-1, -1, 0, 1);
    status = WDialogQuery(1) == kButtonOk ? 0 : -1;
}
