// SortShots.
#include "model/shot_sorting.h"

#include <algorithm>
#include <cmath>

#include "model/model_estimation.h"
#include "support/array_shifts.h"
#include "support/array_stats.h"
#include "support/message_boxes.h"

namespace {

constexpr char kNoMemory[] = "Cannot allocate arrays in SortShots";
constexpr int kFirstReceiverRoom = 1000;
constexpr float kStandingSpacings = 0.25f;

// Puts x into the ascending list of count entries unless an entry equals it; the list
// doubles its room when full. false when the room cannot be had.
bool InsertDistinct(FArray<float>& list, int& count, float x)
{
    if (std::isnan(x))
        return true; // no place in an ordered list
    const float* begin = count > 0 ? &list(1) : nullptr;
    const float* at = std::lower_bound(begin, begin + count, x);
    if (at != begin + count && *at == x)
        return true;
    const int place = static_cast<int>(at - begin) + 1;
    if (count == list.Extent()) {
        FArray<float> wider;
        if (!wider.Allocate(std::max(2 * list.Extent(), kFirstReceiverRoom)))
            return false;
        std::copy_n(&list(1), count, &wider(1));
        list = std::move(wider);
    }
    ++count;
    InsertReal(&list(1), place, count, x);
    return true;
}

// Distance of x to the nearest whole multiple of the spacing, counted from 0.
float OffGrid(float x, float spacing)
{
    return std::abs(x - spacing * std::round(x / spacing));
}

} // namespace

bool ShotStandsAt(const SpreadShot& shot, float x, float stationSpacing)
{
    return !shot.hidden && std::abs(shot.shotInline - x) / stationSpacing <= kStandingSpacings;
}

const SpreadShot* FirstShotStandingAt(const Spread& spread, float x)
{
    for (int s = 1; s <= spread.shotCount; ++s)
        if (ShotStandsAt(spread.shots(s), x, spread.stationSpacing))
            return &spread.shots(s);
    return nullptr;
}

void SortShots(Spread& spread, int& status, SurveyPlan& plan, int spacingChoice)
{
    status = 0;
    spread.shotPositionCount = 0;
    spread.receiverPositionCount = 0;
    const float stations = std::round((spread.lineEnd - spread.lineStart) / spread.stationSpacing);
    if (!(stations >= 1))
        SetLineGeometry(spread, plan, spacingChoice);
    const float d = spread.stationSpacing;

    auto fail = [&] {
        ShowInfo(kNoMemory);
        status = -1;
    };
    spread.shotPositions.Free();
    spread.receiverPositions.Free();
    spread.positionMinima.Free();
    spread.positionMaxima.Free();
    if (!spread.shotPositions.Allocate(std::max(spread.shotCount, 1)) ||
        !spread.receiverPositions.Allocate(kFirstReceiverRoom))
        return fail();

    int& shots = spread.shotPositionCount;
    int& receivers = spread.receiverPositionCount;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        if (shot.hidden)
            continue;
        for (int p = 1; p <= shot.pickCount; ++p)
            if (!InsertDistinct(spread.receiverPositions, receivers, shot.OFFSETS(p)))
                return fail();
        if (!InsertDistinct(spread.shotPositions, shots, shot.shotInline))
            return fail();
    }

    // Shot positions closer than a quarter station: the one further off the station grid
    // goes (the later one when both lie equally far).
    for (int k = 1; k < shots;) {
        float* list = &spread.shotPositions(1);
        const float a = list[k - 1];
        const float b = list[k];
        if (b - a >= kStandingSpacings * d) {
            ++k;
            continue;
        }
        const int dropped = OffGrid(a, d) > OffGrid(b, d) ? k : k + 1;
        ShiftReals(list + dropped - 1, shots - dropped + 1, -1);
        --shots;
    }

    FArray<float> exact;
    if (!exact.Allocate(shots))
        return fail();
    if (shots > 0)
        std::copy_n(&spread.shotPositions(1), shots, &exact(1));
    spread.shotPositions = std::move(exact);

    if (!spread.positionMinima.Allocate(shots) || !spread.positionMaxima.Allocate(shots))
        return fail();
    spread.gatherCapacity = 0;
    for (int k = 1; k <= shots; ++k) {
        float& lo = spread.positionMinima(k);
        float& hi = spread.positionMaxima(k);
        lo = 1e30f;
        hi = -1e30f;
        // A gather at this position holds at most every pick of the shots standing here.
        int total = 0;
        for (int s = 1; s <= spread.shotCount; ++s) {
            const SpreadShot& shot = spread.shots(s);
            if (!ShotStandsAt(shot, spread.shotPositions(k), d) || shot.pickCount < 1)
                continue;
            WidenMinMax(&shot.OFFSETS(1), shot.pickCount, lo, hi);
            total += shot.pickCount;
        }
        spread.gatherCapacity = std::max(spread.gatherCapacity, total);
    }
}
