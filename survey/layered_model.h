// LayeredModel: the 2-D velocity model along the line: polygon bodies with vertices and
// velocities below a surface layer, the station table, faults and the inversion's flags.
// Logical arrays hold 4-byte words, true -1 and false 0, tested on bit 0.
#pragma once
#include <cstdint>
#include <vector>

#include "support/farray.h"

struct LayeredModel {
    std::int32_t NBOD = 0;          // bodies; 0 = no model
    std::int32_t NTOPO = 0;         // stations
    float VBKG = 0;                 // velocity of the surface layer
    bool mapCoordinates = false;    // the stations carry eastings and northings
    bool drawRays = false;          // the ray tracer draws the paths it traces
    std::int32_t faultCapacity = 0; // elements of FAULTPOS
    std::int32_t NFAULTS = 0;

    // Station table: capacity at least NTOPO + 4; XTOPO and ZTOPO carry four guard
    // entries after the last station.
    FArray<float> XTOPO;
    FArray<float> ZTOPO;
    FArray<float> XEAST;  // 1e20 = blank
    FArray<float> YNORTH; // 1e20 = blank
    FArray<float> FAULTPOS;

    FArray<float> VBOD;          // NBOD
    FArray<float> XVRT;          // vertices
    FArray<float> ZVRT;          // vertices
    FArray<float> VVRT;          // (NBOD + 1) x IV2(1) column velocities
    FArray<std::int32_t> IV1;    // first vertex of each body
    FArray<std::int32_t> IV2;    // last vertex of each body
    FArray<std::int32_t> ILEVL;  // nesting level
    FArray<std::int32_t> INCLBD; // innermost enclosing body, 0 none
    FArray<std::int32_t> IPOINT; // vertex each vertex is locked to; itself when free
    FArray<std::int32_t> LAYER;  // logical per body
    FArray<std::int32_t> LVFIX;  // logical, 0..NBOD: element 0 belongs to VBKG
    FArray<std::int32_t> LXFIX;  // logical per vertex
    FArray<std::int32_t> LZFIX;  // logical per vertex
    FArray<std::int32_t> LVVFIX; // logical, same size as VVRT
};

// Station i has a map position: both its easting and its northing are set (not blank).
inline bool StationMapped(const LayeredModel& m, int i)
{
    return m.XEAST.Contains(i) && m.YNORTH.Contains(i) && m.XEAST(i) < 1e10f && m.YNORTH(i) < 1e10f;
}

// The stations carry map coordinates: at least one of the first NTOPO has a map position.
// A project's own state of the map-coordinate flag, which the project file does not hold.
inline bool StationsCarryMapCoordinates(const LayeredModel& m)
{
    for (int i = 1; i <= m.NTOPO; ++i)
        if (StationMapped(m, i))
            return true;
    return false;
}

// Makes room in FAULTPOS after the caller has counted NFAULTS up for a new fault: keeps
// the first NFAULTS - 1 positions in an array of NFAULTS + 10. error is true when the
// array could not be made (FAULTPOS and its positions are then gone, capacity 0).
inline void GrowFaultList(LayeredModel& model, bool& error)
{
    std::vector<float> kept;
    for (int i = 1; i <= model.NFAULTS - 1 && model.FAULTPOS.Contains(i); ++i)
        kept.push_back(model.FAULTPOS(i));
    model.FAULTPOS.Free();
    model.faultCapacity = model.NFAULTS + 10;
    if (!model.FAULTPOS.Allocate(model.faultCapacity)) {
        model.faultCapacity = 0;
        error = true;
        return;
    }
    for (std::size_t i = 0; i < kept.size(); ++i)
        model.FAULTPOS(static_cast<int>(i) + 1) = kept[i];
    error = false;
}
