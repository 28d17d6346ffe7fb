/*
 * Writes the shot parameter table, one row per shot in index order. The headings are printed
 * before the first row and again after every page break that ReportNewLine reports.
 * Receiver-dependent cells use the first and last pick locations of the shot.
 */
#include "views/report_shot_parameters.h"

#include <algorithm>

#include "support/fortran_edit.h"
#include "support/plot_text.h"
#include "views/report_text.h"
#include "views/shot_end_word.h"

void PrintShotParameterHeadings(const Spread& spread, ReportState& report)
{
    const std::string unit = ReportUnitCaption(spread);
    // The unit caption is already trimmed, so its own length is drawn under each length column.
    const int n = static_cast<int>(unit.size());
    bool broke = false;
    ReportNewLine(spread, report, ReportCharHeight(), broke);
    ReportCentre(report.y, 4.75f, "REFRACTION SHOT PARAMETERS");
    ReportNewLine(spread, report, ReportCharHeight(), broke);
    ReportCentre(report.y, 0.5f, "TYPE");
    ReportCentre(report.y, 1.975f, "NUMBER");
    ReportCentre(report.y, 3.5f, "STATION");
    ReportCentre(report.y, 4.625f, "GEOPHONE RANGE");
    ReportCentre(report.y, 5.75f, "DEPTH");
    ReportCentre(report.y, 6.5f, "UPHOLE");
    ReportCentre(report.y, 7.25f, "No.");
    ReportNewLine(spread, report, ReportCharHeight(), broke);
    PlotTextCentreAt(report.y, 3.5f, unit, n);
    PlotTextCentreAt(report.y, 4.625f, unit, n);
    PlotTextCentreAt(report.y, 5.75f, unit, n);
    ReportCentre(report.y, 6.5f, "(ms)");
    ReportCentre(report.y, 7.25f, "Pts");
    ReportNewLine(spread, report, ReportCharHeight(), broke);
}

void PrintShotParameters(const Spread& spread, ReportState& report)
{
    // Starting with broke set to true makes the first row print the headings.
    bool broke = true; // the first row gets headings
    for (int j = 1; j <= spread.shotCount; ++j) {
        if (broke)
            PrintShotParameterHeadings(spread, report);
        const SpreadShot& shot = spread.shots(j);
        const float y = report.y;
        // A shot without picks has no receiver ends: its type and range stay blank.
        if (shot.pickCount > 0) {
            const float g1 = shot.GEOLOC(1);
            const float gn = shot.GEOLOC(shot.pickCount);
            PlotTextCentreAt(y, 0.5f, ShotEndWord(shot.shotInline, g1, gn), 14);
            // The range is printed as min then max, so pick order does not matter. First and last
            // picks at 50 and 0 print 0.0 and 50.0.
            PlotTextCentreAt(y, 4.25f, EditFixed(std::min(g1, gn), 8, 1), 8);
            PlotTextCentreAt(y, 5.0f, EditFixed(std::max(g1, gn), 8, 1), 8);
        }
        // The index j and the shot number are placed at 1.45 and 2.5, either side of the NUMBER
        // heading at 1.975.
        PlotTextCentreAt(y, 1.45f, EditInteger(j, 3), 3);
        PlotTextCentreAt(y, 2.5f, EditInteger(shot.shotNumber, 5), 8);
        PlotTextCentreAt(y, 3.5f, EditFixed(shot.shotInline, 8, 1), 8);
        PlotTextCentreAt(y, 5.75f, EditFixed(shot.shotDepth, 8, 1), 8);
        PlotTextCentreAt(y, 6.5f, EditFixed(shot.upholeTime, 8, 1), 8);
        PlotTextCentreAt(y, 7.25f, EditInteger(shot.pickCount, 3), 3);
        ReportNewLine(spread, report, ReportCharHeight(), broke);
    }
}
