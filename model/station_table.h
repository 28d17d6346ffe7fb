// The model's station table built from the survey: every distinct shot and geophone
// position in increasing order with its elevation.
#pragma once
#include "survey/layered_model.h"
#include "survey/spread.h"

// rebuild: start from an empty table, else add the positions not yet in it. Hidden
// shots and elevations outside -500..30000 add nothing; positions nearly equal to the
// station before them merge into it. Stations keep their eastings and northings, new
// ones have none (blank); the arrays grow by 1000 only when full. status is 0, or -1
// when the arrays could not be had (the table is then empty).
void BuildStationTable(const Spread& spread, LayeredModel& model, bool rebuild, int& status);
