// What the GRM interpretation needs from the program around it: the main window's menus
// and events, its graph-label flag and display mode, and the plots and window that the
// GRM views provide. The shell implements it when it runs GRM Interpretation; tests
// implement it with a host that records the calls.
#pragma once
#include <string>

#include "dialogs/depth_section_params.h"
#include "dialogs/grm_parameters.h"
#include "dialogs/segment_fit_errors.h"
#include "grm/composite_builder.h"
#include "grm/grm_pass.h"

// How the user left the GRM window.
enum class GrmWindowExit {
    Leave,       // done: the results go back to the main window
    Recalculate, // run the pass again (Refresh, or Cancel when asked about changed data)
};

class GrmHost {
  public:
    virtual ~GrmHost() = default;

    // The main window becomes the GRM window: menu 30009 and toolbar 30103.
    virtual void ShowGrmMenu() = 0;
    // Elevation and Depth may be chosen once there are layers to show.
    virtual void EnableDepthViews() = 0;
    // Pointer-move events of the main window.
    virtual void SetPointerMoves(bool on) = 0;
    // The graph-label view flag, off while the GRM window is up.
    virtual bool GraphLabels() const = 0;
    virtual void SetGraphLabels(bool on) = 0;

    // One velocity-analysis curve set of the counting sweep while plots are on.
    virtual GrmCurveSetAnswer PreviewCurveSet(const GrmCurveSet& set) = 0;
    // The fitting-error review between the sweeps; parameters may be revised in place.
    virtual GrmReviewAnswer ReviewSegmentFits(const SegmentFitStatistics& statistics, GRMParameters& params) = 0;
    // What Make Composite Section asks between the two runs of the optimum X-Y method.
    virtual DepthSectionParams& SectionParameters() = 0;
    virtual CompositeSectionHooks CompositeHooks() = 0;

    // The GRM window over the pass's results until the user leaves it. sectionMode is the
    // section view's display mode when the user left (1-6).
    virtual GrmWindowExit RunWindow(int& sectionMode) = 0;
    // A composite display mode left in the GRM window becomes the main model display.
    virtual void SetModelDisplay(int mode) = 0;
};

// The review through the "Velocity Segment Fitting Errors" dialog: OK, Cancel, or
// Revise when the parameters were revised and confirmed (Revise then Cancel is Cancel).
GrmReviewAnswer AskSegmentFitReview(const SegmentFitStatistics& statistics, GRMParameters& params,
                                    const std::string& unitCaption);
