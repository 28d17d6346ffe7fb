// Bounds-checked reading of the GRM segments and flat-layer rows of TimeInterceptResults:
// the flat-layer counts come from the project file and a segment's counts may run past
// its arrays, so every count is cut to what is held.
#pragma once
#include "survey/time_intercept_results.h"

// Segments held: SegmentCount cut to the array.
int HeldSegments(const TimeInterceptResults& results);
// Points of a segment whose position, time-depth and depth are all held.
int HeldPoints(const GrmSegment& segment);
// Velocity pieces whose velocity and first and last point are held.
int HeldPieces(const GrmSegment& segment);
// Flat-layer columns 1..N + 1 (N not below 0).
int FlatColumns(const TimeInterceptResults& results);
// Rows of column d of a flat-layer table that NVFLAT counts and the table holds.
int FlatRows(const TimeInterceptResults& results, const FArray<float, 2>& table, int d);
// Whether row e of column d is masked.
bool FlatRowMasked(const TimeInterceptResults& results, int e, int d);
