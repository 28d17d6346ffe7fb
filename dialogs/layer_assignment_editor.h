// The refractor each of a shot's arrivals belongs to, edited pick by pick.
#pragma once

#include "survey/spread_shot.h"

// Shows the shot's picks (inline, elevation, travel time) with their refractor, 0 (direct
// arrival) to layerCount. OK stores the refractors (ILAYER) only; status 0, or -1 after
// Cancel (nothing changed).
void LayerAssignmentEditor(SpreadShot& shot, int layerCount, int& status);
