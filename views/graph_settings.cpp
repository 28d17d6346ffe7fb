// Colour cycling of the curve plots.
#include "views/graph_settings.h"

#include "support/value_checks.h"

int CurveColour(const GraphSettings& settings, int k)
{
    return settings.KTVLT(WrapIndex(k, kCurveColours));
}
