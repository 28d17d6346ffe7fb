// A long refraction line for the benchmarks of the whole program: shot k into 96
// geophones every 5 m from station k, half-way along its spread; a direct wave at 400 m/s
// and a refractor at 1800 m/s with a 20 ms intercept; gently rolling ground.
#pragma once
#include "support/array_stats.h"
#include "survey/spread_storage.h"

#include <algorithm>
#include <cmath>

constexpr int kLongLinePicks = 96;

inline void MakeLongLine(Spread& spread, int shots)
{
    int status = 0;
    FreeSpread(spread, status);
    spread.projectName = "BENCH";
    spread.pickCapacity = kLongLinePicks;
    spread.stationSpacing = 5;
    spread.unitCaption = "(m)";
    AllocSpread(spread, shots, status);
    spread.shotCount = shots;
    for (int k = 1; k <= shots; ++k) {
        SpreadShot& shot = spread.shots(k);
        AllocShotArrays(shot, kLongLinePicks, status);
        shot.pickCount = kLongLinePicks;
        shot.shotNumber = k;
        shot.shotInline = 5.0f * static_cast<float>(k + kLongLinePicks / 2) + 2.5f;
        shot.shotElevation = 100 + 3 * std::sin(0.01f * shot.shotInline);
        shot.traceKind = kTraceNone;
        shot.picksPresent = true;
        for (int i = 1; i <= kLongLinePicks; ++i) {
            const float x = 5.0f * static_cast<float>(k + i);
            const float d = std::fabs(x - shot.shotInline);
            const float direct = d / 0.4f;
            const float refracted = 20.0f + d / 1.8f;
            shot.OFFSETS(i) = x;
            shot.GEOLOC(i) = x;
            shot.GEOLOCZ(i) = 100 + 3 * std::sin(0.01f * x);
            shot.TRTIMES(i) = std::min(direct, refracted);
            shot.ILAYER(i) = direct <= refracted ? 0 : 1;
        }
        // The range of the offsets, as every import of picks sets it.
        shot.smallestPick = 1e20f;
        shot.largestPick = -1e20f;
        WidenMinMax(shot.OFFSETS.data(), shot.pickCount, shot.smallestPick, shot.largestPick);
    }
}
