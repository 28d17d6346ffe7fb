// The four far points that close the station line into a polygon around everything below
// it, in this order after the last station: (1e11, the last station's elevation),
// (1e11, -1e11), (-1e11, -1e11), (-1e11, the first station's elevation). The station table
// carries them after its stations; the ground polygon of the section plots appends them.
#pragma once
#include <array>

#include "survey/layered_model.h"

struct StationClosure {
    std::array<float, 4> x;
    std::array<float, 4> z;
};

inline StationClosure CloseStations(float firstElevation, float lastElevation)
{
    constexpr float far = 1e11f;
    return {{far, far, -far, -far}, {lastElevation, -far, -far, firstElevation}};
}

// Writes the closure after station NTOPO; the caller makes sure of the room (NTOPO + 4).
// A table without stations closes at elevation 0.
inline void WriteStationClosure(LayeredModel& model)
{
    const int n = model.NTOPO;
    const StationClosure c = n >= 1 ? CloseStations(model.ZTOPO(1), model.ZTOPO(n)) : CloseStations(0, 0);
    for (int k = 0; k < 4; ++k) {
        model.XTOPO(n + 1 + k) = c.x[static_cast<std::size_t>(k)];
        model.ZTOPO(n + 1 + k) = c.z[static_cast<std::size_t>(k)];
    }
}
