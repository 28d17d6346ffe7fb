// Choices the exchange files remember for the rest of the run (not INI settings).
#pragma once

#include "exchange/dead_trace_export.h"

// Which word of a borehole file's line holds which value.
struct BoreholeColumns {
    int distance = 1;
    int depth = 3;
    int wellId = 2;
};

struct ExchangeRunState {
    bool grmOverwrite = false;        // the last answer to "FILE EXISTS - OVERWRITE?" of the GRM export
    bool boreholeOverwrite = false;   // and of the borehole export
    bool tracePicksOverwrite = false; // and of the export of the picks of trace files
    BoreholeColumns boreholeColumns;
    // Topography rows: in force when 1 or more; a negative value is a limit kept for the
    // dialog but not in force.
    int topographyStartRow = 0;
    int topographyStopRow = 0;
    // Flat travel-time files: the import's rows (as the topography's), its time unit, and
    // the export's time unit.
    int flatStartRow = 0;
    int flatStopRow = 0;
    bool flatSeconds = false;
    bool flatExportSeconds = false;
    // The trace table's separator: commas, else fixed columns.
    bool asciiTraceCommas = false;
    // How the export of the picks of trace files writes a trace without a pick.
    DeadTraceExport deadTraces;
};

// The run's one state record.
ExchangeRunState& ExchangeState();
// Back to the values of a fresh run.
void ResetExchangeState();
