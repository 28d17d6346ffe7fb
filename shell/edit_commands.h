// Edit commands of the main window and of its pop-up menus: the Assign Arrivals mode,
// curve differences, topography, labels, faults and masks. Every edit clears the saved
// flag; a remembered shot, pick, label or fault that no longer exists does nothing.
#pragma once
#include "shell/main_state.h"

// Edit > Curve Differences: IDiffDisplay 1 like, 2 opposing, 3 interior, 4 all.
void SetCurveDifferences(MainState& state, int mode);

// Edit > Assign Arrivals: refused until layer assignments exist.
void AssignArrivalsCommand(MainState& state);
// Back to the display, menu and toolbar of before the mode; nothing outside it.
void LeaveAssignArrivals(MainState& state);
// Close of the Assign Arrivals menu (the main window) and of the simple-refraction window.
void CloseCommand(MainState& state, int window);

// Edit > Layer Velocities: the surface and body velocities edited, then the synthetic
// times computed anew.
void LayerVelocitiesCommand(MainState& state);

// Edit > Clear Topography: after confirmation a flat line of two stations and no bodies.
void ClearTopographyCommand(MainState& state);
// Edit > Delete Labels: after confirmation.
void DeleteLabelsCommand(MainState& state);

// The pop-ups' New Label, Label Velocity, Edit Label, Delete Label, Add Arrow, Delete
// Arrow, on the click and label remembered when the pop-up opened.
void NewLabelCommand(MainState& state);
void LabelVelocityCommand(MainState& state);
void EditLabelCommand(MainState& state);
void DeleteLabelCommand(MainState& state);
void SetArrowCommand(MainState& state, bool add);

// New Fault at the click's distance; Delete Fault of the fault under the click.
void NewFaultCommand(MainState& state);
void DeleteFaultCommand(MainState& state);

// Flat Refraction Interpretation of the point pop-up: the chosen shot (shot 1 when none
// was chosen) interpreted with flat layers in the simple-refraction window.
void FlatRefractionCommand(MainState& state, int window);
// Add Layer (+1) / Remove Layer (-1) of the simple-refraction window: two to four layers.
void ChangeFlatLayers(MainState& state, int change, int window);
// The simple-refraction window shows shot `shot` from the side of pick `pick`; nothing
// for a shot or pick out of range.
void ShowFlatRefraction(MainState& state, int shot, int pick, int window);

// Mask Point / Unmask Point (the chosen pick's mask) and Mask Shot / Unmask Shot (the
// chosen shot's hidden flag).
void MaskPointCommand(MainState& state, bool mask);
void MaskShotCommand(MainState& state, bool hide);

// The Assign Arrivals panel: the travel-time frame in the model panel's place with its
// time axis symmetric about 0.
void BuildTimeDiffFrame(MainState& state);
// A velocity label's text from the section at its arrow point.
void RelabelSectionVelocity(MainState& state, int label);
