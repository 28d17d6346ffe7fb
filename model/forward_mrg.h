// The forward calculation: every pick's synthetic time as the fastest of the direct wave
// and the head waves along the top of each body, the fit of the synthetic times to the
// picks, the pick's refractor, and the ray paths when the model's drawRays switch is on.
#pragma once
#include "support/graph_frame.h"
#include "survey/layered_model.h"
#include "survey/spread.h"

// For every shot that is not hidden: SYNTIMES of its picks and CALCFLAG; for the whole
// run the Spread's RMS and average fit errors (0 when no pick counts) and its number of
// interpreted layers, shown in status-bar parts 3 and 4. progress shows dialog 150 with
// its Cancel; a cancel (of any semi-modeless dialog) stops before the next shot and
// keeps the previous statistics. assign writes ILAYER of the picks with a time.
// showStatistics puts the layer-sensitivity counts into the current window. Rays go into
// frame, whose x-axis range decides which shots and picks are drawn. A model without
// bodies changes nothing.
void ForwardMRG(Spread& survey, const LayeredModel& model, GraphFrame& frame, bool progress, bool assign,
                bool showStatistics);
