// The model's station table built from the survey: every distinct shot and geophone
// position in increasing order with its elevation.
#pragma once
#include <span>

#include "survey/layered_model.h"
#include "survey/spread.h"

// rebuild: start from an empty table, else add the positions not yet in it. Hidden
// shots and elevations outside -500..30000 add nothing; positions nearly equal to the
// station before them merge into it. A shot whose record gave no elevation (its shot and
// picks all at 0) adds its positions last, at the surface's elevation there (the stations
// interpolated, held beyond the ends; 0 without stations). Stations keep their eastings
// and northings, new ones have none (blank); the arrays grow by 1000 only when full.
// status is 0, or -1 when the arrays could not be had (the table is then empty).
void BuildStationTable(const Spread& spread, LayeredModel& model, bool rebuild, int& status);

// A surface point offered to the station table; easting and northing blank (1e20) when
// it has none.
struct StationPoint {
    float x = 0;
    float z = 0;
    float east = 1e20f;
    float north = 1e20f;
};

// How points nearly equal (relative 1e-6) to a station are merged. Either way a point on
// a station, or nearly equal to the station below it, is dropped.
enum class StationMerge {
    KeepFirst, // nothing more: the station already there stands
    KeepLater, // then of two nearly equal neighbours the later one stays
};

// Adds points to the table in order, keeping it increasing, then writes the guard
// entries after the last station. The arrays grow only when full. 0, or -1 when the
// arrays could not be had (the table is then empty).
int MergeStations(LayeredModel& model, std::span<const StationPoint> points, StationMerge merge);
