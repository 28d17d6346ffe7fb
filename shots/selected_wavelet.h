// SelectedWavelet: the wavelet cut from a trace for the wavelet picker.
#pragma once
#include <vector>

struct SelectedWavelet {
    std::vector<float> samples;
    float dt = 0.0f;       // ms, that of the trace it was cut from
    bool selected = false; // false until a wavelet has been cut
};
