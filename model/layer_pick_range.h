// The run of one shot's picks assigned to a refractor, for the GRM window's automatic
// interpretation.
#pragma once
#include "survey/spread_shot.h"

// first..last: the picks of layer (ILAYER) nearest the shot, scanned away from it (upwards
// for a shot before its first pick, else downwards), picks of lower layers inside the
// run passed over, a higher layer ending it. 0 for an end not found; when the nearest
// pick at or above the layer belongs to a higher one only that side is set. gap: the
// distance from the shot to the run's near end less one geophone spacing, and
// timeBefore: the time of the pick just before the run on the shot's side; both 0 when
// the run starts at the shot's nearest pick or is not found.
void FindLayerPickRange(const SpreadShot& shot, int layer, int& first, int& last, float& gap,
                        float& timeBefore);

// The same with the branch's direction given: a forward branch (picks at or beyond the
// shot) is scanned upwards from its first pick even when that pick lies at the shot.
void FindLayerPickRange(const SpreadShot& shot, int layer, bool forward, int& first, int& last, float& gap,
                        float& timeBefore);
