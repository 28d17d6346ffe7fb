// Subtract Two (Shear Wave) Shots: a left and a right shear-wave record read, their
// weighted difference shown while the user balances the weights in dialog "P-Wave
// Cancellation", and written as a SEG-2 file.
#pragma once
#include "support/window_placement.h"
#include "tracefiles/trace_file_prompts.h"
#include "views/plot_colors.h"

// What the command keeps from one use to the next in a run.
struct ShearSubtractionMemory {
    int position = 50;      // the balance, 0 ... 100
    bool msbFirst = false;  // byte order of the SEG-2 output
    std::string outputName; // the last file written
};

// The program's settings the command reads and keeps.
struct ShearSubtractionLinks {
    bool* zoom = nullptr;        // a drag zooms (the Zoom check)
    int* sampleFormat = nullptr; // the sample format of exported records
    WindowPlacement* window = nullptr;
    DialogPosition* dialog = nullptr;
    ShearSubtractionMemory* memory = nullptr;
    PlotColors colours;
    TraceFilePrompts prompts;
};

// Runs the command; returns when its window closes (or at once when a file is not chosen
// or cannot be read, or when the two records cannot be paired).
void SubtractShearShots(ShearSubtractionLinks& links);
