// Travel-time curves gathered from the survey for the reciprocal method: a pair of a
// forward curve (picks at or beyond the shots near a first position) and a reverse
// curve (picks at or before the shots near a second position), read at any position.
// The reciprocal-time estimation and the GRM window share them.
#pragma once
#include <cstdint>

#include "support/graph_frame.h"
#include "survey/spread.h"

// A pair of curves laid out as a survey of two shots, so that what works on shots works
// on curves: shot 1 the forward curve, shot 2 the reverse one; a curve's points are its
// pick count, OFFSETS (positions), TRTIMES (ms) and ILAYER (0 the direct arrival), its
// shot position, depth and uphole time those of the position it was gathered at.
using CurvePair = Spread;

// Makes the pair afresh with room for `capacity` points per curve; false when the memory
// cannot be had (the pair is then empty).
bool AllocCurvePair(CurvePair& pair, const Spread& survey, int capacity);

// Makes one curve afresh, empty, with room for `capacity` points; false when the memory
// cannot be had.
bool AllocCurve(SpreadShot& curve, int capacity);

// Gathers the unmasked picks of the shots standing at a into curve 1 (those at or beyond
// each shot) and of the shots standing at b into curve 2 (at or before each shot), both
// in ascending position; raises largestLayer to the highest layer met. When both curves
// hold points, equal positions merge (shift: the rest of the curve moves to join the
// second point; else the times are averaged) and the frame is fitted to the pair. A curve
// never takes more points than its room: the pair is allocated for the largest gather.
void CollectPicksAtPosition(const Spread& survey, CurvePair& pair, float a, float b, float depthA,
                            float depthB, float upholeA, float upholeB, int& largestLayer, GraphFrame& frame,
                            bool shift);

// Takes the unmasked picks of a shot into one curve of a pair, in ascending position:
// forward, those at or beyond the shot (first pick first); else those at or before it
// (last pick first). A pick at a position already held goes after the points there. The
// curve never takes more points than its room. Raises largestLayer to the highest layer
// taken.
void GatherShotPicks(const SpreadShot& shot, SpreadShot& curve, bool forward, int& largestLayer);

// Merges the neighbours of a gathered curve that share a position into one point. shift:
// the kept point takes the time of the removed one and the points farther from the shot
// move by the same difference; else the two times are averaged. The
// forward curve merges from its first point, the reverse one from its last.
void MergeForwardCurve(SpreadShot& curve, bool shift);
void MergeReverseCurve(SpreadShot& curve, bool shift);

// Fits the frame's axes to the curves' positions and times (from 0 ms) and lays it out
// 8 page units wide at x 1.25, `height` high at originY, labelled left and right and,
// with bottomLabels, below.
void FitCurveFrame(GraphFrame& frame, const Spread& curves, float originY, float height, bool bottomLabels);

// The time (ms) of a curve of n points at x for the given layer, by the straight line
// through the two points around x, or through the end pair when x lies less than
// tolerance beyond an end; a one-point curve of the layer gives its time anywhere. 1e20
// when there is none: no points, x too far out, or a point of the interval of another
// layer. hint remembers the interval between calls (start it at 0).
float CurveTimeAt(const float* positions, const float* times, const std::int32_t* layers, int n, float x,
                  int layer, float tolerance, int& hint);

// The first and last point of the layer in each curve and the points between them
// (last - first + 1); failed when either curve has none.
void LayerPickRange(const CurvePair& pair, int layer, int& first1, int& last1, int& first2, int& last2,
                    int& n1, int& n2, bool& failed);

// The common stretch of the two ranges of points; noOverlap when it is empty or a point.
void CurveOverlap(const CurvePair& pair, int first1, int last1, int first2, int last2, float& start,
                  float& end, bool& noOverlap);
