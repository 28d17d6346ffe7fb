// The shot window's two drawn gestures: the box that cuts a wavelet in the
// wavelet-selection mode, and the line dragged along the first breaks that guides the
// pickers.
#pragma once
#include "shell/main_state.h"

// Select Wavelet: tells the user how, then starts the wavelet-selection mode (Zoom and the
// pick window off, the main menus greyed, the item ticked) until a box is drawn.
void SelectWaveletCommand(MainState& state);
// True while the mode waits for its box.
bool SelectingWavelet(const MainState& state);
// Ends the mode: Zoom and the pick window as they were, the menus back, the tick gone.
// Nothing when the mode is off.
void EndWaveletSelection(MainState& state);
// The box of the mode, from (x1, y1) to (x2, y2) in window units: ends the mode and cuts
// the wavelet from the trace nearest the box's centre between its two time edges.
void ShotWaveletBox(MainState& state, int x1, int y1, int x2, int y2);
// A line dragged along the breaks from (x1, y1) to (x2, y2): guided picks on the traces it
// spans, then the shot window redrawn.
void ShotGuideLine(MainState& state, int x1, int y1, int x2, int y2);
