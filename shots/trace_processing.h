// Arithmetic on a shot record's samples: the Process menu's commands and the sample
// edits of the Edit menu and the trace pop-up. Picks are touched only where said.
#pragma once
#include "tracefiles/trace_record.h"

// Every trace less its mean.
void RemoveDcLevel(TraceRecord& record);
// Every trace less its least-squares straight line over time.
void DetrendTraces(TraceRecord& record);
// Running sum times dt from the second sample on; the first keeps its value.
void IntegrateTraces(TraceRecord& record);
// Backward differences over dt, the first sample 0. False (nothing changed) for a sample
// interval that is not positive.
bool DifferentiateTraces(TraceRecord& record);
// Negates trace t, or every trace for t = 0.
void NegateTraces(TraceRecord& record, int t = 0);
// Moves every picked trace so that its pick becomes its first sample (zero fill) and
// clears its pick; unpicked traces stay.
void ShiftToPicks(TraceRecord& record);
