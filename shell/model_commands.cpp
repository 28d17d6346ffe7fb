// The forward-calculation commands.
#include "shell/model_commands.h"

#include "dialogs/layer_prompts.h"
#include "model/forward_mrg.h"
#include "model/layer_tools.h"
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

namespace {

LayerPrompts Prompts()
{
    return {.askAddLayer = AskAddLayer,
            .askSplitLayer = AskSplitLayer,
            .askDeleteLayer = AskDeleteLayer,
            .askResampleLayers = AskResampleLayers};
}

// After a layer tool: when it changed the model (not after a cancel), the times through
// it and the project marked changed; then the redraw.
void AfterLayerEdit(MainState& state, bool changed)
{
    if (changed) {
        RunForwardCalculation(state, false);
        state.project.spread.saved = false;
    }
    DrawMainDisplay(state);
}

int OutlineLength(const LayeredModel& model)
{
    return model.NBOD > 0 ? model.IV2(1) : 0;
}

} // namespace

void AddLayerCommand(MainState& state)
{
    const int bodies = state.project.model.NBOD;
    ADDLAYER(state.project.model, state.layerTools, Prompts());
    AfterLayerEdit(state, state.project.model.NBOD != bodies);
}

void SplitLayerCommand(MainState& state, int layer)
{
    const int bodies = state.project.model.NBOD;
    SPLLAYER(state.project.model, layer, state.layerTools, Prompts());
    AfterLayerEdit(state, state.project.model.NBOD != bodies);
}

void DeleteLayerCommand(MainState& state, int layer)
{
    const int bodies = state.project.model.NBOD;
    DeleteLayer(state.project.model, layer, state.layerTools, Prompts());
    AfterLayerEdit(state, state.project.model.NBOD != bodies);
}

void ResampleLayersCommand(MainState& state)
{
    const int outline = OutlineLength(state.project.model);
    ResampleLayers(state.project.model, Prompts());
    AfterLayerEdit(state, OutlineLength(state.project.model) != outline);
}

void AutocalculateCommand(MainState& state)
{
    state.settings.view.LAUTOCALC = !state.settings.view.LAUTOCALC;
    SyncMainMenu(state);
}
