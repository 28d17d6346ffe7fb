// Releasing interpretation results that no longer belong to the data: on loading a new
// project and when the picks are replaced.
#pragma once

#include "grm/composite_section.h"
#include "grm/time_intercept_results.h"
#include "survey/spread.h"

void ReleaseCompositeSection(CompositeSection& section);
void ReleaseTimeIntercepts(TimeInterceptResults& results);
void ReleaseBoreholes(Spread& spread);
