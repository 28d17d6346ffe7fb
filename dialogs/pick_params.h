// Settings of the automatic first-break pickers. Fractions are shown as per cent by the
// picking dialogs.
#pragma once
#include <array>

struct SimplePickParams {
    float minimumIncrease = 0.043f; // minimum increase in amplitude, fraction
    float spikeThreshold = 0.033f;  // largest threshold for a spike, fraction
    float pulseWidth = 3.0f;        // ms
};

struct HatherlyPickParams {
    float noise = 0.0191f; // fraction of the trace maximum
};

struct BoxPickParams {
    float periodMinimum = 7.0f;       // ms
    float periodMaximum = 15.0f;      // ms
    float tolerance = 5.0f;           // ms
    float thresholdOfMaximum = 5.0f;  // per cent of the maximum
    float thresholdOfAverage = 30.0f; // per cent of the average
    int maxima = 10;                  // largest number of maxima evaluated
    int steps = 10;
    int cyclesBack = 1;     // cycles the pick is moved back
    bool usePower = true;   // work on the trace's power
    bool useAverage = true; // threshold from the average
};

struct WaveletPickParams {
    float laterPickIncrease = 4.0f;   // later picks at least this fraction above the last
    float minimumAmplitude = 0.1f;    // fraction of the largest trace amplitude
    float sidelobeDifference = 0.05f; // fraction of peak and trough
};

struct RefinePickParams {
    float trimFraction = 0.1667f; // of the sorted samples dropped at each end for the noise level
    int iterations = 5;
    int halfWindow = 50; // samples searched either side of the pick
    int runLength = 15;  // samples after the candidate that must stay beyond twice the noise
};

// Start, end and increment of each simple-pick setting that training sweeps (start
// included, int((increment + end - start) / increment) values each).
struct PickTrainingParams {
    std::array<float, 3> pulseWidth{2.0f, 30.0f, 3.0f};          // increment, end, start; ms
    std::array<float, 3> spikeThreshold{0.006f, 0.1f, 0.003f};   // increment, end, start; fraction
    std::array<float, 3> minimumIncrease{0.003f, 0.06f, 0.001f}; // increment, end, start; fraction
};
