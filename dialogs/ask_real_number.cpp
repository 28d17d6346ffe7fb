/*
 * Asks for one real number: AskOneValue gets the dialog, the prompt, a lambda that shows value and
 * one that reads it back.
 */
#include "dialogs/ask_real_number.h"

#include "dialogs/value_prompt.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void AskRealNumber(const std::string& prompt, float& value, int& status)
{
    // AskOneValue's result becomes status.
    status = AskOneValue(
        kDlgGetRealNumber, prompt, [&] { WDialogPutReal(PromptField::kRealValue, value); },
        [&] { WDialogGetReal(PromptField::kRealValue, value); });
}
