/*
 * Asks for a trace window through RunSemiModelessForm. A field handler keeps the sample count and
 * the time in ms in step, and an OK check refuses a bad trace range.
 */
#include "dialogs/trace_window_prompt.h"

#include "dialogs/exit_buttons.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "support/message_boxes.h"
#include "tracefiles/real_to_int.h"

namespace {

// Time in ms is samples times the interval: 200 samples at 0.5 ms gives 100.
void PutWindowTime(int samples, float sampleInterval)
{
    PutRealField(PromptField::kWindowTimeMs, static_cast<float>(samples) * sampleInterval);
}

} // namespace

void AskTraceWindow(int& first, int& last, int traceCount, float sampleInterval, int& samples, int& status)
{
    using namespace PromptField;
    WDialogLoad(kDlgTraceWindow);
    WDialogPutInteger(kFirstTraceInWindow, first);
    WDialogPutInteger(kLastTraceInWindow, last < 1 ? traceCount : last);
    WDialogPutInteger(kWindowSamples, samples);
    PutWindowTime(samples, sampleInterval);
    const int button = RunSemiModelessForm(
        kDlgTraceWindow,
        [sampleInterval](const EventRecord& e) {
            // Typing samples recomputes the time.
            if (e.value1 == kWindowSamples) {
                int typed = 0;
                WDialogGetInteger(kWindowSamples, typed);
                PutWindowTime(typed, sampleInterval);
            } else if (e.value1 == kWindowTimeMs && sampleInterval > 0.0f) {
                float time = 0.0f;
                WDialogGetReal(kWindowTimeMs, time);
                WDialogPutInteger(kWindowSamples, NintToInt32(static_cast<double>(time) / sampleInterval));
            }
        },
        [traceCount] {
            int from = 0;
            int to = 0;
            WDialogGetInteger(kFirstTraceInWindow, from);
            WDialogGetInteger(kLastTraceInWindow, to);
            // Only from ≤ to ≤ traceCount returns true. For example, from 5 to 3 is refused, and
            // so is a last trace of 30 with 24 traces.
            if (to < from)
                ShowInfo("Last trace must be greater than or equal to first trace");
            else if (to > traceCount)
                ShowInfo("Last trace must be less than or equal to number of traces");
            else
                return true;
            return false;
        });
    // Any exit other than OK leaves first, last and samples as they were.
    status = -1;
    if (button == kButtonOk) {
        WDialogGetInteger(kFirstTraceInWindow, first);
        WDialogGetInteger(kLastTraceInWindow, last);
        WDialogGetInteger(kWindowSamples, samples);
        status = 0;
    }
}
