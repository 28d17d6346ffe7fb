// The forward-calculation commands.
#include "shell/model_commands.h"

#include "model/forward_mrg.h"
#include "shell/main_display.h"
#include "shell/menu_states.h"
#include "views/display_modes.h"

void RunForwardCalculation(MainState& state, bool assign)
{
    ProjectData& p = state.project;
    ForwardMRG(p.spread, p.model, p.modelFrame, assign, assign, state.settings.view.LSTATS);
}

void ForwardCalculationCommand(MainState& state)
{
    state.settings.view.IModelDisplay = kModel2D;
    RunForwardCalculation(state, false);
    state.project.spread.saved = false;
    DrawMainDisplay(state);
}

void EstimateLayerAssignmentsCommand(MainState& state)
{
    RunForwardCalculation(state, true);
    Spread& spread = state.project.spread;
    spread.layersMade = true;
    spread.recipCubesInUse = false; // the reciprocal times belong to the old assignment
    // New assignments are a change of the project: Exit must offer to save them.
    spread.saved = false;
    state.settings.view.LAYERS = true;
    SyncMainMenu(state);
    DrawMainDisplay(state);
}

void AutocalculateCommand(MainState& state)
{
    state.settings.view.LAUTOCALC = !state.settings.view.LAUTOCALC;
    SyncMainMenu(state);
}
