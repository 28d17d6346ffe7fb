// Evenly spaced receivers along the line.
#include "tracefiles/even_receivers.h"

void SpreadReceiversEvenly(TraceRecord& rec, float first, float spacing)
{
    for (int i = 1; i <= rec.NTRACE; ++i) {
        rec.GEOLOC(i) = first + static_cast<float>(i - 1) * spacing;
        rec.GOFF(i) = rec.GEOLOC(i) - rec.SHOTX;
    }
}
