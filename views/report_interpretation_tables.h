// The report sections of the interpretations: velocities with time-depths or depths
// along the line, from the time/intercept analysis and from the GRM composite section.
#pragma once
#include "survey/composite_section.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"
#include "views/report_page.h"

// timeDepths: time-depths when true, depths when false. Ends with the AVERAGE row.
void PrintTimeInterceptTable(const Spread& spread, const TimeInterceptResults& results, bool timeDepths,
                             ReportState& report);
void PrintTimeInterceptHeadings(const Spread& spread, bool timeDepths, ReportState& report);
// Every value as it stands, blanks included; nothing at all for a section without stations.
void PrintGrmSectionTable(const Spread& spread, const CompositeSection& section, bool timeDepths,
                          ReportState& report);
void PrintGrmSectionHeadings(const Spread& spread, bool timeDepths, ReportState& report);
