// Receiver positions of instrument headers that give only the first receivers of a
// spread: the rest follow at the same spacing, so that picks land at their receivers.
#pragma once

#include <string_view>

#include "tracefiles/trace_record.h"

// GEOLOC(i) = first + (i - 1) x spacing (spacing signed: a spread may run backwards) and
// GOFF(i) = GEOLOC(i) - SHOTX for every trace.
void SpreadReceiversEvenly(TraceRecord& rec, float first, float spacing);

// Where a BISON header keeps the shot position and the first two receivers: each field's
// 0-based offset and width in the header text.
struct BisonGeometryFields {
    int shotAt, shotWidth;
    int firstAt, firstWidth;
    int secondAt, secondWidth;
    bool wholeSpacing; // TRSPACING rounded to whole units
};

// The geometry of a BISON header: SHOTX and SHOTLOCX from the shot field, the receivers
// spread evenly from the first at the spacing of the first two (0 for a single trace),
// TRSPACING its magnitude, and no picks. rec's arrays are sized for its traces.
void TakeBisonGeometry(TraceRecord& rec, std::string_view header, const BisonGeometryFields& fields);
