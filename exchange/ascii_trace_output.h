// ASCIOUT: the samples of a shot record as a text table, one row per sample and one
// column per trace, with optional sample times, trace positions and column labels.
#pragma once
#include <functional>
#include <string>

#include "exchange/ascii_trace_output_options.h"
#include "tracefiles/trace_record.h"

// The dialog that edits the options (the dialogs lie above): status 0 after OK, -1
// after Cancel.
using EditAsciiOptions = std::function<void(AsciiTraceOutputOptions& options, int& status)>;

// trace 1..NTRACE writes that trace alone (time and sample per row, fixed columns);
// anything else writes all traces. A blank fileName is asked for (the filter chosen
// decides between fixed columns and comma-separated values, remembered for the run) and
// then, for all traces, the options. status 0, or -1 after a cancelled options dialog or
// a failed write; an existing file is replaced only after a complete write. More than
// 1000 traces: a message and nothing else, status untouched. Traces whose
// DESCALING_FACTORs differ are written on one common scale (samples x factor / a common
// factor, the record's largest sample as stored), as the table has no factor of its own;
// otherwise the samples go in as stored.
void ASCIOUT(const TraceRecord& rec, int trace, std::string& fileName, int& status, AsciiTraceOutputOptions& options,
             const EditAsciiOptions& editOptions);

// The table written to path. 0, or -1 after a message.
int WriteAsciiTraces(const std::string& path, const TraceRecord& rec, int trace,
                     const AsciiTraceOutputOptions& options, bool commas);
