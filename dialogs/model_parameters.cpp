/*
 * Runs three modal dialogs: model estimation, inversion stop rules and the number of layers. Each
 * loads its dialog, fills it, shows it, reads back only on OK and unloads. PutUnit and UnitChosen
 * translate between a unit caption and the Meters/Feet radio pair for EditModelEstimation and
 * AskNumberOfLayers. EditInversionParams re-shows its dialog until both real stop values hold
 * numbers.
 */
#include "dialogs/model_parameters.h"

#include <cmath>

#include "dialogs/required_values.h"
#include "dialogs/unit_caption.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "survey/spread.h"

using namespace ModelField;

namespace {

// These bounds are passed to the spin and real fields as their allowed ranges.
constexpr int kFewestIterations = 0;
constexpr int kMostIterations = 2000;
constexpr float kLowestStopRatio = 0.8f;
constexpr float kHighestStopRatio = 0.999f;
constexpr float kLowestStopError = 0.0f;
constexpr float kHighestStopError = 100.0f;

void PutUnit(const std::string& caption)
{
    WDialogPutRadioButton(IsFeetCaption(caption) ? kFeet : kMeters);
}

std::string UnitChosen()
{
    int position = 1;
    WDialogGetRadioButton(kMeters, position);
    // Position 2 is Feet, the second button of the group that starts at Meters; any other position
    // gives the metres caption.
    return position == 2 ? kFeetCaption : kMetresCaption;
}

} // namespace

void EditModelEstimation(int& layers, int& geophonesPerNode, float& topographyFactor,
                         std::string& unitCaption, int& IGSPACE, int& status)
{
    WDialogLoad(kDlgModelEstimation);
    WDialogPutInteger(kNumberOfLayers, layers);
    // Hundredths, halves away from zero (lround), as the factor is shown and read back.
    WDialogPutTrackBar(kTopographyFollowing, static_cast<int>(std::lround(topographyFactor * 100.0f)));
    WDialogPutInteger(kGeophonesPerNode, geophonesPerNode);
    // Only the sign of IGSPACE is used: -3 shows Smallest and 5 shows Largest.
    WDialogPutRadioButton(IGSPACE < 0 ? kSmallest : IGSPACE == 0 ? kMostCommon : kLargest);
    PutUnit(unitCaption);
    WDialogShow(-1, -1, 0, 1);
    const bool ok = WDialogQuery(1) == kButtonOk;
    if (ok) {
        int hundredths = 0;
        WDialogGetTrackBar(kTopographyFollowing, hundredths);
        topographyFactor = static_cast<float>(hundredths) / 100.0f;
        WDialogGetInteger(kNumberOfLayers, layers);
        WDialogGetInteger(kGeophonesPerNode, geophonesPerNode);
        unitCaption = UnitChosen();
        int position = 2;
        WDialogGetRadioButton(kSmallest, position);
        // Positions 1..3 map to -1..1, so an earlier -3 comes back as -1.
        IGSPACE = position - 2;
    }
    WDialogUnload();
    status = ok ? 0 : -1;
}

void EditInversionParams(int& status, InversionParams& params)
{
    WDialogLoad(kDlgInversionParameters);
    WDialogRangeInteger(kMaximumNumberOfIterations, kFewestIterations, kMostIterations);
    WDialogRangeReal(kStopWhenErrorIs, kLowestStopRatio, kHighestStopRatio);
    WDialogRangeReal(kStopWhenErrorFallsBelow, kLowestStopError, kHighestStopError);
    WDialogPutInteger(kMaximumNumberOfIterations, params.maxIterations);
    PutRealField(kStopWhenErrorIs, params.stopRatio);
    PutRealField(kStopWhenErrorFallsBelow, params.stopError);
    status = -1;
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk)
            break;
        // A refused OK shows the dialog again with the typed values kept.
        if (!RealFieldsFilled({{kStopWhenErrorIs, "Stop when error is"},
                               {kStopWhenErrorFallsBelow, "Stop when error falls below"}}))
            continue;
        int iterations = params.maxIterations;
        WDialogGetInteger(kMaximumNumberOfIterations, iterations);
        params.maxIterations = iterations;
        WDialogGetReal(kStopWhenErrorIs, params.stopRatio);
        WDialogGetReal(kStopWhenErrorFallsBelow, params.stopError);
        status = 0;
        break;
    }
    WDialogUnload();
}

void AskNumberOfLayers(Spread& spread, int& status)
{
    WDialogLoad(kDlgNumberOfLayers);
    WDialogPutInteger(kNumberOfLayers, spread.layerCount);
    PutUnit(spread.unitCaption);
    WDialogShow(-1, -1, 0, 1);
    const bool ok = WDialogQuery(1) == kButtonOk;
    if (ok) {
        int layers = spread.layerCount;
        WDialogGetInteger(kNumberOfLayers, layers);
        spread.layerCount = layers;
        spread.unitCaption = UnitChosen();
    }
    WDialogUnload();
    status = ok ? 0 : -1;
}
