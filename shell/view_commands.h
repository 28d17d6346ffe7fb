// View commands of the main window: zoom, unzoom, last zoom, pan and the display modes
// and switches whose views are built.
#pragma once
#include "shell/main_state.h"

// View > Zoom: the next rubber band zooms.
void ZoomCommand(MainState& state);
// View > Unzoom: the frames are rescaled to the data.
void UnzoomCommand(MainState& state);
// View > Last Zoom: the frames as they were before the last zoom or unzoom.
void LastZoomCommand(MainState& state);
// View > Pan Left (direction -1) and Pan Right (+1): the distance axis by one screen.
void PanCommand(MainState& state, int direction);

// View > Data and View > Model display modes.
void SetDataDisplay(MainState& state, int mode);
void SetModelDisplay(MainState& state, int mode);
// A display switch of the view flags toggled, then the menu and the display follow.
// fullMenu: the main menu's states are set even in the Assign Arrivals mode, whose menu
// lacks most of them.
void ToggleViewSwitch(MainState& state, bool& flag, bool fullMenu = false);
// View > Model > Draw Arcs: arcs are drawn on the depth section.
void ToggleArcs(MainState& state);
// View > Autoscale Velocity Colors.
void AutoscaleVelocityColorsCommand(MainState& state);
// View > Split Window.
void ToggleSplitWindow(MainState& state);
// Colors in the main window: the plot colours chosen, then the display redrawn.
void ColorsCommand(MainState& state);

// View > Data > Slope/Intercept Fits: every shot's sides fitted with flat layers (the
// number of layers asked first), then shown as the data display.
void SlopeInterceptFitsCommand(MainState& state, int window);
