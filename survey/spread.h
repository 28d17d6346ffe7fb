// Spread: the survey data set, one refraction line with all of its shots and picks and
// the per-line results that belong to the data rather than to the model.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/farray.h"
#include "survey/inversion_params.h"
#include "survey/spread_shot.h"

struct Spread {
    // Stored header (project block "MAINHEAD", 120 bytes), fields in stored order.
    std::string projectName; // at most 32 bytes, trailing blanks removed
    std::int32_t shotCount = 0;
    std::int32_t pickCapacity = 0; // never below any shot's pick count
    float rmsError = 0;            // ms, of the last forward calculation
    float averageError = 0;        // ms
    float stationSpacing = 0;
    float lineStart = 0;
    float lineEnd = 0;
    std::int32_t layerCount = 0; // interpreted layers; third extent of the cubes
    std::int32_t shotPositionCount = 0;
    std::int32_t receiverPositionCount = 0;
    std::int32_t reserved = 0; // kept as loaded
    std::int32_t gatherCapacity = 0; // room a gather of the picks at one shot position needs
    bool layersMade = false;
    bool recipCubesInUse = false;    // RECIP, XYVALUES and KOLOR hold estimates
    std::string unitCaption = "(m)"; // "(m)" or "(ft)"
    float easting1 = 0;
    float northing1 = 0;
    float tieDistance = 0;
    float azimuth = 0; // degrees from north towards east
    float easting2 = 0;
    float northing2 = 0;

    bool saved = false;
    InversionParams firstPass{0.9f, 1.0f, 2};
    InversionParams secondPass{0.97f, 1.0f, 5};
    InversionParams inversion{0.0f, 0.0f, 1};

    // Boreholes.
    std::int32_t NBH = 0;
    FArray<float> BHPOS;
    FArray<float> BHDEPTH;
    FArray<std::int32_t> NUMBERBH;

    FArray<std::int32_t> CALCFLAG; // per shot, logical: SYNTIMES are current

    // Built by SortShots.
    FArray<float> shotPositions;
    FArray<float> receiverPositions;
    FArray<float> positionMinima;
    FArray<float> positionMaxima;

    // Per (first shot, second shot, layer).
    FArray<float, 3> RECIP;
    FArray<float, 3> XYVALUES;
    FArray<std::int32_t, 3> KOLOR;

    FArray<SpreadShot> shots; // 1..shotCount
};
