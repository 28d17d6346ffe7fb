// The selected shot drawn over the travel-time plot in exclusive-or: drawing it a
// second time removes it.
#pragma once
#include "support/graph_frame.h"
#include "survey/spread.h"

// Picks, shot point and measured curve of shot `shot` in white XOR; nothing for an
// index outside the survey or a shot without picks. The XOR state is left as found.
void ToggleShotHighlight(const Spread& spread, GraphFrame& frame, int shot);
