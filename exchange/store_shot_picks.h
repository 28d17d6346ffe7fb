// StoreShotPicks: the way from a seismogram in memory to the survey data set.
#pragma once

#include "survey/spread.h"
#include "survey/spread_shot.h"
#include "tracefiles/trace_record.h"

// Copies the first breaks and the shot geometry of a trace record into a shot. The shot's
// per-pick arrays must exist; picks beyond their capacity are not stored. SYNTIMES, ILAYER,
// LMASK, elements past the pick count, the path, the record number, the trace-file kind,
// the hidden flag, the import format and the own-picks flag are left as they are.
void StoreShotPicks(const TraceRecord& record, SpreadShot& shot);

// The same into shot shotIndex (1-based) of a spread, first raising the spread's pick
// capacity to the record's trace count so that every picked trace is kept. The spread then
// has unsaved changes. status 0, -1 for a shot index outside the spread or no memory.
void StoreShotPicks(const TraceRecord& record, Spread& spread, int shotIndex, int& status);
