// A Spread whose shots are real SEG-2 records, for tests that open shots in the program's
// windows: one shot per file, numbered from 1, no picks, no delay.
#pragma once
#include <string>
#include <vector>

#include "survey/spread_storage.h"

inline void MakeSeg2ShotSpread(Spread& spread, const std::vector<std::string>& files, int traces,
                               const std::string& projectName)
{
    const int shots = static_cast<int>(files.size());
    int status = 0;
    AllocSpread(spread, shots, status);
    spread.shotCount = shots;
    spread.pickCapacity = traces;
    spread.projectName = projectName;
    for (int i = 1; i <= shots; ++i) {
        SpreadShot& shot = spread.shots(i);
        AllocShotArrays(shot, traces, status);
        shot.tracePath = files[i - 1];
        shot.traceKind = kTraceSeg2;
        shot.delay = 1e20f;
        shot.shotNumber = i;
    }
}
