// Safe access to the tables of a CompositeSection and to the model's topography: the
// counts come from a project file, so every column is checked against its table.
#pragma once
#include "support/farray.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"

struct SectionExtent {
    int stations = 0; // NP, within the station positions held
    int layers = 0;   // NL, not below 0
};

SectionExtent SectionSize(const CompositeSection& section);

// Start of column `column` of an (NP, ...) table when rows 1..n of it are held, else
// nullptr.
const float* Column(const FArray<float, 2>& table, int column, int n);

// Whether the model's topography arrays hold its NTOPO stations.
bool HasTopography(const LayeredModel& model);
// Elevation of the topography at x; 0 without topography.
float TopographyAt(const LayeredModel& model, float x);
