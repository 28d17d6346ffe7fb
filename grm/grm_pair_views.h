// What the Shot Pair and X-Y Analysis windows show, kept for the GRM window's run: the
// shot pair gathered for the segment shown with its functions and frames, and the last
// X-Y analysis with its three settings; and the steps of those windows that the GRM
// window's handlers share.
#pragma once
#include <array>

#include "grm/pair_functions.h"
#include "grm/xy_analysis_plot.h"
#include "support/graph_frame.h"

struct GrmWindowState;
class GrmDispatchTable;

struct GrmPairViews {
    CurvePair pairCurves;                          // forward curve 1, reverse curve 2
    PairFunctionCurves pairFunctions;              // tV 1, tG 2 of the segment shown
    SegmentTables segmentTables;                   // pieces of the functions computed last
    GraphFrame shotPairFrame;                      // the pair's travel times
    std::array<GraphFrame, 2> shotPairPanelFrames; // tV and tG below them
    VelAnalCurves velAnalCurves;                   // one entry per X-Y value of the analysis
    TimeDepthCurves timeDepthCurves;
    XYAnalysisFrames xyFrames;
    // Range (station spacings) and separation (per cent) of the X-Y analysis; the value
    // is the window state's XYStations.
    float XYRange = 3.0f;
    float XYSeparation = 0.0f;
};

// The closing of the Shot Pair, X-Y Analysis and Reassignment windows for the window's
// leave and close sequences.
void AddGrmPairViewCommands(GrmDispatchTable& table);

// Opens or raises the X-Y Analysis window with the state's three values (clamped) in its
// dialog; the Shot Pair window's station spacing gives the distances.
void OpenXYAnalysisWindow(GrmWindowState& state);
// The analysis of the segment shown, drawn into the current window (the X-Y Analysis
// window); true when drawn, the main window then current.
bool RecomputeXYAnalysis(GrmWindowState& state);
// The Shot Pair window's picture of GRM segment k of the pair gathered for it; true when
// drawn, the main window then current.
bool PlotShotPair(GrmWindowState& state, int k);
// Properties of the X-Y Analysis window: its two panels' axes and captions, the window
// drawn again when the user accepts them; it is current afterwards.
void XYAnalysisProperties(GrmWindowState& state);
// Properties of the Shot Pair window: the same dialog over the GRM window's time-depth
// and travel-time frames (the pair's own panels are scaled afresh at each drawing); the
// Shot Pair window is current afterwards.
void ShotPairProperties(GrmWindowState& state);
