// Steps that several commands share: the save prompt, the project file calls, the
// window title, the trimmed-data rule and the last-zoom copies.
#pragma once
#include <string>

#include "shell/main_state.h"
#include "survey/project_file_io.h"

// ProjectFileIO on the main program's objects with a mode word ("LOAD", "RELOAD",
// "OPEN", "SAVE", "SAVEAS"). A save that completes marks the project saved; nothing
// else does.
ProjectFileOutcome RunProjectFile(MainState& state, const char* mode);

// The folder of the project file last loaded or saved (through a link, of the file the
// link names: ProjectFileFolder), where a shot's relative trace path points; blank before
// the first.
std::string ProjectFolder(const MainState& state);

// Offers to save unsaved changes of a loaded project. True when the command may go
// on: nothing to save, No, or Yes and the save completed. Cancel and a failed save stop
// it, so that nothing is discarded unsaved.
bool SavePromptAllowsGoingOn(MainState& state);

// "Soldanet Seismic Refraction Interpretation [name]" on the main window.
void SetMainTitle(const MainState& state);

// Trimmed Data for GRM is offered for more than 50 shots and picks with fewer picks
// than shots by a quarter.
void ApplyTrimmedDataRule(MainState& state);

// The frames fitted to the survey: the travel-time frame over its picks, the model
// frame a copy of it, both laid out as the main window's panels.
void RescaleMainFrames(MainState& state);

// The current main frames become what Last Zoom returns to.
void CopyLastZoomFrames(MainState& state);

// A new survey's calculations are not made yet: every shot's CALCFLAG 0, the layers-made
// and reciprocal flags false, RMS and average error 0.
void ResetSurveyFlags(MainState& state);

// The interpretation results of the old picks released: time intercepts, both composite
// sections, the section grid and, when boreholes is true, the boreholes; the model view
// shows the 2-D model.
void DiscardInterpretations(MainState& state, bool boreholes);

// The results reset of a created (append false) or extended survey: the interpretations,
// the model's bodies and vertices (stations and fault positions stay) and, when creating,
// the boreholes and labels, with the model to be made afresh.
void ResetResults(MainState& state, bool append);

// After a load: shot, layer and other remembered choices may not exist any more.
void ForgetRememberedChoices(MainState& state);
