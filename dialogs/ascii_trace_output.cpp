/*
 * Shows the ASCII file creation dialog filled from the writer's options and, after OK, copies the
 * user's choices back. The two check boxes are bound to option fields by the table from Boxes,
 * which fills the dialog and also reads it, so both stay in step.
 */
#include "dialogs/ascii_trace_output.h"

#include "dialogs/check_box_fields.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

namespace {

CheckBoxFields<AsciiTraceOutputOptions, 2> Boxes()
{
    using namespace TraceOutputField;
    return {{{kFirstColumnShowsTimeValues, &AsciiTraceOutputOptions::TimeColumn},
             {kFirstRowShowsPositionValues, &AsciiTraceOutputOptions::PositionRow}}};
}

} // namespace

void EditAsciiTraceOutput(AsciiTraceOutputOptions& options, int& status)
{
    using namespace TraceOutputField;
    constexpr int kLabelButtons[4] = {kNoBlankNames, kZeroFilledNames, kBlankFilledNames, kDoNotLabelColumns};
    WDialogLoad(kDlgAsciiFileCreation);
    // ColumnLabels 1 to 3 selects the matching label button; any other value, such as 0, 4 or a
    // value out of range, shows the fourth button, no labels.
    const bool labelled = options.ColumnLabels >= 1 && options.ColumnLabels <= 3;
    WDialogPutRadioButton(kLabelButtons[labelled ? options.ColumnLabels - 1 : 3]);
    PutCheckBoxes(Boxes(), options);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    int position = 4;
    WDialogGetRadioButton(kNoBlankNames, position);
    // The position is 1-based in kLabelButtons order; it starts at 4, and any value outside 1..4
    // becomes 4, so ColumnLabels always leaves in 1..4.
    options.ColumnLabels = position >= 1 && position <= 4 ? position : 4;
    GetCheckBoxes(Boxes(), options);
    status = 0;
}
