// Opening, raising and closing the GRM child windows; the Shot Pair window's status.
#include "grm/grm_sub_windows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shots/status_bar_layout.h"
#include "support/fortran_edit.h"

namespace {

using namespace XYAnalysisField;

// The names the windows are created under, before their titles.
constexpr char kShotPairFirstTitle[] = "Soldanet Limited GRM Shot Pair";
constexpr char kXYAnalysisFirstTitle[] = "Soldanet Limited GRM Shot XY";
constexpr char kPortionFirstTitle[] = "Soldanet Limited GRM Shot Portion";
constexpr int kStatusPartWidth = 20;
constexpr float kLargestValue = 10;

struct SubWindow {
    int& number;
    WindowPlacement& place;
    int menu;
    int toolbar;
    const char* firstTitle;
    const char* title;
    const char* hint; // status-bar part 5 at each opening, or none
    bool zoomCheck;   // its menu has Zoom
};

SubWindow ShotPair(GrmSubWindows& w, const GrmSubWindowPlaces& places)
{
    return {w.shotPair,          *places.shotPair, kMenuShotPair, kToolbarShotPair,
            kShotPairFirstTitle, kShotPairTitle,   kShotPairHint, true};
}

SubWindow XYWindow(GrmSubWindows& w, const GrmSubWindowPlaces& places)
{
    return {w.xy,    *places.xy, kMenuXYAnalysis, kToolbarXYAnalysis, kXYAnalysisFirstTitle, kXYAnalysisTitle,
            nullptr, true};
}

SubWindow Portion(GrmSubWindows& w, const GrmSubWindowPlaces& places)
{
    return {w.portion,          *places.portion,    kMenuShotPortion, kToolbarReassignment,
            kPortionFirstTitle, kReassignmentTitle, nullptr,          false};
}

// Opens the window at its placement, or records the placement of the open one; true when
// it was newly opened. Either way it is current afterwards.
bool OpenOrRecord(SubWindow w)
{
    if (w.number > 0) {
        RecordPlacement(w.number, w.place);
        return false;
    }
    // Owned by the main window, not by whichever GRM window happens to be current.
    WindowSetCurrent(0);
    w.number = OpenChildWindowAt(w.place, w.menu, w.firstTitle);
    if (w.number <= 0) {
        w.number = -1;
        return false;
    }
    WMenuToolbar(w.toolbar);
    return true;
}

// Status layout (with its hint), Zoom check, raised and titled.
void Present(SubWindow w, const GrmSubWindowPlaces& places)
{
    WindowSetCurrent(w.number);
    WStatusBarLayout(static_cast<int>(kMainStatusBarLayout.size()), kMainStatusBarLayout);
    if (w.hint)
        WStatusBarText(5, w.hint);
    if (w.zoomCheck)
        WMenuSetState(kCmdZoom, kTicked, places.zoom && *places.zoom ? 1 : 0);
    WindowBringToTop(w.number);
    WindowTitle(w.title);
}

// Once per run, whichever window comes first; owned by the main window so that it may
// outlive the window that showed it.
void ShowKeyHintOnce(const GrmSubWindowPlaces& places, int current)
{
    if (!places.keyHintShown || *places.keyHintShown)
        return;
    WDialogLoad(kDlgKeyHint, kDlgKeyHintShown, 0);
    WDialogShow(-1, -1, 0, 2);
    *places.keyHintShown = true;
    if (places.keyHintOpen)
        *places.keyHintOpen = true;
    WindowSetCurrent(current);
}

void Close(SubWindow w)
{
    if (w.number <= 0)
        return;
    RecordPlacement(w.number, w.place);
    WindowCloseChild(w.number);
    w.number = -1;
}

// Opens or raises the window and presents it, with the key hint when it is the first of
// the run; true when it was newly opened. The window is current afterwards.
bool Show(SubWindow w, const GrmSubWindowPlaces& places)
{
    const bool opened = OpenOrRecord(w);
    if (w.number <= 0)
        return false;
    Present(w, places);
    ShowKeyHintOnce(places, w.number);
    return opened;
}

int Tenths(float value)
{
    return static_cast<int>(std::lround(10 * value));
}

std::string StatusPart(std::string text)
{
    text.resize(kStatusPartWidth, ' ');
    return text;
}

} // namespace

void OpenShotPairWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places)
{
    Show(ShotPair(windows, places), places);
}

void OpenPortionWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places)
{
    Show(Portion(windows, places), places);
}

float ClampedXYAnalysisValue(float value)
{
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kLargestValue);
}

void OpenXYAnalysisWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places, float& xyValue,
                          float& xyRange, float& separation, float spacing)
{
    const SubWindow w = XYWindow(windows, places);
    if (Show(w, places)) {
        // The dialog lives as long as its window and reports the user's changes.
        WDialogLoad(kDlgXYAnalysis, kDlgXYAnalysis, w.number);
        WDialogShow(places.xyDialog->x, places.xyDialog->y, 0, 2);
        WEventTypeEnable(FieldChanged, true);
    }
    if (w.number <= 0)
        return;
    WDialogSelect(kDlgXYAnalysis);
    PutXYAnalysisValues(xyValue, xyRange, separation, spacing);
    WindowSetCurrent(w.number);
}

void PutXYAnalysisValues(float& xyValue, float& xyRange, float& separation, float spacing)
{
    xyValue = ClampedXYAnalysisValue(xyValue);
    xyRange = ClampedXYAnalysisValue(xyRange);
    separation = ClampedXYAnalysisValue(separation);
    WDialogPutTrackBar(kXYValue, Tenths(xyValue));
    WDialogPutTrackBar(kXYRange, Tenths(xyRange));
    WDialogPutTrackBar(kSeparation, Tenths(separation));
    WDialogPutReal(kValueXYValue, xyValue * spacing);
    WDialogPutReal(kNormalizedXYValue, xyValue);
    WDialogPutReal(kValueXYRange, xyRange * spacing);
    WDialogPutReal(kNormalizedXYRange, xyRange);
    WDialogPutReal(kNormalizedSeparation, separation);
}

void CloseShotPairWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places)
{
    Close(ShotPair(windows, places));
}

void ClosePortionWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places)
{
    Close(Portion(windows, places));
}

void CloseXYAnalysisWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places)
{
    const SubWindow w = XYWindow(windows, places);
    if (w.number <= 0)
        return;
    RecordPlacement(w.number, w.place);
    WDialogSelect(kDlgXYAnalysis);
    places.xyDialog->x = WDialogQuery(6);
    places.xyDialog->y = WDialogQuery(7);
    WDialogHide();
    WDialogUnload();
    WEventTypeEnable(FieldChanged, false);
    WindowCloseChild(w.number);
    w.number = -1;
}

void ShowShotPairStatus(const GrmSubWindows& windows, int segment, int layer, bool nextAvailable,
                        bool previousAvailable, bool masked, float xyValue, float recipTime)
{
    if (windows.shotPair <= 0)
        return;
    auto stepping = [&] {
        WMenuSetState(kCmdNextSegment, kEnabled, nextAvailable ? 1 : 0);
        WMenuSetState(kCmdPreviousSegment, kEnabled, previousAvailable ? 1 : 0);
    };
    WindowSetCurrent(windows.shotPair);
    stepping();
    WMenuSetState(kCmdMaskSegment, kTicked, masked ? 1 : 0);
    WMenuSetState(kCmdXYAnalysis, kEnabled, xyValue >= 0 ? 1 : 0);
    WStatusBarText(1, StatusPart(" Segment:" + EditInteger(segment, 5)));
    WStatusBarText(2, StatusPart(" Layer:" + EditInteger(layer, 5)));
    WStatusBarText(3, StatusPart(""));
    WStatusBarText(4, StatusPart(""));
    WStatusBarText(5, kShotPairHint);
    if (xyValue >= 0)
        WStatusBarText(3, StatusPart(" XY:" + EditFixed(xyValue, 7, 1)));
    if (recipTime >= 0)
        WStatusBarText(4, StatusPart(" RECIP:" + EditFixed(recipTime, 7, 1)));
    if (windows.xy > 0) {
        WindowSetCurrent(windows.xy);
        stepping();
    }
}
