// The refraction layers' parameters of a model estimate, asked in their dialog.
#pragma once
#include <vector>

// Shows the surface velocity and, for each of n refractors, its velocity and depth (both
// tables hold n entries); OK is taken only with depths that do not decrease from one row
// to the next and no value left empty. status 0 after OK (the values read back), -1 after Cancel (nothing
// changed). Refractors beyond the grids' rows keep their values.
void EditRefractionLayers(float& surfaceVelocity, std::vector<float>& velocities, std::vector<float>& depths,
                          int n, int& status);
