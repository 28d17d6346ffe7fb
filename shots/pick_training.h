// The simple-pick training: the parameter set whose picks come nearest the picks already
// on a shot's traces.
#pragma once
#include <array>

#include "dialogs/pick_params.h"
#include "tracefiles/trace_record.h"

// The RMS difference in ms between SimplePick's picks with these parameters and the
// picks on the traces, over the traces that have a pick (unpicked traces say nothing
// about where the breaks are). Negative when no trace has a pick.
double SimplePickError(const TraceRecord& rec, float minimumIncrease, float spikeThreshold, float pulseWidth);

// The number of values a training range steps through from its start:
// int((increment + end - start) / increment); 0 when the increment is not above 0.
int TrainingValueCount(const std::array<float, 3>& range);

// Tries every set of the training ranges (minimum increase outermost, pulse width
// innermost) under the progress dialog 108 and leaves the best set found in params; the
// picks on the traces are not changed. Parameters not above 0 start from 0.006, 0.03 and
// 10 ms. Cancel of the dialog ends the search with the best set so far. Refuses, with a
// message, a range whose increment is not above 0 and a shot without picks. status 0,
// -1 when refused; cancelled tells whether the user stopped the search.
void TrainSimplePick(const TraceRecord& rec, const PickTrainingParams& training, SimplePickParams& params,
                     bool& cancelled, int& status);
