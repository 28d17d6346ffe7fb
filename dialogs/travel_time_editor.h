// One shot's header and picks edited in a grid: positions, travel times.
#pragma once

#include "survey/spread_shot.h"

// Shows the shot's header values and one row per pick (inline, offline, elevation,
// travel time). OK stores the header, Inline into GEOLOCE and OFFSETS, Offline into
// GEOLOCN and OFFLINES, TTime into TRTIMES and the spacing of the first two geophones;
// what the user left untouched comes back exactly as stored. status 0 after OK, -1 after
// Cancel (the shot unchanged).
void TravelTimeEditor(SpreadShot& shot, int& status);
