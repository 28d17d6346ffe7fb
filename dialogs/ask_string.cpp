/*
 * Asks for one line of text through AskOneValue: one lambda shows the caller's text, the other
 * reads the entry back and cuts it to length.
 */
#include "dialogs/ask_string.h"

#include "dialogs/value_prompt.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void AskString(const std::string& prompt, std::string& text, int length, int& status)
{
    status = AskOneValue(
        kDlgGetString, prompt, [&] { WDialogPutString(PromptField::kStringValue, text); },
        [&] {
            // A negative length leaves the entry uncut; length 8 keeps the first 8 of a
            // 12-character entry.
            std::string entered;
            WDialogGetString(PromptField::kStringValue, entered);
            // The caller's text is a fixed-length field.
            if (length >= 0 && entered.size() > static_cast<std::size_t>(length))
                entered.resize(static_cast<std::size_t>(length));
            text = entered;
        });
}
