// StoreShotPicks: the way from a seismogram in memory to the survey data set.
#pragma once

#include "survey/spread_shot.h"
#include "tracefiles/trace_record.h"

// Copies the first breaks and the shot geometry of a trace record into a shot. The shot's
// per-pick arrays must exist; picks beyond their capacity are not stored. SYNTIMES, ILAYER,
// LMASK, elements past the pick count, the path, the record number, the trace-file kind,
// the hidden flag, the import format and the own-picks flag are left as they are.
void StoreShotPicks(const TraceRecord& record, SpreadShot& shot);
