// The page model of the printed report: a 7.5 x 12 page of text lines in the report
// font, one hard-copy job per page, a header with the project name and page number on
// every page after the first and a footer naming the client.
#pragma once
#include <string>

#include "survey/spread.h"

// The report state: alive for one report, advanced by every section.
struct ReportState {
    int pageNumber = 1;
    float y = 0; // baseline of the next line, page units
    // Printed after "Prepared for " in every footer; trailing blanks are not printed.
    std::string ReportClientName;
};

// The current character height in page units, the h of the line advance.
float ReportCharHeight();

// Moves down one line, or breaks the page when the next line would fall into the
// footer; broke tells which.
void ReportNewLine(const Spread& spread, ReportState& report, float h, bool& broke);
// Ends the page and its job, opens the next page and writes its header.
void ReportPageBreak(const Spread& spread, ReportState& report, float h);
// Starts the job of one page in the page units and the table font.
void BeginReportPage();
void ReportFooter(float y, const std::string& clientName);

// The report font's sizes (fractions of the drawing area).
void SetReportBaseFont();
void SetReportTableFont();
// The first 24 characters of the project name without trailing blanks.
std::string ReportProjectName(const Spread& spread);
