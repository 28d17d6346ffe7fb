// The layer tools that need no new layer: deleting a layer and resampling every
// layer's boundary.
#pragma once
#include <functional>

#include "survey/layered_model.h"

// The questions the layer tools ask, handed in by the main program (the dialogs lie above
// the model); tests hand in fakes.
struct LayerPrompts {
    // The layer to delete among 1..count, proposed in layer; 0 on Cancel.
    std::function<void(int& layer, int count)> askDeleteLayer;
    // The number of boundary points, proposed in points; unchanged on Cancel.
    std::function<void(int& points)> askResampleLayers;
};

// What the layer tools remember from one call to the next; Reset for a new project.
struct LayerToolState {
    int deleteLayer = 0; // the layer last deleted or chosen, 0 after a cancel
    void Reset() { *this = LayerToolState{}; }
};

// Deletes a layer: layer in 1..NBOD deletes that one, any other value asks (proposing
// the layer deleted last while it is a layer, else the deepest). The bodies below move up
// with their velocities, flags and column velocities, every vertex lock is released; the
// deepest body only lowers NBOD (locks onto its vertices are released). A model without
// bodies is refused with a message.
void DeleteLayer(LayeredModel& model, int layer, LayerToolState& state, const LayerPrompts& prompts);

// Gives every body the number of boundary points asked for, evenly spaced over body 1's
// boundary, each outline keeping its shape by interpolation; z free and x held at every
// boundary point, locks released, column velocities rebuilt at the new outline length.
// Cancel, fewer than 2 points or the present count change nothing; so does a lack of
// memory (with a message). A model without bodies is refused with a message.
void ResampleLayers(LayeredModel& model, const LayerPrompts& prompts);
