// SortShots: the survey condensed into ordered position lists for the reciprocal-time
// estimation and the GRM window: distinct shot positions, distinct receiver positions,
// the receivers seen from each shot position and the room a gather at one position needs.
#pragma once
#include "survey/spread.h"
#include "survey/survey_plan.h"

// Whether a shot stands at position x: not hidden and within a quarter of the station
// spacing of it (never with a spacing of 0).
bool ShotStandsAt(const SpreadShot& shot, float x, float stationSpacing);

// The first shot of the survey standing at x, whose depth and uphole time stand for the
// position; nullptr when none does.
const SpreadShot* FirstShotStandingAt(const Spread& spread, float x);

// Rebuilds shotPositions, receiverPositions, positionMinima, positionMaxima, their counts
// and gatherCapacity of the Spread from its unhidden shots. When the line has no extent
// in stations the line geometry is found from the picks first (SetLineGeometry with the
// plan and spacing choice). status 0, or -1 with a message when memory fails.
void SortShots(Spread& spread, int& status, SurveyPlan& plan, int spacingChoice);
