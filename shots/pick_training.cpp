// The simple-pick training search.
#include "shots/pick_training.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "kit/kit_dialogs.h"
#include "kit/kit_menus.h"
#include "resources/dialog_ids.h"
#include "shots/simple_pick.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"

using namespace AutoPickField;

namespace {

// The cursor shapes passed to WCursorShape: the normal arrow, and the busy cursor used during the
// search.
constexpr int kCursorArrow = 0;
constexpr int kCursorBusy = 1;

// The progress dialog's read-outs.
void ShowSet(int first, float minimumIncrease, float spikeThreshold, float pulseWidth)
{
    // The two thresholds are fractions and are shown as percentages. The pulse width is shown in
    // ms as it is.
    WDialogPutReal(first, minimumIncrease * 100.0f, "(F7.2)");
    WDialogPutReal(first + 1, spikeThreshold * 100.0f, "(F7.2)");
    WDialogPutReal(first + 2, pulseWidth, "(F7.2)");
}

} // namespace

double SimplePickError(const TraceRecord& rec, float minimumIncrease, float spikeThreshold, float pulseWidth)
{
    const int w = SimplePulseSamples(pulseWidth, rec.SAMPINT);
    const std::size_t n = rec.NSAMP > 0 ? static_cast<std::size_t>(rec.NSAMP) : 0;
    double sum = 0.0;
    int picked = 0;
    for (int t = 1; t <= rec.NTRACE; ++t) {
        // Only traces with a positive pick enter the error.
        if (rec.IBPICK(t) <= 0)
            continue;
        const std::span<const float> x(n > 0 ? &rec.TRACES(1, t) : nullptr, n);
        const int pick = SimplePick(x, std::fabs(rec.TRACEMAX(t)), minimumIncrease, spikeThreshold, w);
        const double d = static_cast<double>(pick) - rec.IBPICK(t);
        sum += d * d;
        ++picked;
    }
    // The differences are in samples, so the RMS is scaled by SAMPINT to give ms. Example:
    // differences 2 and -4 at dt 0.5 give sqrt((4 + 16) / 2) × 0.5 ≈ 1.58 ms.
    return picked > 0 ? std::sqrt(sum / picked) * rec.SAMPINT : -1.0;
}

int TrainingValueCount(const std::array<float, 3>& range)
{
    // The range is stored as increment, end, start. Example: increment 0.5, end 2, start 1 gives
    // (0.5 + 2 - 1) / 0.5 = 3 values: 1, 1.5 and 2.
    const double increment = range[0], end = range[1], start = range[2];
    // Written as !(> 0) so that a NaN increment also gives 0.
    if (!(increment > 0.0))
        return 0;
    const double count = std::trunc((increment + end - start) / increment);
    // A count below 1 (the end far enough below the start) gives 0. The cap at 1e9 keeps the cast
    // within int.
    return count >= 1.0 ? static_cast<int>(std::min(count, 1e9)) : 0;
}

void TrainSimplePick(const TraceRecord& rec, const PickTrainingParams& training, SimplePickParams& params,
                     bool& cancelled, int& status)
{
    cancelled = false;
    const int counts[3] = {TrainingValueCount(training.minimumIncrease),
                           TrainingValueCount(training.spikeThreshold),
                           TrainingValueCount(training.pulseWidth)};
    if (counts[0] < 1 || counts[1] < 1 || counts[2] < 1) {
        ShowInfo("Training ranges need increments above 0 and ends not below their starts");
        status = -1;
        return;
    }
    // The !(> 0) tests also replace NaN parameters with the defaults.
    if (!(params.minimumIncrease > 0.0f))
        params.minimumIncrease = 0.006f;
    if (!(params.spikeThreshold > 0.0f))
        params.spikeThreshold = 0.03f;
    if (!(params.pulseWidth > 0.0f))
        params.pulseWidth = 10.0f;
    // The search starts from the error of the current parameters. params therefore changes only
    // when some set in the ranges does strictly better.
    double best = SimplePickError(rec, params.minimumIncrease, params.spikeThreshold, params.pulseWidth);
    if (best < 0.0) {
        ShowInfo("Training needs picks on the traces to compare with");
        status = -1;
        return;
    }
    status = 0;

    WDialogLoad(kDlgSimplePickTrainingProgress);
    WDialogSelect(kDlgSimplePickTrainingProgress);
    WDialogRangeProgressBar(kTrainingProgress, 0, 100);
    WDialogPutProgressBar(kTrainingProgress, 0);
    WDialogPutReal(kBestFittingError, static_cast<float>(best), "(F9.3)");
    ShowSet(kMinimumIncreasePercentBestValues, params.minimumIncrease, params.spikeThreshold,
            params.pulseWidth);
    WDialogShow(-1, -1, 0, 3);
    WCursorShape(kCursorBusy);
    PollInterrupt(true);

    // The total is kept in double because the product of three counts, each up to 1e9, would
    // overflow int.
    const double total = static_cast<double>(counts[0]) * counts[1] * counts[2];
    double step = 0.0;
    for (int i = 0; i < counts[0] && !cancelled; ++i) {
        // Each value is computed as start + index × increment rather than accumulated, so rounding
        // does not build up along a range.
        const float p1 = training.minimumIncrease[2] + static_cast<float>(i) * training.minimumIncrease[0];
        WDialogPutReal(kMinimumIncreasePercentValuesUnderTest, p1 * 100.0f, "(F7.2)");
        cancelled = PollInterrupt(false);
        for (int j = 0; j < counts[1] && !cancelled; ++j) {
            const float p2 = training.spikeThreshold[2] + static_cast<float>(j) * training.spikeThreshold[0];
            WDialogPutReal(kSpikeThresholdPercentValuesUnderTest, p2 * 100.0f, "(F7.2)");
            cancelled = PollInterrupt(false);
            for (int k = 0; k < counts[2] && !cancelled; ++k) {
                const float p3 = training.pulseWidth[2] + static_cast<float>(k) * training.pulseWidth[0];
                WDialogPutReal(kPulseWidthMsValuesUnderTest, p3, "(F7.2)");
                // Polled before every trial. Each loop tests cancelled, so a cancel ends all three
                // loops.
                cancelled = PollInterrupt(false);
                if (cancelled)
                    break;
                step += 1.0;
                // step counts the trials run. Example: 2 × 3 × 4 = 24 trials, and after the 6th
                // the bar shows 25.
                WDialogPutProgressBar(kTrainingProgress, static_cast<int>(std::lround(100.0 * step / total)));
                const double error = SimplePickError(rec, p1, p2, p3);
                WDialogPutReal(kFittingError, static_cast<float>(error), "(F9.3)");
                // The comparison is strict, so on a tie the earlier set is kept.
                if (best > error) {
                    best = error;
                    params = {p1, p2, p3};
                    WDialogPutReal(kBestFittingError, static_cast<float>(best), "(F9.3)");
                    ShowSet(kMinimumIncreasePercentBestValues, p1, p2, p3);
                }
            }
        }
    }
    // Runs after both a cancelled and a completed search: the arrow cursor is restored and the
    // progress dialog hidden.
    WCursorShape(kCursorArrow);
    WDialogSelect(kDlgSimplePickTrainingProgress);
    WDialogHide();
    PollInterrupt(true);
}
