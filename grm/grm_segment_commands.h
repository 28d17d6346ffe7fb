// Showing a segment in the Shot Pair window, and the commands that choose it without a
// click: Next Segment (N), Previous Segment (P) and X-Y Analysis.
#pragma once
#include "grm/grm_dispatch.h"
#include "grm/segment_stepping.h"

void AddGrmSegmentCommands(GrmDispatchTable& table);

// The Shot Pair window on GRM segment k: the pair's travel times and functions, its
// status bar and menu (Next and Previous enabled by hasNext and hasPrevious).
void OpenGrmSegment(GrmWindowState& state, int k, bool hasNext, bool hasPrevious);
// The Shot Pair window on time/intercept row s of a flat-layer column: the shot's curve
// with the row's fitted line, which the line-end drag then edits.
void OpenFlatSegment(GrmWindowState& state, int s, int column, bool hasNext, bool hasPrevious);
// The X-Y Analysis window opened or raised for the GRM segment shown, its analysis drawn
// with the segment's X-Y.
void RefreshXYWindow(GrmWindowState& state);
// Carries out a step: opens what it names or says its message.
void ShowSegmentStep(GrmWindowState& state, const GrmSegmentStep& step);
// The Shot Pair window's status bar and menu again for what it shows (after its mask
// changed).
void ShowShownSegmentStatus(GrmWindowState& state);
