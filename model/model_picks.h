// Picking on the model's outlines: the nearest point on an outline, the nearest segment
// midpoint and the nearest vertex to a position. Distances weigh x by a scale (so that
// distance along the line and elevation can count differently); a candidate on the body
// that holds the position wins near-ties (its squared distance counts 0.99 times).
#pragma once
#include "survey/layered_model.h"

// The pick radius of the outline searches and the clamp applied to every coordinate
// before distances are taken. Nothing in the program sets them; the defaults are ours.
struct OutlinePickSettings {
    float xTolerance = 10; // distance units, after the scale
    float zTolerance = 10; // distance units
    float clamp = 1e9f;    // keeps the far closing vertices' squares finite
};

struct OutlinePick {
    int body = 0;    // 0 when nothing lies within the radius
    int vertex = 0;  // the first vertex of the segment found
    float x = 1e20f; // the point found (x divided back by the scale)
    float z = 1e20f;
    double distance2 = 1e30; // squared (scaled) distance
};

// The foot of the perpendicular from (x, z) on the nearest outline segment (closing
// segments included) whose foot falls within the segment and lies within the radius.
OutlinePick NearestOutlinePoint(const LayeredModel& model, float x, float z, float scale,
                                const OutlinePickSettings& settings = {});

// The same over the midpoints of consecutive outline vertices.
OutlinePick NearestSegmentMidpoint(const LayeredModel& model, float x, float z, float scale,
                                   const OutlinePickSettings& settings = {});

// Which vertices NearestVertex considers.
enum class VertexFilter {
    Any = 1,         // every vertex
    Unlocked = 2,    // only vertices locked to no other (IPOINT(v) = v)
    NotLockedTo = 3, // skips vertices another vertex is locked to; prefers unlocked ones
    Locked = 4,      // only vertices locked to another
    OfBody = 5,      // only the vertices of the body given
    AnyToo = 6,      // as Any
};

// The vertex nearest (x, z) other than `excluded`, among the bodies other than `body` (a
// negative body: only body -body; OfBody: only body), with no radius. `excluded` when none
// qualifies, with distance2 1e30.
int NearestVertex(const LayeredModel& model, float x, float z, int body, int excluded, float scale,
                  double& distance2, VertexFilter filter);
