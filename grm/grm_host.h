// What the GRM interpretation needs from the program around it: the main window's menus
// and events, its graph-label flag and display mode, and the plots and window that the
// GRM views provide. The shell implements it when it runs GRM Interpretation; tests
// implement it with a host that records the calls.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "dialogs/depth_section_params.h"
#include "dialogs/grm_parameters.h"
#include "dialogs/segment_fit_errors.h"
#include "grm/composite_builder.h"
#include "grm/grm_pass.h"
#include "grm/grm_readouts.h"
#include "shots/shot_window.h"
#include "support/graph_frame.h"
#include "support/window_placement.h"
#include "tracefiles/trace_file_prompts.h"
#include "views/plot_colors.h"
#include "views/trparms.h"
#include "survey/grm_section_grid.h"
#include "survey/label_table.h"
#include "views/graph_settings.h"
#include "views/vel_color_range.h"

struct GrmWindowState;

// How the user left the GRM window.
enum class GrmWindowExit {
    Leave,       // done: the results go back to the main window
    Recalculate, // run the pass again (Refresh, or Cancel when asked about changed data)
};

// The frames of the GRM window's panels, kept by the host for the run.
struct GrmWindowFrames {
    GraphFrame& travelTime;
    GraphFrame& velocity;
    GraphFrame& timeDepth;       // the time-depth panel
    GraphFrame& secondTimeDepth; // the pass's second velocity-analysis panel
    GraphFrame& depth;
    GraphFrame& elevation;
};

// The shot display's settings, which the GRM shot window shares with the main program's
// shot window and which outlive the GRM window.
struct GrmShotSettings {
    TRPARMS& params;
    int& halfWidth; // of the pick window, samples
    float& gain;    // of the pick window
    bool& pickWindowWanted;
    PlotColors colours;
};

// The program's view switches that the GRM window's View menu turns; they outlast the
// window.
struct GrmViewSwitches {
    bool& LSplitWindow;
    bool& LARCS;
    bool& LEBars;
    bool& LCFill;
    bool& LAYERS;
    bool& LZOOM;
    bool& BOREH;
};

// The program's words the GRM child windows read and write: their placements in the
// settings file, the key hint's flags (shown once per run, by whichever window comes
// first, the main window included) and the Zoom view flag.
struct GrmSubWindowPlaces {
    WindowPlacement* shotPair = nullptr;
    WindowPlacement* xy = nullptr;
    WindowPlacement* portion = nullptr;
    DialogPosition* xyDialog = nullptr;
    bool* keyHintShown = nullptr;
    bool* keyHintOpen = nullptr;
    const bool* zoom = nullptr;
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
    virtual GrmReviewAnswer ReviewSegmentFits(const SegmentFitStatistics& statistics,
                                              GRMParameters& params) = 0;
    // What Make Composite Section asks between the two runs of the optimum X-Y method.
    virtual DepthSectionParams& SectionParameters() = 0;
    virtual CompositeSectionHooks CompositeHooks() = 0;

    // The GRM window over the pass's results until the user leaves it; the state's
    // display mode is the one the user left in. By default the window's own loop.
    virtual GrmWindowExit RunWindow(GrmWindowState& state);
    // The frames the window draws in; by default frames of the host's own.
    virtual GrmWindowFrames WindowFrames()
    {
        return {ownFrames_[0], ownFrames_[1], ownFrames_[2], ownFrames_[3], ownFrames_[4], ownFrames_[5]};
    }
    // The gridded section read with the project (the elevation panel draws its boundaries).
    virtual const GrmSectionGrid& SectionGrid() { return ownGrid_; }
    // The key-hint dialog goes at the first key, command or release in any GRM window.
    virtual void TakeDownKeyHint() {}
    // The split data window closed and the view switches' checks set from the view flags.
    virtual void CloseSplitWindow() {}
    virtual void SetViewChecks() {}
    // The shot display's settings; by default settings of the host's own.
    virtual GrmShotSettings ShotSettings()
    {
        return {ownShot_.params, ownShot_.halfWidth, ownShot_.gain, ownShot_.pickWindowWanted, PlotColors{}};
    }
    // Make Composite Section's Time Depth editor over the section before its gaps are
    // filled; false when the user cancelled it. By default the section is accepted.
    virtual bool EditCompositeTimeDepths(CompositeSection& /*section*/) { return true; }
    // Make Composite Section's hooks with the Time Depth editor, wherever the section is
    // built: from the window or between the two runs of the optimum X-Y method.
    CompositeSectionHooks SectionHooks()
    {
        CompositeSectionHooks hooks = CompositeHooks();
        hooks.timeDepthEditor = [this](CompositeSection& section) {
            return EditCompositeTimeDepths(section);
        };
        return hooks;
    }
    // The questions the trace-file writers may ask.
    virtual TraceFilePrompts TracePrompts() { return {}; }
    // What the GRM shot window shares with the main program's shot window when it opens:
    // its placement, the key-hint flags, colours and file prompts. The window's number,
    // loaded flag and shape are the GRM window's own. By default words of the host's own.
    virtual ShotWindowLinks ShotWindowPlace()
    {
        ShotWindowLinks links;
        links.keyHintShown = &ownShotHint_.shown;
        links.keyHintOpen = &ownShotHint_.open;
        return links;
    }
    // The view properties of the GRM sections: the frame of the section on show first,
    // then the other two, and the data panel's; repaint draws the window.
    virtual void EditSectionProperties(GraphFrame& /*first*/, GraphFrame& /*second*/, GraphFrame& /*third*/,
                                       GraphFrame& /*data*/, int /*displayMode*/,
                                       const std::function<void()>& /*repaint*/)
    {
    }
    // The Traveltime/Time Depth view properties of the X-Y Analysis window (its lower,
    // time-depth panel and its upper, velocity-analysis panel, whose times the dialog
    // calls travel times) and of the Shot Pair window (the GRM window's time-depth and
    // travel-time frames); repaint draws the window asking. False when the user
    // cancelled (the frames are then as they were); by default nothing is asked.
    virtual bool EditXYProperties(GraphFrame& /*timeDepth*/, GraphFrame& /*travelTime*/,
                                  const std::function<void()>& /*repaint*/)
    {
        return false;
    }
    // The status-bar read-outs of the GRM windows; by default ones that find nothing.
    virtual GrmReadouts& Readouts() { return noReadouts_; }
    // A composite display mode left in the GRM window becomes the main model display.
    virtual void SetModelDisplay(int mode) = 0;
    // The views' colours, captions and unit caption the GRM windows draw with.
    virtual GraphSettings ViewSettings() const { return {}; }
    // The view switches; by default switches of the host's own.
    virtual GrmViewSwitches ViewSwitches()
    {
        OwnSwitches& o = ownSwitches_;
        return {o.LSplitWindow, o.LARCS, o.LEBars, o.LCFill, o.LAYERS, o.LZOOM, o.BOREH};
    }
    // The section labels and the velocity colour range the composite panels draw with.
    virtual LabelTable& SectionLabels() { return ownLabels_; }
    virtual VelColorRange& VelocityRange() { return ownRange_; }
    // Opens the split data window or raises it and makes it current; its number, 0 when
    // there is none.
    virtual int OpenSplitWindow() { return 0; }
    // The program's help document at its contents.
    virtual void ShowHelp() {}
    // Where the child windows open and what they share with the program; by default
    // words of the host's own (the start-up placements, the key hint not yet shown, Zoom
    // as the view switch says).
    virtual GrmSubWindowPlaces SubWindowPlaces()
    {
        OwnPlaces& o = ownPlaces_;
        const bool* zoom = &ownSwitches_.LZOOM;
        return {&o.shotPair, &o.xy, &o.portion, &o.xyDialog, &o.keyHintShown, &o.keyHintOpen, zoom};
    }

  private:
    struct OwnSwitches {
        bool LSplitWindow = false;
        bool LARCS = false;
        bool LEBars = false;
        bool LCFill = true;
        bool LAYERS = false;
        bool LZOOM = false;
        bool BOREH = false;
    };
    struct OwnPlaces {
        WindowPlacement shotPair, xy, portion;
        DialogPosition xyDialog;
        bool keyHintShown = false;
        bool keyHintOpen = false;
    };
    std::array<GraphFrame, 6> ownFrames_{};
    struct {
        TRPARMS params;
        int halfWidth = 50;
        float gain = 1.0f;
        bool pickWindowWanted = false;
    } ownShot_;
    struct {
        bool shown = false;
        bool open = false;
    } ownShotHint_;
    GrmReadouts noReadouts_;
    GrmSectionGrid ownGrid_;
    OwnSwitches ownSwitches_;
    LabelTable ownLabels_;
    VelColorRange ownRange_;
    OwnPlaces ownPlaces_;
};

// The review through the "Velocity Segment Fitting Errors" dialog: OK, Cancel, or
// Revise when the parameters were revised and confirmed (Revise then Cancel is Cancel).
GrmReviewAnswer AskSegmentFitReview(const SegmentFitStatistics& statistics, GRMParameters& params,
                                    const std::string& unitCaption);
