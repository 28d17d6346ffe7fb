// Releasing interpretation results that no longer belong to the data: on loading a new
// project and when the picks are replaced.
#pragma once

#include "survey/composite_section.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

void ReleaseCompositeSection(CompositeSection& section);
void ReleaseTimeIntercepts(TimeInterceptResults& results);
void ReleaseBoreholes(Spread& spread);
