/*
 * Runs the geophone layout dialog in its own event loop and, on OK, rebuilds the inline positions
 * from the first one. ApplyKind keeps the radio buttons, the enabled fields and the end-of-spread
 * label in step with the kind while the loop follows radio clicks. gTaper holds the taper table
 * between calls from either editor: it fills the spacing grid on opening and is replaced from the
 * grid on OK. Symmetric and Asymmetric read gTaper's last row, so they run only after an accepted
 * tapered rule has left it non-empty.
 */
#include "dialogs/geophone_layout.h"

#include <algorithm>
#include <vector>

#include "dialogs/shown_values.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"

using namespace GeophoneLayoutField;

namespace {

// Most rows of the spacing grid that are read back as taper rows.
constexpr int kTaperRows = 60;

struct TaperRow {
    int count = 0;
    float spacing = 0;
};

// Shared by both editors for the run.
std::vector<TaperRow> gTaper;

int ClampedKind(int kind)
{
    // A stored kind of 0 opens as the constant rule, and 7 as the asymmetric one.
    return std::clamp(kind, 1, 3);
}

void ApplyKind(int kind)
{
    kind = ClampedKind(kind);
    // The taper fields and the constant spacing field always get opposite states.
    const int tapered = kind == 1 ? 2 : 1;
    WDialogPutRadioButton(kind == 1   ? kConstantSpacingLayout
                          : kind == 2 ? kSymmetricTaperedSpread
                                      : kAsymmetricTaperedSpread);
    for (int field : {kSpacingGrid, kBeginningOfSpread, kEndOfSpread, kLastSpacingRepeatedAsNeeded})
        WDialogFieldState(field, tapered);
    // The end field's label follows the kind; kind 1 leaves it as it was.
    if (kind == 2)
        WDialogPutString(kEndOfSpread, "Center of Spread^");
    else if (kind == 3)
        WDialogPutString(kEndOfSpread, "End of Spread^");
    WDialogFieldState(kConstantSpacing, kind == 1 ? 1 : 2);
}

void Symmetric(int n, float* x)
{
    // d holds the n - 1 gaps, each starting as the last taper spacing, so gaps no row reaches take
    // it. Rows fill gaps from both ends at once, k from the front and j from the back, until the
    // two meet. With n 6 and rows (2, 1.0), (1, 2.0): gaps 0 and 4, then 1 and 3, get 1.0; k and j
    // meet at 2, which keeps 2.0; positions from 0 are 0, 1, 2, 4, 5, 6.
    std::vector<float> d(static_cast<std::size_t>(n - 1), gTaper.back().spacing);
    int k = 0;
    int j = n - 2;
    bool done = false;
    for (const TaperRow& row : gTaper) {
        if (done)
            break;
        // A row with no count sets no gap but still ends the walk if the two ends have met.
        if (row.count <= 0) {
            done = k >= j;
            continue;
        }
        for (int rep = 0; rep < row.count; ++rep) {
            d[static_cast<std::size_t>(k)] = row.spacing;
            d[static_cast<std::size_t>(j)] = row.spacing;
            ++k;
            --j;
            if (k >= j) {
                done = true;
                break;
            }
        }
    }
    for (int i = 1; i < n; ++i)
        x[i] = x[i - 1] + d[static_cast<std::size_t>(i) - 1];
}

void Asymmetric(int n, float* x)
{
    int i = 1;
    // Rows are used in order, each spacing count times, until all n - 1 gaps are set; if the rows
    // run out, the spacing of the last row visited fills the rest. With n 6 and rows (2, 1.0), (1,
    // 3.0) from 0: 1, 2, 5, 8, 11.
    float last = gTaper.back().spacing;
    for (const TaperRow& row : gTaper) {
        last = row.spacing;
        for (int rep = 0; rep < row.count && i < n; ++rep, ++i)
            x[i] = x[i - 1] + row.spacing;
        if (i >= n)
            break;
    }
    for (; i < n; ++i)
        x[i] = x[i - 1] + last;
}

// The rows from the first while both cells hold a value.
std::vector<TaperRow> ReadTaper(const ShownColumn& spacings)
{
    std::vector<TaperRow> rows;
    // Reading stops at the first row where either cell is empty, so rows after a gap are dropped.
    for (int r = 1; r <= kTaperRows; ++r) {
        if (!WInfoGridCell(kSpacingGrid, 1, r, 1) || !WInfoGridCell(kSpacingGrid, 2, r, 1))
            break;
        TaperRow row;
        WGridGetCellInteger(kSpacingGrid, 1, r, row.count);
        // The spacing is read through the same ShownColumn that showed the remembered table.
        row.spacing = spacings.GetRow(r);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

void CreateGeophoneLayout(int n, float* inline_, const float*, float& spacing, int& kind)
{
    WDialogLoad(kDlgGeophoneLayout);
    WDialogSelect(kDlgGeophoneLayout);
    ApplyKind(kind);
    ShownColumn spacings(kSpacingGrid, 2);
    // Counts go into column 1 as integers, spacings into column 2.
    if (!gTaper.empty()) {
        std::vector<int> counts;
        std::vector<float> values;
        for (const TaperRow& row : gTaper) {
            counts.push_back(row.count);
            values.push_back(row.spacing);
        }
        WGridPutInteger(kSpacingGrid, 1, counts.data(), static_cast<int>(counts.size()));
        spacings.Put(values, "");
    }
    ShownReal constant;
    if (spacing > 0)
        constant.Put(kConstantSpacing, spacing, "");
    else
        constant.Keep(kConstantSpacing, spacing);
    WDialogShow(-1, -1, 0, 3);
    WEventTypeEnable(FieldChanged, true);
    bool accepted = false;
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        // Events of other windows are dropped while this dialog waits.
        if (e.win != kDlgGeophoneLayout)
            continue;
        WDialogSelect(kDlgGeophoneLayout);
        if (type == FieldChanged &&
            (e.value2 == kConstantSpacingLayout || e.value2 == kSymmetricTaperedSpread ||
             e.value2 == kAsymmetricTaperedSpread)) {
            WDialogGetRadioButton(kConstantSpacingLayout, kind);
            ApplyKind(kind);
        } else if (type == PushButton && (e.value1 == kButtonOk || e.value1 == kButtonCancel)) {
            accepted = e.value1 == kButtonOk;
            break;
        }
    }
    if (accepted) {
        WDialogGetRadioButton(kConstantSpacingLayout, kind);
        kind = ClampedKind(kind);
        // The constant rule stores an empty table. An accepted tapered rule with no complete first
        // row also empties it and counts as not accepted.
        const std::vector<TaperRow> taper = kind == 1 ? std::vector<TaperRow>() : ReadTaper(spacings);
        gTaper = taper;
        if (kind == 1)
            spacing = constant.GetUnlessEmptied();
        accepted = kind == 1 || !gTaper.empty();
    }
    WEventTypeEnable(FieldChanged, false);
    WDialogHide();
    // Below 2 there is no second position to set.
    if (!accepted || n < 2)
        return;
    // A first position of 10 with spacing 2.5 and n 4 gives 10, 12.5, 15, 17.5.
    if (kind == 1)
        for (int i = 1; i < n; ++i)
            inline_[i] = inline_[i - 1] + spacing;
    else if (kind == 2)
        Symmetric(n, inline_);
    else
        Asymmetric(n, inline_);
}
