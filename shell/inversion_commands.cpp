// Invert Model and Estimate Reciprocal Times.
#include "shell/inversion_commands.h"

#include "shell/edit_commands.h"

#include "dialogs/model_parameters.h"
#include "dialogs/refraction_layers.h"
#include "kit/kit_windows.h"
#include "model/forward_mrg.h"
#include "model/geometry_queries.h"
#include "model/inversion_driver.h"
#include "model/model_estimation.h"
#include "model/reciprocal_times.h"
#include "model/shot_sorting.h"
#include "shell/main_display.h"
#include "shell/main_graph_settings.h"
#include "shell/menu_states.h"
#include "shell/model_commands.h"
#include "support/message_boxes.h"
#include "views/boreholes.h"
#include "views/display_modes.h"
#include "views/frame_layout.h"
#include "views/model_and_times.h"
#include "views/model_section.h"
#include "views/section_scaling.h"
#include "views/travel_time_plot.h"

// Each callback captures the state and the project by reference, so the returned display must not
// outlive the state. Each call rebuilds the graph settings, so view flags changed before the run
// (such as LCFill off) are seen by every redraw.
InversionDisplay MainInversionDisplay(MainState& state)
{
    ProjectData& p = state.project;
    InversionDisplay display;
    display.drawModel = [&state, &p] {
        const GraphSettings settings = MainGraphSettings(state);
        // The model section is drawn first, and the boreholes over it only while BOREH is set.
        PlotModelSection(p.modelFrame, p.model, p.grid, p.labels, state.velRange, settings);
        if (state.settings.view.BOREH)
            DrawBoreholes(p.modelFrame, p.spread, p.model, false, settings);
    };
    display.drawTravelTimes = [&state, &p] {
        // The plot's status is read nowhere here; the drawing during the run ignores it.
        int status = 0;
        PlotTravelTimes(p.travelTimeFrame, p.spread, status, MainGraphSettings(state));
    };
    display.drawComposite = [&state, &p] {
        PlotModelAndTimes(p.spread, p.model, p.travelTimeFrame, p.modelFrame, p.grid, p.labels,
                          state.velRange, MainGraphSettings(state), [&](GraphFrame& frame) {
                              // PlotModelAndTimes supplies the frame, and the forward calculation
                              // draws its ray paths into it.
                              ForwardMRG(p.spread, p.model, frame, false, false, false);
                          });
    };
    return display;
}

// Needs at least one body. It forces the 2-D model view, runs the inversion with the parameters
// stored in the spread, then recalculates the forward times of the result.
void InvertModelCommand(MainState& state)
{
    ProjectData& p = state.project;
    if (p.model.NBOD < 1) {
        ShowInfo("Model contains no layers");
        return;
    }
    ViewFlags& view = state.settings.view;
    view.IModelDisplay = kModel2D;
    // The fill is saved and switched off before the inversion and restored only after the forward
    // calculation, so every redraw in between is unfilled.
    const bool fill = view.LCFill;
    view.LCFill = false;
    bool changed = false;
    // changed is written by the inversion but not read here; the redraw below happens either way.
    RunInversion(p.spread, p.model, changed, p.modelFrame, p.spread.inversion, MainInversionDisplay(state));
    // The forward calculation renews the synthetic times and the fit for the inverted model before
    // the final redraw.
    RunForwardCalculation(state, false);
    view.LCFill = fill;
    // The model changed, so Exit must offer to save.
    p.spread.saved = false;
    DrawMainDisplay(state);
}

void EstimateReciprocalTimesCommand(MainState& state)
{
    Spread& spread = state.project.spread;
    // Reciprocal times need picks with layer assignments; ResetForEstimate clears layersMade at
    // every new estimate.
    if (!spread.layersMade) {
        ShowInfo("Please estimate layer assignments first");
        return;
    }
    // A non-zero MainStatus from either step stops the command before the project is marked
    // changed or redrawn.
    SortShots(spread, state.MainStatus, state.surveyPlan, state.settings.modelEstimation.IGSPACE);
    if (state.MainStatus != 0)
        return;
    EstimateRecipTimes(spread, state.project.model, state.grm.ISHIFT, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    spread.saved = false;
    // This flag stays set until an estimate with a different layer count clears it in
    // ResetForEstimate.
    spread.recipCubesInUse = true;
    DrawMainDisplay(state);
}

namespace {

// The model-estimation dialog; false after Cancel. previous gets the layer count before it.
bool AskEstimation(MainState& state, int& previous)
{
    if (!state.app.DataLoaded) {
        ShowInfo("Cannot estimate model with no data");
        return false;
    }
    ModelEstimationParams& e = state.settings.modelEstimation;
    // The layer count is taken before the dialog, because the dialog edits e.layers in place; the
    // caller compares the two.
    previous = e.layers;
    EditModelEstimation(e.layers, e.geophonesPerNode, e.topographyFactor, state.project.spread.unitCaption,
                        e.IGSPACE, state.MainStatus);
    // Cancel is signalled only through MainStatus.
    return state.MainStatus == 0;
}

// The flags an estimate resets: no layer assignments, and no reciprocal times once the
// layer count changed.
void ResetForEstimate(MainState& state, int previous)
{
    Spread& spread = state.project.spread;
    spread.layersMade = false;
    // For example, 3 layers before and 4 after clears the reciprocal times; 3 and 3 keeps them.
    if (state.settings.modelEstimation.layers != previous)
        spread.recipCubesInUse = false;
    // MainGraphSettings uses this caption whenever it is not empty.
    state.UnitLabel = spread.unitCaption;
}

// Builds a starting model from the stored estimation settings and the given layer count. It
// returns false when MainStatus is non-zero, leaving the saved flag and body levels untouched.
bool Make(MainState& state, int layers, bool useBoreholes, bool forceFit)
{
    const ModelEstimationParams& e = state.settings.modelEstimation;
    ModelEstimationRequest request{.layers = layers,
                                   .geophonesPerNode = e.geophonesPerNode,
                                   .topographyFactor = e.topographyFactor,
                                   .useBoreholes = useBoreholes,
                                   .forceFit = forceFit,
                                   .reestimate = state.RebuildModel,
                                   .spacingChoice = e.IGSPACE};
    // The layer dialog is handed in as a service, so MakeLayers can ask for it without depending
    // on the dialogs itself.
    const ModelEstimationServices services{.EditRefractionLayers = EditRefractionLayers};
    MakeLayers(state.project.spread, state.project.model, request, state.MainStatus, state.modelEstimate,
               state.surveyPlan, services);
    if (state.MainStatus != 0)
        return false;
    // A new model is a change of the project: Exit must offer to save it.
    state.project.spread.saved = false;
    bool changed = false;
    // Nesting levels must match the new bodies before any forward calculation or drawing; changed
    // is not read.
    SetBodyLevels(state.project.model, changed);
    return true;
}

// The starting model's own times and fit: the first pass judges its first iteration's gain
// against them, not against the fit of the model the estimate replaced.
void InitialCalculation(MainState& state)
{
    // The text goes to the main window, so it is made current first.
    WindowSetCurrent(0);
    WindowPutText(500, 300, "Initial Calclation                ");
    WindowPutText(5000, 300, "error:");
    RunForwardCalculation(state, false);
}

// One inversion pass after its stop rules were asked; false after Cancel.
bool InversionPass(MainState& state, InversionParams& params)
{
    // The dialog edits params in place. Because the callers pass the spread's own firstPass and
    // secondPass, the rules chosen persist with the project.
    EditInversionParams(state.MainStatus, params);
    if (state.MainStatus != 0)
        return false;
    ProjectData& p = state.project;
    bool changed = false;
    // The inversion runs on these pass parameters, not on spread.inversion as Invert Model does.
    RunInversion(p.spread, p.model, changed, p.modelFrame, params, MainInversionDisplay(state));
    RunForwardCalculation(state, false);
    p.spread.saved = false;
    return true;
}

void FitFramesToModel(MainState& state)
{
    ProjectData& p = state.project;
    // The model frame is rescaled to the new model first, and then the main frames are laid out
    // again from it.
    ScaleModelFrame(p.modelFrame, p.model, p.grid);
    ResetMainFrames(p.travelTimeFrame, p.modelFrame);
}

// Every boundary point may move in depth for the second pass; a layer's closing vertices
// stay.
void FreeDepths(LayeredModel& m)
{
    // Bodies and vertices count from 1. For a body whose LAYER value is odd, the loop stops three
    // short of IV2. For example, IV1 10 and IV2 20 free vertices 10 to 16 and leave 17 to 20
    // unchanged.
    for (int i = 1; i <= m.NBOD; ++i)
        for (int v = m.IV1(i); v <= m.IV2(i); ++v) {
            if ((m.LAYER(i) & 1) != 0 && v >= m.IV2(i) - 3)
                break;
            // -1 frees the depth and IPOINT points each vertex at itself; HoldAtBoreholes sets 0
            // to fix one again.
            m.LZFIX(v) = -1;
            m.IPOINT(v) = v;
        }
}

// The boundary point of the deepest layer nearest each borehole keeps its depth (the
// first of two equally near).
void HoldAtBoreholes(LayeredModel& m, const Spread& spread)
{
    // Without bodies there is no last body to search.
    if (m.NBOD < 1)
        return;
    const int last = m.NBOD;
    for (int b = 1; b <= spread.NBH; ++b) {
        int nearest = 0;
        float distance = 0;
        // Only vertices IV1 to IV2-4 of the last body are candidates. Because the comparison is
        // strict, the first of two equally near vertices wins.
        for (int v = m.IV1(last); v <= m.IV2(last) - 4; ++v) {
            const float d = std::abs(m.XVRT(v) - spread.BHPOS(b));
            // nearest 0 marks no candidate yet, so the first vertex examined always takes the
            // lead.
            if (nearest == 0 || d < distance) {
                nearest = v;
                distance = d;
            }
        }
        // When the range is empty (IV1 above IV2-4), nearest stays 0 and nothing is fixed.
        if (nearest > 0) {
            m.LZFIX(nearest) = 0;
            m.IPOINT(nearest) = nearest;
        }
    }
}

} // namespace

// Runs the whole estimate: dialog, reset of the stale flags, a starting model, forward times,
// first pass, a second model build, second pass, then frames fitted to the model. Any Cancel
// returns at once.
void EstimateModelCommand(MainState& state)
{
    int previous = 0;
    if (!AskEstimation(state, previous))
        return;
    ResetForEstimate(state, previous);
    // The Assign Arrivals mode ends with its menu and toolbar, before the model's displays
    // are chosen.
    LeaveAssignArrivals(state);
    // The view is set for the run: layers shown, 2-D model, the forward-fit data display, and no
    // fill until the end.
    ViewFlags& view = state.settings.view;
    const bool fill = view.LCFill;
    view.LCFill = false;
    view.LAYERS = true;
    view.IModelDisplay = kModel2D;
    view.IDataDisplay = kDataForwardFit;
    // The menu checks must reflect the display modes just forced.
    SyncMainMenu(state);

    const int layers = state.settings.modelEstimation.layers;
    // RebuildModel stays set if it was already set, and is also set when the count changed. For
    // example, 3 to 4 layers sets it. It is cleared only after a successful Make.
    state.RebuildModel = state.RebuildModel || layers != previous;
    if (!Make(state, layers, false, false))
        return;
    state.PlannedModel = false;
    state.RebuildModel = false;
    // The starting model's times are calculated before the first pass, which judges its gain
    // against them.
    InitialCalculation(state);
    DrawMainDisplay(state, false);

    Spread& spread = state.project.spread;
    if (!InversionPass(state, spread.firstPass))
        return;
    DrawMainDisplay(state, false);
    // The message waits for the user before the model is rebuilt from the first pass's result.
    ShowInfo("ready to make layers again");
    // The second build passes 0 as its layer count, not the dialog's count.
    if (!Make(state, 0, false, false))
        return;
    // The rebuilt model needs its own times before the second pass starts.
    RunForwardCalculation(state, false);
    DrawMainDisplay(state, false);
    if (!InversionPass(state, spread.secondPass))
        return;
    view.LCFill = fill;
    FitFramesToModel(state);
    DrawMainDisplay(state, false);
}

// Differs from EstimateModelCommand in its use of boreholes. Between the passes it frees every
// boundary depth, and with forceFit it fixes the last body's vertex nearest each borehole before
// the second pass.
void EstimateModelWithBoreholesCommand(MainState& state, bool forceFit)
{
    int previous = 0;
    if (!AskEstimation(state, previous))
        return;
    LeaveAssignArrivals(state);
    ViewFlags& view = state.settings.view;
    bool fill = view.LCFill;
    // Without forceFit, the planned flag is cleared and the fill switched off before the model is
    // made. With forceFit both wait until after Make.
    if (!forceFit) {
        state.PlannedModel = false;
        view.LCFill = false;
    }
    ResetForEstimate(state, previous);
    Spread& spread = state.project.spread;
    LayeredModel& model = state.project.model;
    // Boreholes are used only when the spread has at least one.
    if (!Make(state, state.settings.modelEstimation.layers, spread.NBH >= 1, forceFit))
        return;
    if (forceFit) {
        // With forceFit, the fill restored at the end is the value left after Make, not the one
        // read above.
        fill = view.LCFill;
        view.LCFill = false;
    }
    InitialCalculation(state);
    DrawMainDisplay(state, false);

    if (!InversionPass(state, spread.firstPass))
        return;
    DrawMainDisplay(state, false);
    // The depths are freed after the first pass so that the second pass may move every boundary
    // point except the closing vertices of layers.
    FreeDepths(model);
    if (forceFit)
        HoldAtBoreholes(model, spread);
    bool changed = false;
    // Levels are reset because the fixed flags and depths changed after the first pass.
    SetBodyLevels(model, changed);
    RunForwardCalculation(state, false);
    DrawMainDisplay(state, false);
    if (!InversionPass(state, spread.secondPass))
        return;
    view.LAYERS = true;
    view.IModelDisplay = kModel2D;
    state.app.AssignArrivals = false;
    view.LCFill = fill;
    // With forceFit the frames keep their current scaling.
    if (!forceFit)
        FitFramesToModel(state);
    DrawMainDisplay(state, false);
}

bool MakeStartingModel(MainState& state, int layers)
{
    // The same model build as the estimate commands, without boreholes and without a forced fit.
    return Make(state, layers, false, false);
}
