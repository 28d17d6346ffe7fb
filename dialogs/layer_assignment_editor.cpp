/*
 * Edits the refractor number of each of a shot's picks in a grid. Each row shows the pick's inline
 * position, elevation and travel time, and the refractor column is limited to 0..layerCount. The
 * routine blocks until OK or Cancel, and only OK writes refractors back into ILAYER. FieldChanged
 * events are switched on only while the dialog is shown.
 */
#include "dialogs/layer_assignment_editor.h"

#include <algorithm>
#include <vector>

#include "dialogs/exit_buttons.h"
#include "dialogs/pick_columns.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "support/message_boxes.h"

using namespace TravelTimeField;

namespace {

constexpr int kRefractor = 5;
// This is the value the grid returns for an integer cell the user emptied.
constexpr int kIntegerBlank = 9999999;

} // namespace

void LayerAssignmentEditor(SpreadShot& shot, int layerCount, int& status)
{
    // A negative pick count is treated as no picks.
    const int n = std::max(shot.pickCount, 0);
    if (!LoadPickGrid(kDlgLayerAssignmentEditor, kAssignmentGrid, n, shot.shotNumber,
                      "Layer Assignment Editor")) {
        status = -1;
        return;
    }
    PutGridColumnPlain(kAssignmentGrid, 2, PickColumn(shot.GEOLOCE, n).data(), n);
    PutGridColumnPlain(kAssignmentGrid, 3, PickColumn(shot.GEOLOCZ, n).data(), n);
    PutGridColumnPlain(kAssignmentGrid, 4, PickColumn(shot.TRTIMES, n).data(), n);
    const std::vector<std::int32_t> layers = PickColumn(shot.ILAYER, n);
    WGridPutInteger(kAssignmentGrid, kRefractor, layers.data(), n);
    // The range is floored at 0, so a negative layerCount allows only 0.
    WGridRangeColumn(kAssignmentGrid, kRefractor, 0, std::max(layerCount, 0));

    WDialogShow(-1, -1, 0, 3);
    WEventTypeEnable(FieldChanged, true);
    if (WaitForExitButton(kDlgLayerAssignmentEditor, {kButtonOk, kButtonCancel}) == kButtonCancel) {
        status = -1;
    } else {
        std::vector<int> read(static_cast<std::size_t>(n));
        WGridGetInteger(kAssignmentGrid, kRefractor, read.data(), n);
        // An emptied cell is no refractor: the arrival keeps the one it had.
        for (int i = 1; i <= n && shot.ILAYER.Contains(i); ++i)
            if (read[static_cast<std::size_t>(i) - 1] != kIntegerBlank)
                shot.ILAYER(i) = read[static_cast<std::size_t>(i) - 1];
        status = 0;
    }
    // The switch-off and the hide run after both OK and Cancel; the dialog is hidden, not
    // unloaded.
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(kDlgLayerAssignmentEditor);
    WDialogHide();
}
