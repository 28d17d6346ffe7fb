// SelectedWavelet: the wavelet cut from a trace for the wavelet picker.
#pragma once
#include <vector>

#include "tracefiles/trace_record.h"

struct SelectedWavelet {
    std::vector<float> samples;
    float dt = 0.0f;       // ms, that of the trace it was cut from
    bool selected = false; // false until a wavelet has been cut
};

// Samples first .. last of a trace (limited to the record, in either order) as the
// wavelet: each multiplied by a quarter cosine that falls from 1 at the first to 0 at the
// last and divided by the sum of the samples as cut, with the trace's sample interval.
// False, and the wavelet left as it was, for a trace outside the record or samples that
// sum to zero.
bool CutWavelet(const TraceRecord& rec, int trace, int first, int last, SelectedWavelet& wavelet);
