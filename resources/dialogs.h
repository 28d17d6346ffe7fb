// The program's dialogs as data, one family per file.
#pragma once
#include "kit/kit_dialog_resources.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"

#include <vector>

// Each of these returns the dialogs of one family as a vector of DialogResource values, built anew
// on each call. XYAnalysisDialogs, for one, returns a single entry for kDlgXYAnalysis whose track
// bars and real fields sit in three boxes.
std::vector<DialogResource> ProgressDialogs();
std::vector<DialogResource> PromptDialogs();
std::vector<DialogResource> ModelDialogs();
std::vector<DialogResource> FindShotRecordsDialogs();
std::vector<DialogResource> HintDialogs();
std::vector<DialogResource> AboutDialogs();
std::vector<DialogResource> ImportColumnDialogs();
std::vector<DialogResource> TravelTimeExportDialogs();
std::vector<DialogResource> RunProgressDialogs();
// Defined in dialog_xy_analysis.cpp. All three rows use the same track bar shape, 0 to 100 steps
// labelled 0 to 10, beside real fields formatted with (F7.1). The Separation row has a Normalized
// field but no Value field.
std::vector<DialogResource> XYAnalysisDialogs();
std::vector<DialogResource> PrintSelectionDialogs();

// The second group follows the same shape: one function per family, each returning its dialogs by
// value.
std::vector<DialogResource> TracePlotDialogs();
std::vector<DialogResource> AutoPickDialogs();
std::vector<DialogResource> ShotHeaderDialogs();
std::vector<DialogResource> GeophoneLayoutDialogs();
std::vector<DialogResource> TraceOutputDialogs();
std::vector<DialogResource> BandpassDialogs();
std::vector<DialogResource> FkDialogs();
std::vector<DialogResource> ShotHintDialogs();
std::vector<DialogResource> GrmParameterDialogs();
std::vector<DialogResource> DepthSectionDialogs();
std::vector<DialogResource> TravelTimeDialogs();
std::vector<DialogResource> SurveyPlanDialogs();
std::vector<DialogResource> TopographyDialogs();
std::vector<DialogResource> ImportExportDialogs();
std::vector<DialogResource> PickExportDialogs();
std::vector<DialogResource> PlotColorDialogs();
std::vector<DialogResource> GuidedPickDialogs();
std::vector<DialogResource> ViewPropertyDialogs();
std::vector<DialogResource> VelocityEditorDialogs();
std::vector<DialogResource> SmallFormDialogs();

// Every dialog of the program.
std::vector<DialogResource> ProgramDialogs();
// Hands every dialog to the kit.
void RegisterProgramDialogs();
