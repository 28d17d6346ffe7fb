// ViewFlags: the display switches and modes of the views and a few output options;
// most are menu items shown ticked while true.
#pragma once
#include "views/display_modes.h"

struct ViewFlags {
    bool LZOOM = false;  // a drag in the main window selects a zoom box
    bool LRAYS = false;  // ray paths on the model
    bool LSTATS = true;  // velocities, errors and sensitivities on the graph
    bool LARCS = false;  // arcs
    bool BOREH = false;  // boreholes
    bool LEBars = false; // error bars
    bool LFeet = false;  // the survey's length unit is feet
    int IAngle = 1;      // XYZ map coordinates: 1 tie point and direction, 2 two tie points, 3 from the data
    bool LVLabels = false;     // labels of the graphs
    bool LViewMask = false;    // masked shots
    bool LSplitWindow = false; // top graph in the split data window
    int IMERGE = 1;            // kept for the settings file only
    // A DataDisplay, a ModelDisplay and a DiffDisplay.
    int IDataDisplay = kDataForwardFit;
    int IModelDisplay = kModel2D;
    int IDiffDisplay = kDiffLikeForwardReverse;
    int Debug = 0;            // kept for the settings file only
    bool LCFill = true;       // colour fill of velocities in the sections
    bool LAYERS = false;      // colour-code the layer assignments
    bool LPickWin = false;    // the magnified pick window accompanies the shot window
    bool removeDelay = false; // SEG-2 output shifts the data to remove the delay
    float windowGain = 1.0f;  // amplitude gain of the pick window
    int NWindowBy2 = 50;      // half the samples shown in the pick window
    bool LAUTOCALC = false;   // recalculate automatically after changes
    bool LOtherTT = false;    // the shot window shows the other shots' curves
};
