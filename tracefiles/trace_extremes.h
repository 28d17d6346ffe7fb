// The sample range that every reader keeps while it fills a record's traces, and the
// trace peaks the writers scale by.
#pragma once
#include "tracefiles/trace_record.h"

// Starts the record's range (SAMPMIN 1e30, SAMPMAX -1e30) before the first trace.
void ResetSampleRange(TraceRecord& rec);

// Finds trace i's smallest and largest sample over NSAMP rows (blank-sized values
// skipped), sets TRACEMAX(i) to the larger magnitude and widens SAMPMIN and SAMPMAX.
void SetTraceExtremes(TraceRecord& rec, int i);

// The same from trace i's smallest and largest sample (mn and mx as WidenMinMax leaves
// them from 1e30 and -1e30), for a reader that took them while it converted the trace.
void TakeTraceExtremes(TraceRecord& rec, int i, float mn, float mx);

// The largest absolute finite sample of trace i, from the samples themselves: the writers
// scale by it, so a stale TRACEMAX neither wraps nor divides by zero.
double TracePeak(const TraceRecord& rec, int i);
