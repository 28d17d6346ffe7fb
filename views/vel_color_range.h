// VelColorRange: the velocities at the two ends of every velocity colour scale, and its
// autoscaling from the model and the composite section. The main program owns the one
// range of the run; it is kept in no file.
#pragma once
#include "survey/composite_section.h"
#include "survey/layered_model.h"

struct VelColorRange {
    float low = 0;         // velocity of the first colour of the scale
    float high = 20000.0f; // velocity of the last colour
};

// A round range over VBKG, the body velocities and the section's velocities. Nothing
// changes when the section is not valid and the model has no bodies.
void AutoscaleVelocityColors(VelColorRange& range, const LayeredModel& model,
                             const CompositeSection& section);
