/*
 * Lists observed travel times in blocks of five shots, each block with its own headings. A block
 * walks stations upward from its smallest shot or receiver position. NextStation then jumps to the
 * nearest position more than kStep above the current one. Each row prints the station and a cell
 * per shot (SHOT, a time, or nothing). It also prints the topography elevation once a cell is
 * filled. Headings are reprinted after every page break that ReportNewLine reports.
 */
#include "views/report_travel_times.h"

#include <algorithm>
#include <cmath>

#include "support/array_stats.h"
#include "support/fortran_edit.h"
#include "support/interpolation.h"
#include "support/plot_text.h"
#include "support/text_search.h"
#include "views/report_text.h"

namespace {

constexpr int kBlockShots = 5;
// A receiver or shot lies at a station within this distance.
constexpr float kMatch = 0.09f;
// The next station lies further than this from the current one.
constexpr float kStep = 0.0999f;

float ShotColumnX(int j, int first)
{
    // Shot columns are one unit apart, so five shots span 2.8 to 6.8.
    return 2.8f + static_cast<float>(j - first);
}

// The cell of one shot at a station: the shot point, a time, or empty.
std::string ShotCell(const SpreadShot& shot, float station)
{
    // The shot-point test comes first, so a station at the shot shows SHOT even when a receiver
    // lies there too.
    if (std::fabs(shot.shotInline - station) <= kMatch)
        return "    SHOT";
    for (int k = 1; k <= shot.pickCount; ++k)
        if (std::fabs(shot.GEOLOC(k) - station) <= kMatch)
            return EditFixed(shot.TRTIMES(k), 8, 2);
    return std::string();
}

float Elevation(const LayeredModel& model, float station)
{
    if (model.NTOPO < 1)
        return 0;
    // Without topography the elevation prints as zero.
    return InterpLinear(model.XTOPO.data(), model.ZTOPO.data(), model.NTOPO, station);
}

// The smallest shot or receiver position of the block above station + kStep.
float NextStation(const Spread& spread, int first, int last, float station)
{
    float next = 1e30f;
    auto offer = [&](float p) {
        // Positions within kStep of the station are skipped. From 10.0, a position at 10.05 merges
        // into this row and 10.1 starts the next one.
        if (p > station + kStep && p < next)
            next = p;
    };
    for (int j = first; j <= last; ++j) {
        const SpreadShot& shot = spread.shots(j);
        // Shots without picks add no positions here, though their shot point can still set the
        // block's first station.
        if (shot.pickCount < 1)
            continue;
        offer(shot.shotInline);
        for (int k = 1; k <= shot.pickCount; ++k)
            offer(shot.GEOLOC(k));
    }
    // It returns 1e30 when nothing lies above, which ends the block's row loop.
    return next;
}

} // namespace

void PrintTravelTimeHeadings(const Spread& spread, int first, int last, ReportState& report)
{
    const std::string unit = ReportUnitCaption(spread);
    bool broke = false;
    ReportNewLine(spread, report, ReportCharHeight(), broke);
    ReportCentre(report.y, 4.75f, "Observed Travel Times (msec)");
    ReportNewLine(spread, report, ReportCharHeight(), broke);
    ReportCentre(report.y, 0.5f, "STATION");
    ReportCentre(report.y, 1.55f, "ELEVATION");
    for (int j = first; j <= last; ++j)
        PlotTextCentreAt(report.y, ShotColumnX(j, first), "SHOT " + EditInteger(j, 3), 8);
    ReportNewLine(spread, report, ReportCharHeight(), broke);
    ReportCentre(report.y, 0.5f, unit);
    ReportCentre(report.y, 1.55f, unit);
    for (int j = first; j <= last; ++j)
        PlotTextCentreAt(report.y, ShotColumnX(j, first), EditInteger(spread.shots(j).shotNumber, 7), 7);
    ReportNewLine(spread, report, ReportCharHeight(), broke);
}

void PrintTravelTimeTable(const Spread& spread, const LayeredModel& model, ReportState& report)
{
    std::string unit = spread.unitCaption;
    unit.resize(8, ' ');
    // Padding to 8 characters keeps the 4-character search in range. An "m" there selects two
    // decimals for the elevation, and any other unit gets one.
    const bool metres = FindText(unit, 4, "m", 1) > 0;
    bool broke = false;
    for (int first = 1; first <= spread.shotCount; first += kBlockShots) {
        const int last = std::min(first + kBlockShots - 1, spread.shotCount);
        float station = 1e30f;
        float largest = -1e30f;
        for (int j = first; j <= last; ++j) {
            const SpreadShot& shot = spread.shots(j);
            // The first station is the smallest shot point or pick location of the block.
            WidenMinMax(&shot.shotInline, 1, station, largest);
            if (shot.pickCount > 0)
                WidenMinMax(shot.GEOLOC.data(), shot.pickCount, station, largest);
        }
        PrintTravelTimeHeadings(spread, first, last, report);
        // The previous block's last row opened this page: keep a line clear of its headings.
        if (broke)
            ReportNewLine(spread, report, ReportCharHeight(), broke);
        while (station < 1e10f) {
            if (broke)
                PrintTravelTimeHeadings(spread, first, last, report);
            const float y = report.y;
            PlotTextCentreAt(y, 0.5f, EditFixed(station, 8, 2), 8);
            bool anyCell = false;
            for (int j = first; j <= last; ++j) {
                const SpreadShot& shot = spread.shots(j);
                if (shot.pickCount < 1)
                    continue;
                const std::string cell = ShotCell(shot, station);
                if (cell.empty())
                    continue;
                PlotTextCentreAt(y, ShotColumnX(j, first), cell, 8);
                if (!anyCell) {
                    // The elevation is interpolated once per row, and only for rows that have at
                    // least one filled cell.
                    const float z = Elevation(model, station);
                    PlotTextCentreAt(y, 1.55f, metres ? EditFixed(z, 8, 2) : EditFixed(z, 8, 1), 8);
                    anyCell = true;
                }
            }
            ReportNewLine(spread, report, ReportCharHeight(), broke);
            station = NextStation(spread, first, last, station);
        }
    }
}
