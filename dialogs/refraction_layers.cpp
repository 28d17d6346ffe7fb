/*
 * Runs the refraction-layers dialog. It fills the surface velocity field and one column each of a
 * velocity grid and a depth grid. It shows the dialog again and again until the user cancels, or
 * presses OK with every value present and the depths not decreasing. Only after both checks pass
 * are the values copied back, the depths from a scratch copy.
 */
#include "dialogs/refraction_layers.h"

#include <algorithm>

#include "dialogs/required_values.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "support/message_boxes.h"

namespace {

constexpr char kFormat[] = "(F8.1)";
constexpr int kGridRows = 40; // the rows each grid of the dialog holds

} // namespace

void EditRefractionLayers(float& surfaceVelocity, std::vector<float>& velocities, std::vector<float>& depths,
                          int n, int& status)
{
    // Rows shown are the smallest of n and both vector sizes, held to 0..40, so grid reads never
    // run past either vector. For example, n 50 with 60-entry vectors shows 40 rows.
    const int rows = std::clamp(
        std::min({n, static_cast<int>(velocities.size()), static_cast<int>(depths.size())}), 0, kGridRows);
    WDialogLoad(kDlgRefractionLayerParameters);
    WDialogPutReal(ModelField::kSurfaceVelocity, surfaceVelocity, kFormat);
    WGridRows(ModelField::kVelocityGrid, rows);
    WGridRows(ModelField::kDepthGrid, rows);
    PutGridColumn(ModelField::kVelocityGrid, 1, velocities.data(), rows, kFormat);
    PutGridColumn(ModelField::kDepthGrid, 1, depths.data(), rows, kFormat);
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk) {
            status = -1;
            return;
        }
        // Each check shows its own warning, and continue shows the dialog again with what the user
        // typed still in it.
        if (!RealFieldsFilled({{ModelField::kSurfaceVelocity, "Surface Velocity"}}) ||
            !GridColumnFilled(ModelField::kVelocityGrid, 1, rows, "Velocities") ||
            !GridColumnFilled(ModelField::kDepthGrid, 1, rows, "Depths"))
            continue;
        // Read into a copy so that a refused order leaves depths untouched; entries beyond the
        // shown rows keep their old values.
        std::vector<float> entered = depths;
        GetGridColumn(ModelField::kDepthGrid, 1, entered.data(), rows);
        bool ordered = true;
        // Equal neighbours pass: depths 10, 10, 20 are accepted, while 10, 5 are refused.
        for (int r = 1; r < rows; ++r)
            ordered =
                ordered && !(entered[static_cast<std::size_t>(r) - 1] > entered[static_cast<std::size_t>(r)]);
        if (!ordered) {
            ShowWarning("Depths must be in increasing order");
            continue;
        }
        depths = entered;
        WDialogGetReal(ModelField::kSurfaceVelocity, surfaceVelocity);
        GetGridColumn(ModelField::kVelocityGrid, 1, velocities.data(), rows);
        status = 0;
        return;
    }
}
