// Axes of the curve plots found from the data: a round range over the smallest and
// largest usable value (blanks, NaN and absurd magnitudes skipped), at most 5 intervals.
// Only the axis words are set; the caller recomputes the coefficients or lays the
// frame out again.
#pragma once
#include "support/farray.h"
#include "support/graph_frame.h"
#include "survey/spread.h"

// x axis over every shot's pick positions.
void ScaleDistanceAxis(GraphFrame& frame, const Spread& spread);
// y axis from 0 to the latest observed time of all shots, synthetic times included for
// the shots whose synthetic times are calculated.
void ScaleTimeAxis(GraphFrame& frame, const Spread& spread);
// As ScaleTimeAxis for shot `shot` alone; a negative time may take the axis below 0.
void ScaleShotTimeAxis(GraphFrame& frame, const Spread& spread, int shot);
// x axis over positions(1..n).
void ScaleCurveDistance(GraphFrame& frame, const FArray<float>& positions, int n);
// y axis over three time arrays of n values. The second (fitted times) counts from 0
// at least; the first and third (observed and reduced times) may go below 0.
void ScaleCurveTimes(GraphFrame& frame, const FArray<float>& timesA, const FArray<float>& timesB,
                     const FArray<float>& timesC, int n);
