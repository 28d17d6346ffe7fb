// GraphSettings: what the curve plots and the labels read of the program's settings
// (display switches, palette indices, axis captions and the survey's unit caption).
// The main program fills one from its view flags, plot colours and axis captions before
// it draws; the defaults are the program's initial settings.
#pragma once
#include <string>

#include "support/farray.h"

struct GraphSettings {
    // 3 measured times, 4 fit to the forward model, 5 slope/intercept fits; other
    // values draw as 3.
    int IDataDisplay = 3;
    // 1 parallel branches, 2 reversed pairs, 3 shots inside the selected spread, 4 all.
    int IDiffDisplay = 1;
    bool LViewMask = false; // hidden shots are drawn too
    bool LAYERS = false;    // picks and curves in the colours of their layers
    bool LSTATS = true;     // fit statistics on the plot
    bool LVLabels = false;  // labels shown and selectable

    int KGRID = 2;                             // frames and axes
    int KFAULT = 12;                           // faults
    int KLABL = 7;                             // labels
    FArray<int> KTVLT = DefaultCurveColours(); // ten curve colours, 1..10

    // Axis captions, at most 40 characters; "(m)" in a distance caption becomes the unit.
    std::string CLTIME = "Travel Time (ms)";
    std::string CLDIST = "Distance (m)";
    std::string CLTDIFF = "Time Difference (ms)";
    std::string CLTDEPTH = "Time Depth (ms)";
    std::string UnitLabel = "(m)"; // "(m)" or "(ft)", at most 8 characters

    static FArray<int> DefaultCurveColours()
    {
        FArray<int> colours(10);
        for (int i = 1; i <= 10; ++i)
            colours(i) = i + 1;
        return colours;
    }
};

// Number of curve colours; shot k takes colour WrapIndex(k, kCurveColours).
constexpr int kCurveColours = 10;

// Colour of the k-th curve (shot k of the survey, layer k of a fit): the ten curve
// colours in turn.
int CurveColour(const GraphSettings& settings, int k);
