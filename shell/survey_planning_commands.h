// The Survey Planning menu: a survey designed before going to the field, with synthetic
// travel times through a model made for it.
#pragma once
#include "shell/main_state.h"

// Create Survey: the plan, then the model-estimation choices; the planned survey and its
// stations replace the project only after both dialogs were confirmed.
void CreateSurveyCommand(MainState& state);
// Edit Survey: the plan's shots edited and built again over the present model.
void EditSurveyCommand(MainState& state);
// Create Model: a new model for the present survey from the model-estimation choices.
void CreateModelCommand(MainState& state);
