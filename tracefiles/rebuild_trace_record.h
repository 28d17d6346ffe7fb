// Sizing a record for the counts a reader found in its file.
#pragma once
#include "tracefiles/trace_record.h"

// Releases rec's arrays and allocates them for nsamp x ntrace (negative counts as 0).
// On failure the partial set is released again and both counts are 0; returns false.
// samples: what TRACES holds, as AllocTraceRecord takes it.
bool RebuildTraceRecord(TraceRecord& rec, int nsamp, int ntrace,
                        TraceSamples samples = TraceSamples::kZeroed);
