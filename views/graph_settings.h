// GraphSettings: what the curve plots and the labels read of the program's settings
// (display switches, palette indices, axis captions and the survey's unit caption).
// The main program fills one from its view flags, plot colours and axis captions before
// it draws; the defaults are the program's initial settings.
#pragma once
#include <string>

#include "support/farray.h"
#include "views/display_modes.h"

struct GraphSettings {
    // Measured times, fit to the forward model or slope/intercept fits (a DataDisplay);
    // other values draw as measured times.
    int IDataDisplay = kDataMeasured;
    // The shot pairs the time differences compare (a DiffDisplay).
    int IDiffDisplay = kDiffLikeForwardReverse;
    bool LViewMask = false; // hidden shots are drawn too
    bool LAYERS = false;    // picks and curves in the colours of their layers
    bool LSTATS = true;     // fit statistics on the plot
    bool LVLabels = false;  // labels shown and selectable
    bool LCFill = true;     // colour fill of the velocities in the sections
    bool LEBars = false;    // error bars on the sections
    bool LARCS = false;     // depth arcs instead of refractor lines
    bool BOREH = false;     // boreholes over the model
    bool LRAYS = false;     // ray paths over the model
    // The view whose labels the model panel shows (a ModelDisplay).
    int IModelDisplay = kModel2D;

    int KGRID = 2;                             // frames and axes
    int KFAULT = 12;                           // faults
    int KLABL = 7;                             // labels
    int KARCS = 13;                            // depth arcs
    int KBORE = 4;                             // boreholes
    int KELEV = 7;                             // topography
    FArray<int> KTVLT = DefaultCurveColours(); // ten curve colours, 1..10

    // Axis captions, at most 40 characters; "(m)" in a distance caption becomes the unit.
    std::string CLTIME = "Travel Time (ms)";
    std::string CLDIST = "Distance (m)";
    std::string CLTDIFF = "Time Difference (ms)";
    std::string CLTDEPTH = "Time Depth (ms)";
    std::string CLVELO = "Velocity (m/sec)";
    std::string CLDEPTH = "Depth (m)";
    std::string CLELEV = "Elevation (m)";
    std::string UnitLabel = "(m)"; // "(m)" or "(ft)", at most 8 characters

    // Title heights and offsets of the sections, page units.
    float yTitleHeight = 0.18f;
    float yTitleOffset = 0;
    float xTitleHeight = 0.15f;
    float xTitleOffset = 0;
    float barTitleHeight = 0.15f; // the colour bar's velocity caption
    float barTitleOffset = 0;

    // Colour fill of the sections.
    bool LBlueToRed = false; // low velocities blue, high red
    int ILight = 50;         // lightness of the ramp, 0-100
    int ISatur = 100;        // saturation of the ramp, 0-100
    float FillThick = 10.0f; // band under each boundary, per cent of the vertical span
    float ArcAng = 90.0f;    // angle of the depth arcs, degrees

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
