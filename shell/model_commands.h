// Commands of the main window that run the forward calculation through the model.
#pragma once
#include "shell/main_state.h"

// The forward calculation: every pick's synthetic time and the fit through the model;
// with assign also each pick's refractor, with the progress dialog.
void RunForwardCalculation(MainState& state, bool assign);
// Calculate > Forward (MRG) Calculation: the 2-D model shown, the times renewed.
void ForwardCalculationCommand(MainState& state);
// Calculate > Estimate Layer Assignments: each pick assigned to its refractor, the layers
// colour-coded.
void EstimateLayerAssignmentsCommand(MainState& state);
// Tools > Add Layer: the layer added, the display redrawn with the renewed times.
void AddLayerCommand(MainState& state);
// Tools > Split Layer (layer 0: asks which) and the layer pop-up's Split Layer (the layer
// clicked).
void SplitLayerCommand(MainState& state, int layer);
// Tools > Delete a Layer (layer 0: asks which) and the layer pop-up's Delete Layer (the
// layer clicked): the layer deleted, the times renewed, the display redrawn.
void DeleteLayerCommand(MainState& state, int layer);
// Tools > Resample Layers.
void ResampleLayersCommand(MainState& state);
// Tools > Autocalculate: the forward calculation after every model change, or not.
void AutocalculateCommand(MainState& state);
