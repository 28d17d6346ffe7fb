// The main window's display modes: what its data panel, its model panel and the
// time-difference plot of Assign Arrivals show. The settings file stores the numbers.
#pragma once

// The data panel. Modes 2 to 5 draw the travel times.
enum DataDisplay : int {
    kDataNone = 1,
    kDataWithoutModel = 2, // set by No Model Display over No Data Display; no item ticked
    kDataMeasured = 3,
    kDataForwardFit = 4,
    kDataSlopeInterceptFits = 5,
    kDataVelocity = 6, // the GRM velocity section in place of the data
};

// The model panel; 2 has no menu item and shows no panel.
enum ModelDisplay : int {
    kModelNone = 1,
    kModel2D = 3,
    kModelGrmTimeDepth = 4,
    kModelGrmDepth = 5,
    kModelGrmElevation = 6,
};

// The shot pairs the time-difference plot compares.
enum DiffDisplay : int {
    kDiffLikeForwardReverse = 1,     // receivers on the same side of both shots
    kDiffOpposingForwardReverse = 2, // receivers between the shots
    kDiffInterior = 3,               // shots inside the selected shot's spread
    kDiffAll = 4,
};
