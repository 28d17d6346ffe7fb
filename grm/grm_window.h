// The GRM window: its set-up over the pass's results and its event loop, which serves
// the window, its child windows and the X-Y Analysis dialog until a handler ends it.
#pragma once
#include <array>

#include "grm/grm_dispatch.h"

// Widths of the GRM window's six status-bar parts, in 0-9999 of the window width.
constexpr std::array<int, 6> kGrmStatusBarLayout = {1500, 1500, 1500, 1500, 1500, 2500};

// The panels' frames laid out over the pass's results: the travel-time and velocity
// panels above (origin y 4.25), the time-depth, depth and elevation panels below (origin
// 1.25), each 8 x 3 page units, sharing the travel-time frame's distance axis.
void SetUpGrmFrames(const GrmWindowFrames& frames, const Spread& spread, const TimeInterceptResults& results,
                    const LayeredModel& model, const GrmSectionGrid& grid);

// Lays out and draws the window afresh after a pass: time-depth view, nothing pressed or
// shown, the results up to date, commands without a handler greyed.
void SetUpGrmWindow(const GrmDispatchTable& table, GrmWindowState& state);

// Set-up, then events until a handler sets state.leave, which is returned (and cleared).
GrmWindowExit RunGrmWindow(GrmWindowState& state);
