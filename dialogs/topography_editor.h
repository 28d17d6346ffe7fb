// The station table of the model's topography, edited in a grid.
#pragma once

#include "survey/layered_model.h"

// Shows the stations (inline and elevation, with coordinates true also east and north) in
// a grid, checks that every used row is complete, offers to sort the rows and remove
// stations that share an inline position, and writes the table back sorted and without
// duplicates, closing entries included. The model is touched only by the write-back:
// status 0 then, -1 after Cancel in either dialog (or when the new table cannot be had).
void TopographyEditor(LayeredModel& model, bool coordinates, int& status);

// What to do about a table out of order and/or holding duplicates: each finding offers
// its repair or going on with the editing. continueEditing is the answer to preselect
// and, after OK, the answer given (true when editing goes on). status 0 after OK, -1
// after Cancel (continueEditing unchanged).
void AskOrderFix(bool outOfOrder, bool duplicates, bool& continueEditing, int& status);
