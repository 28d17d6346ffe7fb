/*
 * Fills the Plot Colors dialog from a PlotColors and, on OK, writes the choices back. Each plotted
 * item gets a named palette option, and the curve colours get one grid column. Lists pairs each
 * dialog field with a pointer to the member it edits, so the put and get loops walk the same pairs
 * in the same order. Position and Color convert between 0-based palette colours and 1-based list
 * positions.
 */
#include "dialogs/plot_colors_dialog.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/color_names.h"
#include "resources/dialog_ids.h"

namespace {

using namespace PlotColorField;

constexpr int kPaletteSize = 16;
constexpr int kCurveColors = 10;

// Ten field/member pairs that both loops of EditPlotColors walk, so an item is added or removed
// here alone.
std::array<std::pair<int, int PlotColors::*>, 10> Lists()
{
    return {{{kColorForAxes, &PlotColors::KGRID},
             {kColorForTraces, &PlotColors::KTRAC},
             {kColorForBreaks, &PlotColors::KFBRK},
             {kColorForTraceBackground, &PlotColors::KBACK},
             {kColorForRays, &PlotColors::KRAYS},
             {kColorForElevation, &PlotColors::KELEV},
             {kColorForLabels, &PlotColors::KLABL},
             {kColorForSpectrum, &PlotColors::KSPEC},
             {kColorForBoreholes, &PlotColors::KBORE},
             {kColorForArcs, &PlotColors::KARCS}}};
}

// List positions count from 1, palette colours from 0.
int Position(int color)
{
    // Out-of-range colours are clamped before showing: -3 shows as position 1 (colour 0), and 20
    // shows as position 16 (colour 15).
    return std::clamp(color, 0, kPaletteSize - 1) + 1;
}

// The inverse of Position: position 5 gives colour 4. A position outside 1..16, such as 0 when
// nothing was read, keeps the unchanged colour.
int Color(int position, int unchanged)
{
    return position >= 1 && position <= kPaletteSize ? position - 1 : unchanged;
}

} // namespace

void EditPlotColors(PlotColors& colors, int& status)
{
    WDialogLoad(kDlgPlotColors);
    for (const auto& [field, item] : Lists())
        WDialogPutOption(field, Position(colors.*item), ColorNames());
    // At most ten rows, and never more than KTVLT holds, so the read-back loop below touches
    // exactly the rows that were filled.
    const int rows = std::min(kCurveColors, colors.KTVLT.Extent());
    for (int r = 1; r <= rows; ++r)
        WGridPutCellOption(kShotAndLayerColorGrid, 1, r, Position(colors.KTVLT(r)));
    WDialogShow(-1, -1, 0, 1);
    // Cancel returns before any read-back, leaving colors as they were.
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    for (const auto& [field, item] : Lists()) {
        int position = 0;
        WDialogGetOption(field, position);
        colors.*item = Color(position, colors.*item);
    }
    for (int r = 1; r <= rows; ++r) {
        int position = 0;
        WGridGetCellOption(kShotAndLayerColorGrid, 1, r, position);
        colors.KTVLT(r) = Color(position, colors.KTVLT(r));
    }
    status = 0;
}
