// Travel time of one head wave through the model, and the critical ray's offset in the
// surface layer.
#pragma once
#include "support/graph_frame.h"
#include "survey/layered_model.h"

// Time (ms) of the head wave along refractor n (the top of body n) from a source depth
// below the surface at xs to a receiver on the surface at xr; thicknesses are taken
// vertically below source and receiver. With the model's drawRays switch the legs down
// to the refractor are drawn into frame in the current colour. 0 when n is not a body.
float HeadWaveTime(const LayeredModel& model, float xs, float xr, float depth, int n, GraphFrame& frame);

// Horizontal distance the critical ray of refractor n covers while crossing the surface
// layer at x; 0 when n is not a body.
float CriticalOffset(const LayeredModel& model, float x, int n);
