/*
 * Reads a left and a right shear shot chosen by the user, checks that they pair up, and shows
 * their weighted difference in a child window with a balance dialog. SubtractShearShots owns the
 * three records and drives DifferenceWindow through Open, Run and Close in that order. Run is the
 * event loop and returns on Cancel, on a close request or once a save succeeds. Every balance
 * change recomputes the whole difference and redraws it; the position is kept in links.memory for
 * the next use. With zoom ticked, a drag with button 1 draws an exclusive-or box and zooms the
 * frame to it.
 */
#include "shots/shear_subtraction.h"

#include <array>
#include <cstdlib>
#include <string>

#include "dialogs/trace_output_params.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shots/shear_difference.h"
#include "shots/status_bar_layout.h"
#include "shots/trace_display.h"
#include "shots/trace_scaling.h"
#include "support/graph_frame.h"
#include "support/message_boxes.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_rubber_bands.h"
#include "support/plot_zoom.h"
#include "tracefiles/read_trace_file.h"
#include "tracefiles/seg2_writer.h"
#include "tracefiles/trace_record_copy.h"
#include "views/trparms.h"

namespace {

using namespace ShotHintField;

constexpr char kDifferenceTitle[] = "Soldanet Limited Shot Difference";
constexpr int kSmallestBox = 20; // window units a zoom box spans at least, across and down
constexpr int kBoxColour = 13;
constexpr std::array<int, 6> kResizedStatusParts = {1500, 1500, 1500, 1500, 1500, 1500};
// ReadShot puts the caption of the shot wanted in front of this list.
constexpr const char* kShotFilter =
    "*.DAT;*.ABM;*.BSN;*.EGG;*.ORG;*.OYO;*.SG2;*SGY;*.SEG;*.FPX;*.?DT;*.RX2;*.ANT;"
    "*.DCF;*.BIN|All Files|*.*|";

// The display settings of the difference: every trace by number, wiggles with fill.
TRPARMS DifferencePlotParams()
{
    // Fields not set here keep their TRPARMS defaults.
    TRPARMS p;
    p.clip = 2.0f;
    p.overlap = 2.0f;
    p.agcWindow = 0.3f;
    p.gainMethod = 2;
    p.timeLines = 2;
    p.vertical = -1;
    p.variableArea = -1;
    p.plotPicks = -1;
    p.byPosition = 0;
    p.pixelSize = 1.0f;
    p.firstTrace = 0;
    p.lastTrace = 0;
    p.fixedMaximum = 0;
    return p;
}

// A shot chosen and read; false when not chosen or not read.
bool ReadShot(const std::string& which, TraceRecord& record, const TraceFilePrompts& prompts)
{
    std::string name;
    WSelectFileDialog(kFileOpenStandard, which + "|" + kShotFilter, name, "Seismic Trace Data File");
    // A query result other than 1, or a name of blanks only, counts as no file chosen.
    if (WDialogQuery(4) != 1 || name.find_first_not_of(' ') == std::string::npos)
        return false;
    std::int32_t recordIndex = 0;
    // Status starts at -1, so only a status the reader sets to 0 counts as read.
    std::int32_t status = -1;
    ReadTraceFile(record, name, recordIndex, status, false, false, 0, prompts);
    return status == 0;
}

class DifferenceWindow {
  public:
    DifferenceWindow(ShearSubtractionLinks& links, TraceRecord& left, TraceRecord& right,
                     TraceRecord& difference)
        : links_(links), left_(left), right_(right), difference_(difference)
    {
    }
    void Open();
    void Run();
    void Close();

  private:
    // The three records belong to SubtractShearShots and must outlive the window.
    ShearSubtractionLinks& links_;
    TraceRecord& left_;
    TraceRecord& right_;
    TraceRecord& difference_;
    ShearBalance balance_;
    TRPARMS params_ = DifferencePlotParams();
    // lastZoom_ holds the frame before the most recent zoom, which Last Zoom brings back.
    GraphFrame frame_{};
    GraphFrame lastZoom_{};
    // -1 while no window is open; Close sets it back.
    int window_ = -1;
    int button_ = 0;
    // The anchor is where the button went down, and the current corner is where the box was last
    // drawn; the same corners must be redrawn to erase it.
    int anchorX_ = 0, anchorY_ = 0, currentX_ = 0, currentY_ = 0;
    bool boxShown_ = false;

    void PutBalance();
    void Recompute();
    void Redraw();
    void Unzoom();
    bool Save();
};

void DifferenceWindow::Open()
{
    window_ = OpenChildWindowAt(*links_.window, kMenuShotDifference, kDifferenceTitle);
    WMenuToolbar(kToolbarShotDifference);
    WDialogLoad(kDlgPWaveCancellation, kDlgPWaveCancellation, window_);
    WDialogSelect(kDlgPWaveCancellation);
    // A stored position outside 0 ... 100 becomes 50 here, and the corrected value is written
    // back.
    balance_ = BalanceAtPosition(links_.memory->position);
    links_.memory->position = balance_.position;
    PutBalance();
    WDialogShow(links_.dialog->x, links_.dialog->y, 0, 2);
    // Field events are on only while the dialog is up; Close turns them off.
    WEventTypeEnable(FieldChanged, true);

    WindowSetCurrent(window_);
    WStatusBarLayout(static_cast<int>(kMainStatusBarLayout.size()), kMainStatusBarLayout);
    // The menu tick follows the shared zoom flag; with no flag linked it is unticked.
    WMenuSetState(kCmdZoom, 2, links_.zoom && *links_.zoom ? 1 : 0);
    WindowBringToTop(window_);
    // The difference starts as a copy of the left shot, so it is computed before ScaleTraceDisplay
    // scales the display to it.
    Recompute();
    ScaleTraceDisplay(difference_, frame_, params_, false);
    lastZoom_ = frame_; // Last Zoom before any zoom shows the frame at opening
    Redraw();
    // Mouse events are turned on only after the first draw.
    WEventTypeEnable(MouseButDown, true);
    WEventTypeEnable(MouseMove, true);
}

void DifferenceWindow::PutBalance()
{
    WDialogSelect(kDlgPWaveCancellation);
    // All three controls are rewritten from balance_, so a value typed in one shows in the others,
    // e.g. a right factor of 0.5 puts the slider at 25 and the left factor at 1.5.
    WDialogPutTrackBar(kFactorSlider, balance_.position);
    WDialogPutReal(kFactor, balance_.leftFactor, "(F7.2)");
    WDialogPutReal(kFactorValue, balance_.rightFactor, "(F7.2)");
}

void DifferenceWindow::Recompute()
{
    // The whole difference is formed again, not only the samples that changed.
    ShotDifferenceSamples(left_, right_, balance_, difference_);
}

void DifferenceWindow::Redraw()
{
    WindowSetCurrent(window_);
    RefreshShotPlot(difference_, frame_, params_, links_.colours, -1);
}

void DifferenceWindow::Unzoom()
{
    ScaleTraceDisplay(difference_, frame_, params_, false);
    // Unzoom fixes an area 8 units across and 3 down, e.g. 4 intervals across give XLEN 2; max
    // keeps a zero interval count from dividing by zero.
    frame_.XLEN = 8.0f / static_cast<float>(std::max(frame_.NXINT, 1));
    frame_.YLEN = 3.0f / static_cast<float>(std::max(frame_.NYINT, 1));
    frame_.XPMAX = 8.0f;
    frame_.YPMAX = 3.0f;
    frame_.XORIG = 1.25f;
    frame_.YORIG = 4.25f;
    frame_.LBOTTOM = 0;
    // The coefficients are rebuilt after the frame edits so that drawing uses the new frame.
    FrameCoefficients(frame_);
    Redraw();
}

// True when a file was written: the command then ends.
bool DifferenceWindow::Save()
{
    // The dialog starts from the last output name, which is stored only once a name is chosen.
    std::string name = links_.memory->outputName;
    WSelectFileDialog(kFileSaveStandard, "SEG-2 Seismic Files|*.SG2|", name, "SEG-2 Seismic File");
    if (WDialogQuery(4) != 1 || name.find_first_not_of(' ') == std::string::npos)
        return false;
    links_.memory->outputName = name;
    // The shared sample format is used when it is linked, else 32-bit floats; it is written back
    // only when the parameter dialog succeeds.
    int format = links_.sampleFormat ? *links_.sampleFormat : kSampleFloat32;
    bool unusedDelay = false;
    int status = 0;
    EditSEG2OutputParams(format, links_.memory->msbFirst, unusedDelay, status);
    if (status != 0)
        return false;
    if (links_.sampleFormat)
        *links_.sampleFormat = format;
    // A failed write was reported; the user may try another name.
    return SEG2OUT(difference_, name, links_.memory->msbFirst, format, false, false) == 0;
}

void DifferenceWindow::Run()
{
    // Only a return ends the loop; every case breaks back to the next wait.
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        switch (type) {
        case FieldChanged: {
            if (e.win != kDlgPWaveCancellation)
                break;
            WDialogSelect(kDlgPWaveCancellation);
            if (e.value1 == kFactorSlider) {
                int p = balance_.position;
                WDialogGetTrackBar(kFactorSlider, p);
                // The slider sets both factors; a typed factor keeps its value and moves the
                // slider and the other factor.
                balance_ = BalanceAtPosition(p);
            } else if (e.value1 == kFactorValue) {
                float right = balance_.rightFactor;
                WDialogGetReal(kFactorValue, right);
                balance_ = BalanceForRightFactor(right);
            } else if (e.value1 == kFactor) {
                float left = balance_.leftFactor;
                WDialogGetReal(kFactor, left);
                balance_ = BalanceForLeftFactor(left);
            } else {
                // Other fields change nothing and cause no recompute.
                break;
            }
            // The position is stored on every change, so it survives the command even when it is
            // cancelled.
            links_.memory->position = balance_.position;
            PutBalance();
            Recompute();
            Redraw();
            break;
        }
        case PushButton:
            if (e.win != kDlgPWaveCancellation)
                break;
            // OK ends the command only when a file was written; a save that is abandoned or fails
            // keeps the window open.
            if (e.value1 == kButtonOk && Save())
                return;
            if (e.value1 == kButtonCancel)
                return;
            break;
        case MenuSelect:
            // The same buttons may arrive as menu or toolbar commands.
            if (e.value1 == kButtonOk) {
                if (Save())
                    return;
            } else if (e.value1 == kButtonCancel) {
                return;
            } else if (e.value1 == kCmdZoom && links_.zoom) {
                *links_.zoom = !*links_.zoom;
                WindowSetCurrent(window_);
                WMenuSetState(kCmdZoom, 2, *links_.zoom ? 1 : 0);
            } else if (e.value1 == kCmdUnzoom && e.win == window_) {
                Unzoom();
            } else if (e.value1 == kCmdLastZoom && e.win == window_) {
                // lastZoom_ is not changed here, so repeating Last Zoom goes back no further.
                frame_ = lastZoom_;
                Redraw();
            }
            break;
        case CloseRequest:
            if (e.win == window_)
                return;
            break;
        case MouseButDown:
            // A press only anchors the box; nothing is drawn until the mouse moves. Button-up
            // events are turned on from the press so that the release is seen.
            anchorX_ = currentX_ = e.x;
            anchorY_ = currentY_ = e.y;
            button_ = e.value1;
            WEventTypeEnable(MouseButUp, true);
            break;
        case MouseMove:
            if (e.win != window_)
                break;
            WindowSetCurrent(window_);
            // The box is erased by drawing it again in exclusive-or, then drawn at the new corner.
            if (boxShown_) {
                XorBox(anchorX_, anchorY_, currentX_, currentY_);
                currentX_ = e.x;
                currentY_ = e.y;
                XorBox(anchorX_, anchorY_, currentX_, currentY_);
            } else if (links_.zoom && *links_.zoom && button_ == 1) {
                SetColour(kBoxColour);
                currentX_ = e.x;
                currentY_ = e.y;
                XorBox(anchorX_, anchorY_, currentX_, currentY_);
                boxShown_ = true;
            }
            break;
        case MouseButUp:
            WEventTypeEnable(MouseButUp, false);
            currentX_ = e.x;
            currentY_ = e.y;
            if (boxShown_) {
                WindowSetCurrent(window_);
                XorBox(anchorX_, anchorY_, currentX_, currentY_);
                boxShown_ = false;
                // The zoom is made only for a box at least 20 units across and down, e.g. a drag
                // from (100, 100) to (130, 110) is 30 by 10 and does not zoom.
                if (std::abs(currentX_ - anchorX_) >= kSmallestBox &&
                    std::abs(currentY_ - anchorY_) >= kSmallestBox) {
                    // The frame before the zoom is saved for Last Zoom.
                    lastZoom_ = frame_;
                    ZoomFrame(anchorX_, anchorY_, currentX_, currentY_, frame_);
                    Redraw();
                }
            }
            // The button is cleared so that moves after the release draw no box.
            button_ = 0;
            break;
        case Expose:
            if (e.win == window_) {
                // A redraw wipes any box off the screen, so boxShown_ is cleared; otherwise the
                // next exclusive-or would draw a box instead of erasing one.
                Redraw();
                button_ = 0;
                boxShown_ = false;
            }
            break;
        case Resize:
            if (e.win == window_) {
                Redraw();
                // After a resize the status bar is laid out again in six equal parts.
                WStatusBarLayout(static_cast<int>(kResizedStatusParts.size()), kResizedStatusParts);
            }
            break;
        case KeyPressed:
            // A key press drops any drag; the box state is cleared without erasing the box.
            button_ = 0;
            boxShown_ = false;
            break;
        default:
            break;
        }
    }
}

void DifferenceWindow::Close()
{
    // The window placement and the dialog position are kept in links for the next opening; the
    // position is read before the dialog is unloaded.
    RecordPlacement(window_, *links_.window);
    WDialogSelect(kDlgPWaveCancellation);
    links_.dialog->x = WDialogQuery(6);
    links_.dialog->y = WDialogQuery(7);
    WDialogHide();
    WDialogUnload();
    WEventTypeEnable(FieldChanged, false);
    WEventTypeEnable(MouseButUp, false);
    WindowCloseChild(window_);
    window_ = -1;
}

} // namespace

void SubtractShearShots(ShearSubtractionLinks& links)
{
    // The records are local, and every way out below frees those that were read.
    TraceRecord left;
    TraceRecord right;
    TraceRecord difference;
    std::int32_t st = 0;
    if (!ReadShot("Left Shear Shot", left, links.prompts))
        return;
    // When the right shot fails, only the left one needs freeing.
    if (!ReadShot("Right Shear Shot", right, links.prompts)) {
        FreeTraceRecord(left, st);
        return;
    }
    // The mismatch check comes before the copy, so the difference has the same counts as both
    // shots, as ShotDifferenceSamples needs.
    const std::string mismatch = ShearShotsMismatch(left, right);
    if (!mismatch.empty()) {
        ShowInfo(mismatch);
        FreeTraceRecord(left, st);
        FreeTraceRecord(right, st);
        return;
    }
    // The copy gives the difference the left shot's counts and header; Open overwrites its
    // samples.
    CopyTraceRecord(difference, left);
    DifferenceWindow window(links, left, right, difference);
    window.Open();
    window.Run();
    window.Close();
    // The records are freed only after Close, once the window no longer draws them.
    FreeTraceRecord(difference, st);
    FreeTraceRecord(left, st);
    FreeTraceRecord(right, st);
}
