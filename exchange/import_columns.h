// ImportColumns: the column choices of imported text files.
#pragma once

struct ImportColumns {
    int shotColumn = 1;    // shot identifier in a multiple-shot flat travel-time file
    int posColumn = 2;     // shot station
    int gpColumn = 3;      // geophone station
    int timeColumn = 4;    // travel time
    bool LExclude = false; // negative times excluded (true) or masked (false)
    int formatColumn = 1;  // import format chosen in the Create Spread wizard, 1-6
    // Topography files: inline position, elevation, northing, easting; 0 = not chosen.
    int xTopoColumn = 0;
    int zTopoColumn = 0;
    int nTopoColumn = 0;
    int eTopoColumn = 0;
};
