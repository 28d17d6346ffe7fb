/*
 * Edits a TRPARMS through the trace plotting dialog: fields filled from params, a modal query, and
 * a read-back after OK. Boxes pairs each check box with an int32 member, so the put and get loops
 * handle the same members. Radio groups are clamped on the way in, and keep their old value on the
 * way out when nothing is checked.
 */
#include "dialogs/trace_plot_params.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"

namespace {

using namespace TracePlotField;

// The logicals of TRPARMS shown as check boxes.
std::array<std::pair<int, std::int32_t TRPARMS::*>, 4> Boxes()
{
    return {{{kPlotVertical, &TRPARMS::vertical},
             {kVariableAreaFill, &TRPARMS::variableArea},
             {kPlotFirstBreaks, &TRPARMS::plotPicks},
             {kUseGlobalMaxOf, &TRPARMS::fixedMaximum}}};
}

// A position below 1 (no button checked) returns unchanged instead.
int RadioPosition(int firstButton, int unchanged)
{
    int position = 0;
    WDialogGetRadioButton(firstButton, position);
    return position >= 1 ? position : unchanged;
}

} // namespace

void EditTracePlotParams(TRPARMS& params, int& status, float defaultMax)
{
    WDialogLoad(kDlgTracePlotting);
    WDialogSelect(kDlgTracePlotting);
    WDialogPutReal(kTraceWidth, params.overlap, "(F4.1)");
    WDialogPutReal(kTraceClip, params.clip, "(F4.1)");
    // agcWindow is held as a fraction and shown as per cent: 0.25 shows as 25, and 25 read back
    // gives 0.25.
    WDialogPutReal(kAgcWindowLength, 100.0f * params.agcWindow, "(F6.0)");
    // Only bit 0 of the stored logical is tested.
    const bool fixed = (params.fixedMaximum & 1) != 0;
    WDialogPutReal(kGlobalMaxValue, fixed ? params.maximum : defaultMax, "(1PG11.4)");
    WDialogPutReal(kScaleFactorForFillPixel, params.pixelSize, "(F)");
    for (const auto& [field, flag] : Boxes())
        PutCheckBox(field, params.*flag);

    constexpr int kGain[3] = {kGlobalMax, kTraceMax, kAgcEachTrace};
    constexpr int kTimeLines[3] = {kNoTimingLines, kAtMajorDivisions, kAtMinorDivisions};
    // Out-of-range methods are clamped: a gainMethod of 0 shows Global max, and 5 shows AGC.
    WDialogPutRadioButton(kGain[std::clamp(params.gainMethod, 1, 3) - 1]);
    WDialogPutRadioButton(kTimeLines[std::clamp(params.timeLines, 1, 3) - 1]);
    WDialogPutRadioButton((params.byPosition & 1) != 0 ? kAtGeophonePosition : kByTraceNumber);
    // A range is shown only when the first trace is at least 1 and below the last, e.g. 3 to 10.
    // Equal or zero values show All traces.
    const bool range = params.firstTrace < params.lastTrace && params.firstTrace > 0;
    WDialogPutRadioButton(range ? kTraces : kAllTraces);
    WDialogPutInteger(kFirstPlottedTrace, params.firstTrace);
    WDialogPutInteger(kLastPlottedTrace, params.lastTrace);

    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    WDialogGetReal(kTraceWidth, params.overlap);
    WDialogGetReal(kTraceClip, params.clip);
    // Preset so that a field that writes nothing keeps the old window.
    float agcPercent = 100.0f * params.agcWindow;
    WDialogGetReal(kAgcWindowLength, agcPercent);
    params.agcWindow = 0.01f * agcPercent;
    WDialogGetReal(kGlobalMaxValue, params.maximum);
    WDialogGetReal(kScaleFactorForFillPixel, params.pixelSize);
    for (const auto& [field, flag] : Boxes())
        GetCheckBox(field, params.*flag);
    params.gainMethod = RadioPosition(kGlobalMax, params.gainMethod);
    params.timeLines = RadioPosition(kNoTimingLines, params.timeLines);
    // The logical is stored as -1 or 0. A fallback of 1 makes an unchecked group count as by trace
    // number.
    params.byPosition = RadioPosition(kByTraceNumber, 1) == 2 ? -1 : 0;
    if (RadioPosition(kAllTraces, 1) == 2) {
        WDialogGetInteger(kFirstPlottedTrace, params.firstTrace);
        WDialogGetInteger(kLastPlottedTrace, params.lastTrace);
        // A reversed range becomes 0, 0, the same as All traces. Equal first and last are kept.
        if (params.firstTrace > params.lastTrace)
            params.firstTrace = params.lastTrace = 0;
    } else {
        params.firstTrace = params.lastTrace = 0;
    }
    status = 0;
}
