// Progress dialog 127 "Trace File Input/Output progress".
#include "tracefiles/trace_progress.h"

#include <cmath>

#include "kit/kit_dialogs.h"
#include "support/interrupt_poll.h"

namespace {
constexpr int kProgressDialog = 127;
constexpr int kFileField = 1020;
constexpr int kProgressBar = 1021;
} // namespace

void TraceProgress::Start(int ntraces, const std::string& fileName)
{
    ntraces_ = ntraces;
    if (ntraces <= 100)
        return;
    WDialogLoad(kProgressDialog);
    WDialogSelect(kProgressDialog);
    WDialogPutProgressBar(kProgressBar, 0);
    WDialogShow(-1, -1, 0, 3);
    WDialogPutString(kFileField, fileName);
    PollInterrupt(true);
    shown_ = true;
}

bool TraceProgress::Step(int i)
{
    if (shown_) {
        WDialogSelect(kProgressDialog);
        const float percent = 100.0f * static_cast<float>(i) / static_cast<float>(ntraces_);
        WDialogPutProgressBar(kProgressBar, static_cast<int>(std::round(percent)));
    }
    return PollInterrupt(false);
}

void TraceProgress::Finish()
{
    if (!shown_)
        return;
    WDialogSelect(kProgressDialog);
    WDialogHide();
    PollInterrupt(true);
    shown_ = false;
}
