// The layer tools: adding, splitting and deleting a layer, resampling every layer's
// boundary.
#pragma once
#include <functional>

#include "survey/layered_model.h"

// The questions the layer tools ask, handed in by the main program (the dialogs lie above
// the model); tests hand in fakes.
struct LayerPrompts {
    // Where to add a layer among 1..last (proposed in position; 0 on Cancel), its velocity
    // and its thickness.
    std::function<void(int& position, int last, float& velocity, float& thickness)> askAddLayer;
    // The layer to split among 1..count, proposed in layer; cancelled and 0 on Cancel.
    std::function<void(int& layer, int count, bool& cancelled)> askSplitLayer;
    // The layer to delete among 1..count, proposed in layer; 0 on Cancel.
    std::function<void(int& layer, int count)> askDeleteLayer;
    // The number of boundary points, proposed in points; unchanged on Cancel.
    std::function<void(int& points)> askResampleLayers;
};

// What the layer tools remember from one call to the next, all in one record (assign {}
// to start afresh) rather than in statics.
struct LayerToolState {
    int addPosition = 0; // the position last added at, 0 after a cancel or a failure
    int splitLayer = 0;  // the layer last split or chosen, 0 after a cancel or a failure
    int deleteLayer = 0; // the layer last deleted or chosen, 0 after a cancel
};

// Adds a layer at the position asked for (proposed: the last one chosen while it is
// possible, else below the deepest), with the velocity and thickness asked for (proposed:
// 1.25 times the deepest velocity; 1.5 times the gap between the two deepest boundaries,
// or between the surface and the only one). Below the deepest the new boundary is the
// deepest one lowered by the thickness; elsewhere the new body takes the boundary of the
// body at its position and every deeper boundary is lowered by the thickness. The new
// outline has body 1's positions and flags; every lock is released; column velocities get
// a row for the new layer. A model without bodies is refused with a message; a lack of
// memory leaves the model as it was, with a message.
void ADDLAYER(LayeredModel& model, LayerToolState& state, const LayerPrompts& prompts);

// Splits a layer: layer in 1..NBOD splits that one, any other value asks (proposing the
// layer split last while it is a layer, else the deepest). A new body goes in at its
// place with a boundary midway between its boundary and the one above (the surface for
// layer 1) at each boundary point, and the mean of the velocities above and below; no
// old vertex moves. The new outline has body 1's positions and flags and fresh closing
// vertices; every lock is released. A model without bodies is refused with a message; a
// lack of memory leaves the model as it was, with a message.
void SPLLAYER(LayeredModel& model, int layer, LayerToolState& state, const LayerPrompts& prompts);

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
