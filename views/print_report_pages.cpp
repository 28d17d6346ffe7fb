/*
 * Prints the graphic as its own hard-copy job and then, when any table is chosen, a report of the
 * chosen tables. The report opens with the page-1 title block. The sections follow in a fixed
 * order: shot parameters, the data listing, time/intercept time-depths then depths, GRM
 * time-depths then depths. Each section starts after SectionBreak, and one ReportState carries the
 * line position and page number through all of them. The last page gets its footer and is sent
 * here, because ReportPageBreak only closes the pages before it. Interpretation tables that are
 * asked for but have no valid results give an information message instead of a table.
 */
#include "views/print_report_pages.h"

#include "kit/kit_hardcopy.h"
#include "support/fortran_edit.h"
#include "support/message_boxes.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "views/report_interpretation_tables.h"
#include "views/report_page.h"
#include "views/report_shot_parameters.h"
#include "views/report_text.h"
#include "views/report_travel_times.h"

namespace {

// A section starts a line further down, or on a new page when fewer than five lines
// are left.
void SectionBreak(const Spread& spread, ReportState& report)
{
    const float h = ReportCharHeight();
    // With fewer than five lines left, y is set to zero so the test below forces a page break. For
    // example, with h = 0.2 and y = 0.9 (below 1.0), y becomes 0 and then -0.2, which is under
    // 0.3, so the page breaks.
    if (report.y < 5 * h)
        report.y = 0;
    report.y -= h;
    if (report.y < 1.5f * h)
        ReportPageBreak(spread, report, h);
}

// Page 1: the project name in the base size over the survey's size.
void TitleBlock(const Spread& spread, ReportState& report)
{
    BeginReportPage();
    SetReportBaseFont();
    SetColour(0);
    report.pageNumber = 1;
    float h = ReportCharHeight();
    // Pages are 12 units high, so the first baseline sits one line below the top.
    report.y = 12 - h;
    ReportCentre(report.y, 3.5f, ReportProjectName(spread));
    report.y -= h;
    SetReportTableFont();
    // Both counts are edited as I5 fields.
    const std::string line = EditInteger(spread.shotCount, 5) + " Shots," +
                             EditInteger(spread.pickCapacity, 5) + " Geophones (Max)";
    ReportCentre(report.y, 3.5f, line);
    report.y -= ReportCharHeight();
}

} // namespace

void PrintReportPages(const PrintSelection& selection, const Spread& spread, const LayeredModel& model,
                      const TimeInterceptResults& timeIntercepts, const CompositeSection& section,
                      const std::function<void()>& drawGraphic, const std::string& clientName)
{
    if (selection.graphic) {
        PlotPen(0, 1, 1);
        drawGraphic();
        IGrHardCopy("S");
    }
    if (!selection.anyTable)
        return;
    // The hard-copy setting is made before the first report page is begun.
    IGrHardCopySetting(5, 2);
    ReportState report;
    report.ReportClientName = clientName;
    TitleBlock(spread, report);

    if (selection.shotParameters) {
        SectionBreak(spread, report);
        PrintShotParameters(spread, report);
    }
    if (selection.dataListing) {
        SectionBreak(spread, report);
        PrintTravelTimeTable(spread, model, report);
    }
    if (timeIntercepts.ResultsValid) {
        // Time-depths come first, so that table precedes the depths table when both are chosen.
        for (bool timeDepths : {true, false}) {
            if (!(timeDepths ? selection.timeInterceptTimeDepths : selection.timeInterceptDepths))
                continue;
            SectionBreak(spread, report);
            PrintTimeInterceptTable(spread, timeIntercepts, timeDepths, report);
        }
    } else if (selection.timeInterceptTimeDepths || selection.timeInterceptDepths) {
        ShowInfo("Time/Intercept interpretation not avaialable.");
    }
    if (section.DDVALID) {
        for (bool timeDepths : {true, false}) {
            if (!(timeDepths ? selection.grmTimeDepths : selection.grmDepths))
                continue;
            SectionBreak(spread, report);
            PrintGrmSectionTable(spread, section, timeDepths, report);
        }
    } else if (selection.grmTimeDepths || selection.grmDepths) {
        ShowInfo("(Time-) Depth section not avaialable.");
    }

    // The footer of the last page is written here and its job sent, since no page break follows
    // it.
    ReportFooter(0.55f * ReportCharHeight(), report.ReportClientName);
    IGrHardCopy("S");
}
