/*
 * Remembers, for a dialog field or a grid column, the stored value and the exact text shown for
 * it. A later read compares the current text with that remembered text. Put and PutAuto write the
 * value and then call Keep, so Put must come before any Get. The get methods return the stored
 * value while the text is unchanged and parse the field only when it differs.
 */
#include "dialogs/shown_values.h"

#include <algorithm>

#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "support/field_helpers.h"

void ShownReal::Put(int field, float value, std::string_view format)
{
    WDialogPutReal(field, value, std::string(format));
    Keep(field, value);
}

void ShownReal::PutAuto(int field, float value)
{
    PutRealField(field, value);
    Keep(field, value);
}

void ShownReal::Keep(int field, float value)
{
    field_ = field;
    value_ = value;
    // The text is captured after the kit has formatted it, so Typed compares against what was
    // displayed.
    WDialogGetString(field, text_);
}

bool ShownReal::Typed() const
{
    std::string now;
    WDialogGetString(field_, now);
    return now != text_;
}

float ShownReal::Get() const
{
    if (!Typed())
        return value_;
    float read = 0;
    WDialogGetReal(field_, read);
    return read;
}

float ShownReal::GetUnlessEmptied() const
{
    std::string now;
    WDialogGetString(field_, now);
    // A field that is empty or holds only spaces gives back the stored value.
    return now.find_first_not_of(' ') == std::string::npos ? value_ : Get();
}

void ShownColumn::Put(const float* values, int n, std::string_view format)
{
    n = std::max(n, 0);
    values_.assign(values, values + n);
    // Each cell's text is read back after the put, so blank cells are remembered as they show.
    PutGridColumn(grid_, column_, values, n, format);
    texts_.resize(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r)
        WGridGetCellString(grid_, column_, r, texts_[static_cast<std::size_t>(r) - 1]);
}

void ShownColumn::PutShowing(const std::vector<float>& stored, const std::vector<float>& shown,
                             std::string_view format)
{
    Put(shown, format);
    // After Put, the stored values replace the shown ones, so untouched cells return stored even
    // where shown differs.
    values_ = stored;
}

float ShownColumn::GetRow(int row) const
{
    // Rows outside those put skip the comparison and are read straight from the cell.
    if (row >= 1 && row <= static_cast<int>(texts_.size())) {
        std::string now;
        WGridGetCellString(grid_, column_, row, now);
        if (now == texts_[static_cast<std::size_t>(row) - 1])
            return values_[static_cast<std::size_t>(row) - 1];
    }
    float read = 0;
    GetGridCell(grid_, column_, row, read);
    return read;
}

void ShownColumn::Get(float* values, int n) const
{
    for (int r = 1; r <= n; ++r)
        values[r - 1] = GetRow(r);
}

std::vector<float> ShownColumn::Get(int n) const
{
    std::vector<float> values(static_cast<std::size_t>(std::max(n, 0)));
    Get(values.data(), n);
    return values;
}
