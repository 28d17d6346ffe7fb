// Storage operations of the Spread and of single shots: the only code that makes or
// drops the shot array, CALCFLAG, the reciprocal cubes and a shot's per-pick arrays
// (besides the project file reader and the reciprocal-time estimation).
// Status words: 0 success, -1 when an array could not be made or one to be released did
// not exist. None of them shows a message.
#pragma once
#include <cstdint>

#include "survey/spread.h"

// Makes the shot array and CALCFLAG for n shots (nothing when n <= 0, status untouched),
// the cubes when the layer count is positive and the cubes flag is set, and clears every
// shot. The shot count is the caller's to set. Past 128 KB these arrays share one kept
// large block, so that a released survey's memory serves the next of its size.
void AllocSpread(Spread& spread, std::int32_t n, int& status);

// Releases every shot's per-pick arrays, the shot array, CALCFLAG and the cubes; shot
// count 0. Nothing when the shot count is 0. Boreholes are kept.
void FreeSpread(Spread& spread, int& status);

// Releases the twelve per-pick arrays of one shot; the pick count stays.
void FreeShotArrays(SpreadShot& shot, int& status);

// Makes the twelve per-pick arrays with extent max(n, 0), MapLoc zeroed.
void AllocShotArrays(SpreadShot& shot, std::int32_t n, int& status);

// Enlarges each of the twelve per-pick arrays of a shot that holds fewer than n elements
// to n, keeping its elements; the new ones are zero. Arrays that hold n or more stay. On
// failure (status -1) the arrays already enlarged stay so, the others as they were.
void GrowShotArrays(SpreadShot& shot, std::int32_t n, int& status);

// Copies header fields pick count through receiver spacing (path included), the first
// pick-count elements of every per-pick array and the hidden flag. The destination's
// arrays must already hold that many picks.
void CopySpreadShot(SpreadShot& destination, const SpreadShot& source);

// Enlarges the shot array to n shots keeping the existing ones with their picks and calc
// flags; the new shots are cleared. The cubes are released and their flag cleared, since
// they no longer match the shot count. The caller sets the new shot count.
void GrowSpread(Spread& spread, std::int32_t n, int& status);

// Raises the pick capacity to n when it is smaller: every shot's twelve per-pick arrays
// get n elements, the existing ones kept and the new ones zero. status 0, -1 when an
// array could not be made (the capacity then stays).
void GrowPickCapacity(Spread& spread, std::int32_t n, int& status);
