// WindowRegistry: placements and show states of the windows and dialogs that remember
// them between runs, and the numbers of the child windows while they are open.
#pragma once
#include "support/window_placement.h"

struct WindowRegistry {
    DialogPosition filterDialog; // band-pass filter window's dialog
    WindowPlacement main;        // screen-based, see SetScreenPlacements
    WindowPlacement refraction;  // simple refraction (slope/intercept) window
    WindowPlacement shot;
    WindowPlacement spectrum{342, 369, 326, 289, 1}; // band-pass window panels
    WindowPlacement filteredTrace{677, 14, 328, 649, 1};
    WindowPlacement impulse{340, 13, 323, 147, 1};
    WindowPlacement inputTrace{2, 14, 329, 601, 1};
    WindowPlacement pair;        // GRM shot-pair window
    WindowPlacement portion;     // GRM portion window
    DialogPosition grid{-1, -1}; // time-depth grid editor
    WindowPlacement xy;          // GRM X-Y window
    DialogPosition xyDialog;
    WindowPlacement split;      // split data window
    WindowPlacement difference; // shear-wave difference window
    DialogPosition differenceDialog;

    // Child-window numbers while open; 0 or less means closed (the split window's closed
    // value is 0, the others' -1).
    int splitWindow = 0;
    int shotWindow = -1;
    int refractionWindow = -1;
    int eventWindow = 0; // window of the event being handled
};

// The placements that depend on the screen (width and height in pixels): the main
// window 5 % of the width from the left at 60 % of the screen, the shot, refraction and
// split windows at 40 %.
void SetScreenPlacements(WindowRegistry& windows, int screenWidth, int screenHeight);

// Placements as the settings file brought them, made to fit the screen (width and height
// in pixels): a size beyond the screen is cut to it, a size below one pixel and a window or
// dialog that would lie wholly off the screen go back to defaults' placement.
void FitPlacementsToScreen(WindowRegistry& windows, const WindowRegistry& defaults, int screenWidth,
                           int screenHeight);
