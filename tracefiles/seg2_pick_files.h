// Companion pick files beside a SEG-2 file: ".VS" (3 header lines, then position and
// time) and ".PIK" (1 header line, then shot, trace, position and time). Times in ms.
#pragma once

#include <string>

#include "tracefiles/pending_picks.h"
#include "tracefiles/trace_record.h"

// Reads an opened file (binary handle, read from its start) into IBPICK and LPICKS: at
// most one line per trace, each pick given to the trace with the nearest GEOLOC.
void ReadVsFile(TraceRecord& rec, int handle, PendingPicks* pending);
void ReadPikFile(TraceRecord& rec, int handle, PendingPicks* pending);

// Looks beside traceFile for its ".VS" file, or when there is none its ".PIK" file, and
// reads it. A missing or unopenable file is passed over.
void ReadCompanionPicks(TraceRecord& rec, const std::string& traceFile, PendingPicks* pending);
