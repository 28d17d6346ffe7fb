// The shot window.
#include "shots/shot_window.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shots/shot_loading.h"
#include "shots/shot_menus.h"
#include "shots/trace_display.h"
#include "shots/trace_scaling.h"
#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "views/section_columns.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr float kBlank = 1e10f;
constexpr char kEditingTitle[] = "Soldanet Limited Shot Editing";

// For example, with interval 1 shown and a record of 2, 2*1/3 = 0.67 > 0.5, so the display is
// rescaled; a record of 1.5 gives 0.4, so it is not. The cut falls where one interval is 5/3 of
// the other.
bool NeedsRescale(const TraceRecord& record, const ShownShape& shape)
{
    if (record.NSAMP != shape.samples || record.NTRACE != shape.traces)
        return true;
    const float s = shape.interval;
    const float dt = record.SAMPINT;
    return 2.0f * std::fabs(s - dt) / std::fabs(s + dt) > 0.5f;
}

void OpenWindow(const std::string& path, ShotWindowLinks& links)
{
    // placement holds x, y, width, height and window state, in that order.
    const auto& [x, y, width, height, state] = links.placement;
    WindowSpec spec;
    spec.flags = kWindowStandard | kWindowOwnedByMain;
    spec.x = x;
    spec.y = y;
    spec.width = width;
    spec.height = height;
    spec.menu = kMenuShot;
    *links.shotWindow = WindowOpenChild(spec);
    WindowReposition(width, height, x, y, state);
    WindowTitle(kEditingTitle + path);
    WStatusBarLayout(static_cast<int>(kShotStatusBarLayout.size()), kShotStatusBarLayout);
    WindowBringToTop(0);
    WindowSetCurrent(*links.shotWindow);
    *links.shape = ShownShape{};
    if (!*links.keyHintShown) {
        // Owned by the main window: the hint may outlive the shot window it describes.
        WDialogLoad(kDlgShotKeyHint, kDlgShotKeyHintShown);
        WDialogShow(-1, -1, 0, 2);
        *links.keyHintShown = true;
        *links.keyHintOpen = true;
        // The shot window is made current again after the hint dialog, so the menus and drawing
        // that follow go to it.
        WindowSetCurrent(*links.shotWindow);
    }
}

} // namespace

void OpenShotWindow(Spread& spread, TraceRecord& record, const LayeredModel& model, int shotIndex, GraphFrame& frame,
                    TRPARMS& params, bool rescale, bool grmVariant, int& status, ShotWindowLinks& links)
{
    status = -1;
    if (shotIndex < 1 || shotIndex > std::min(spread.shotCount, spread.shots.Extent()))
        return;
    SpreadShot& shot = spread.shots(shotIndex);
    std::string path;
    // With writeBack true, a file found only by its bare name has that name stored as the shot's
    // path, unlike in LoadSpreadShot and header stepping.
    if (!LocateTraceFile(shot, links.projectFolder, path, true))
        return;
    // Read aside, so that a failed read leaves the shot on show as it was.
    TraceRecord fresh;
    ReadShotTraces(shot, path, fresh, links.prompts, status);
    if (status != 0)
        return;
    record = std::move(fresh);
    record.LPICKSAVED = kTrue32;

    // A window number of 0 or less means no shot window is open.
    if (*links.shotWindow <= 0) {
        OpenWindow(path, links);
    } else {
        if (links.closeRefractionWindow)
            links.closeRefractionWindow();
        WindowSetCurrent(*links.shotWindow);
        WindowTitle(kEditingTitle + path);
        *links.shape = ShownShape{record.NSAMP, record.NTRACE, record.SAMPINT};
    }
    SetShotWindowMenus(*links.shotWindow, grmVariant, params, links.pickWindowWanted, links.zoom,
                       links.commandBuilt);
    // This title replaces the path title set above and shows the record's trace name.
    WindowTitle("Soldanet Seismic Refraction Interpretation [" + FixedTextTrim(record.TRNAME) + "]");
    *links.tracesLoaded = true;

    record.SHOTDEPTH = shot.shotDepth;
    record.UPHOLE = shot.upholeTime;
    if (shot.delay < kBlank)
        record.DELAY = shot.delay;
    record.SHOTX = shot.fileShotInline;
    // The survey's number and offline position, not the file's: every way out of the
    // window stores the record back into the shot, and would undo a renumbering made
    // with Shot Headers.
    record.SHOTY = shot.fileShotOffline;
    record.SHOTNUM = shot.shotNumber;
    record.SHOTELEV = TopographyAt(model, record.SHOTX);
    SetRecordUnit(record, spread.unitCaption);
    // kShotWindow clears every trace's pick first, so traces for which the survey holds no pick
    // show none.
    PicksIntoRecord(shot, spread.stationSpacing, model, PickRule::kShotWindow, record);
    record.LPICKS = kTrue32;

    if (rescale || NeedsRescale(record, *links.shape))
        ScaleTraceDisplay(record, frame, params, false);
    *links.shape = ShownShape{record.NSAMP, record.NTRACE, record.SAMPINT};

    WindowSetCurrent(*links.shotWindow);
    RefreshShotPlot(record, frame, params, links.colours, grmVariant ? -1 : 0);
    if (!grmVariant) {
        // Next is tested against spread.shotCount and Previous against the first shot.
        WMenuSetState(kCmdNextShot, kEnabled, shotIndex < spread.shotCount ? 1 : 0);
        WMenuSetState(kCmdPreviousShot, kEnabled, shotIndex > 1 ? 1 : 0);
    }
}

void RedrawShotWindow(const Spread& spread, int shotIndex, const TraceRecord& record, GraphFrame& frame,
                      TRPARMS& params, const PlotColors& colours, bool otherCurves, bool includeHidden)
{
    PlotShotTraces(record, frame, params, colours);
    SetColour(0);
    if (!otherCurves)
        return;
    const int shots = std::min(spread.shotCount, spread.shots.Extent());
    const bool byPosition = IsTrue32(params.byPosition);
    // most is the largest pick count of any shot, so numbers (1, 2, 3 up to most) covers every
    // shot's picks when plotting by trace number.
    int most = 0;
    for (int k = 1; k <= shots; ++k)
        most = std::max(most, spread.shots(k).pickCount);
    if (most <= 0)
        return;
    std::vector<float> numbers;
    if (!byPosition) {
        numbers.resize(static_cast<std::size_t>(most));
        for (int i = 0; i < most; ++i)
            numbers[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    }
    for (int k = 1; k <= shots; ++k) {
        const SpreadShot& s = spread.shots(k);
        // Skips the shot on show, shots without picks, and hidden shots unless includeHidden is
        // set.
        if (k == shotIndex || !s.picksPresent || (s.hidden && !includeHidden))
            continue;
        // n is bounded by both arrays, so DrawCurve never reads past OFFSETS or TRTIMES; numbers
        // needs no test, since n is at most pickCount, which is at most most.
        const int n = std::clamp(s.pickCount, 0, std::min(s.OFFSETS.Extent(), s.TRTIMES.Extent()));
        if (n <= 0)
            continue;
        // The x values are positions along the line or trace numbers, and the y values are the
        // pick times.
        DrawCurve(byPosition ? s.OFFSETS.data() : numbers.data(), s.TRTIMES.data(), n, false, frame);
    }
}
