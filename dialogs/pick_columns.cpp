/*
 * Holds helpers shared by the pick editors. GetIntegerField reads an integer field without
 * overwriting on a blank, PutRowNumbers numbers grid rows, and LoadPickGrid loads a pick editor's
 * dialog sized to its picks.
 */
#include "dialogs/pick_columns.h"

#include <string>

#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/message_boxes.h"

void GetIntegerField(int field, std::int32_t& value)
{
    // This is the value an emptied integer field returns.
    constexpr int kIntegerBlank = 9999999;
    int read = 0;
    WDialogGetInteger(field, read);
    if (read != kIntegerBlank)
        value = read;
}

void PutRowNumbers(int grid, int n)
{
    // A negative n gives an empty vector, and the loop puts nothing.
    std::vector<int> numbers(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        numbers[static_cast<std::size_t>(i)] = i + 1;
    WGridPutInteger(grid, 1, numbers.data(), n);
}

bool LoadPickGrid(int dialog, int grid, int n, int shotNumber, const char* editor)
{
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    // A nonzero return from WGridRows is taken to mean the grid cannot hold n rows. The dialog is
    // unloaded here, so the caller has nothing left to clean up.
    if (WGridRows(grid, n) != 0) {
        ShowInfo(std::string("Too many picks for the ") + editor);
        WDialogUnload();
        return false;
    }
    WDialogPutInteger(TravelTimeField::kShotNumber, shotNumber);
    PutRowNumbers(grid, n);
    return true;
}
