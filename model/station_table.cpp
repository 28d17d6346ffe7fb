// BuildStationTable and MergeStations.
#include "model/station_table.h"

#include "survey/station_closure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/layer_outline.h"
#include "support/array_shifts.h"
#include "support/interpolation.h"
#include "support/value_checks.h"

namespace {

// The least a table grows by; a full table doubles, so a survey's stations are copied a
// bounded number of times however many there are.
constexpr int kGrowth = 1000;
constexpr int kGuards = 4;
constexpr float kBlank = 1e20f;

void ClearTable(LayeredModel& model)
{
    model.NTOPO = 0;
    model.XTOPO.Free();
    model.ZTOPO.Free();
    model.XEAST.Free();
    model.YNORTH.Free();
}

// How many stations and guard entries the four arrays have room for: the shortest of
// them, 0 when one is missing.
int Capacity(const LayeredModel& model)
{
    int capacity = model.XTOPO.Allocated() ? model.XTOPO.Extent() : 0;
    for (const FArray<float>* a : {&model.ZTOPO, &model.XEAST, &model.YNORTH})
        capacity = std::min(capacity, a->Allocated() ? a->Extent() : 0);
    return capacity;
}

// Arrays of `capacity` elements keeping the first NTOPO stations with their map
// coordinates; the new elements' map coordinates are blank. The model's arrays are only
// replaced once all four new ones exist.
bool Resize(LayeredModel& model, int capacity)
{
    FArray<float> x(capacity);
    FArray<float> z(capacity);
    FArray<float> east;
    FArray<float> north;
    if (!x.Allocated() || !z.Allocated() || !east.AllocateBounds({FBounds{1, capacity}}, kBlank) ||
        !north.AllocateBounds({FBounds{1, capacity}}, kBlank))
        return false;
    for (int i = 1; i <= model.NTOPO; ++i) {
        x(i) = model.XTOPO(i);
        z(i) = model.ZTOPO(i);
        east(i) = model.XEAST(i);
        north(i) = model.YNORTH(i);
    }
    model.XTOPO = std::move(x);
    model.ZTOPO = std::move(z);
    model.XEAST = std::move(east);
    model.YNORTH = std::move(north);
    return true;
}

// The four places after the last station close the surface into a polygon around
// everything below it.
void WriteGuards(LayeredModel& model)
{
    WriteStationClosure(model);
}

// Where x goes among the stations: 0 on a station, else the place it takes. One station
// gives no direction to the bracket search; the table always runs upwards, so it is
// searched by halving.
int StationPlace(const LayeredModel& model, float x)
{
    if (model.NTOPO == 1)
        return x == model.XTOPO(1) ? 0 : x < model.XTOPO(1) ? 1 : 2;
    return BracketIndexOrdered(model.XTOPO.data(), model.NTOPO, x);
}

// Adds one point; false when the arrays could not grow.
bool AddPoint(LayeredModel& model, int& capacity, const StationPoint& p)
{
    // A position that is not a number has no place on the line and would break its order.
    if (std::isnan(p.x))
        return true;
    int k = 1;
    if (model.NTOPO >= 1) {
        k = StationPlace(model, p.x);
        if (k == 0 || (k >= 2 && NearlyEqual(p.x, model.XTOPO(k - 1))))
            return true;
    }
    if (model.NTOPO >= capacity - kGuards) {
        const int grown = capacity + std::max(kGrowth, capacity);
        if (!Resize(model, grown))
            return false;
        capacity = grown;
    }
    // The four arrays move in step.
    ++model.NTOPO;
    if (k < model.NTOPO) {
        InsertReal(model.XTOPO.data(), k, model.NTOPO, p.x);
        InsertReal(model.ZTOPO.data(), k, model.NTOPO, p.z);
        InsertReal(model.XEAST.data(), k, model.NTOPO, p.east);
        InsertReal(model.YNORTH.data(), k, model.NTOPO, p.north);
    } else {
        model.XTOPO(k) = p.x;
        model.ZTOPO(k) = p.z;
        model.XEAST(k) = p.east;
        model.YNORTH(k) = p.north;
    }
    return true;
}

// Of two nearly equal neighbours the later one stays, with its values.
void KeepLaterOfNearNeighbours(LayeredModel& model)
{
    int i = 1;
    while (i < model.NTOPO) {
        if (!NearlyEqual(model.XTOPO(i), model.XTOPO(i + 1))) {
            ++i;
            continue;
        }
        for (FArray<float>* a : {&model.XTOPO, &model.ZTOPO, &model.XEAST, &model.YNORTH}) {
            for (int j = i; j < model.NTOPO; ++j)
                (*a)(j) = (*a)(j + 1);
        }
        model.XTOPO(model.NTOPO) = 0;
        model.ZTOPO(model.NTOPO) = 0;
        model.XEAST(model.NTOPO) = kBlank;
        model.YNORTH(model.NTOPO) = kBlank;
        --model.NTOPO;
        i = std::max(1, i - 1);
    }
}

// Room for the stations and their guards, made when the arrays lack it; a table whose
// arrays do not even hold its stations starts empty.
bool EnsureRoom(LayeredModel& model, int& capacity)
{
    capacity = Capacity(model);
    if (model.NTOPO >= 1 && capacity >= model.NTOPO + kGuards)
        return true;
    if (model.NTOPO < 1 || capacity < model.NTOPO)
        ClearTable(model);
    if (!Resize(model, model.NTOPO + kGrowth))
        return false;
    capacity = Capacity(model);
    return true;
}

// Whether the shot's record gave elevations. The readers store an elevation a record
// lacks as 0, so a record whose shot and picks all lie at exactly 0 gave none.
bool GivesElevations(const SpreadShot& shot)
{
    if (shot.shotElevation != 0.0f)
        return true;
    for (int j = 1; j <= shot.pickCount; ++j)
        if (shot.GEOLOCZ(j) != 0.0f)
            return true;
    return false;
}

} // namespace

int MergeStations(LayeredModel& model, std::span<const StationPoint> points, StationMerge merge)
{
    int capacity = 0;
    bool ok = EnsureRoom(model, capacity);
    for (std::size_t i = 0; ok && i < points.size(); ++i)
        ok = AddPoint(model, capacity, points[i]);
    if (!ok) {
        ClearTable(model);
        return -1;
    }
    if (merge == StationMerge::KeepLater)
        KeepLaterOfNearNeighbours(model);
    if (model.NTOPO >= 1)
        WriteGuards(model);
    return 0;
}

void BuildStationTable(const Spread& spread, LayeredModel& model, bool rebuild, int& status)
{
    status = 0;
    if (rebuild)
        ClearTable(model);
    // Points of records that give elevations, and positions whose elevation the surface
    // supplies.
    std::vector<StationPoint> given;
    std::vector<StationPoint> surface;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        if (shot.hidden)
            continue;
        std::vector<StationPoint>& points = GivesElevations(shot) ? given : surface;
        // Elevations outside the plausible range are left out of the surface.
        auto offer = [&points](float x, float z) {
            if (z >= -500.0f && z <= 30000.0f)
                points.push_back({x, z});
        };
        offer(shot.shotInline, shot.shotElevation);
        for (int j = 1; j <= shot.pickCount; ++j)
            offer(shot.OFFSETS(j), shot.GEOLOCZ(j));
    }
    status = MergeStations(model, given, StationMerge::KeepFirst);
    if (status != 0 || surface.empty())
        return;
    // A record without elevations would otherwise pull the ground down to 0 wherever it
    // reaches past the stations: its positions lie on the surface as it stands.
    for (StationPoint& p : surface)
        p.z = SurfaceAt(model, p.x);
    status = MergeStations(model, surface, StationMerge::KeepFirst);
}
