// The GRM window's section view in the main window: a velocity panel above a
// time-depth, depth or elevation panel, drawn from the GRM segments and flat-layer
// results (modes 1 to 3) or from the composite section (modes 4 to 6, the main window's
// section modes). The same routine draws on the screen and onto a hard copy, and can
// put the velocity panel into the split data window.
#pragma once
#include <functional>

#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/grm_section_grid.h"
#include "survey/label_table.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"
#include "views/display_modes.h"
#include "views/graph_settings.h"
#include "views/vel_color_range.h"

// GrmDisplayMode values.
constexpr int kGrmTimeDepth = 1;
constexpr int kGrmDepth = 2;
constexpr int kGrmElevation = 3;
constexpr int kGrmTimeDepthComposite = kModelGrmTimeDepth;
constexpr int kGrmDepthComposite = kModelGrmDepth;
constexpr int kGrmElevationComposite = kModelGrmElevation;

// What the view draws from.
struct GrmSectionSources {
    const Spread& survey; // its boreholes
    const TimeInterceptResults& results;
    const CompositeSection& section;
    const LayeredModel& model;
    const GrmSectionGrid& grid;
    LabelTable& labels;
    const VelColorRange& range;
};

// The project's section frames; the view rewrites the velocity frame's origin y, height
// and bottom labels and the lower frame's height, nothing else.
struct GrmSectionFrames {
    GraphFrame& velocity;
    GraphFrame& timeDepth;
    GraphFrame& depth;
    GraphFrame& elevation;
};

// The windows the view draws into. The main window is window 0.
struct GrmSectionWindows {
    bool split = false;  // the velocity panel in the split data window
    int eventWindow = 0; // window of the event being handled: picks the panel to print
    // Opens the split data window or selects it, makes it current and returns its number.
    std::function<int()> openSplitWindow;
};

// print starts a hard copy instead of clearing the window; printing a split view draws
// only the panel of the window the event came from. A mode outside 1 to 6 draws no
// panel. BOREH draws the boreholes over the depth and elevation panels.
void PlotGRMSections(int mode, const GrmSectionSources& sources, const GrmSectionFrames& frames, bool print,
                     const GrmSectionWindows& windows, const GraphSettings& settings);
