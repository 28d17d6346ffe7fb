#include "dialogs/ask_string.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void AskString(const std::string& prompt, std::string& text, int length, int& status)
{
    WDialogLoad(kDlgGetString);
    WDialogPutString(PromptField::kStringValue, text);
    WDialogPutString(PromptField::kPrompt, prompt);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    std::string entered;
    WDialogGetString(PromptField::kStringValue, entered);
    // The caller's text is a fixed-length field.
    if (length >= 0 && entered.size() > static_cast<std::size_t>(length))
        entered.resize(static_cast<std::size_t>(length));
    text = entered;
    status = 0;
}
