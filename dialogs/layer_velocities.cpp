/*
 * Provides two grid editors for the model's velocities. EditLayerVelocities puts the surface
 * velocity in a field and up to 40 layer velocities in grid column 1. EditRefractionVelocities
 * puts the surface velocity in grid row 1 and the layers below it, each with its number and a Free
 * box. Both re-show the dialog until Cancel or until every shown velocity holds a number, then
 * write back only the shown rows and unload.
 */
#include "dialogs/layer_velocities.h"

#include <algorithm>
#include <cstddef>

#include "dialogs/required_values.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"

namespace {

constexpr char kLayerFormat[] = "(F8.1)";
constexpr int kLayerGridRows = 40;

constexpr int kLayerColumn = 1;
constexpr int kVelocityColumn = 2;
constexpr int kFreeColumn = 3;
constexpr char kEditorFormat[] = "(F9.1)";
constexpr int kEditorGridRows = 50;

} // namespace

void EditLayerVelocities(float& surfaceVelocity, std::vector<float>& velocities, int n, int& status)
{
    using namespace ModelField;
    // For example, n = 55 with 60 velocities gives 40 rows, and velocities 41 onward are never
    // read or written.
    const int rows = std::clamp(std::min(n, static_cast<int>(velocities.size())), 0, kLayerGridRows);
    WDialogLoad(kDlgLayerVelocities);
    WDialogPutReal(kSurfaceVelocity, surfaceVelocity, kLayerFormat);
    WGridRows(kRefractorVelocityGrid, rows);
    PutGridColumn(kRefractorVelocityGrid, 1, velocities.data(), rows, kLayerFormat);
    status = -1;
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk)
            break;
        if (!RealFieldsFilled({{kSurfaceVelocity, "Surface Velocity"}}) ||
            !GridColumnFilled(kRefractorVelocityGrid, 1, rows, "Velocities"))
            continue;
        WDialogGetReal(kSurfaceVelocity, surfaceVelocity);
        // Only `rows` values are read back, the same count that was put.
        GetGridColumn(kRefractorVelocityGrid, 1, velocities.data(), rows);
        status = 0;
        break;
    }
    WDialogUnload();
}

void EditRefractionVelocities(float& surfaceVelocity, std::vector<float>& velocities,
                              std::vector<std::int32_t>& flags, int n, int& status)
{
    using namespace VelocityEditorField;
    // flags carries one extra entry for the surface row, hence the -1. With n = 10, 10 velocities
    // and 8 flags, this gives 7 layers and 8 rows.
    const int layers =
        std::max(0, std::min({n, static_cast<int>(velocities.size()), static_cast<int>(flags.size()) - 1}));
    // The cap counts the surface row: with 60 layers, 50 rows show the surface velocity and 49
    // layers.
    const int rows = std::min(layers + 1, kEditorGridRows);
    // This returns a reference, so GetGridCell writes straight into surfaceVelocity for row 1 and
    // into velocities[row - 2] for later rows.
    auto velocityOfRow = [&](int row) -> float& {
        return row == 1 ? surfaceVelocity : velocities[static_cast<std::size_t>(row) - 2];
    };
    WDialogLoad(kDlgRefractionVelocityEditor);
    WGridRows(kVelocityGrid, rows);
    for (int row = 1; row <= rows; ++row) {
        WGridPutCellInteger(kVelocityGrid, kLayerColumn, row, row);
        WGridPutCellReal(kVelocityGrid, kVelocityColumn, row, velocityOfRow(row), kEditorFormat);
        WGridPutCellCheckBox(kVelocityGrid, kFreeColumn, row, flags[static_cast<std::size_t>(row) - 1] & 1);
    }
    WGridSetCell(kVelocityGrid, kVelocityColumn, 1);
    status = -1;
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk)
            break;
        if (!GridColumnFilled(kVelocityGrid, kVelocityColumn, rows, "Velocity"))
            continue;
        // Nothing is written until the whole column passes the check, so a refused OK leaves every
        // value untouched.
        for (int row = 1; row <= rows; ++row) {
            GetGridCell(kVelocityGrid, kVelocityColumn, row, velocityOfRow(row));
            int free = 0;
            WGridGetCellCheckBox(kVelocityGrid, kFreeColumn, row, free);
            std::int32_t& flag = flags[static_cast<std::size_t>(row) - 1];
            // Only bit 0 changes: flag 6 with the box ticked becomes 7, and flag 7 unticked
            // becomes 6.
            flag = free != 0 ? (flag | 1) : (flag & ~1);
        }
        status = 0;
        break;
    }
    WDialogUnload();
}
