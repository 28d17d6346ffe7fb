// BandpassFreqs: the corners of the band-pass filter window; FkFilterParams: the
// frequency-wavenumber fan filter.
#pragma once
#include "support/farray.h"

// Corners as fractions of the Nyquist frequency: low cut from, low cut to, high cut
// from, high cut to; Freq5 to Freq8 the second set in the same order.
struct BandpassFreqs {
    float Freq1 = 0.005f;
    float Freq2 = 0.01f;
    float Freq3 = 0.08f;
    float Freq4 = 0.11f;
    float Freq5 = 0.2f;
    float Freq6 = 0.23f;
    float Freq7 = 0.3f;
    float Freq8 = 0.42f;
    float FSmooth = 0.1f;   // spectrum smoothing window, fraction of the spectral values
    float nyquist = 0.0f;   // Hz, of the trace in the filter window
    bool secondSet = false; // the filter dialog offers the second corner set
};

struct FkFilterParams {
    FArray<float> Velocity = Pair(2000.0f, 2000.0f); // fan velocities
    FArray<float> Widths = Pair(0.25f, 0.25f);       // fan widths as fractions of the velocities
    FArray<float> Enhance = Pair(0.0f, 0.0f);        // kept for the settings file only
    float VSmooth = 0.1f;                            // kept for the settings file only

    static FArray<float> Pair(float first, float second)
    {
        FArray<float> pair(2);
        pair(1) = first;
        pair(2) = second;
        return pair;
    }
};
