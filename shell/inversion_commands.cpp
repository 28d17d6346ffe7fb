// Invert Model and Estimate Reciprocal Times.
#include "shell/inversion_commands.h"

#include "model/forward_mrg.h"
#include "model/inversion_driver.h"
#include "model/reciprocal_times.h"
#include "model/shot_sorting.h"
#include "shell/main_display.h"
#include "shell/main_graph_settings.h"
#include "shell/model_commands.h"
#include "support/message_boxes.h"
#include "views/boreholes.h"
#include "views/display_modes.h"
#include "views/model_and_times.h"
#include "views/model_section.h"
#include "views/travel_time_plot.h"

InversionDisplay MainInversionDisplay(MainState& state)
{
    ProjectData& p = state.project;
    InversionDisplay display;
    display.drawModel = [&state, &p] {
        const GraphSettings settings = MainGraphSettings(state);
        PlotModelSection(p.modelFrame, p.model, p.grid, p.labels, state.velRange, settings);
        if (state.settings.view.BOREH)
            DrawBoreholes(p.modelFrame, p.spread, p.model, false, settings);
    };
    display.drawTravelTimes = [&state, &p] {
        int status = 0;
        PlotTravelTimes(p.travelTimeFrame, p.spread, status, MainGraphSettings(state));
    };
    display.drawComposite = [&state, &p] {
        PlotModelAndTimes(p.spread, p.model, p.travelTimeFrame, p.modelFrame, p.grid, p.labels,
                          state.velRange, MainGraphSettings(state), [&](GraphFrame& frame) {
                              ForwardMRG(p.spread, p.model, frame, false, false, false);
                          });
    };
    return display;
}

void InvertModelCommand(MainState& state)
{
    ProjectData& p = state.project;
    if (p.model.NBOD < 1) {
        ShowInfo("Model contains no layers");
        return;
    }
    ViewFlags& view = state.settings.view;
    view.IModelDisplay = kModel2D;
    const bool fill = view.LCFill;
    view.LCFill = false;
    bool changed = false;
    RunInversion(p.spread, p.model, changed, p.modelFrame, p.spread.inversion, MainInversionDisplay(state));
    RunForwardCalculation(state, false);
    view.LCFill = fill;
    p.spread.saved = false;
    DrawMainDisplay(state);
}

void EstimateReciprocalTimesCommand(MainState& state)
{
    Spread& spread = state.project.spread;
    if (!spread.layersMade) {
        ShowInfo("Please estimate layer assignments first");
        return;
    }
    SortShots(spread, state.MainStatus, state.surveyPlan, state.settings.modelEstimation.IGSPACE);
    if (state.MainStatus != 0)
        return;
    EstimateRecipTimes(spread, state.project.model, state.grm.ISHIFT, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    spread.saved = false;
    spread.recipCubesInUse = true;
    DrawMainDisplay(state);
}
