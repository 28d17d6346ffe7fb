/*
 * Edits one SpreadShot in the travel time editor. The shot's pick columns are copied into vectors
 * and shown in a GeometryGrid next to the header fields. After OK the header and the edited
 * columns are written back into the shot's arrays. gMemory keeps the grid's arithmetic settings
 * from call to call, except the spacing, which is taken afresh from the first two geophones.
 */
#include "dialogs/travel_time_editor.h"

#include <cmath>
#include <vector>

#include "dialogs/exit_buttons.h"
#include "dialogs/geometry_grid.h"
#include "dialogs/pick_columns.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/message_boxes.h"

using namespace TravelTimeField;

namespace {

// Grid column numbers of the four per-pick values.
constexpr int kInline = 2;
constexpr int kOffline = 3;
constexpr int kElevation = 4;
constexpr int kTime = 5;

// Add, multiply and layout kind for the run; the spacing is set afresh per call.
GeometryMemory gMemory;

// The distance of the first two geophones; 1.0 with fewer.
float FirstSpacing(const std::vector<float>& x, const std::vector<float>& y)
{
    if (x.size() < 2)
        return 1.0f;
    const float dx = x[1] - x[0];
    const float dy = y[1] - y[0];
    // The 1e-20 keeps the root's argument above zero when the two geophones coincide. Geophones at
    // (0,0) and (3,4) give 5.
    return std::sqrt(dx * dx + dy * dy + 1e-20f);
}

} // namespace

void TravelTimeEditor(SpreadShot& shot, int& status)
{
    // A negative pick count gives an empty grid.
    const int n = std::max(shot.pickCount, 0);
    const std::vector<float> inlines = PickColumn(shot.OFFSETS, n);
    const std::vector<float> offlines = PickColumn(shot.OFFLINES, n);
    // Set before the grid is built, since the grid is given gMemory.
    gMemory.spacing = FirstSpacing(inlines, offlines);

    // If the grid cannot be loaded, the call returns at once with the shot untouched.
    if (!LoadPickGrid(kDlgTravelTimeEditor, kTimeGrid, n, shot.shotNumber, "Travel Time Editor")) {
        status = -1;
        return;
    }
    ShownReal uphole, shotInline, shotOffline, depth, elevation;
    uphole.PutAuto(kUpholeTimeMs, shot.upholeTime);
    shotInline.PutAuto(kShotPositionInline, shot.shotInline);
    shotOffline.PutAuto(kShotPositionOffline, shot.fileShotOffline);
    depth.PutAuto(kShotDepth, shot.shotDepth);
    elevation.PutAuto(kShotElevation, shot.shotElevation);

    GeometryGridSetup setup;
    setup.dialog = kDlgTravelTimeEditor;
    setup.grid = kTimeGrid;
    setup.rows = n;
    setup.inlineColumn = kInline;
    setup.offlineColumn = kOffline;
    setup.elevationColumn = 0;
    setup.arithmeticColumns = {kInline, kOffline, kTime};
    setup.addRefusedColumns = {kElevation};
    setup.layout = GeometryLayout::PickPairs;
    GeometryGrid grid(setup, gMemory);
    grid.PutColumn(kInline, inlines);
    grid.PutColumn(kOffline, offlines);
    grid.PutColumn(kElevation, PickColumn(shot.GEOLOCZ, n));
    grid.PutColumn(kTime, PickColumn(shot.TRTIMES, n));

    grid.Show();
    // Waits for OK or Cancel and passes every other event to the grid.
    const int button = WaitForExitButton(kDlgTravelTimeEditor, {kButtonOk, kButtonCancel},
                                         [&](int type, const EventRecord& e) { grid.Handle(type, e); });
    if (button == kButtonCancel) {
        status = -1;
    } else {
        GetIntegerField(kShotNumber, shot.shotNumber);
        shot.upholeTime = uphole.GetUnlessEmptied();
        shot.shotInline = shotInline.GetUnlessEmptied();
        shot.fileShotOffline = shotOffline.GetUnlessEmptied();
        shot.shotElevation = elevation.GetUnlessEmptied();
        shot.shotDepth = depth.GetUnlessEmptied();
        const std::vector<float> x = grid.GetColumn(kInline);
        const std::vector<float> y = grid.GetColumn(kOffline);
        const std::vector<float> t = grid.GetColumn(kTime);
        // The arrays are 1-based, and each one is written only at indices it contains. Inline goes
        // to both GEOLOCE and OFFSETS, and Offline to both GEOLOCN and OFFLINES.
        for (int i = 1; i <= n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i) - 1;
            if (shot.GEOLOCE.Contains(i))
                shot.GEOLOCE(i) = x[k];
            if (shot.OFFSETS.Contains(i))
                shot.OFFSETS(i) = x[k];
            if (shot.GEOLOCN.Contains(i))
                shot.GEOLOCN(i) = y[k];
            if (shot.OFFLINES.Contains(i))
                shot.OFFLINES(i) = y[k];
            if (shot.TRTIMES.Contains(i))
                shot.TRTIMES(i) = t[k];
        }
        // Recomputed from the edited columns with the same formula used before the grid was shown.
        shot.receiverSpacing = FirstSpacing(x, y);
        status = 0;
    }
    // Closed after OK and after Cancel alike.
    grid.Close();
}
