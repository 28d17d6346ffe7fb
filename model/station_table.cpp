// BuildStationTable.
#include "model/station_table.h"

#include <algorithm>
#include <cmath>

#include "support/array_shifts.h"
#include "support/interpolation.h"
#include "support/value_checks.h"

namespace {

// The least a table grows by; a full table doubles, so a survey's stations are copied a
// bounded number of times however many there are.
constexpr int kGrowth = 1000;
constexpr int kGuards = 4;
constexpr float kBlank = 1e20f;
constexpr float kGuardX = 1e11f;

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
    const int n = model.NTOPO;
    const float guardX[kGuards] = {kGuardX, kGuardX, -kGuardX, -kGuardX};
    const float guardZ[kGuards] = {model.ZTOPO(n), -kGuardX, -kGuardX, model.ZTOPO(1)};
    for (int g = 0; g < kGuards; ++g) {
        model.XTOPO(n + 1 + g) = guardX[g];
        model.ZTOPO(n + 1 + g) = guardZ[g];
    }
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
bool AddPoint(LayeredModel& model, int& capacity, float x, float z)
{
    // A position that is not a number has no place on the line and would break its order.
    if (!(z >= -500.0f && z <= 30000.0f) || std::isnan(x))
        return true;
    int k = 1;
    if (model.NTOPO >= 1) {
        k = StationPlace(model, x);
        if (k == 0 || (k >= 2 && NearlyEqual(x, model.XTOPO(k - 1))))
            return true;
    }
    if (model.NTOPO >= capacity - kGuards) {
        const int grown = capacity + std::max(kGrowth, capacity);
        if (!Resize(model, grown))
            return false;
        capacity = grown;
    }
    // The four arrays move in step: a station keeps its map coordinates, a new one has none.
    ++model.NTOPO;
    if (k < model.NTOPO) {
        InsertReal(model.XTOPO.data(), k, model.NTOPO, x);
        InsertReal(model.ZTOPO.data(), k, model.NTOPO, z);
        InsertReal(model.XEAST.data(), k, model.NTOPO, kBlank);
        InsertReal(model.YNORTH.data(), k, model.NTOPO, kBlank);
    } else {
        model.XTOPO(k) = x;
        model.ZTOPO(k) = z;
        model.XEAST(k) = kBlank;
        model.YNORTH(k) = kBlank;
    }
    return true;
}

} // namespace

void BuildStationTable(const Spread& spread, LayeredModel& model, bool rebuild, int& status)
{
    status = 0;
    int capacity = Capacity(model);
    if (rebuild || model.NTOPO < 1 || capacity < model.NTOPO + kGuards) {
        // A table without room for its guard entries is first given room; one whose
        // arrays do not even hold its stations is rebuilt.
        if (rebuild || model.NTOPO < 1 || capacity < model.NTOPO)
            ClearTable(model);
        if (!Resize(model, model.NTOPO + kGrowth)) {
            ClearTable(model);
            status = -1;
            return;
        }
        capacity = Capacity(model);
    }
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        if (shot.hidden)
            continue;
        bool ok = AddPoint(model, capacity, shot.shotInline, shot.shotElevation);
        for (int j = 1; ok && j <= shot.pickCount; ++j)
            ok = AddPoint(model, capacity, shot.OFFSETS(j), shot.GEOLOCZ(j));
        if (!ok) {
            ClearTable(model);
            status = -1;
            return;
        }
    }
    if (model.NTOPO >= 1)
        WriteGuards(model);
}
