/*
 * Checks that reals read from the current dialog are not the kit's blank, and warns with the
 * value's name at the first one missing.
 */
#include "dialogs/required_values.h"

#include "kit/kit_dialogs.h"
#include "support/field_helpers.h"
#include "support/message_boxes.h"

namespace {

constexpr float kBlankAbove = 1e10f;

} // namespace

bool ValueGiven(float value, const std::string& name)
{
    // Anything up to 1e10 counts as given, zero and negatives included; only larger values read as
    // blank.
    if (value <= kBlankAbove)
        return true;
    ShowWarning("Please enter a value for " + name);
    return false;
}

bool RealFieldsFilled(std::initializer_list<RequiredReal> fields)
{
    for (const RequiredReal& required : fields) {
        float value = 0;
        WDialogGetReal(required.field, value);
        if (!ValueGiven(value, required.name))
            return false;
    }
    return true;
}

bool GridColumnFilled(int grid, int column, int rows, const std::string& name)
{
    for (int row = 1; row <= rows; ++row) {
        float value = 0;
        GetGridCell(grid, column, row, value);
        // The row number goes into the message, as in "Depths in row 3".
        if (!ValueGiven(value, name + " in row " + std::to_string(row)))
            return false;
    }
    return true;
}
