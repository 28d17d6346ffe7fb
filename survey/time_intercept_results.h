// TimeInterceptResults: results of the automatic GRM pass: the GRM segments (rebuilt by
// every pass) and the flat-layer rows of the single-shot time/intercept fits (kept in the
// project file under "TDHEAD" and its arrays). Column c of a flat-layer array is layer
// c - 1: column 1 the direct arrival.
#pragma once
#include <cstdint>

#include "support/farray.h"

// The reciprocal-time status a segment gets when the user sets its pair's time.
constexpr std::int32_t kRecipEditedByUser = 8;

struct GrmSegment {
    std::int32_t PointCount = 0;
    std::int32_t PieceCount = 0;  // fault-bounded pieces; 1 when not split
    std::int32_t Layer = 0;       // refractor, 1 = first
    std::int32_t RecipStatus = 0; // 3 averaged, 4 single value, 6 from the model, 8 edited
    std::int32_t ForwardIndex = 0;
    std::int32_t ReverseIndex = 0;
    float RecipTime = 0; // ms
    float ForwardPosition = 0;
    float ReversePosition = 0;
    bool Masked = false;
    float ForwardDepth = 0;
    float ReverseDepth = 0;
    float ForwardUphole = 0;  // ms
    float ReverseUphole = 0;  // ms
    FArray<float> Positions;  // point capacity; 1..PointCount meaningful
    FArray<float> TimeDepths; // ms
    FArray<float> Depths;
    FArray<float> PieceVelocities; // PieceCount; element 1 is the segment's velocity
    FArray<float> XYDistance;      // one element: twice the pair's X-Y value
    FArray<std::int32_t> PieceFirst;
    FArray<std::int32_t> PieceLast;
};

struct TimeInterceptResults {
    std::int32_t SegmentCount = 0;
    float StationSpacing = 0;
    FArray<GrmSegment> Segments;
    bool ResultsValid = false;
    std::int32_t LayerCount = 0; // N
    std::int32_t RowCount = 0;   // M
    FArray<std::int32_t> NVFLAT; // N + 1: rows written in each column
    FArray<float, 2> VELFLAT;    // (M, N + 1)
    FArray<float, 2> POSFLAT;
    FArray<float, 2> POSFIRST;
    FArray<float, 2> POSLAST;
    FArray<float, 2> POSC;
    FArray<float, 2> TDEPTH; // ms
    FArray<float, 2> DEPTH;
    FArray<float, 2> FLATT1;             // ms
    FArray<float, 2> FLATT2;             // ms
    FArray<std::int32_t, 2> FlatRowMask; // logical words: true when the row is masked
    FArray<float> LayerMaxXY;            // N
    FArray<float> LayerMaxTimeDepth;     // N
};
