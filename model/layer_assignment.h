// Editing one shot's refractor assignments around a clicked pick (Assign Arrivals and the
// GRM window).
#pragma once
#include "survey/spread.h"

// raise: the clicked pick becomes the last on its layer - the picks beyond it, on its
// side of the shot, are raised to at least the next layer (not above the Spread's layer
// count). Otherwise it becomes the first on its layer - the picks between the shot and
// it are lowered to at most the layer below (not below 0). The clicked pick and the
// other side of the shot never change. Each pick visited clears the Spread's saved flag
// and the shot's in-step flag; an index out of range or a layer beyond the ends changes
// nothing.
void ShiftLayerAssignment(Spread& survey, int shot, int pick, bool raise);
