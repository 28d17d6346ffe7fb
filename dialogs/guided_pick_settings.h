// GuidedPickSettings: guided picking in the shot window.
#pragma once

struct GuidedPickSettings {
    int IGuidePick = 0;        // 1 (or less) simple, 2 Hatherly, 3 box, 4 (or more) wavelet pick
    float TBefore = 0.1f;      // search window before the guide line, fraction of the trace length
    float TAfter = 0.1f;       // search window after it
    bool LClearBreaks = false; // clear the breaks before picking
};
