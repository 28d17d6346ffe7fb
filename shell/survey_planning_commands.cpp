#include "shell/survey_planning_commands.h"

#include <algorithm>
#include <utility>

#include "dialogs/model_parameters.h"
#include "dialogs/survey_planning.h"
#include "model/geometry_queries.h"
#include "shell/inversion_commands.h"
#include "shell/main_display.h"
#include "shell/menu_states.h"
#include "shell/model_commands.h"
#include "shell/project_steps.h"
#include "views/display_modes.h"

namespace {

// The model-estimation dialog on the given unit caption; false after Cancel.
bool AskEstimation(MainState& state, std::string& unitCaption)
{
    ModelEstimationParams& e = state.settings.modelEstimation;
    EditModelEstimation(e.layers, e.geophonesPerNode, e.topographyFactor, unitCaption, e.IGSPACE,
                        state.MainStatus);
    return state.MainStatus == 0;
}

// What the three commands share once the survey is in place: the model (made afresh
// when makeModel), synthetic times through it taken as the observed ones, the layers
// assigned, the views fitted and drawn.
void SyntheticSurvey(MainState& state, bool makeModel)
{
    ProjectData& p = state.project;
    if (makeModel) {
        if (!MakeStartingModel(state, state.settings.modelEstimation.layers)) {
            // The survey stays shown and can be saved; its model can be made later.
            state.app.DataLoaded = true;
            SyncMainMenu(state);
            DrawMainDisplay(state);
            return;
        }
    } else {
        bool changed = false;
        SetBodyLevels(p.model, changed);
    }
    RunForwardCalculation(state, false);
    // A loaded survey's shots may hold fewer picks than the plan's geophones.
    const int m = std::max(state.surveyPlan.GeophoneCount, 0);
    for (int i = 1; i <= p.spread.shotCount; ++i) {
        SpreadShot& shot = p.spread.shots(i);
        const int n = std::min({m, shot.TRTIMES.Extent(), shot.SYNTIMES.Extent()});
        for (int g = 1; g <= n; ++g)
            shot.TRTIMES(g) = shot.SYNTIMES(g);
    }
    p.spread.rmsError = 0;
    p.spread.averageError = 0;
    state.app.DataLoaded = true;
    RunForwardCalculation(state, true);
    p.spread.layersMade = true;
    p.spread.recipCubesInUse = false;
    state.settings.view.LAYERS = true;
    SyncMainMenu(state);
    p.spread.saved = false;
    RescaleMainFrames(state);
    DrawMainDisplay(state);
    state.PlannedModel = true;
}

// The new survey's flags, frames and title.
void NewSurveyShown(MainState& state)
{
    ResetSurveyFlags(state);
    RescaleMainFrames(state);
    SetMainTitle(state);
}

} // namespace

void CreateSurveyCommand(MainState& state)
{
    if (!SavePromptAllowsGoingOn(state))
        return;
    ProjectData& p = state.project;
    // Planned aside, so that a Cancel in either dialog leaves the project as it was.
    Spread spread = p.spread;
    LayeredModel model = p.model;
    PlanSurvey(spread, model, state.surveyPlan, state.settings.importColumns, state.MainStatus);
    if ((state.MainStatus & 1) != 0 || !AskEstimation(state, spread.unitCaption))
        return;
    p.spread = std::move(spread);
    p.model = std::move(model);
    state.UnitLabel = p.spread.unitCaption;
    NewSurveyShown(state);
    ResetResults(state, false);
    SyntheticSurvey(state, true);
}

void EditSurveyCommand(MainState& state)
{
    if (!SavePromptAllowsGoingOn(state))
        return;
    ProjectData& p = state.project;
    EditSurveyPlan(p.spread, p.model, state.surveyPlan, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    NewSurveyShown(state);
    DiscardInterpretations(state, true);
    p.labels.LabelCount = 0;
    state.settings.view.IModelDisplay = kModel2D;
    SyntheticSurvey(state, false);
}

void CreateModelCommand(MainState& state)
{
    if (!SavePromptAllowsGoingOn(state))
        return;
    if (!AskEstimation(state, state.project.spread.unitCaption))
        return;
    state.UnitLabel = state.project.spread.unitCaption;
    NewSurveyShown(state);
    ResetResults(state, false);
    SyntheticSurvey(state, true);
}
