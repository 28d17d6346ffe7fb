// BodyAtPoint: which body of the LayeredModel holds a point, and the ground polygon that
// tells ground from air. Header-only, so that the section plots can ask it too.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "support/winding_number.h"
#include "survey/layered_model.h"
#include "survey/station_closure.h"

// The topography closed into a polygon below it: the stations, then four far points
// (1e11, last elevation), (1e11, -1e11), (-1e11, -1e11), (-1e11, first elevation).
// Kept apart from the model, whose station arrays need not have room for the far points.
struct GroundPolygon {
    std::vector<float> x;
    std::vector<float> z;
    int Count() const { return static_cast<int>(x.size()); }
};

// Empty when the model has no topography (or its arrays hold fewer than NTOPO stations).
inline GroundPolygon MakeGroundPolygon(const LayeredModel& model)
{
    GroundPolygon ground;
    const int n = model.NTOPO;
    if (n < 1 || !model.XTOPO.Contains(n) || !model.ZTOPO.Contains(n))
        return ground;
    ground.x.assign(model.XTOPO.data(), model.XTOPO.data() + n);
    ground.z.assign(model.ZTOPO.data(), model.ZTOPO.data() + n);
    const StationClosure closure = CloseStations(model.ZTOPO(1), model.ZTOPO(n));
    ground.x.insert(ground.x.end(), closure.x.begin(), closure.x.end());
    ground.z.insert(ground.z.end(), closure.z.begin(), closure.z.end());
    return ground;
}

// Whether body b's outline is present in the vertex arrays.
inline bool BodyOutlineValid(const LayeredModel& model, int b)
{
    if (!model.IV1.Contains(b) || !model.IV2.Contains(b))
        return false;
    const int v1 = model.IV1(b);
    const int v2 = model.IV2(b);
    return v1 >= 1 && v2 >= v1 && model.XVRT.Contains(v2) && model.ZVRT.Contains(v2);
}

// Nesting level of body b, within 1..NBOD; 1 when the levels have not been set.
inline int BodyLevel(const LayeredModel& model, int b)
{
    return model.ILEVL.Contains(b) ? std::clamp(model.ILEVL(b), 1, std::max(model.NBOD, 1)) : 1;
}

// Whether (px, pz) lies inside the closed outline x(0..n-1), z(0..n-1) or on it: a
// winding number that is not 0, counted exactly from the edges (the fill asks this for
// every grid point and body).
inline bool InsideOrOnOutline(float px, float pz, const float* x, const float* z, int n)
{
    return WindingNumberExact(px, pz, x, z, n) != 0;
}

// What BodyAtPoint needs besides the model, made once for many points: the bodies in
// the order they are tested (deepest nesting level first, body order within a level),
// their bounding boxes, and the ground polygon.
struct BodyLookup {
    std::vector<int> order;
    std::vector<float> boxes; // per body of the order: xmin, xmax, zmin, zmax
    GroundPolygon ground;
};

inline BodyLookup MakeBodyLookup(const LayeredModel& model)
{
    BodyLookup lookup;
    for (int b = 1; b <= model.NBOD; ++b)
        if (BodyOutlineValid(model, b))
            lookup.order.push_back(b);
    std::stable_sort(lookup.order.begin(), lookup.order.end(),
                     [&](int a, int b) { return BodyLevel(model, a) > BodyLevel(model, b); });
    for (int b : lookup.order) {
        const float* x = &model.XVRT(model.IV1(b));
        const float* z = &model.ZVRT(model.IV1(b));
        const int n = model.IV2(b) - model.IV1(b) + 1;
        const auto [x0, x1] = std::minmax_element(x, x + n);
        const auto [z0, z1] = std::minmax_element(z, z + n);
        lookup.boxes.insert(lookup.boxes.end(), {*x0, *x1, *z0, *z1});
    }
    lookup.ground = MakeGroundPolygon(model);
    return lookup;
}

// The body whose outline holds (x, z), a point on an outline counting as inside, tested
// in the lookup's order; 0 when none does.
inline int BodyHoldingPoint(float x, float z, const LayeredModel& model, const BodyLookup& lookup)
{
    for (std::size_t i = 0; i < lookup.order.size(); ++i) {
        const float* box = &lookup.boxes[4 * i];
        if (!(box[0] <= x && x <= box[1] && box[2] <= z && z <= box[3]))
            continue;
        const int b = lookup.order[i];
        const int v1 = model.IV1(b);
        if (InsideOrOnOutline(x, z, &model.XVRT(v1), &model.ZVRT(v1), model.IV2(b) - v1 + 1))
            return b;
    }
    return 0;
}

// Whether (x, z) lies in the ground polygon (on its edge counting as inside); never
// without topography.
inline bool InGround(float x, float z, const BodyLookup& lookup)
{
    const GroundPolygon& ground = lookup.ground;
    return ground.Count() >= 1 && InsideOrOnOutline(x, z, ground.x.data(), ground.z.data(), ground.Count());
}

// The body whose outline holds (x, z), a point on an outline counting as inside, tested
// in the lookup's order. Otherwise 0 when the point lies in the ground polygon, -1 above
// the topography or without topography.
inline int BodyAtPoint(float x, float z, const LayeredModel& model, const BodyLookup& lookup)
{
    if (const int b = BodyHoldingPoint(x, z, model, lookup); b > 0)
        return b;
    return InGround(x, z, lookup) ? 0 : -1;
}

// Whether the ground polygon lies under its stations' line: stations in order along the
// line, every place finite. Then each vertical line meets ground from far below up to one
// height and air above it, so a column of points needs the test only where that changes.
inline bool GroundUnderItsStations(const BodyLookup& lookup)
{
    const GroundPolygon& ground = lookup.ground;
    const int n = ground.Count() - 4;
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(ground.x[i]) || !std::isfinite(ground.z[i]) ||
            (i > 0 && !(ground.x[i] >= ground.x[i - 1])))
            return false;
    return n >= 1;
}
