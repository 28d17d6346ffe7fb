/*
 * Edits a CompositeSection's velocities and time-depths in a grid dialog shown inside a child
 * window. The section is first checked to hold its NP stations and NL refractors. The grid then
 * gets 2·NL + 3 columns: number, position, then alternating velocity and time-depth, each data
 * column filled from DDVEL or DDTD through a ShownColumn. OK and Cancel arrive as menu commands of
 * the window. On OK the columns are read back into the section; in every case the placement is
 * saved if the window is normal, and the dialog is unloaded before the window closes.
 */
#include "dialogs/time_depth_editor.h"

#include <vector>

#include "dialogs/pick_columns.h"
#include "dialogs/shown_values.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_grids.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "support/message_boxes.h"

using namespace DepthSectionField;

namespace {

constexpr char kFormat[] = "(F9.1)";
// The template columns of the grid's resource.
constexpr int kNumberTemplate = 1;
constexpr int kPositionTemplate = 2;
constexpr int kVelocityTemplate = 3;
constexpr int kTimeDepthTemplate = 4;

// The section's arrays hold NP stations and NL refractors.
bool Complete(const CompositeSection& s)
{
    const int np = s.DDNP;
    const int nl = s.DDNL;
    // DDVEL needs NL + 1 columns: the surface layer plus one layer below each refractor.
    return np >= 0 && nl >= 0 && s.DDPOS.Extent() >= np && s.DDTD.Extent(1) >= np && s.DDTD.Extent(2) >= nl &&
           s.DDVEL.Extent(1) >= np && s.DDVEL.Extent(2) >= nl + 1;
}

std::vector<float> Column(const FArray<float, 2>& a, int np, int column)
{
    // Copies column `column` of the 1-based array into a 0-based vector of np entries; Store
    // writes such a vector back.
    std::vector<float> values(static_cast<std::size_t>(np));
    for (int i = 1; i <= np; ++i)
        values[static_cast<std::size_t>(i) - 1] = a(i, column);
    return values;
}

void Store(FArray<float, 2>& a, int np, int column, const std::vector<float>& values)
{
    for (int i = 1; i <= np; ++i)
        a(i, column) = values[static_cast<std::size_t>(i) - 1];
}

// Velocity of layer i (1 = surface) in grid column 2i + 1, time-depth of refractor i in
// column 2i + 2.
int VelocityColumn(int layer)
{
    // With NL = 2, the grid has layer 1 in column 3, refractor 1 in 4, layer 2 in 5, refractor 2
    // in 6 and layer 3 in 7.
    return 2 * layer + 1;
}
int TimeDepthColumn(int refractor)
{
    return 2 * refractor + 2;
}

} // namespace

void TimeDepthEditor(CompositeSection& s, GridWindowPlacement& placement, int& status)
{
    const int np = s.DDNP;
    const int nl = s.DDNL;
    if (!Complete(s)) {
        ShowInfo("The section's arrays do not hold its stations");
        status = -1;
        return;
    }
    WDialogLoad(kDlgTimeDepthEditor);
    WDialogSelect(kDlgTimeDepthEditor);
    // Two fixed columns, NL + 1 velocities and NL time-depths.
    const int columns = 2 * nl + 3;
    std::vector<int> templates = {kNumberTemplate, kPositionTemplate};
    for (int c = 3; c <= columns; ++c)
        templates.push_back(c % 2 ? kVelocityTemplate : kTimeDepthTemplate);
    WGridColumns(kSectionGrid, columns, templates.data());
    // A nonzero answer means the grid cannot take np rows, and the dialog is unloaded.
    if (WGridRows(kSectionGrid, np) != 0) {
        ShowInfo("Too many stations for the Time Depth Editor");
        WDialogUnload();
        status = -1;
        return;
    }
    // Number and position columns get state 2 and every data column state 1.
    WGridStateColumn(kSectionGrid, 1, 2);
    WGridStateColumn(kSectionGrid, 2, 2);
    for (int c = 3; c <= columns; ++c)
        WGridStateColumn(kSectionGrid, c, 1);
    PutRowNumbers(kSectionGrid, np);
    PutGridColumn(kSectionGrid, 2, s.DDPOS.data(), np, kFormat);
    std::vector<ShownColumn> shown;
    // shown[c - 3] belongs to grid column c. A velocity column c holds layer (c − 1)/2, so column
    // 5 holds layer 2. A time-depth column holds refractor (c − 2)/2, so column 4 holds refractor
    // 1.
    for (int c = 3; c <= columns; ++c) {
        shown.emplace_back(kSectionGrid, c);
        const bool velocity = c % 2 == 1;
        shown.back().Put(velocity ? Column(s.DDVEL, np, (c - 1) / 2) : Column(s.DDTD, np, (c - 2) / 2),
                         kFormat);
    }

    WindowSpec spec;
    spec.flags = kWindowStandard;
    spec.title = "Time Depth Editor";
    const int window = WindowOpenChild(spec);
    if (window < 0) {
        WDialogUnload();
        status = -1;
        return;
    }
    WDialogSelect(kDlgTimeDepthEditor);
    WGridWindow(window);
    WindowSetCurrent(window);
    WMenu(kMenuTimeDepthEditor);
    WMenuToolbar(kToolbarTimeDepthEditor);
    // The saved height is the grid's: the window grows by what its menu and toolbar take.
    WindowReposition(placement.width, placement.height, placement.x, placement.y);
    // For example, a saved 300 with 250 reported makes bars 50, so the window is set to 350.
    const int bars = placement.height - WindowQuery(2);
    if (bars > 0)
        WindowReposition(placement.width, placement.height + bars, placement.x, placement.y);

    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        // Only OK or Cancel chosen from this window's menu ends the wait; all other events are
        // ignored.
        if (type != MenuSelect || e.win != window || (e.value1 != kCmdOk && e.value1 != kCmdCancel))
            continue;
        if (e.value1 == kCmdCancel) {
            status = -1;
            break;
        }
        WDialogSelect(kDlgTimeDepthEditor);
        for (int i = 1; i <= nl; ++i) {
            Store(s.DDVEL, np, i, shown[static_cast<std::size_t>(VelocityColumn(i) - 3)].Get(np));
            Store(s.DDTD, np, i, shown[static_cast<std::size_t>(TimeDepthColumn(i) - 3)].Get(np));
        }
        // The velocity of the layer below the deepest refractor has no matching time-depth and is
        // stored apart.
        Store(s.DDVEL, np, nl + 1, shown[static_cast<std::size_t>(VelocityColumn(nl + 1) - 3)].Get(np));
        status = 0;
        break;
    }
    WindowSetCurrent(window);
    // The placement is updated only in the normal window state, in the order state, x, y, width,
    // height.
    if (WindowQuery(9) == 1)
        placement = {1, WindowQuery(5), WindowQuery(6), WindowQuery(1), WindowQuery(2)};
    WDialogSelect(kDlgTimeDepthEditor);
    // The dialog is unloaded before its host window is closed.
    WDialogUnload();
    WindowCloseChild(window);
}
