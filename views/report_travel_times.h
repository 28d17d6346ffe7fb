// The report section of observed travel times: every shot's first-arrival time at every
// station, five shots to a block, with the topography's elevation at each station.
#pragma once
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "views/report_page.h"

void PrintTravelTimeTable(const Spread& spread, const LayeredModel& model, ReportState& report);
// The headings of the block of shots first .. last (indices in the survey).
void PrintTravelTimeHeadings(const Spread& spread, int first, int last, ReportState& report);
