// The report section of refraction shot parameters: one row per shot in survey order.
#pragma once
#include "survey/spread.h"
#include "views/report_page.h"

// Writes the whole table; nothing at all for a survey without shots.
void PrintShotParameters(const Spread& spread, ReportState& report);
void PrintShotParameterHeadings(const Spread& spread, ReportState& report);
