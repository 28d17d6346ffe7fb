#include "dialogs/refraction_layers.h"

#include <algorithm>

#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "support/message_boxes.h"

namespace {

constexpr char kFormat[] = "(F8.1)";
constexpr int kGridRows = 40; // the rows each grid of the dialog holds

// The grid's column read back over the values; an emptied cell keeps its value.
void ReadColumn(int grid, std::vector<float>& values, int rows)
{
    std::vector<float> read(static_cast<std::size_t>(rows));
    GetGridColumn(grid, 1, read.data(), rows);
    for (int r = 0; r < rows; ++r)
        if (read[static_cast<std::size_t>(r)] <= 1e10f)
            values[static_cast<std::size_t>(r)] = read[static_cast<std::size_t>(r)];
}

} // namespace

void EditRefractionLayers(float& surfaceVelocity, std::vector<float>& velocities, std::vector<float>& depths,
                          int n, int& status)
{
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
        std::vector<float> entered = depths;
        ReadColumn(ModelField::kDepthGrid, entered, rows);
        bool ordered = true;
        for (int r = 1; r < rows; ++r)
            ordered =
                ordered && !(entered[static_cast<std::size_t>(r) - 1] > entered[static_cast<std::size_t>(r)]);
        if (!ordered) {
            ShowWarning("Depths must be in increasing order");
            continue;
        }
        depths = entered;
        WDialogGetReal(ModelField::kSurfaceVelocity, surfaceVelocity);
        ReadColumn(ModelField::kVelocityGrid, velocities, rows);
        status = 0;
        return;
    }
}
