/*
 * Asks for one integer: AskOneValue gets the dialog, the prompt, a lambda that shows value and one
 * that reads it back.
 */
#include "dialogs/ask_integer.h"

#include "dialogs/value_prompt.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void AskInteger(const std::string& prompt, int& value, int& status)
{
    // AskOneValue's result becomes status.
    status = AskOneValue(
        kDlgGetInteger, prompt, [&] { WDialogPutInteger(PromptField::kIntegerValue, value); },
        [&] { WDialogGetInteger(PromptField::kIntegerValue, value); });
}
