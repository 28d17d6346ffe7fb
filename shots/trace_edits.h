// Edits of a shot record's layout in memory: the receiver geometry turned end for end,
// and regularly spaced groups of traces removed. The survey is not touched.
#pragma once
#include <functional>

#include "tracefiles/trace_record.h"

// The removal dialog's values, kept for the run.
struct RemoveRange {
    int first = 1;
    int last = 12;
    int number = 0;
    int increment = 1;
};

// Swaps the positions, elevations, offsets and offline positions of traces i and
// ntr + 1 - i; samples, picks and everything else stay with their traces.
void FlipShot(TraceRecord& record);

// Asks for the range (ask returns 0 after OK) and removes number traces every increment
// traces from first, the group starts not beyond last. A range that would leave no trace
// gets "There are no traces left!" and nothing changes. Returns true when traces went.
bool RemoveTraces(TraceRecord& record, RemoveRange& range,
                  const std::function<int(int&, int&, int&, int&)>& ask);
