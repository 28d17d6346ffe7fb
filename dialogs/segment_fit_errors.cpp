/*
 * Shows the fitting statistics of three kinds of segments and waits for push buttons of this
 * dialog. ColumnFields names one column's eight fields, so PutColumn fills each column the same
 * way. OK and Cancel set status directly. Revise Parameters passes each column's length range to
 * EditGRMParameters, whose status becomes this one's. Every exit selects and unloads this dialog.
 */
#include "dialogs/segment_fit_errors.h"

#include "dialogs/grm_parameter_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "resources/dialog_ids.h"

using namespace GrmParameterField;

namespace {

constexpr char kErrorFormat[] = "(f7.1)";

// The field ids of one table column, in the order PutColumn writes them.
struct ColumnFields {
    int minError, maxError, avgError, rmsError, minLength, maxLength, used, discarded;
};

constexpr ColumnFields kDirectFields = {kDirectMinFitError, kDirectMaxFitError, kDirectAvgFitError,
                                        kDirectRmsFitError, kDirectMinLength,   kDirectMaxLength,
                                        kDirectUsed,        kDirectDiscarded};
constexpr ColumnFields kInterceptFields = {
    kInterceptMinFitError, kInterceptMaxFitError, kInterceptAvgFitError, kInterceptRmsFitError,
    kInterceptMinLength,   kInterceptMaxLength,   kInterceptUsed,        kInterceptDiscarded};
constexpr ColumnFields kRefractedFields = {
    kRefractedMinFitError, kRefractedMaxFitError, kRefractedAvgFitError, kRefractedRmsFitError,
    kRefractedMinLength,   kRefractedMaxLength,   kRefractedUsed,        kRefractedDiscarded};

// Errors are shown with one decimal; lengths and counts are shown as integers.
void PutColumn(const ColumnFields& f, const SegmentFitColumn& c)
{
    WDialogPutReal(f.minError, c.minError, kErrorFormat);
    WDialogPutReal(f.maxError, c.maxError, kErrorFormat);
    WDialogPutReal(f.avgError, c.avgError, kErrorFormat);
    WDialogPutReal(f.rmsError, c.rmsError, kErrorFormat);
    WDialogPutInteger(f.minLength, c.minLength);
    WDialogPutInteger(f.maxLength, c.maxLength);
    WDialogPutInteger(f.used, c.used);
    WDialogPutInteger(f.discarded, c.discarded);
}

// Only the lengths are passed on; the errors and counts stay in the report.
SegmentLengthRange LengthsOf(const SegmentFitColumn& c)
{
    return {c.minLength, c.maxLength};
}

} // namespace

void ShowSegmentFitErrors(GRMParameters& params, const SegmentFitStatistics& statistics,
                          const std::string& unitCaption, int& status, bool& revise)
{
    const int dialog = kDlgVelocitySegmentFittingErrors;
    WDialogLoad(dialog);
    PutColumn(kDirectFields, statistics.directArrival);
    PutColumn(kInterceptFields, statistics.timeIntercept);
    PutColumn(kRefractedFields, statistics.refracted);
    WDialogPutInteger(kInterceptDiscardedHighVelocity, statistics.discardedHighVelocity);
    WDialogShow(-1, -1, 0, 3);
    // Set before waiting so that OK and Cancel leave revise false.
    revise = false;
    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        // Other event types, and buttons of other windows, are skipped; the loop ends only through
        // OK, Cancel or Revise Parameters.
        if (type != PushButton || event.value2 != dialog)
            continue;
        if (event.value1 == kButtonOk) {
            status = 0;
            break;
        }
        if (event.value1 == kButtonCancel) {
            status = -1;
            break;
        }
        if (event.value1 == kReviseParameters) {
            const SegmentLengthRanges ranges = {LengthsOf(statistics.directArrival),
                                                LengthsOf(statistics.timeIntercept),
                                                LengthsOf(statistics.refracted)};
            // status is left as the parameter dialog set it, and this dialog is selected again
            // once that dialog returns.
            EditGRMParameters(params, ranges, unitCaption, status);
            WDialogSelect(dialog);
            revise = true;
            break;
        }
    }
    // Selected again before unloading, so that the unload acts on this dialog.
    WDialogSelect(dialog);
    WDialogUnload();
}
