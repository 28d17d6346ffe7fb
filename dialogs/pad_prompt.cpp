/*
 * Asks how many traces to pad and shows start + number beside the count. A semi-modeless form
 * callback keeps the two fields in step, and a check runs before OK is taken.
 */
#include "dialogs/pad_prompt.h"

#include "dialogs/exit_buttons.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/message_boxes.h"
#include "tracefiles/real_to_int.h"

namespace {

// Typed values can be as large as an integer field holds: the sum or difference saturates.
int Saturated(double value)
{
    // Sums and differences are formed in double, so they do not wrap in int before SaturateToInt.
    return SaturateToInt<int>(value);
}

} // namespace

void AskTracesToPad(int start, int& number, int& status)
{
    using namespace PromptField;
    WDialogLoad(kDlgTracesToPad);
    WDialogPutInteger(kNumberToPad, number);
    WDialogPutInteger(kTracesAfterPadding, Saturated(static_cast<double>(start) + number));
    const int button = RunSemiModelessForm(
        kDlgTracesToPad,
        [start](const EventRecord& e) {
            int value = 0;
            // e.value1 names the changed field: with start 48, typing 12 to pad shows 60, and
            // typing 100 after padding shows 52.
            if (e.value1 == kNumberToPad) {
                WDialogGetInteger(kNumberToPad, value);
                WDialogPutInteger(kTracesAfterPadding, Saturated(static_cast<double>(start) + value));
            } else if (e.value1 == kTracesAfterPadding) {
                WDialogGetInteger(kTracesAfterPadding, value);
                WDialogPutInteger(kNumberToPad, Saturated(static_cast<double>(value) - start));
            }
        },
        [] {
            int value = 0;
            WDialogGetInteger(kNumberToPad, value);
            // Zero passes the check; only negative counts are refused.
            if (value >= 0)
                return true;
            ShowInfo("Number to pad must be greater than zero");
            return false;
        });
    status = -1;
    if (button == kButtonOk) {
        WDialogGetInteger(kNumberToPad, number);
        status = 0;
    }
}
