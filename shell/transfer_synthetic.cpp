#include "shell/transfer_synthetic.h"

#include "dialogs/ask_real_number.h"
#include "shell/main_display.h"
#include "support/gaussian_deviate.h"
#include "support/message_boxes.h"
#include "shell/project_steps.h"

namespace {

bool SyntheticTimesCurrent(const Spread& spread)
{
    for (int k = 1; k <= spread.shotCount; ++k)
        if (!spread.CALCFLAG(k))
            return false;
    return true;
}

} // namespace

void TransferSyntheticToData(MainState& state)
{
    Spread& spread = state.project.spread;
    if (!SyntheticTimesCurrent(spread)) {
        ShowInfo("Sythetic data not valid. Please do forward model");
        return;
    }
    AskRealNumber("Add random noise to Synthetic (ms)", state.syntheticNoise, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    const float amplitude = state.syntheticNoise;
    for (int k = 1; k <= spread.shotCount; ++k) {
        SpreadShot& shot = spread.shots(k);
        for (int j = 1; j <= shot.pickCount; ++j)
            shot.TRTIMES(j) = shot.SYNTIMES(j) + amplitude * GaussianDeviate(state.noiseSeed);
    }
    // The results interpreted from the old picks no longer belong to the data. The model
    // stays: it made the synthetic times.
    DiscardInterpretations(state, true);
    spread.saved = false; // the observed picks changed
    DrawMainDisplay(state);
}
