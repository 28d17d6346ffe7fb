// The questions of the pick export: how dead traces are written, and the format of a
// break-pick file.
#pragma once
#include <string>
#include <vector>

#include "exchange/dead_trace_export.h"

// "Do Not Export Dead Traces" or "Export Dead Traces using String:" with the text (at most
// 8 characters). OK: mode 1 or 2 and the text, status 0. Cancel: nothing changes, -1.
void AskDeadTraceExport(DeadTraceExport& exportChoice, int& status);

// Trace number, position or both with the time: format 1 to 3 (at most 1 and at least 3
// check the first and last choice). OK: format := the choice, status 0; Cancel: -1.
void AskBreakPickExportFormat(int& format, int& status);

// The order in which files are read: reversed, sorted, or the selected row moved up or
// down, in the dialog's own loop. OK: names in the grid's order, status 0; Cancel: -1,
// names unchanged.
void AskInputFileOrder(std::vector<std::string>& names, int& status);
