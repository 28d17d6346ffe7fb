// First-break times that arrive before the record has a sample interval: kept as times
// after the delay, turned into sample picks once the interval is known.
#pragma once

#include <vector>

#include "tracefiles/trace_record.h"

struct PendingPick {
    int trace = 0;
    float msAfterDelay = 0.0f;
};

using PendingPicks = std::vector<PendingPick>;

// IBPICK of trace i for a time t (ms) as the record stands; when SAMPINT is not
// positive the time is added to pending (if given) instead, so nothing divides by it.
void SetPickFromTime(TraceRecord& rec, int i, float ms, PendingPicks* pending);

// Converts the kept times once SAMPINT is positive; nothing otherwise.
void ApplyPendingPicks(TraceRecord& rec, const PendingPicks& pending);
