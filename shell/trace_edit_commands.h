// The shot window's trace edits, processing and view commands, and the trace pop-up's.
#pragma once
#include "shell/main_state.h"

// Edit menu: Flip Shot, Reverse Trace Polarities, Remove Traces, Shift Data.
void FlipShotCommand(MainState& state, int window);
void ReversePolaritiesCommand(MainState& state, int window);
void RemoveTracesCommand(MainState& state, int window);
void ShiftDataCommand(MainState& state, int window);

// Process menu: Remove DC Level, Detrend, Integrate, Differentiate (by command id).
void ProcessTracesCommand(MainState& state, int command);

// Trace pop-up, on the trace chosen with the right button: Kill Trace, Flip Trace, Set
// Shot Delay from First Break.
void KillTraceCommand(MainState& state);
void FlipTraceCommand(MainState& state);
void ShotDelayFromBreakCommand(MainState& state);

// View menu: Zoom to Breaks, By Trace Number / By Position, Pan Up / Down (-1, +1).
void ZoomToBreaksCommand(MainState& state, int window);
void TraceAxisCommand(MainState& state, bool byPosition, int window);
void PanTimeCommand(MainState& state, int direction, int window);
