// Receiver positions of instrument headers that give only the first receivers of a
// spread: the rest follow at the same spacing, so that picks land at their receivers.
#pragma once
#include "tracefiles/trace_record.h"

// GEOLOC(i) = first + (i - 1) x spacing (spacing signed: a spread may run backwards) and
// GOFF(i) = GEOLOC(i) - SHOTX for every trace.
void SpreadReceiversEvenly(TraceRecord& rec, float first, float spacing);
