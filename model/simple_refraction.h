// The flat-layer interpretation of one side of one shot: its distance-time points split
// into 2 to 4 straight segments, velocities from the slopes and thicknesses from the
// intercepts, shown in a window of its own, drawn on a hard copy or kept in the shot's
// flat-fit arrays for the main window's slope/intercept view.
#pragma once
#include <array>
#include <string>

#include "support/farray.h"
#include "support/graph_frame.h"
#include "support/window_placement.h"
#include "survey/spread_shot.h"
#include "views/graph_settings.h"

// The interpretation of one side: points 1..N (point 1 the shot at (0, 0)), and per
// segment L its line t = a(L) + b(L) x, velocity V(L), and for the layers above the last
// the thickness H(L) and the intercept time ti(L) it came from. breaks(L) is the last
// point of segment L. Index 0 of the small arrays is unused.
struct FlatLayerFit {
    bool forward = true; // the picks beyond the shot
    int N = 0;
    FArray<float> X, T, fitted, reduced;
    std::array<float, 5> a{}, b{}, V{};
    std::array<float, 4> H{}, ti{};
    std::array<int, 5> breaks{};
};

// The side of pick pickIndex (beyond the shot when the pick lies beyond it): its unmasked
// picks by growing distance from the shot.
void GatherShotSide(const SpreadShot& shot, int pickIndex, FlatLayerFit& fit);

// Finds the breaks of `layers` segments (2 to 4) with strictly falling slopes and the
// smallest misfit, the velocities and the thicknesses. Returns "" or the message of the
// first velocity that does not exceed those above it.
std::string FitFlatLayers(FlatLayerFit& fit, int layers);

// Fits every segment again through its points (shared break points), then each point's
// fitted time and its time reduced by its segment's slope.
void RefitFlatLayers(FlatLayerFit& fit, int layers);

// Where the interpretation goes: -1 its window, 1 the current hard-copy or export target,
// 0 the shot's flat-fit arrays of the side.
enum RefractionMode { kRefractionStore = 0, kRefractionDraw = 1, kRefractionShow = -1 };

// The window of the interpretation: its number (0 or less while closed; set when it
// opens) and its saved placement, both the main program's.
struct RefractionWindowState {
    int& window;
    WindowPlacement& placement;
};

// Interprets the side of pickIndex as `layers` layers (below 3 taken and written back as
// 2; above 4 nothing is done). Too few picks: a message and nothing else. In modes -1
// and 1 a velocity that does not exceed those above it is reported and, above 2 layers,
// the interpretation starts again with one layer less (written back); mode 0 stays
// silent and stores only a fit whose breaks are all found. breaks receives the fit's
// break points. The window's Add Layer and Remove Layer follow the layer count.
void SimpleRefractionWindow(SpreadShot& shot, int pickIndex, std::array<int, 4>& breaks,
                            const RefractionWindowState& windowState, int ownerWindow, int& layers, int mode,
                            const GraphSettings& settings);

// The vertical profile of a shot in a borehole: its unmasked picks at or below the source
// (GEOLOCZ at least the shot depth) as points of distance below the source and time.
void GatherVspPoints(const SpreadShot& shot, FlatLayerFit& fit);

// Breaks of `layers` segments (2 to 4, sharing their break points) with strictly falling
// slopes and the smallest misfit, the interval velocities, and in H(L) the depth of
// interface L, the distance of its break point; refitted as the flat-layer fit is.
void FitVspLayers(FlatLayerFit& fit, int layers);

// Interprets the profile as `layers` layers (below 3 taken and written back as 2; above
// 4 nothing is done) in its window (which shares the interpretation window's placement)
// or, with print, on the current hard-copy target. Too few picks: a message only.
void VspInterpretation(SpreadShot& shot, std::array<int, 4>& breaks, const RefractionWindowState& windowState,
                       int ownerWindow, int& layers, bool print, const GraphSettings& settings);
