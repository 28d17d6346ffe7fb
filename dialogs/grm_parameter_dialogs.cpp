/*
 * Runs the two set-up dialogs of the automatic GRM interpretation. EditVelAnalysisOptions loads
 * its dialog, runs its own event loop so the X-Y grid's state follows the method radio buttons,
 * and unloads the dialog on leaving. EditGRMParameters works on a copy: it runs the options dialog
 * first, replaces out-of-range values, picks one of two parameter dialogs by the available segment
 * lengths and shows it modally until the required real fields are filled. The caller's record is
 * assigned only on the final OK.
 */
#include "dialogs/grm_parameter_dialogs.h"

#include <algorithm>
#include <vector>

#include "dialogs/check_box_fields.h"
#include "dialogs/required_values.h"
#include "dialogs/unit_caption.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"

using namespace GrmParameterField;

namespace {

constexpr int kXYRows = 100; // rows the X-Y grid holds
constexpr int kLayerColumn = 1;
constexpr int kXYColumn = 2;
constexpr char kXYFormat[] = "(f6.1)";
// Radio position of the constant X-Y method among kMethodButtons.
constexpr int kConstantXYMethod = 2;

// In method order, so method m is entry m - 1.
constexpr int kMethodButtons[] = {kFullGrmVelocityAnalysis, kPartialGrmAnalysis, kOptimumXYGrmAnalysis,
                                  kTimeDelayMethod};

constexpr int kMostSegmentPoints = 1000; // the spins take more than the valid counts
// The fields' own seven characters cannot show a velocity limit from 100000 up (nor a
// long display time): the text would overflow and read back as no value.
constexpr char kWideFormat[] = "(f9.1)";

// Each box is bound to a bool member that PutCheckBoxes and GetCheckBoxes copy to and from the
// dialog.
const CheckBoxFields<GRMParameters, 3> kBoxes = {{{kIgnoreFastSegments, &GRMParameters::LIGNV},
                                                  {kDisplaySegmentGraphs, &GRMParameters::LPLOT},
                                                  {kWaitForUserConfirmation, &GRMParameters::LWAIT}}};

int MethodChosen()
{
    int position = 1;
    WDialogGetRadioButton(kFullGrmVelocityAnalysis, position);
    return position;
}

void ShowXYGridFor(int method)
{
    WDialogFieldState(kXYValueGrid, method == kConstantXYMethod ? 1 : 0);
}

template <typename T> void KeepWithin(T& value, T lo, T hi, T replacement)
{
    // The negated test also replaces NaN, which fails both comparisons: a DAFIT of NaN becomes
    // 5.5.
    if (!(value >= lo && value <= hi))
        value = replacement;
}

// Counts and limits outside what the automatic pass can use open as their defaults.
void ReplaceInvalid(GRMParameters& p)
{
    // The record's own defaults for TIFIT, VELMAX, MINTI and ISHIFT are all 0, outside these
    // ranges, so a fresh record opens with 5.5, 15000, 4 and 2.
    KeepWithin(p.MINDA, 1, 100, 3);
    KeepWithin(p.MINVA, 3, 100, 8);
    KeepWithin(p.MINTI, 2, 100, 4);
    KeepWithin(p.DAFIT, 0.1f, 100.0f, 5.5f);
    KeepWithin(p.VAFIT, 0.1f, 100.0f, 5.5f);
    KeepWithin(p.TIFIT, 0.1f, 100.0f, 5.5f);
    KeepWithin(p.ISHIFT, 1, 2, 2);
    KeepWithin(p.VELMAX, 100.0f, 500000.0f, 15000.0f);
}

void PutAvailable(int lowField, const SegmentLengthRange& range)
{
    // The high field's id is taken as one above the low one.
    WDialogPutInteger(lowField, range.low);
    WDialogPutInteger(lowField + 1, range.high);
}

void PutSegmentParameters(const GRMParameters& p, const std::string& unitCaption)
{
    // The spin limits start at the same lowest counts that ReplaceInvalid keeps.
    WDialogRangeInteger(kDirectMinPoints, 1, kMostSegmentPoints);
    WDialogRangeInteger(kTimeInterceptMinPoints, 2, kMostSegmentPoints);
    WDialogRangeInteger(kVelocityAnalysisMinPoints, 3, kMostSegmentPoints);
    WDialogPutInteger(kDirectMinPoints, p.MINDA);
    WDialogPutReal(kDirectMaxFit, p.DAFIT);
    WDialogPutInteger(kTimeInterceptMinPoints, p.MINTI);
    WDialogPutReal(kTimeInterceptMaxFit, p.TIFIT);
    WDialogPutInteger(kVelocityAnalysisMinPoints, p.MINVA);
    WDialogPutReal(kVelocityAnalysisMaxFit, p.VAFIT);
    WDialogPutReal(kFastSegmentVelocity, p.VELMAX, kWideFormat);
    WDialogPutString(kFastSegmentUnit, IsFeetCaption(unitCaption) ? "ft/s" : "m/s");
    WDialogPutReal(kDisplaySegmentFit, p.PLOTTIME, kWideFormat);
    PutCheckBoxes(kBoxes, p);
    // ISHIFT 1 checks the shift button; any other value checks average.
    WDialogPutRadioButton(p.ISHIFT == 1 ? kCombineAndShiftFurtherPoints : kCombineAndAveragePoints);
}

void GetSegmentParameters(GRMParameters& p)
{
    WDialogGetInteger(kDirectMinPoints, p.MINDA);
    WDialogGetReal(kDirectMaxFit, p.DAFIT);
    WDialogGetInteger(kTimeInterceptMinPoints, p.MINTI);
    WDialogGetReal(kTimeInterceptMaxFit, p.TIFIT);
    WDialogGetInteger(kVelocityAnalysisMinPoints, p.MINVA);
    WDialogGetReal(kVelocityAnalysisMaxFit, p.VAFIT);
    WDialogGetReal(kFastSegmentVelocity, p.VELMAX);
    WDialogGetReal(kDisplaySegmentFit, p.PLOTTIME);
    GetCheckBoxes(kBoxes, p);
    int position = 2;
    WDialogGetRadioButton(kCombineAndShiftFurtherPoints, position);
    // The position becomes ISHIFT: 1 shift, 2 average.
    p.ISHIFT = position;
}

} // namespace

void EditVelAnalysisOptions(GRMParameters& params, int& status)
{
    const int dialog = kDlgVelocityAnalysisOptions;
    // xyCount 5 with 3 entries gives 3 rows; xyCount 150 with 200 entries gives 100; a negative
    // count gives 0.
    const int rows =
        std::clamp(std::min(params.xyCount, static_cast<int>(params.xyTable.size())), 0, kXYRows);
    WDialogLoad(dialog);
    // Method 0, the record's default, opens with the full GRM button.
    WDialogPutRadioButton(kMethodButtons[std::clamp(params.velocityAnalysisMethod, 1, 4) - 1]);
    WGridRows(kXYValueGrid, rows);
    for (int row = 1; row <= rows; ++row)
        WGridPutCellInteger(kXYValueGrid, kLayerColumn, row, row);
    PutGridColumn(kXYValueGrid, kXYColumn, params.xyTable.data(), rows, kXYFormat);
    // The grid's state comes from the stored method, not from the clamped radio button.
    ShowXYGridFor(params.velocityAnalysisMethod);
    WDialogShow(-1, -1, 0, 3);
    WEventTypeEnable(FieldChanged, true);
    // Stays -1 unless OK passes the check below.
    status = -1;
    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        WDialogSelect(dialog);
        // Any field change of this dialog re-reads the method.
        if (type == FieldChanged && event.win == dialog) {
            ShowXYGridFor(MethodChosen());
            continue;
        }
        // Only push buttons of this dialog count.
        if (type != PushButton || event.value2 != dialog)
            continue;
        if (event.value1 == kButtonCancel)
            break;
        if (event.value1 != kButtonOk)
            continue;
        // The X-Y values are used as numbers only by the constant X-Y method.
        const int method = MethodChosen();
        // A constant X-Y choice with an unfilled value keeps the dialog open; other methods take
        // the column as it reads.
        if (method == kConstantXYMethod && !GridColumnFilled(kXYValueGrid, kXYColumn, rows, "XY Value"))
            continue;
        WDialogSelect(dialog);
        params.velocityAnalysisMethod = method;
        // The X-Y column is stored for every method.
        GetGridColumn(kXYValueGrid, kXYColumn, params.xyTable.data(), rows);
        status = 0;
        break;
    }
    // The options dialog is unloaded on both exits.
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(dialog);
    WDialogUnload();
}

void EditGRMParameters(GRMParameters& params, const SegmentLengthRanges& available,
                       const std::string& unitCaption, int& status)
{
    // Working on the copy keeps Cancel in either dialog from changing params, including options
    // already accepted in the first.
    GRMParameters edited = params;
    EditVelAnalysisOptions(edited, status);
    if (status != 0)
        return;
    ReplaceInvalid(edited);
    // A default range (10000, 0) is empty, so before any automatic pass the dialog without ranges
    // loads.
    const bool withRanges = !available.directArrival.Empty() && !available.timeIntercept.Empty() &&
                            !available.velocityAnalysis.Empty();
    WDialogLoad(withRanges ? kDlgGrmInterpretationWithRanges : kDlgGrmInterpretation);
    PutSegmentParameters(edited, unitCaption);
    if (withRanges) {
        PutAvailable(kDirectArrivalsAvailable, available.directArrival);
        PutAvailable(kTimeInterceptsAvailable, available.timeIntercept);
        PutAvailable(kVelocityAnalysisAvailable, available.velocityAnalysis);
    }
    status = -1;
    for (;;) {
        // Shown modally again after each failed check; any end but OK leaves status -1.
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk)
            break;
        if (!RealFieldsFilled({{kDirectMaxFit, "the Direct Arrival fits"},
                               {kTimeInterceptMaxFit, "the Time-Intercept fits"},
                               {kVelocityAnalysisMaxFit, "the Velocity Analysis fits"},
                               {kFastSegmentVelocity, "the velocity limit"},
                               {kDisplaySegmentFit, "the graph display time"}}))
            continue;
        GetSegmentParameters(edited);
        params = edited;
        status = 0;
        break;
    }
}
