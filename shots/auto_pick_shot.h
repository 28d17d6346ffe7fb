// AutoPickShot: simple picks for every unpicked trace of a record.
#pragma once
#include "dialogs/pick_params.h"
#include "tracefiles/trace_record.h"

// Unless the record already has picks: finds each unpicked trace's peak (TRACEMAX, and
// the record's sample range from those traces), picks it with SimplePick and, with
// refine, moves a pick found onto the onset with RefinePick; then marks the record picked.
void AutoPickShot(TraceRecord& rec, const SimplePickParams& params, bool refine);
