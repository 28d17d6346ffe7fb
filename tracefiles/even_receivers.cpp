// Evenly spaced receivers along the line.
#include "tracefiles/even_receivers.h"

#include <cmath>

#include "tracefiles/header_fields.h"

// GOFF is taken from SHOTX as it stands, so SHOTX must be set first; e.g. first 10, spacing -2
// puts trace 3 at 6.
void SpreadReceiversEvenly(TraceRecord& rec, float first, float spacing)
{
    for (int i = 1; i <= rec.NTRACE; ++i) {
        rec.GEOLOC(i) = first + static_cast<float>(i - 1) * spacing;
        rec.GOFF(i) = rec.GEOLOC(i) - rec.SHOTX;
    }
}

void TakeBisonGeometry(TraceRecord& rec, std::string_view header, const BisonGeometryFields& fields)
{
    // SHOTX is set before the spread so that each GOFF is measured from this shot.
    rec.SHOTX = HeaderReal(header, fields.shotAt, fields.shotWidth);
    rec.SHOTLOCX.Fill(rec.SHOTX);
    // Only the first two receivers are in the header.
    const float first = HeaderReal(header, fields.firstAt, fields.firstWidth);
    float spacing = 0.0f;
    if (rec.NTRACE >= 2)
        spacing = HeaderReal(header, fields.secondAt, fields.secondWidth) - first;
    SpreadReceiversEvenly(rec, first, spacing);
    // The sign is dropped only here; e.g. a spacing of -2.6 gives 3 when rounded to whole units,
    // else 2.6.
    rec.TRSPACING = std::fabs(fields.wholeSpacing ? std::round(spacing) : spacing);
    rec.LPICKS = kFalse32;
}
