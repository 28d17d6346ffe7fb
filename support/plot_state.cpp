// The plotting layer's single state.
#include "support/plot_state.h"

PlotState& ThePlotState()
{
    static PlotState state;
    return state;
}
