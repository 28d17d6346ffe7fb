// The shot window's commands, keys and close request, and the main-window commands that
// open it.
#pragma once
#include "shell/main_state.h"

// Trace gain steps and the gain methods of the trace display.
constexpr float kTraceGainStep = 1.41414f;
constexpr int kGainGlobalMaximum = 1;
constexpr int kGainTraceMaximum = 2;
constexpr int kGainAgc = 3;

// The links of the shot window to the main program's words.
ShotWindowLinks ShotLinks(MainState& state);

// True when the window is the shot window or its pick window.
bool IsShotWindow(const MainState& state, int window);

// Re-initialises the plotting layer on the shot window and redraws it with the other
// shots' curves; the pick window's box and cross-hair are gone with the old picture.
void RedrawShot(MainState& state);

// The shot window's picture on the hard-copy device of a print or graphic export.
void DrawShotHardCopy(MainState& state);
// Unzoom, Last Zoom and Pan Left / Right (-1, +1) of the shot window's trace frame.
void UnzoomShot(MainState& state);
void LastZoomShot(MainState& state);
void PanShot(MainState& state, int direction);

// Pick Breaks and Shot Records: the shot window on shot 1.
void OpenShotRecordsCommand(MainState& state);
// Display Traces: the shot window on the shot chosen in the travel-time plot.
void DisplayTracesCommand(MainState& state);
// A shot clicked on the travel-time plot while the shot window is open: the picks on show
// stored, the clicked shot shown with the present scales.
void ShowShotFromPlot(MainState& state, int shot);
// Next Shot (+1) and Previous Shot (-1): the picks stored, the neighbouring shot shown.
void StepShotCommand(MainState& state, int step);
// Shot Headers: the header editor stepping through every shot from shot 1.
void ShotHeadersCommand(MainState& state);
// Shot Header: the editor on the shot on show, or from the travel-time plot on the
// shot chosen there.
void EditShotHeaderCommand(MainState& state, int window);
// Save Traces: the shot's traces written over its own file in its own format.
void SaveTracesCommand(MainState& state);
// OK of the shot window: picks stored, window closed, main window redrawn.
void ShotWindowOk(MainState& state);
// Cancel of the shot window: closed without storing.
void ShotWindowCancel(MainState& state);
// Close box of the shot window: asks whether to store changed picks, then closes.
void ShotWindowCloseRequest(MainState& state);
// Before Exit or Open: asks whether to store changed picks of an open shot window.
void OfferShotPicks(MainState& state);
// Closes the shot window with its pick window and frees the shot's traces.
void CloseShot(MainState& state);
// Stores the picks of the shot on show into its shot of the survey (picked from now on).
void StoreCurrentPicks(MainState& state);

// The trace nearest to a point of the shot window (by position or by number); 0 off the
// traces.
int TraceUnder(MainState& state, int x, int y);

// The pointer moved over the shot window: read-outs and the pick window.
void ShotMouseMove(MainState& state, int x, int y);
// A click on the shot window: the trace under it gets its pick at the time clicked.
void ShotClick(MainState& state, int x, int y);
// A zoom box begins on the shot window: the pick window goes while it is drawn.
void ShotZoomBoxStart(MainState& state);
// A zoom box ended on the shot window: with zoom, new scales for it (TRAXES' old ones kept
// for Last Zoom), times in steps of at least 1 ms; Pick Window as it was before the box.
void ShotZoomBox(MainState& state, int x1, int y1, int x2, int y2, bool zoom);
// A right click on the shot window: the trace pop-up for the trace under it.
void ShotRightClick(MainState& state, int x, int y);
// Space: the cursor trace gets its pick at the cursor sample.
void PickAtCursor(MainState& state);

// The keys of the shot and pick windows that are not menu commands.
void ShotWindowKey(MainState& state, const EventRecord& event);

// Clears the pick window's picture and draws it again at the cursor when it is wanted.
void RedrawPickWindow(MainState& state);

// Display commands of the shot window.
void TraceGainCommand(MainState& state, float factor);
void GainMethodCommand(MainState& state, int method);
void OtherCurvesCommand(MainState& state);
void PickWindowCommand(MainState& state);
void PickWindowSizeCommand(MainState& state, bool enlarge);
void PickWindowGainCommand(MainState& state, float factor);
