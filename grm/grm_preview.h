// The velocity-analysis preview of the automatic pass: each curve set drawn in two
// panels with its fitted line, velocity and misfit, then one wait for the user, timed
// by the plot time or paced by him.
#pragma once
#include <array>

#include "dialogs/grm_parameters.h"
#include "grm/grm_pass.h"
#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "views/graph_settings.h"

// What the preview draws with.
struct GrmPreviewSources {
    const LayeredModel& model;
    const GRMParameters& params;
    const CompositeSection& composite; // valid: leaving asks nothing
    const GraphSettings& settings;
};

// The timer interval (ms) of a timed wait: the plot time to the nearest millisecond,
// at least 1; 0 when the preview waits for the user.
int GrmPreviewInterval(const GRMParameters& params);

// Starts a page of its own with the pair's travel times, lays out the two panels for
// the set below them and, when plots are on (the pass asks only then), draws the set
// and waits for exactly one event (ticks of an earlier wait do not
// count). Escape skips the pair when the user waits after each set; End stops the plots;
// the main window's close box or Close gives up the pass, after the missing-composite
// question when no valid section was made (Cancel goes on). The timer is stopped after
// every wait.
GrmCurveSetAnswer PreviewGrmCurveSet(const GrmCurveSet& set, const GrmPreviewSources& sources,
                                     std::array<GraphFrame, 2>& panels);
