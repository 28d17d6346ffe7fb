// The inversion run and its progress dialog.
#include "model/inversion_driver.h"

#include <string>

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/fortran_edit.h"
#include "support/interrupt_poll.h"

namespace {

constexpr int kLineWidth = 34;

// Padded or cut to 34 characters so the new text fully overwrites a longer one left in the field.
std::string IterationLine(int i, int n)
{
    std::string line = "Iteration " + EditInteger(i, 3) + " of " + EditInteger(n, 3);
    line.resize(kLineWidth, ' ');
    return line;
}

void Draw(const std::function<void()>& f)
{
    if (f)
        f();
}

} // namespace

void RunInversion(Spread& survey, LayeredModel& model, bool& changed, GraphFrame& modelFrame,
                  const InversionParams& params, const InversionDisplay& display)
{
    // The step is ONE_STEP on this model, drawing into modelFrame.
    RunInversion(survey, changed, params, display,
                 [&](bool& error) { ONE_STEP(survey, model, error, modelFrame, display); });
}

void RunInversion(Spread& survey, bool& changed, const InversionParams& params,
                  const InversionDisplay& display, const InversionStepRunner& step)
{
    using namespace RunProgressField;
    changed = true;
    PollInterrupt(true);
    Draw(display.drawModel);

    WDialogLoad(kDlgInversionProgress);
    WDialogSelect(kDlgInversionProgress);
    WDialogPutString(kStatusLine, "Starting Refraction Inversion");
    WDialogPutProgressBar(kInversionProgress, 0);
    WDialogShow(-1, -1, 0, 3);

    const int n = params.maxIterations;
    for (int i = 1; i <= n; ++i) {
        WDialogSelect(kDlgInversionProgress);
        WDialogPutString(kIteration, IterationLine(i, n));
        // On the first iteration this is whatever fit the Spread held before the run.
        const float previous = survey.rmsError;
        bool error = false;
        step(error);
        // An interrupt or a failed step stops the run before the redraw.
        if (PollInterrupt(false) || error)
            break;
        Draw(display.drawTravelTimes);
        Draw(display.drawModel);
        const float current = survey.rmsError;
        // Example: with stopRatio 0.95 and previous 10, any current above 9.5 stops the run; a
        // current of 9 continues unless it is below stopError.
        if (current > params.stopRatio * previous || current < params.stopError)
            break;
    }

    // Whatever ended the loop, the dialog is hidden.
    PollInterrupt(true);
    WDialogSelect(kDlgInversionProgress);
    WDialogHide();
}
