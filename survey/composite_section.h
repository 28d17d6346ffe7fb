// CompositeSection: the interpreted section by station and refractor made by Make
// Composite Section. The AveragedCompositeSection has the same layout. The first six
// fields are the 24-byte header the project file stores ("DDHEAD").
#pragma once
#include <cstdint>

#include "support/farray.h"

struct CompositeSection {
    bool DDVALID = false;  // the arrays hold a complete section
    std::int32_t DDNL = 0; // refractors NL
    std::int32_t DDNP = 0; // stations NP
    float DDSTEP = 0;      // station interval
    float DDXFIRST = 0;    // first station position
    float DDXLAST = 0;     // last station position

    FArray<float> DDPOS;         // NP station positions
    FArray<float, 2> DDTD;       // (NP, NL) time-depths, ms
    FArray<float, 2> DDDPTH;     // (NP, NL) depths
    FArray<float, 2> DDVEL;      // (NP, NL + 1): column 1 the surface layer
    FArray<float> DDVAVG;        // NL averages
    FArray<float, 2> DDTDE;      // (NP, NL) time-depth errors
    FArray<float, 2> DDDERR;     // (NP, NL) depth errors
    FArray<float, 2> DDVELE;     // (NP, NL + 1) velocity errors
    FArray<std::int32_t> DDNAVG; // NL counts behind DDVAVG
};
