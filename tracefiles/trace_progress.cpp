// The "Trace File Input/Output progress" dialog.
#include "tracefiles/trace_progress.h"

#include <cmath>

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/interrupt_poll.h"

void TraceProgress::Start(int ntraces, const std::string& fileName)
{
    ntraces_ = ntraces;
    if (ntraces <= 100)
        return;
    WDialogLoad(kDlgTraceFileProgress);
    WDialogSelect(kDlgTraceFileProgress);
    WDialogPutProgressBar(ProgressField::kFileProgress, 0);
    WDialogShow(-1, -1, 0, 3);
    WDialogPutString(ProgressField::kFileName, fileName);
    PollInterrupt(true);
    shown_ = true;
    lastPaint_ = std::chrono::steady_clock::now();
}

bool TraceProgress::Step(int i)
{
    if (shown_) {
        // A repaint costs far more than a short trace: at most about 20 a second, and the
        // bar's last step always. Cancel is still polled before every trace.
        const auto now = std::chrono::steady_clock::now();
        if (now - lastPaint_ >= kRepaintInterval || i >= ntraces_) {
            lastPaint_ = now;
            WDialogSelect(kDlgTraceFileProgress);
            const float percent = 100.0f * static_cast<float>(i) / static_cast<float>(ntraces_);
            WDialogPutProgressBar(ProgressField::kFileProgress, static_cast<int>(std::round(percent)));
        }
    }
    return PollInterrupt(false);
}

void TraceProgress::Finish()
{
    if (!shown_)
        return;
    WDialogSelect(kDlgTraceFileProgress);
    WDialogHide();
    PollInterrupt(true);
    shown_ = false;
}
