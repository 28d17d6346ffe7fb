// The travel-time curve of one shot as the curve plots draw it: its picks in order, with
// the shot point inserted at time 0 where the direct-arrival branch starts at the shot.
#pragma once
#include "support/farray.h"
#include "support/graph_frame.h"
#include "survey/spread.h"

// Work arrays of one shot's curve: one element more than the largest pick count, for
// the inserted shot point.
struct ShotCurveWork {
    FArray<float> positions;
    FArray<float> times;
    FArray<int> layers;
};

// Sizes the work arrays for every shot of the survey (from the shots' own pick counts);
// 0, or -1 when the memory cannot be had.
int ObtainShotCurveWork(ShotCurveWork& work, const Spread& spread);
void ReleaseShotCurveWork(ShotCurveWork& work);

// Whether shot k's synthetic times belong to the current model (its CALCFLAG).
bool SyntheticTimesCurrent(const Spread& spread, int k);

// The shot point: a triangle standing on its tip at (shot position, 0 ms). The frame's
// symbol type is left at 0.
void DrawShotPoint(const SpreadShot& shot, GraphFrame& frame);

// Polyline through (OFFSETS, times) of the shot, times being its TRTIMES or SYNTIMES,
// in the current colour, or point by point in the colours of the layers when
// layerColours is on.
void DrawShotCurve(const SpreadShot& shot, const FArray<float>& times, bool layerColours,
                   const FArray<int>& curveColours, ShotCurveWork& work, GraphFrame& frame);
