/*
 * Passes the confirmation dialog and the text to AskOneValue, whose result becomes status.
 */
#include "dialogs/show_confirmation.h"

#include "dialogs/value_prompt.h"
#include "resources/dialog_ids.h"

void ShowConfirmation(const std::string& text, int& status)
{
    status = AskOneValue(kDlgConfirmation, text, {}, {});
}
