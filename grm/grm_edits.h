// The user's edits of the interpretation in the GRM window: masks, point deletions,
// reciprocal times and faults. Each changes the records through one function and says
// what it changed, so the window can keep its three flags (the survey's saved flag, the
// interpretation's up-to-date flag with Refresh, the composite section's valid flag) in
// one place.
#pragma once
#include <functional>

#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// What an edit changed.
struct GrmEditEffects {
    bool projectChanged = false;   // project data changed: the survey is no longer saved
    bool outOfDate = false;        // the interpretation no longer matches the data: Refresh
    bool compositeInvalid = false; // the composite section no longer matches the segments
    bool Any() const { return projectChanged || outOfDate || compositeInvalid; }
};

// The survey's saved flag, the window's up-to-date flag and the composite's valid flag
// after an edit; true when Refresh is to be enabled.
bool ApplyGrmEditEffects(const GrmEditEffects& effects, Spread& spread, bool& upToDate,
                         CompositeSection& composite);

// What the floating menus were shown for. Each menu records its own target and clears
// the others', so a command acts only on what its own menu was shown for; Cancel clears
// them all.
struct GrmMenuTargets {
    int MenuSegment = 0; // point menu: GRM segment and point
    int MenuPoint = 0;
    int MenuFlatSegment = 0; // segment menu: time/intercept row and flat-layer column
    int MenuFlatLayer = 0;
    int ChosenFault = 0;   // fault menu: the fault under the pointer
    bool NewFault = false; // new-fault menu: the distance clicked and the pane's frame
    float NewFaultX = 0;
    GraphFrame FaultFrame;
};

void ChoosePointMenuTarget(GrmMenuTargets& targets, int segment, int point);
void ChooseFlatMenuTarget(GrmMenuTargets& targets, int row, int column);
void ChooseFaultMenuTarget(GrmMenuTargets& targets, int fault);
void ChooseNewFaultTarget(GrmMenuTargets& targets, float x, const GraphFrame& frame);
void ClearMenuTargets(GrmMenuTargets& targets);

// Mask (true) or Unmask (false) from the point or segment menu: the menu's segment or
// time/intercept row. An index outside the current results changes nothing.
GrmEditEffects SetMenuTargetMask(TimeInterceptResults& results, const GrmMenuTargets& targets, bool masked);

// Toggle Mask of the shot-pair window: the GRM segment it shows, or else its
// time/intercept row. masked is the new flag.
GrmEditEffects ToggleShownMask(TimeInterceptResults& results, int shownSegment, int shownFlatSegment,
                               int shownFlatLayer, bool& masked);
// Unmask Segment of the shot-pair window: what it shows is unmasked. The composite
// section has to be made again; the interpretation's inputs are as they were.
GrmEditEffects UnmaskShown(TimeInterceptResults& results, int shownSegment, int shownFlatSegment,
                           int shownFlatLayer);

// Delete Point, Delete here to End and Delete Beginning to here on point `point` of GRM
// segment k. A deletion that would leave fewer than two points masks the segment
// instead. The velocity pieces keep covering the points they covered; a piece left
// without points goes.
GrmEditEffects DeleteSegmentPoint(TimeInterceptResults& results, int k, int point);
GrmEditEffects DeleteSegmentToEnd(TimeInterceptResults& results, int k, int point);
GrmEditEffects DeleteSegmentFromStart(TimeInterceptResults& results, int k, int point);

// The surface velocities at the stations, for the depths of an edited segment.
struct SurfaceVelocityTable {
    const float* positions = nullptr;
    const float* velocities = nullptr;
    int count = 0;
};

// The reciprocal time of segment k's shot pair and layer in the survey's table, at the
// segment's own place (forward, reverse, layer); false when the table does not hold it.
bool SegmentReciprocalTime(const Spread& spread, const TimeInterceptResults& results, int k, float& value);

// A new reciprocal time for segment k's shot pair and layer: the entry (forward,
// reverse, layer) of the survey's table and the segment's own time take it, the
// segment's time-depths move by half the change the other way, its depths follow and
// it counts as edited by the user. Nothing changes when the table does not hold the
// entry.
GrmEditEffects SetSegmentReciprocalTime(Spread& spread, TimeInterceptResults& results, int k, float value,
                                        const SurfaceVelocityTable& surface);

// Makes room for one more fault; error true when it could not.
using FaultListGrowth = std::function<void(LayeredModel&, bool& error)>;

// New Fault at x: the list stays sorted (a fault at the position of another goes after
// it). False, with the list as it was, when the list could not be grown.
bool AddFault(LayeredModel& model, float x, const FaultListGrowth& grow = GrowFaultList);
// Delete Fault: fault f (1-based) goes, the later ones move down. False when f names no
// fault.
bool DeleteFault(LayeredModel& model, int f);
// What a change of the fault list does to the window's flags.
GrmEditEffects FaultEditEffects();
