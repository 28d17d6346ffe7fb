// Survey planning: a straight line of equally spaced geophones with shots at its ends,
// off its ends and inside it, built as a new survey with one pick slot per geophone, and
// the shots of an existing plan edited and built again.
#pragma once
#include "exchange/import_columns.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/survey_plan.h"

// Which build: a new plan (interior shots half a unit before their places) or an edited
// one (half a unit after them).
enum class PlanVariant { Create, Edit };

// Builds the shots of the plan over the model's stations into planned (a Spread holding
// nothing else; its unit word, layer count and reciprocal-cube flag are taken from
// current). The survey itself is not touched. 0, or -1 after a message when the plan is
// too large or storage cannot be had.
int BuildPlannedSurvey(const SurveyPlan& plan, PlanVariant variant, const LayeredModel& stations,
                       const Spread& current, Spread& planned);

// Replaces the survey by a built plan: the old shots are released, the planned ones and
// the planned line taken over; the other header fields stay.
void TakePlannedSurvey(Spread& spread, Spread& planned);

// Dialog "Survey Planning": the plan edited, then the survey replaced by the planned
// shots and the model's stations by a flat line from the first to the last geophone or
// by an imported topography (whose file dialog, when cancelled, leaves no stations).
// status 0 when built; -1 after Cancel, "No shots selected", a cancelled or failed
// import, or a plan too large, and then the survey and the model are as they were.
void PlanSurvey(Spread& spread, LayeredModel& model, SurveyPlan& plan, ImportColumns& columns, int& status);

// Dialog "Edit Survey Plan": the shot choices edited, the shots built again on the plan's
// geophone line and over the model's stations as they are. A plan without a sensible
// geophone line (fewer than 3 geophones, no spacing) is planned on the initial 24 at 1.0.
void EditSurveyPlan(Spread& spread, const LayeredModel& model, SurveyPlan& plan, int& status);
