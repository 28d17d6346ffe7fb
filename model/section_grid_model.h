// ModelFromSectionGrid: a layered model made from the gridded interpreted section.
#pragma once
#include "survey/grm_section_grid.h"
#include "survey/layered_model.h"

// Replaces the model's bodies by one layer under each boundary of the grid below its
// first row (the surface): the boundary points at the grid's positions and elevations,
// each layer's velocity, and VBKG from the surface row, the harmonic mean of the row's
// velocities. The flags and column velocities are laid out as model estimation lays them
// out; the nesting levels are left for the caller to compute, the station table and
// faults stay. Returns 0, or -1 when the grid has no point or boundary, its arrays are
// shorter than its counts (the model is then unchanged) or memory runs out (the model
// then has no bodies).
int ModelFromSectionGrid(const GrmSectionGrid& grid, LayeredModel& model);
