// The picking commands' work on the shot in the shot window: one picker over every trace.
#pragma once
#include "shots/guided_pick.h"

enum class PickMethod { kSimple = 1, kHatherly = 2, kBox = 3, kWavelet = 4 };

// Runs the picker on every trace of rec and stores each result in IBPICK, replacing the
// trace's pick (a result of 0 or below clears it): Hatherly over samples 1 .. n, Box over
// 5 .. n, the wavelet's onset less 5 samples (whether from Wavelet Pick or a repick, so
// both put the pick in the same place). Each trace's scale is |TRACEMAX|. Marks the
// record picked and its picks unsaved. The wavelet method needs a selected wavelet;
// without one the record is left as it was.
void PickShot(TraceRecord& rec, PickMethod method, const AutoPickSettings& params,
              const SelectedWavelet& wavelet);
