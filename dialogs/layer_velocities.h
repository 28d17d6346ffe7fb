// The model's surface velocity and layer velocities, edited in a grid.
#pragma once
#include <cstdint>
#include <vector>

// Dialog "Layer Velocities": the surface velocity and n layer velocities (the grid holds
// 40; layers beyond keep their velocities). OK reads them back (status 0) once every shown
// velocity holds a number; Cancel changes nothing (status -1).
void EditLayerVelocities(float& surfaceVelocity, std::vector<float>& velocities, int n, int& status);

// Dialog "Refraction Velocity Editor": one row per velocity, the surface velocity first,
// then the n layer velocities, each with a "Free?" box from bit 0 of its flag (flags holds
// n + 1 entries). OK reads the velocities back and sets or clears bit 0 of each flag,
// status 0; Cancel gives -1. The grid holds 50 rows; velocities beyond keep theirs.
void EditRefractionVelocities(float& surfaceVelocity, std::vector<float>& velocities,
                              std::vector<std::int32_t>& flags, int n, int& status);
