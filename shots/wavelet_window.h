// The wavelet window: a child window of its own for the selected wavelet. No menu item
// opens it; View Wavelet shows the wavelet in the shot window instead.
#pragma once
#include <string_view>

#include "shots/selected_wavelet.h"
#include "support/graph_frame.h"
#include "support/window_placement.h"
#include "views/plot_colors.h"

// Opens "Wavlet for Picking" where placement says (at least 200 wide and high), with its
// menu and a two-part status bar; its number, or -1 when it cannot be opened.
int OpenWaveletWindow(const WindowPlacement& placement);

// Draws the wavelet in the window, in frame scaled to it.
void DrawWaveletWindow(int window, const SelectedWavelet& wavelet, GraphFrame& frame,
                       const PlotColors& colors, std::string_view timeCaption);

// Closes the window (window becomes -1); placement receives its show state and, when it
// is in the normal state, its place and size. A closed window (0 or less) is left alone.
void CloseWaveletWindow(int& window, WindowPlacement& placement);
