// Dialog and grid field helpers.
#include "support/field_helpers.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"

#include <cmath>
#include <string>

namespace {

// Values above kBlankAbove show as blanks. An empty cell reads back as kBlank, which is itself
// above it, so a value read back stays blank.
constexpr float kBlankAbove = 1e10f;
constexpr float kBlank = 1e20f;

bool IsBlank(float value)
{
    // Strictly greater, so 1e10 itself is an ordinary value; a NaN compares false and is not
    // blank.
    return value > kBlankAbove;
}

// Dialog fields: thresholds inclusive.
const char* FieldFormat(float value)
{
    // Zero and magnitudes from 100000 up take no decimals, and each lower decade adds one: 1234.5
    // falls under >= 1000 and shows as F8.1. Below 0.1 the value is shown in scientific form.
    float a = std::fabs(value);
    if (a == 0 || a >= 100000)
        return "(F9.0)";
    if (a >= 10000)
        return "(F8.0)";
    if (a >= 1000)
        return "(F8.1)";
    if (a >= 100)
        return "(F8.2)";
    if (a >= 10)
        return "(F8.3)";
    if (a >= 1)
        return "(F8.4)";
    if (a >= 0.1f)
        return "(F8.5)";
    return "(1PE8.1)";
}

// Grid cells: thresholds exclusive, so a value on one takes the next lower row's format.
const char* CellFormat(float value)
{
    // With strict comparisons a value of exactly 100 fails > 100 and passes > 10, so it gets F8.3
    // where FieldFormat gives F8.2.
    float a = std::fabs(value);
    if (a == 0 || a > 10000)
        return "(F8.0)";
    if (a > 1000)
        return "(F8.1)";
    if (a > 100)
        return "(F8.2)";
    if (a > 10)
        return "(F8.3)";
    if (a > 1)
        return "(F8.4)";
    if (a > 0.1f)
        return "(F8.5)";
    return "(1PE8.1)";
}

bool CellHoldsValue(int grid, int column, int row)
{
    // A cell counts as holding a value when WInfoGridCell answers non-zero for query 1.
    return WInfoGridCell(grid, column, row, 1) != 0;
}

} // namespace

void PutRealField(int field, float value)
{
    if (IsBlank(value))
        WDialogPutString(field, "Unknown");
    else
        WDialogPutReal(field, value, FieldFormat(value));
}

void PutGridColumn(int grid, int column, const float* values, int n, std::string_view format)
{
    const std::string descriptor(format);
    bool anyBlank = false;
    for (int i = 0; i < n; ++i)
        anyBlank = anyBlank || IsBlank(values[i]);
    // With no blank row the whole column goes in one call. Otherwise it is written row by row so
    // that the blank rows can be cleared.
    if (!anyBlank) {
        WGridPutReal(grid, column, values, n, descriptor);
        return;
    }
    // Grid rows are 1-based: values[i] goes to row i + 1.
    for (int i = 0; i < n; ++i) {
        if (IsBlank(values[i]))
            WGridClearCell(grid, column, i + 1);
        else
            WGridPutCellReal(grid, column, i + 1, values[i], descriptor);
    }
}

void PutGridColumnPlain(int grid, int column, const float* values, int n)
{
    PutGridColumn(grid, column, values, n, "");
}

void PutGridColumnAuto(int grid, int column, const float* values, int n)
{
    // Always cell by cell, since each row may take a different format.
    for (int i = 0; i < n; ++i) {
        if (IsBlank(values[i]))
            WGridClearCell(grid, column, i + 1);
        else
            PutGridCellAuto(grid, column, i + 1, values[i]);
    }
}

void PutGridCellAuto(int grid, int column, int row, float value)
{
    WGridPutCellReal(grid, column, row, value, CellFormat(value));
}

void GetGridCell(int grid, int column, int row, float& value)
{
    if (CellHoldsValue(grid, column, row))
        WGridGetCellReal(grid, column, row, value);
    else
        value = kBlank;
}

void GetGridColumn(int grid, int column, float* values, int n)
{
    for (int i = 0; i < n; ++i)
        GetGridCell(grid, column, i + 1, values[i]);
}

int CountGridRows(int grid, int column, int n, bool fromEnd)
{
    // For n < 1, the from-end count returns n itself, so n = -3 gives -3.
    if (n < 1)
        return fromEnd ? n : 0;
    if (fromEnd) {
        for (int row = n; row >= 1; --row)
            if (CellHoldsValue(grid, column, row))
                return row;
        return 0;
    }
    // Only the unbroken run from row 1 counts: with rows 1 and 2 filled, row 3 empty and row 4
    // filled, the result is 2.
    int count = 0;
    while (count < n && CellHoldsValue(grid, column, count + 1))
        ++count;
    return count;
}

void PutTextField(int field, std::string_view text, int n)
{
    if (n < 1) {
        WDialogPutString(field, " ");
        return;
    }
    // substr stops at the end of text, and resize pads with blanks to exactly n: "ab" with n 4
    // shows "ab  ".
    std::string shown(text.substr(0, static_cast<std::size_t>(n)));
    shown.resize(static_cast<std::size_t>(n), ' ');
    WDialogPutString(field, shown);
}

void PutCheckBox(int field, std::int32_t flag)
{
    // Only bit 0 is tested: a flag of 2 gives a clear box, -1 a checked one.
    WDialogPutCheckBox(field, (flag & 1) ? 1 : 0);
}

void GetCheckBox(int field, std::int32_t& flag)
{
    int state = 0;
    WDialogGetCheckBox(field, state);
    // Any state of 1 or more stores -1 (all bits set), so bit 0 of the flag matches the box.
    flag = state >= 1 ? -1 : 0;
}
