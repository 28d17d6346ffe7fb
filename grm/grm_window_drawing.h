// What the GRM window and its child windows show: the section view (the redraw every
// command of the window ends with) and the redraw and resize events of each window.
#pragma once
#include "grm/grm_window_state.h"

// The windows of the GRM interpretation, as an event's window number names them.
enum class GrmWindowKind { Grm, Split, ShotPair, XY, Portion, Shot, Other };
GrmWindowKind GrmWindowKindOf(const GrmWindowState& state, int window);

// The section view in the display mode: a velocity panel above the mode's second panel,
// the velocity panel in the split window while the split switch is on (splitLayout
// false draws the one-window layout whatever the switch). print draws onto the hard copy
// started before (with the split layout, only the panel of the event's window); else the
// windows are cleared first.
void DrawGrmSections(GrmWindowState& state, bool print, bool splitLayout = true);

// The shot-pair window's line of time/intercept row ShownFlatSegment in column
// VelocityLineLayer, in the current colour against the pair's frame; sets VelocityLine
// to its ends and CursorFrame and VelocityCursorFrame for its velocity read-out. False,
// nothing drawn or set, for a row or column the results do not hold.
bool DrawShownFlatSegmentLine(GrmWindowState& state);

// The content of a child window (shot pair, X-Y, portion or shot window) drawn afresh:
// for the screen the window is made current and cleared first; for a print the hard
// copy is started in the window's frame. False for any other window (nothing drawn).
bool DrawGrmChildWindow(GrmWindowState& state, GrmWindowKind kind, bool print);

// Redraw (7) and resize (8) events: the GRM and split windows redraw the section view
// (both panels), a child window its content; a resize also lays out the window's
// status bar again.
void GrmRedrawEvent(GrmWindowState& state);
void GrmResizeEvent(GrmWindowState& state);
