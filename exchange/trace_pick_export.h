// The picks of several trace files as one GRM file: a shot block per record, read
// straight from the files rather than from the Spread.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "exchange/dead_trace_export.h"
#include "survey/spread.h"
#include "tracefiles/trace_file_prompts.h"

// What the export needs from the dialogs above it; the shell fills it.
struct TracePickExportServices {
    // How a trace without a pick is written, edited in place; status 0 after OK, -1 after
    // Cancel. Without it the run's choice stands.
    std::function<void(DeadTraceExport& dead, int& status)> askDeadTraceExport;
    // Questions of the trace-file readers.
    TraceFilePrompts prompts;
};

// Asks how dead traces are written (the choice is kept for the run), then for the trace
// files and for the GRM file, whether to overwrite it when it exists, and writes it.
// status 0, or -1 after Cancel or No at any step (nothing written), for a GRM file that is
// one of the trace files (refused, nothing written), or after a failed write (the old file
// stays).
void ExportTracePicks(const Spread& spread, int& status, const TracePickExportServices& services);

// The write behind the dialogs: the GRM header line of the spread (its name and length
// unit) and five empty lines, then a shot block per trace file in the order given; a
// record without a pick adds nothing. A file that is missing (named by its path as given)
// or cannot be read is left out and named in a message at the end; when none can be read
// nothing is written. The file replaces an old one only when complete. 0, or -1 after a
// message.
int WriteTracePicksGrmFile(const std::string& path, const std::vector<std::string>& traceFiles,
                           const Spread& spread, const DeadTraceExport& dead, const TraceFilePrompts& prompts);
