// The composite section: the GRM results averaged on a regular station grid per
// refractor, gaps filled, time-depths converted to depths layer by layer, and the
// optimum X-Y of each refractor derived from those depths.
#pragma once
#include <functional>

#include "dialogs/depth_section_params.h"
#include "support/farray.h"
#include "survey/composite_section.h"
#include "survey/time_intercept_results.h"
#include "views/vel_color_range.h"

// What the construction asks and touches outside itself: the depth-section parameters
// (true on OK, the record edited in place), the Time Depth editor over the section before
// its gaps are filled (true on OK), and the velocity colour scale it rebuilds when that
// holds no valid range. Absent hooks answer OK.
struct CompositeSectionHooks {
    std::function<bool(DepthSectionParams&)> parameters;
    std::function<bool(CompositeSection&)> timeDepthEditor;
    VelColorRange* velocityRange = nullptr;
};

enum class CompositeOutcome { Cancelled, EditorCancelled, Built };

// The optimum X-Y per refractor (full X-Y, the survey's distance unit) and the stations
// behind it: the mean that the second run of the optimum X-Y method takes, the smallest
// and the largest station's value (blank 1e20 while no station served) and how many
// stations served.
struct OptimumXYLists {
    FArray<float> OptimumXY;
    FArray<float> OptimumXYMin;
    FArray<float> OptimumXYMax;
    FArray<int> OptimumXYCount;
};

// Gives each list at least layers entries, keeping the values held; a new entry has no
// station behind it (mean 0, minimum and maximum blank, count 0).
void SizeOptimumXYLists(OptimumXYLists& lists, int layers);

// Builds the section and its averaged companion on the section's own grid (DDSTEP,
// DDXFIRST, DDXLAST) and fills the optimum X-Y lists (layerCount entries each).
// Cancelled: both records untouched. EditorCancelled: DDVALID false, the averages kept.
CompositeOutcome MakeCompositeSection(const TimeInterceptResults& results, int layerCount, CompositeSection& section,
                                      CompositeSection& averaged, DepthSectionParams& params,
                                      const CompositeSectionHooks& hooks, OptimumXYLists& optimum);

// Depths and depth errors of every station and refractor, the time spent in the layers
// above stripped; fallback cells of the averaged record take the refractor's DDVAVG.
void ConvertCompositeDepths(CompositeSection& section, CompositeSection& averaged);

// Twice the mean horizontal run of the ray critically refracted at each refractor,
// over the stations whose depths and velocities above it are all usable; 0 when none.
// Beside it the smallest and largest of those stations' values and their count.
void ComputeOptimumXY(const CompositeSection& section, OptimumXYLists& optimum);
