/*
 * Lays out report pages in page units 7.5 wide and 12 high. report.y moves down from 12 - h, one
 * character height per line. ReportNewLine breaks the page once the next baseline would fall below
 * 1.5 heights. A break writes the footer, ends the page and its hard-copy job, begins the next
 * page, writes its header and then continues below it.
 */
#include "views/report_page.h"

#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "support/fortran_edit.h"
#include "support/plot_pen.h"
#include "support/plot_text.h"
#include "views/report_text.h"

float ReportCharHeight()
{
    return IGrStateQuery(4);
}

void SetReportBaseFont()
{
    WGrTextFont(103, 1, 0.022f, 0.04f, "", 2);
}

void SetReportTableFont()
{
    WGrTextFont(103, 1, 0.0121f, 0.022f, "", 2);
}

std::string ReportProjectName(const Spread& spread)
{
    // substr limits the name to 24 characters, and a shorter name is taken whole.
    return ReportTrimmed(std::string_view(spread.projectName).substr(0, 24));
}

void ReportNewLine(const Spread& spread, ReportState& report, float h, bool& broke)
{
    broke = false;
    // With h = 0.2, y = 0.5 moves to 0.3, which still fits, while y = 0.45 breaks the page.
    if (report.y - h >= 1.5f * h) {
        report.y -= h;
        return;
    }
    ReportPageBreak(spread, report, h);
    broke = true;
}

void ReportPageBreak(const Spread& spread, ReportState& report, float h)
{
    // The footer baseline sits just above the bottom of the page.
    report.y = 0.55f * h;
    ReportFooter(report.y, report.ReportClientName);
    IGrEndPage(" ");
    IGrHardCopy("S");
    BeginReportPage();
    ++report.pageNumber;
    report.y = 12 - h;
    const std::string name = ReportProjectName(spread);
    PlotTextLeftAt(report.y, 0, name, static_cast<int>(name.size()));
    // I2: page 100 and above show as "**".
    PlotTextRightAt(report.y, 7.2f, "Page " + EditInteger(report.pageNumber, 2), 7);
    // The header takes one and a half lines before the first table line.
    report.y -= 1.5f * h;
}

void BeginReportPage()
{
    PlotPen(0, 1, 1);
    IGrUnits(0, 0, 7.5f, 12);
    SetReportTableFont();
}

void ReportFooter(float y, const std::string& clientName)
{
    const std::string text = "Prepared for " + ReportTrimmed(clientName);
    PlotTextLeftAt(y, 0, text, static_cast<int>(text.size()));
}
