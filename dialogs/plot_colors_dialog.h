// The dialog that chooses, by name, the palette colour of each kind of plotted item.
#pragma once
#include "views/plot_colors.h"

// Dialog "Plot Colors". status 0 after OK (colors read back), -1 after Cancel (colors
// left). The colour of faults is not offered.
void EditPlotColors(PlotColors& colors, int& status);
