// Create Spread and Append Data to Current Spread: the spread import and the steps that
// make the new survey current.
#pragma once
#include "exchange/import_spread.h"
#include "shell/main_state.h"

// What the import takes from the dialogs and the pickers.
ImportSpreadServices SpreadImportServices();

// create: the save prompt first, then a new spread; else shots added to the current one.
void ImportSpreadCommand(MainState& state, bool create);
