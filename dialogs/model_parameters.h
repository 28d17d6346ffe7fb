// The model-estimation choices, the inversion stop rules and the number of interpreted
// layers, each asked in its modal dialog. Every routine changes its arguments only after
// OK; status 0 after OK, -1 after Cancel.
#pragma once
#include <string>

#include "survey/inversion_params.h"

struct Spread;

// Layers, geophones per node, the topography-following factor (0..1, shown as a track bar
// in hundredths), the unit caption ("(ft)" shows Feet, any other Meters; OK stores "(ft)"
// or "(m)") and the geophone spacing to use (-1 smallest, 0 most common, 1 largest).
void EditModelEstimation(int& layers, int& geophonesPerNode, float& topographyFactor,
                         std::string& unitCaption, int& IGSPACE, int& status);

// Maximum iterations (0..2000, 0 runs none), stop ratio (0.8..0.999) and stop error in ms
// (0..100) of one inversion pass.
void EditInversionParams(int& status, InversionParams& params);

// The Spread's number of interpreted layers and its unit caption, as EditModelEstimation
// handles the unit.
void AskNumberOfLayers(Spread& spread, int& status);
