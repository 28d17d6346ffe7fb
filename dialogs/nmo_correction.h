// The "NMO Correction" dialog of the trace display's NMO overlay.
#pragma once

struct NmoParams {
    float t0 = 0.0f; // ms
    float velocity = 1000.0f;
    float depth = 0.0f;
};

// T-0, V and Depth. OK stores the three values, status 0; Cancel -1, nothing changes.
void EditNmoCorrection(NmoParams& nmo, int& status);
