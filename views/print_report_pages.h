// File > Print: the graphic as one hard-copy job, then the report of the chosen tables
// as one job per page on portrait pages.
#pragma once
#include <functional>
#include <string>

#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"
#include "views/print_selection.h"

// drawGraphic draws the main window's current display into the open job (the main
// program's redraw). clientName goes into every page footer.
void PrintReportPages(const PrintSelection& selection, const Spread& spread, const LayeredModel& model,
                      const TimeInterceptResults& timeIntercepts, const CompositeSection& section,
                      const std::function<void()>& drawGraphic, const std::string& clientName);
