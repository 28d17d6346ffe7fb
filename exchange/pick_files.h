// The first breaks of one shot record as text: a shot block of the GRM file (written by
// the export of the picks of several trace files), or a small pick file of its own, which
// nothing in the program writes yet.
#pragma once
#include <string>

#include "exchange/pick_export_settings.h"
#include "support/replacement_file.h"
#include "tracefiles/trace_record.h"

// Appends the record's shot block to a GRM file its caller has open: the shot line with
// its depth, the column header line, a line per picked trace (position, time,
// elevation), for a trace without a pick a dead line when dead traces are exported, and
// an empty line. A record without a pick writes nothing. 0; -1 after "Error writing file
// at record " (the caller's file stays open: it closes it).
int WritePickBlock(ReplacementTextFile& file, const TraceRecord& rec, const DeadTraceExport& dead);

// Writes the record's pick file: its name, then a line per picked trace (and per dead
// trace when they are exported) in the chosen layout. The old file is replaced only after
// a complete write. 0, or -1 after a message.
int WritePickFile(const TraceRecord& rec, const std::string& fileName, const DeadTraceExport& dead,
                  const BreakPickExportFormat& format);
