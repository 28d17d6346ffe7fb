/*
 * Asks the pick export's questions. The dead-trace and break-pick-format dialogs are shown once,
 * modally, and read back only on OK. AskInputFileOrder runs its own event loop on a working copy
 * of the names and refills the grid after each reorder button. Only OK copies that working copy
 * back.
 */
#include "dialogs/pick_export_dialogs.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"

#include <algorithm>
#include <utility>

namespace {

// The dead-trace text is padded with blanks or cut to exactly this length: "DEAD" is stored as
// "DEAD    ".
constexpr std::size_t kTextLength = 8;
constexpr int kWriteDead = 2;

} // namespace

void AskDeadTraceExport(DeadTraceExport& exportChoice, int& status)
{
    using namespace PickExportField;
    WDialogLoad(kDlgPickExportDeadTraces);
    // Any mode below 2, including 0 or a negative number, shows the do-not-export choice.
    WDialogPutRadioButton(exportChoice.mode < kWriteDead ? kDoNotExportDeadTraces : kExportDeadTracesUsingString);
    WDialogPutString(kDeadTraceString, exportChoice.text);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    int position = 1;
    WDialogGetRadioButton(kDoNotExportDeadTraces, position);
    std::string text;
    WDialogGetString(kDeadTraceString, text);
    text.resize(kTextLength, ' ');
    // The mode is the radio position, 1 for do not export and 2 for export with the string.
    exportChoice.mode = position;
    exportChoice.text = text;
    status = 0;
}

void AskBreakPickExportFormat(int& format, int& status)
{
    using namespace PickExportField;
    WDialogLoad(kDlgBreakPickExportFormat);
    // A format of 1 or less checks the first choice, 2 the second and anything larger the third.
    WDialogPutRadioButton(format <= 1   ? kTraceNumberAndTimeMs
                          : format == 2 ? kTracePositionAndTimeMs
                                        : kTraceNumberPositionAndTimeMs);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    // The radio position, 1..3, is written straight into format.
    WDialogGetRadioButton(kTraceNumberAndTimeMs, format);
    status = 0;
}

void AskInputFileOrder(std::vector<std::string>& names, int& status)
{
    using namespace PickExportField;
    // All reordering works on this copy, so Cancel leaves names untouched.
    std::vector<std::string> order = names;
    const int n = static_cast<int>(order.size());
    auto fill = [&] {
        for (int i = 0; i < n; ++i)
            WGridPutCellString(kFileGrid, 1, i + 1, order[static_cast<std::size_t>(i)]);
    };
    // Text typed into the cells is pulled in before sorting and before OK.
    auto readBack = [&] {
        for (int i = 0; i < n; ++i)
            WGridGetCellString(kFileGrid, 1, i + 1, order[static_cast<std::size_t>(i)]);
    };
    WDialogLoad(kDlgInputFileOrder);
    WGridRows(kFileGrid, n);
    fill();
    WEventTypeEnable(FieldChanged, true);
    WEventTypeEnable(PushButton, true);
    WDialogShow(-1, -1, 0, 3);
    int selected = 1;
    status = -1;
    for (bool done = false; !done;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        // Events for other windows are skipped.
        if (e.win != kDlgInputFileOrder)
            continue;
        if (type == FieldChanged) {
            if (e.value2 == kFileGrid) {
                int column = 0;
                // The selected row is tracked from the grid's FieldChanged events and split out of
                // the cell code in value3.
                WGridCellSplit(e.value3, column, selected);
            }
            continue;
        }
        if (type != PushButton)
            continue;
        switch (e.value1) {
        case kReverseOrder:
            std::reverse(order.begin(), order.end());
            break;
        case kAlphanumericOrder:
            readBack();
            std::sort(order.begin(), order.end());
            break;
        case kMoveSelectionUp:
            // For example, with row 3 selected, rows 2 and 3 swap and the selection follows to row
            // 2; row 1 cannot move up.
            if (selected > 1 && selected <= n) {
                std::swap(order[static_cast<std::size_t>(selected - 1)], order[static_cast<std::size_t>(selected - 2)]);
                --selected;
            }
            break;
        case kMoveSelectionDown:
            if (selected >= 1 && selected < n) {
                std::swap(order[static_cast<std::size_t>(selected - 1)], order[static_cast<std::size_t>(selected)]);
                ++selected;
            }
            break;
        case kButtonOk:
            readBack();
            names = order;
            status = 0;
            done = true;
            // continue skips the refill, and the done flag ends the loop.
            continue;
        case kButtonCancel:
            done = true;
            continue;
        default:
            continue;
        }
        // The grid is rewritten after each reverse, sort or move.
        fill();
    }
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(kDlgInputFileOrder);
    WDialogHide();
}
