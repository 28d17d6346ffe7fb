// The dialogs of the automatic pickers: their parameters on four pages, and the ranges
// their training runs step through.
#pragma once
#include "dialogs/pick_params.h"

// Dialog 106 on the four pickers' records, opened on the page that was in front when it
// last closed. OK and "Repick Now" store every field (percentages x 0.01); a value out of
// range or emptied is refused with a message and the dialog stays open on its page.
// repick: 0, or after "Repick Now" the picker of the page in front (1 simple,
// 2 Hatherly, 3 box, 4 wavelet). status 0, or -1 after Cancel (nothing changed).
void EditAutoPickParams(SimplePickParams& simple, HatherlyPickParams& hatherly, BoxPickParams& box,
                        WaveletPickParams& wavelet, int& repick, int& status);

// Dialog 107 on the simple-pick training ranges (amplitude and spike in per cent); an
// increment not above 0, an end before its start or an emptied field is refused.
void EditPickTraining(PickTrainingParams& training, int& status);

// Dialog 111: start, end and increment of the Hatherly noise fraction (shown in per cent).
void EditHatherlyTraining(float& start, float& end, float& increment, int& status);

// Dialog 119, shown with its own event loop: starting, ending and increment records of the
// box picker, with the number of parameter sets a training would try kept up to date.
void EditBoxPickTraining(BoxPickParams& start, BoxPickParams& end, BoxPickParams& increment, int& status);

// The number of parameter sets of a box-pick training: the product over the five real
// rows of nint((end - start) / increment) + 1 and over steps and maxima of
// nint((end - start) / increment + 1), doubled when Use Power differs between start and
// end and again when Use Average does.
double BoxTrainingSets(const BoxPickParams& start, const BoxPickParams& end, const BoxPickParams& increment);
