// EstimateRecipTimes: the reciprocal times of every pair of shot positions and every
// interpreted layer, from the picks where they reach the other shot and from the model
// where they do not, with the model's X-Y value halfway between.
#pragma once
#include "survey/layered_model.h"
#include "survey/spread.h"

// Fills RECIP, XYVALUES and KOLOR (shots x shots x interpreted layers) anew for the pairs
// i < j of the shot-position list that SortShots left: KOLOR 3 the mean of both measured
// times, 4 the one measured, 6 the model's head-wave time, 0 not estimated. ishift 1
// merges picks at one position by shifting the curve, else by averaging. status 0, or -1
// with a message when memory fails (the cubes are then gone).
void EstimateRecipTimes(Spread& spread, const LayeredModel& model, int ishift, int& status);
