// The print selection of File > Print (the "Print Selection" dialog).
#pragma once
#include "views/print_selection.h"

// Shows the choices of selection in their check boxes. OK reads them back and sets the
// any-table choice; status 0 when something is to be printed, -1 when nothing is chosen
// or on Cancel (which leaves selection as it was).
void SelectPrintItems(PrintSelection& selection, int& status);
