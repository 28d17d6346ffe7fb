// AppState: the run-time flags that enable menu items and modes.
#pragma once

struct AppState {
    bool DataLoaded = false;         // a survey is loaded
    bool TracesLoaded = false;       // a shot's traces are in the shot window
    bool AssignArrivals = false;     // the Assign Arrivals mode is on
    bool TrimmedDataEnabled = false; // Trimmed Data for GRM is offered
};
