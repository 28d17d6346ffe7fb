// The shot-pair core of the generalised reciprocal method: from a forward and a reverse
// travel-time curve of one refractor, the velocity-analysis function tV and the
// time-depth function tG at a row of stations, the tV line fitted piece by piece between
// faults, and tG corrected by each piece's velocity. The automatic pass, the shot-pair
// plot and the X-Y analysis all compute through it.
#pragma once
#include <vector>

#include "model/curve_gathering.h"
#include "support/farray.h"
#include "survey/layered_model.h"

// The window's working curves: laid out as a survey whose shots are curves.
using PairFunctionCurves = CurvePair; // shot 1 tV, shot 2 tG of the pair shown
using VelAnalCurves = Spread;         // one entry per X-Y value of an analysis
using TimeDepthCurves = Spread;

// The pieces of the velocity-analysis function computed last.
struct SegmentTables {
    FArray<std::int32_t> SegFirst;
    FArray<std::int32_t> SegLast;
    FArray<float> SegVelocity; // distance units per second; 1e20 for a flat line
    FArray<float> SegRms;      // ms
};

// One straight piece of tV over points first..last (1-based).
struct PairPiece {
    int first = 0;
    int last = 0;
    float intercept = 0; // ms, at position 0
    float slope = 0;     // ms per distance unit, signed
    float rms = 0;       // ms
    float velocity = 0;  // 1000 / |slope|; 1e20 when the slope is 0
};

struct PairFunctions {
    std::vector<float> x;  // stations
    std::vector<float> tV; // ms
    std::vector<float> tG; // ms, corrected by each piece's velocity
    std::vector<PairPiece> pieces;
};

struct PairFunctionOptions {
    bool addUphole = true; // each curve's uphole time added to its interpolated times
    bool splitAtFaults = true;
};

// Stations of the functions over the overlap start..end for half X-Y h and spacing d:
// trunc((end - start - 2h) / d), in single precision in that order; a negative h counts
// as 0; 0 for a spacing that is not positive or a count that would be negative.
int PairStationCount(float start, float end, float h, float d);

// Computes n stations from x0 (then x0 + d, ... by a running sum; x0 leaves advanced by
// n d) with curve 1's layer range firstA..firstA + countA - 1 read at x + h and curve 2's
// at x - h. Faults are taken in ascending order whatever their order in the list.
void ComputePairFunctions(const CurvePair& pair, int firstA, int countA, int firstB, int countB, float h,
                          float tAB, const float* faults, int faultCount, int n, float& x0,
                          const PairFunctionOptions& options, PairFunctions& out);

// Where a layer's points of the pair lie: the point range and count in each curve, and
// the stretch both curves cover.
struct PairLayerOverlap {
    int first1 = 0, last1 = 0, count1 = 0;
    int first2 = 0, last2 = 0, count2 = 0;
    float start = 0, end = 0;
};

// False when either curve has no point of the layer or the two do not overlap.
bool FindPairLayerOverlap(const CurvePair& pair, int layer, PairLayerOverlap& overlap);

// The model's fault positions that its array holds, in its order.
std::vector<float> ModelFaults(const LayeredModel& model);

// Writes the pieces into the segment tables (resized to the piece count when smaller).
void StoreSegmentTables(const PairFunctions& f, SegmentTables& tables);

// Writes entry s of the analysis records and the segment tables from computed functions.
void StorePairFunctions(const PairFunctions& f, VelAnalCurves& velocity, TimeDepthCurves& timeDepth, int s,
                        SegmentTables& tables);
