/*
 * Asks for a trace range to remove, showing the dialog again after each OK whose number to remove
 * exceeds the increment, until an accepted OK or Cancel.
 */
#include "dialogs/trace_range_prompt.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/message_boxes.h"

void AskTraceRangeToRemove(int& first, int& last, int& number, int& increment, int& status)
{
    using namespace PromptField;
    WDialogLoad(kDlgRemoveTraceRange);
    WDialogPutInteger(kFirstTraceToRemove, first);
    WDialogPutInteger(kLastTraceToRemove, last);
    WDialogPutInteger(kNumberToRemove, number);
    WDialogPutInteger(kTraceIncrement, increment);
    // The values are read back before the check, so a refused OK has already updated the caller's
    // variables. Number 3 with increment 2 is refused; 2 with 2 is accepted.
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk) {
            status = -1;
            return;
        }
        WDialogGetInteger(kFirstTraceToRemove, first);
        WDialogGetInteger(kLastTraceToRemove, last);
        WDialogGetInteger(kNumberToRemove, number);
        WDialogGetInteger(kTraceIncrement, increment);
        if (increment >= number)
            break;
        ShowInfo("Number to remove must be less than or equal to trace increment");
    }
    status = 0;
}
