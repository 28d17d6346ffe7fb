#include "dialogs/shot_header_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/exit_buttons.h"
#include "dialogs/geometry_grid.h"
#include "dialogs/pick_columns.h"
#include "dialogs/shown_values.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "support/message_boxes.h"
#include "support/value_checks.h"
#include "tracefiles/real_to_int.h"
#include "tracefiles/segy_headers.h"

using namespace ShotHeaderField;

namespace {

constexpr int kInline = 2;
constexpr int kOffline = 3;
constexpr int kElevation = 4;
constexpr char kTimeFormat[] = "(F9.3)";
constexpr char kPlaceFormat[] = "(F9.1)";

// Spacing, layout kind, add and multiply values are kept from one call to the next.
GeometryMemory gMemory;

bool KeepsSegyHeaders(const TraceRecord& rec)
{
    return (rec.KEEPSEGY & 1) && rec.SEGYTRHD.Extent() >= rec.NTRACE;
}

// One shot position for all traces, unless some trace's source differs from the first
// trace's in both coordinates (only records with their SEG-Y headers carry one per trace).
bool CommonShotPosition(const TraceRecord& rec)
{
    if (!KeepsSegyHeaders(rec) || rec.NTRACE < 2 || rec.SHOTLOCX.Extent() < rec.NTRACE ||
        rec.SHOTLOCY.Extent() < rec.NTRACE)
        return true;
    for (int i = 2; i <= rec.NTRACE; ++i)
        if (!NearlyEqual(rec.SHOTLOCX(i), rec.SHOTLOCX(1)) && !NearlyEqual(rec.SHOTLOCY(i), rec.SHOTLOCY(1)))
            return false;
    return true;
}

float Distance(float x1, float y1, float x2, float y2)
{
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy + 1e-20f);
}

// A real into a 32-bit header field through the trace's scalar, the inverse of the
// reader's rule (a negative scalar divides, others are not applied). A field that already
// reads as the value is left as it is, so an unedited value keeps its bytes.
void PutScaled(unsigned char* header, int pos, int scalarPos, float value)
{
    const std::int16_t scalar = SegyGet16(header, scalarPos);
    const double multiplier = scalar < 0 ? -static_cast<double>(scalar) : 1.0;
    if (static_cast<float>(SegyGet32(header, pos) * (1.0 / multiplier)) == value)
        return;
    SegyPut32(header, pos, NintToInt32(static_cast<double>(value) * multiplier));
}

// Milliseconds into a 16-bit microsecond field; false (the field untouched) when the time
// does not fit.
bool PutMicroseconds(unsigned char* header, int pos, float ms)
{
    const double us = std::round(static_cast<double>(ms) * 1000.0);
    if (!(us >= -32768.0 && us <= 32767.0))
        return false;
    SegyPut16(header, pos, static_cast<std::int32_t>(us));
    return true;
}

// The kept SEG-Y headers made to say what the record now says. False when a time did not
// fit its 16-bit field (that field keeps its old value).
bool UpdateKeptSegyHeaders(TraceRecord& rec, bool common)
{
    bool fits = true;
    SegyPut32(rec.SEGYBIN.data(), kSegyBinShotNumber, rec.SHOTNUM);
    fits = PutMicroseconds(rec.SEGYBIN.data(), kSegyBinInterval, rec.SAMPINT) && fits;
    for (int i = 1; i <= rec.NTRACE; ++i) {
        unsigned char* th = rec.SEGYTRHD(i).data();
        SegyPut32(th, kSegyTrSourceStation, rec.SHOTNUM);
        PutScaled(th, kSegyTrOffset, kSegyTrCoordinateScalar, rec.GOFF(i));
        PutScaled(th, kSegyTrReceiverElevation, kSegyTrElevationScalar, rec.GEOELE(i));
        if (common) {
            PutScaled(th, kSegyTrSourceElevation, kSegyTrElevationScalar, rec.SHOTELEV);
            PutScaled(th, kSegyTrSourceDepth, kSegyTrElevationScalar, rec.SHOTDEPTH);
            PutScaled(th, kSegyTrSourceX, kSegyTrCoordinateScalar, rec.SHOTX);
            PutScaled(th, kSegyTrSourceY, kSegyTrCoordinateScalar, rec.SHOTY);
        }
        PutScaled(th, kSegyTrReceiverX, kSegyTrCoordinateScalar, rec.GEOLOC(i));
        PutScaled(th, kSegyTrReceiverY, kSegyTrCoordinateScalar, rec.GEOLOCY(i));
        fits = PutMicroseconds(th, kSegyTrUphole, rec.UPHOLE) && fits;
        SegyPut16(th, kSegyTrDelay, NintToInt16(rec.DELAY));
        fits = PutMicroseconds(th, kSegyTrInterval, rec.SAMPINT) && fits;
    }
    return fits;
}

struct HeaderFields {
    ShownReal interval, delay, uphole, shotInline, shotOffline, elevation, depth;
};

void WriteBack(TraceRecord& rec, bool common, const HeaderFields& f, const GeometryGrid& grid)
{
    const int n = rec.NTRACE;
    const float shotX = rec.SHOTX;
    const float shotY = rec.SHOTY;
    rec.SAMPINT = f.interval.GetUnlessEmptied();
    rec.UPHOLE = f.uphole.GetUnlessEmptied();
    rec.DELAY = f.delay.GetUnlessEmptied();
    // Without a common position the shot fields were never shown; an elevation typed
    // into its (enabled) field is taken, the rest keep the record's values.
    if (common)
        GetIntegerField(kShotNumber, rec.SHOTNUM);
    rec.SHOTX = f.shotInline.GetUnlessEmptied();
    rec.SHOTY = f.shotOffline.GetUnlessEmptied();
    rec.SHOTELEV = f.elevation.GetUnlessEmptied();
    rec.SHOTDEPTH = f.depth.GetUnlessEmptied();

    const std::vector<float> x = grid.GetColumn(kInline);
    const std::vector<float> y = grid.GetColumn(kOffline);
    const std::vector<float> z = grid.GetColumn(kElevation);
    rec.TRSPACING = n >= 2 ? std::fabs(Distance(x[1], y[1], x[0], y[0])) : 1.0f;
    const bool shotMoved = common && (rec.SHOTX != shotX || rec.SHOTY != shotY);
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i) - 1;
        const float sx = common ? rec.SHOTX : rec.SHOTLOCX(i);
        const float sy = common ? rec.SHOTY : rec.SHOTLOCY(i);
        // A trace whose receiver and source stay where they were keeps the offset its
        // file gave it; a moved one gets the distance between them.
        const bool moved = x[k] != rec.GEOLOC(i) || y[k] != rec.GEOLOCY(i) || shotMoved;
        rec.GEOLOC(i) = x[k];
        rec.GEOLOCY(i) = y[k];
        rec.GEOELE(i) = z[k];
        if (moved)
            rec.GOFF(i) = Distance(x[k], y[k], sx, sy);
    }
    if (KeepsSegyHeaders(rec) && !UpdateKeptSegyHeaders(rec, common))
        ShowInfo("The uphole time or the sample interval is 32.768 ms or more and does not fit the SEG-Y "
                 "headers, which keep their old value there");
    rec.LPICKSAVED = kFalse32;
}

} // namespace

void ShotHeaderEditor(TraceRecord& rec, bool intervalEditable, int& mode, int position, int& status)
{
    const int n = std::max(rec.NTRACE, 0);
    if (gMemory.spacing <= 0)
        gMemory.spacing = rec.TRSPACING;
    const int dialog = mode >= 1 ? kDlgShotHeaderStepper : kDlgShotHeaderEditor;
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    if (WGridRows(kTraceGrid, n) != 0 || rec.GEOLOC.Extent() < n || rec.GEOLOCY.Extent() < n ||
        rec.GEOELE.Extent() < n || rec.GOFF.Extent() < n) {
        ShowInfo("The record's traces do not fit the Shot Header Editor");
        WDialogUnload();
        status = -1;
        return;
    }
    WDialogTitle("Shot Header Editor [" + FixedTextTrim(rec.TRNAME) + "]");

    const bool common = CommonShotPosition(rec);
    HeaderFields f;
    for (int field : {kShotPositionInline, kShotPositionOffline, kShotDepth, kShotNumber})
        WDialogFieldState(field, common ? 1 : 0);
    if (common) {
        WDialogPutInteger(kShotNumber, rec.SHOTNUM);
        f.shotInline.Put(kShotPositionInline, rec.SHOTX, kPlaceFormat);
        f.shotOffline.Put(kShotPositionOffline, rec.SHOTY, kPlaceFormat);
        f.elevation.Put(kShotElevation, rec.SHOTELEV, kPlaceFormat);
        f.depth.Put(kShotDepth, rec.SHOTDEPTH, kPlaceFormat);
    } else {
        f.shotInline.Keep(kShotPositionInline, rec.SHOTX);
        f.shotOffline.Keep(kShotPositionOffline, rec.SHOTY);
        f.elevation.Keep(kShotElevation, rec.SHOTELEV);
        f.depth.Keep(kShotDepth, rec.SHOTDEPTH);
    }
    if (dialog == kDlgShotHeaderStepper) {
        WDialogFieldState(kCmdNextShot, position == 1 ? 0 : 1);
        WDialogFieldState(kCmdPreviousShot, position == -1 ? 0 : 1);
    }
    WDialogPutInteger(kSamplesPerTrace, rec.NSAMP);
    WDialogPutInteger(kTraceCount, rec.NTRACE);
    WDialogPutInteger(kAuxTraces, rec.NAUX);
    f.interval.Put(kSampleIntervalMs, rec.SAMPINT, kTimeFormat);
    f.uphole.Put(kUpholeTimeMs, rec.UPHOLE, kTimeFormat);
    f.delay.Put(kDelayTimeMs, rec.DELAY, kTimeFormat);

    GeometryGridSetup setup;
    setup.dialog = dialog;
    setup.grid = kTraceGrid;
    setup.rows = n;
    setup.arithmeticColumns = {kInline, kOffline, kElevation};
    setup.layout = GeometryLayout::Receivers;
    setup.format = kPlaceFormat;
    setup.asked = [&rec] { rec.LPICKSAVED = kFalse32; };
    GeometryGrid grid(setup, gMemory);
    PutRowNumbers(kTraceGrid, n);
    grid.PutColumn(kInline, PickColumn(rec.GEOLOC, n));
    grid.PutColumn(kOffline, PickColumn(rec.GEOLOCY, n));
    grid.PutColumn(kElevation, PickColumn(rec.GEOELE, n));
    WDialogFieldState(kSampleIntervalMs, intervalEditable ? 1 : 0);

    grid.Show();
    const int button = WaitForExitButton(
        dialog, {kButtonOk, kCmdNextShot, kCmdPreviousShot, kButtonCancel},
        [&](int type, const EventRecord& e) {
            if (grid.Handle(type, e) || type != PushButton || e.win != dialog)
                return;
            if (e.value1 == kClearOffline) {
                grid.PutColumn(kOffline, std::vector<float>(static_cast<std::size_t>(n), 0.0f));
            } else if (e.value1 == kFlipGeometry) {
                for (int c : {kInline, kOffline, kElevation}) {
                    std::vector<float> values = grid.GetColumn(c);
                    std::reverse(values.begin(), values.end());
                    grid.PutColumn(c, values);
                }
                rec.LPICKSAVED = kFalse32;
            }
        });
    if (button == kButtonCancel) {
        status = -1;
    } else {
        WriteBack(rec, common, f, grid);
        mode = button == kCmdNextShot ? 1 : button == kCmdPreviousShot ? -1 : 0;
        status = 0;
    }
    grid.Close();
}
