// The shot window: one shot of the survey read from its trace file, shown trace by trace
// for picking, and redrawn with the other shots' curves over it.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "views/plot_colors.h"
#include "views/trparms.h"
#include "support/graph_frame.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "tracefiles/trace_file_prompts.h"
#include "tracefiles/trace_record.h"

// Widths, in 0-9999 of the window width, of the five status-bar parts of the shot window
// (also the split and wavelet windows').
constexpr std::array<int, 5> kShotStatusBarLayout = {1000, 1500, 1500, 1500, 5000};

// Sample count, trace count and sample interval of the record last shown, for the test
// whether a new record needs new scales.
struct ShownShape {
    int samples = 1;
    int traces = 1;
    float interval = 1.0f;
};

// The words of the main program that the shot window reads and writes.
struct ShotWindowLinks {
    int* shotWindow = nullptr; // child-window number, 0 or less when closed
    std::array<int, 5> placement{-1, -1, 300, 300, 1}; // "Shot Window": x, y, width, height, state
    bool* keyHintShown = nullptr; // shown once in this run
    bool* keyHintOpen = nullptr;
    bool* tracesLoaded = nullptr;
    ShownShape* shape = nullptr;
    bool pickWindowWanted = false;
    bool zoom = false;
    PlotColors colours;
    TraceFilePrompts prompts;
    std::string projectFolder;                   // the project file's folder: relative trace paths lie there
    std::function<void()> closeRefractionWindow; // the simple-refraction window of the shot left
    std::function<bool(int)> commandBuilt;       // commands without one are greyed
};

// Reads shot shotIndex of the spread into record, opening the shot window or retitling
// it, and draws the traces; rescale forces new scales. grmVariant gives the GRM
// interpretation's form of the window. status 0 read, -1 missing or failed (the record,
// the window and the spread then stay as they were).
void OpenShotWindow(Spread& spread, TraceRecord& record, const LayeredModel& model, int shotIndex, GraphFrame& frame,
                    TRPARMS& params, bool rescale, bool grmVariant, int& status, ShotWindowLinks& links);

// Draws the traces and, with otherCurves, the picks of the other picked shots as curves
// (hidden shots only with includeHidden). The caller has made the window current and
// initialised the plotting layer.
void RedrawShotWindow(const Spread& spread, int shotIndex, const TraceRecord& record, GraphFrame& frame,
                      TRPARMS& params, const PlotColors& colours, bool otherCurves, bool includeHidden);
