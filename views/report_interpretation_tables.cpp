/*
 * Writes the two interpretation tables as report rows. The time/intercept table merges its columns
 * by station: layer 1 plus one column per refractor, each read in row order with its own cursor.
 * Each pass prints the row at the smallest pending position s, taking every column's next entry
 * that lies within kRowReach of s. The same pass collects per-column harmonic mean velocities and
 * mean depths for the closing AVERAGE row. The GRM table prints each station's stored values as
 * they are. Both reprint the headings whenever ReportNewLine reports a page break.
 */
#include "views/report_interpretation_tables.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/array_stats.h"
#include "support/fortran_edit.h"
#include "support/plot_text.h"
#include "views/report_text.h"

namespace {

// Entries of a time/intercept column at most this far past the station share its row.
constexpr float kRowReach = 1.0f;

float VelocityX(int layer)
{
    // V1 sits at 1.45 and each later layer 0.75 further right, so V4 lands at 3.7.
    return 1.45f + 0.75f * static_cast<float>(layer - 1);
}

float RefractorX(int refractor)
{
    // Refractor 1 sits at 4.5 and refractor 3 at 6.0, right of the last velocity column.
    return 4.5f + 0.75f * static_cast<float>(refractor - 1);
}

void Value(float y, float x, float v)
{
    // Each value is an F8.1 field centred at x.
    PlotTextCentreAt(y, x, EditFixed(v, 8, 1), 8);
}

// The title over the fixed column headings: four velocities and three refractors
// whatever the count.
void Headings(const Spread& spread, float titleX, std::string_view title, bool timeDepths,
              ReportState& report)
{
    bool broke = false;
    ReportNewLine(spread, report, ReportCharHeight(), broke);
    ReportCentre(report.y, titleX, title);
    ReportNewLine(spread, report, ReportCharHeight(), broke);
    ReportCentre(report.y, 0.5f, "STATION");
    // The headings are fixed at four velocities and three refractors, whatever the layer count.
    for (int k = 1; k <= 4; ++k)
        ReportCentre(report.y, VelocityX(k), "V" + std::to_string(k));
    for (int r = 1; r <= 3; ++r)
        ReportCentre(report.y, RefractorX(r), (timeDepths ? "T-D" : "D") + std::to_string(r));
    ReportNewLine(spread, report, ReportCharHeight(), broke);
}

// Per-column state of the merge. next is the 1-based row not yet printed. The sums feed the
// harmonic mean velocity and the mean depth.
struct ColumnWork {
    int next = 1;
    int velocityCount = 0;
    double slownessSum = 0;
    int valueCount = 0;
    double valueSum = 0;
};

} // namespace

void PrintTimeInterceptHeadings(const Spread& spread, bool timeDepths, ReportState& report)
{
    Headings(spread, 4.5f,
             timeDepths ? "VELOCITY AND TIME-DEPTHS FROM TIME/INTERCEPT ANALYSIS"
                        : "VELOCITY AND DEPTHS FROM TIME/INTERCEPT ANALYSIS",
             timeDepths, report);
}

void PrintTimeInterceptTable(const Spread& spread, const TimeInterceptResults& results, bool timeDepths,
                             ReportState& report)
{
    const int m = results.RowCount;
    const int columns = results.LayerCount + 1;
    // Index 0 is unused, so columns are addressed 1..columns. A negative count gives no columns.
    std::vector<ColumnWork> work(static_cast<std::size_t>(std::max(columns, 0)) + 1);
    float s = 1e20f;
    float largest = -1e20f;
    if (m > 0)
        for (int k = 1; k <= columns; ++k)
            WidenMinMax(&results.POSFLAT(1, k), m, s, largest);

    bool broke = true; // the first row gets headings
    // The loop ends when no column has a pending entry, because next then stays at 1e20.
    while (s < 1e10f) {
        if (broke)
            PrintTimeInterceptHeadings(spread, timeDepths, report);
        const float y = report.y;
        Value(y, 0.5f, s);
        float next = 1e20f;
        bool printed = false;
        for (int k = 1; k <= columns; ++k) {
            ColumnWork& c = work[static_cast<std::size_t>(k)];
            if (c.next > m)
                continue;
            float p = results.POSFLAT(c.next, k);
            // An entry joins the row when it is within kRowReach of s. With s = 10.0, an entry at
            // 10.8 is printed on this row, while 11.2 waits for a later one.
            if (p <= s + kRowReach) {
                const float v = results.VELFLAT(c.next, k);
                Value(y, VelocityX(k), v);
                // A zero or blank velocity is printed but kept out of the harmonic mean.
                if (v > 0 && v <= 1e10f) {
                    c.slownessSum += 1.0 / v;
                    ++c.velocityCount;
                }
                // Column 1 carries only a velocity. Column k from 2 on also prints refractor k-1's
                // depth or time-depth, unless the value is blank (1e10 or more).
                if (k >= 2) {
                    const float d = timeDepths ? results.TDEPTH(c.next, k) : results.DEPTH(c.next, k);
                    if (d < 1e10f) {
                        c.valueSum += d;
                        ++c.valueCount;
                        Value(y, RefractorX(k - 1), d);
                    }
                }
                printed = true;
                ++c.next;
                if (c.next > m)
                    continue;
                // After an entry is used, the column's following position competes for the next
                // row, so each column gives at most one entry per row.
                p = results.POSFLAT(c.next, k);
            }
            if (p < next)
                next = p;
        }
        s = next;
        if (printed)
            ReportNewLine(spread, report, ReportCharHeight(), broke);
    }

    ReportNewLine(spread, report, ReportCharHeight(), broke);
    const float y = report.y;
    ReportCentre(y, 0.5f, "AVERAGE");
    for (int k = 1; k <= columns; ++k) {
        const ColumnWork& c = work[static_cast<std::size_t>(k)];
        if (c.velocityCount > 0)
            Value(y, VelocityX(k), static_cast<float>(c.velocityCount / c.slownessSum));
        if (k >= 2 && c.valueCount > 0)
            Value(y, RefractorX(k - 1), static_cast<float>(c.valueSum / c.valueCount));
    }
    ReportNewLine(spread, report, ReportCharHeight(), broke);
}

void PrintGrmSectionHeadings(const Spread& spread, bool timeDepths, ReportState& report)
{
    Headings(spread, 4.75f,
             timeDepths ? "GRM TIME-DEPTH SECTION VELOCITY ANALYSIS" : "GRM DEPTH SECTION VELOCITY ANALYSIS",
             timeDepths, report);
}

void PrintGrmSectionTable(const Spread& spread, const CompositeSection& section, bool timeDepths,
                          ReportState& report)
{
    bool broke = true;
    for (int i = 1; i <= section.DDNP; ++i) {
        if (broke)
            PrintGrmSectionHeadings(spread, timeDepths, report);
        const float y = report.y;
        Value(y, 0.5f, section.DDPOS(i));
        // There are DDNL+1 velocity columns against DDNL refractor columns, printed with no blank
        // test.
        for (int k = 1; k <= section.DDNL + 1; ++k)
            Value(y, VelocityX(k), section.DDVEL(i, k));
        for (int r = 1; r <= section.DDNL; ++r)
            Value(y, RefractorX(r), timeDepths ? section.DDTD(i, r) : section.DDDPTH(i, r));
        ReportNewLine(spread, report, ReportCharHeight(), broke);
    }
}
