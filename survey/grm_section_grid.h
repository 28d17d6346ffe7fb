// GrmSectionGrid: a gridded interpreted section (points along the line by boundaries),
// filled only from the project file and emptied by the result reset.
#pragma once
#include <cstdint>

#include "support/farray.h"

struct GrmSectionGrid {
    std::int32_t NXGRM = 0; // points along the line
    std::int32_t NLGRM = 0; // boundaries
    FArray<float> XGRM;     // NXGRM positions
    FArray<float, 2> ZGRM;  // (point, boundary) elevations
    FArray<float, 2> VGRM;  // (point, boundary) velocities
};
