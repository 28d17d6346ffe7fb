// Surface velocities along the stations and the depths of GRM segments below them.
#pragma once
#include "survey/time_intercept_results.h"

// Fills the blank (above 1e10) velocities of the n stations: before the first valid one
// with it, after the last with it, between two by linear interpolation in position.
// Valid values never change. With none valid: "No valid surface velocities", nothing
// changed.
void FillSurfaceVelocities(const float* positions, float* velocities, int n);

// Depths of segment k's points from their time-depths, the surface velocity V1 at each
// point (interpolated over the n stations) and the first piece's velocity V2:
// tG x 0.001 x V1 x V2 / sqrt(V2^2 - V1^2), or tG x 0.001 x V1 when V2 is not above V1.
// The formula is exact for the first refractor only: a deeper refractor's points are
// left blank (1e20), its depths come from the composite section, which strips the layers
// above. A blank time-depth, surface velocity or refractor velocity gives a blank depth.
void ConvertSegmentDepths(TimeInterceptResults& results, int k, const float* positions, const float* velocities,
                          int n);

// Fills the gaps (1e10 or more) of one column along n stations in increasing order from
// the values known on entry: mode 1 the nearest known value (the later one on a tie),
// else linear interpolation; gaps before the first or after the last known station only
// with extrapolate (then the end value).
void FillStationGaps(int mode, bool extrapolate, const float* positions, float* values, int n);
