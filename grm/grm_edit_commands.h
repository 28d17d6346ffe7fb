// The GRM window's editing commands: the point and segment menus' masks, deletions and
// reciprocal time, Toggle Mask of the shot-pair window, New and Delete Fault, Make
// Composite Section and Refresh.
#pragma once
#include "grm/grm_dispatch.h"

void AddGrmEditCommands(GrmDispatchTable& table);

// The survey's saved flag, UpToDate and the composite's valid flag after an edit; Refresh
// is enabled when the interpretation no longer matches the data.
void ApplyGrmEdit(GrmWindowState& state, const GrmEditEffects& effects);
// The interpretation no longer matches the data (picks stored, shots carried back):
// Refresh enabled.
void MarkGrmOutOfDate(GrmWindowState& state);

// Make Composite Section without the redraw: the section built (after the depth-section
// dialog; Cancel builds nothing) and the depth and elevation panels scaled to it.
void BuildGrmCompositeSection(GrmWindowState& state);
// The surface velocities of the pass along the survey's stations, from which an edited
// segment's depths follow.
SurfaceVelocityTable GrmSurfaceVelocities(GrmWindowState& state);

// A reciprocal time of segment k set by the user (dragged or typed): its refractor is
// noted for the next run of the pass. Nothing when the edit changed nothing.
void NoteReciprocalTimeEdit(GrmWindowState& state, int k, const GrmEditEffects& effects);
// The pass is to run again over the window's segments (Refresh, or the recalculation on
// leaving): it takes the user's reciprocal times from them before they go.
void PrepareGrmRecalculation(GrmWindowState& state);
