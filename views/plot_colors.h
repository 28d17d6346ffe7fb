// PlotColors: palette indices (0-15) of the plotted items.
#pragma once
#include "support/farray.h"

struct PlotColors {
    int KGRID = 2;   // axes
    int KFAULT = 12; // faults
    int KTRAC = 4;   // traces
    int KFBRK = 8;   // first breaks (drawn in XOR)
    int KBACK = 15;  // trace background
    int KELEV = 7;   // elevation
    int KLABL = 7;   // labels
    int KSPEC = 11;  // spectrum
    int KBORE = 4;   // boreholes
    int KRAYS = 13;  // rays
    int KARCS = 13;  // arcs
    // Travel-time curves: shot n takes KTVLT of n cycled into 1..10.
    FArray<int> KTVLT = DefaultCurveColors();

    static FArray<int> DefaultCurveColors()
    {
        FArray<int> colors(10);
        for (int i = 1; i <= 10; ++i)
            colors(i) = i + 1;
        return colors;
    }
};
