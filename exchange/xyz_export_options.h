// The columns and the source the XYZ results export writes, and how it finds the
// line's map coordinates. Kept while the program runs; IAngle is saved with the settings.
#pragma once

struct XYZExportOptions {
    bool mapCoordinates = true; // EAST and NORTH columns
    bool station = true;        // STATION column
    bool velocities = true;
    bool timeDepths = true; // GRM results only
    bool depths = true;
    bool elevations = true;
    int IAngle = 1;            // 1 tie point and direction, 2 two tie points, 3 the stations' own
    bool modelResults = false; // the 2-D model instead of the GRM results
};
