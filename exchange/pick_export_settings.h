// How picks of a shot record are exported: the dead-trace handling and the layout of pick
// files. Kept for the run, not in the settings file.
#pragma once

#include "exchange/dead_trace_export.h"

struct BreakPickExportFormat {
    int layout = 0;       // below 2: trace number and time; 2: position and time; above 2: all three
    bool commas = false;  // a comma between the fields
    int positionKind = 0; // 1: the trace's inline position; else its distance from the shot
};
