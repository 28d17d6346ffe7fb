// The main event loop and its keyboard shortcuts.
#include "shell/main_event_loop.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shell/child_windows.h"
#include "shell/command_table.h"
#include "shell/edit_commands.h"
#include "shell/file_commands.h"
#include "shell/main_display.h"
#include "shell/main_mouse.h"
#include "shell/menu_states.h"
#include "shell/refraction_commands.h"
#include "shell/shot_commands.h"

#include <cctype>
#include <utility>

namespace {

// Keys are stored in upper case; Lookup folds lower-case letters before searching.
constexpr std::pair<char, int> kMainKeys[] = {
    {'2', kCmdInvertedModel2D},
    {'A', kCmdDrawArcs},
    {'B', kCmdErrorBars},
    {'D', kCmdGrmInterpretedDepth},
    {'E', kCmdGrmInterpretedElevation},
    {'H', kCmdDrawBoreholes},
    {'R', kCmdDrawRays},
    {'T', kCmdGrmInterpretedTimeDepth},
    {'V', kCmdColorFillVelocity},
};

constexpr std::pair<char, int> kShotKeys[] = {
    {'O', kCmdCurvesFromOtherShots},
    {'W', kCmdPickWindow},
};

// Linear search; 0 when the key is absent. For example, 'r' becomes 'R' and gives kCmdDrawRays.
// Non-letters are compared unchanged.
template <std::size_t N> int Lookup(const std::pair<char, int> (&table)[N], int key)
{
    if (key >= 'a' && key <= 'z')
        key = key - 'a' + 'A';
    for (const auto& [k, command] : table)
        if (k == key)
            return command;
    return 0;
}

bool IsMainOrSplit(const MainState& state, int window)
{
    // The split handle counts only while it is positive, so a closed split window (0) can never be
    // matched through it.
    return window == 0 ||
           (state.settings.windows.splitWindow > 0 && window == state.settings.windows.splitWindow);
}

bool IsShotOrPick(const MainState& state, int window)
{
    const WindowRegistry& w = state.settings.windows;
    // The window > 0 test keeps the main window (0) from matching a closed shot or pick window
    // whose handle is 0.
    return window > 0 && (window == w.shotWindow || window == state.shot.pickWindow.handle);
}

// Repaints whichever window was exposed. The main and split windows are redrawn only once data are
// loaded.
void HandleRedraw(MainState& state, int window)
{
    state.rubberBand.buttonHeld = false; // the redraw wipes the box
    CloseVertexHint(state);
    if (IsMainOrSplit(state, window) && state.app.DataLoaded)
        DrawMainDisplay(state);
    else if (window > 0 && window == state.settings.windows.shotWindow)
        RedrawShot(state);
    else if (window > 0 && window == state.settings.windows.refractionWindow)
        RunRefraction(state, window, kRefractionShow); // which records its placement
    // The main window's placement is stored after every redraw.
    RecordPlacement(0, state.settings.windows.main);
    WindowSetCurrent(0);
}

// The same routing as a redraw, without clearing the box or recording the placement.
void HandleResize(MainState& state, int window)
{
    CloseVertexHint(state);
    if (IsMainOrSplit(state, window) && state.app.DataLoaded)
        DrawMainDisplay(state);
    else if (window > 0 && window == state.settings.windows.shotWindow)
        RedrawShot(state);
    else if (window > 0 && window == state.settings.windows.refractionWindow)
        RunRefraction(state, window, kRefractionShow);
    // The window keeps the status bar it was opened with (the shot and split windows
    // have their own layout): its parts follow the new width by themselves.
    WindowSetCurrent(0);
}

// What Close means depends on the window: in the main window it ends Assign Arrivals or exits. For
// the split window the data panel returns to the main window. The refraction and shot windows
// close their own way.
void HandleCloseRequest(MainState& state, int window)
{
    CloseVertexHint(state);
    WindowRegistry& w = state.settings.windows;
    if (window == 0 && state.app.AssignArrivals) {
        // Closing the main window in the Assign Arrivals mode ends the mode only.
        LeaveAssignArrivals(state);
        SyncMainMenu(state);
        if (state.app.DataLoaded)
            DrawMainDisplay(state);
    } else if (window == 0) {
        ExitCommand(state);
    } else if (w.splitWindow > 0 && window == w.splitWindow) {
        // The data panel goes back into the main window.
        state.settings.view.LSplitWindow = false;
        CloseSplitWindow(w);
        SyncMenuForMode(state);
        if (state.app.DataLoaded)
            DrawMainDisplay(state);
    } else if (w.refractionWindow > 0 && window == w.refractionWindow) {
        CloseRefractionWindow(w);
    } else if (w.shotWindow > 0 && window == w.shotWindow) {
        ShotWindowCloseRequest(state);
    }
}

} // namespace

void CloseHint(int dialog, bool& open)
{
    // Does nothing for a closed hint, so callers may call it unconditionally.
    if (!open)
        return;
    WDialogSelect(dialog);
    WDialogHide();
    WDialogUnload();
    open = false;
}

void CloseVertexHint(MainState& state)
{
    if (state.hints.vertexHintOpen) {
        CloseHint(kDlgModelVerticesHint, state.hints.vertexHintOpen);
        // Closing the vertex hint also bars ShowVertexHint from opening it again.
        state.hints.vertexHintAllowed = false;
    }
}

int MainWindowKeyCommand(int key)
{
    return Lookup(kMainKeys, key);
}

int ShotWindowKeyCommand(int key)
{
    return Lookup(kShotKeys, key);
}

// Runs before every menu command, including key shortcuts turned into menu selections.
void CommandPreamble(MainState& state, int command)
{
    // The label and fault commands act on what a drag would move; Exit may be cancelled
    // and leave the program running without a drag half done.
    const bool endsDrags = command == kCmdNewLabel || command == kCmdLabelVelocity ||
                           command == kCmdEditLabel || command == kCmdDeleteLabel ||
                           command == kCmdAddArrow || command == kCmdDeleteArrow || command == kCmdNewFault ||
                           command == kCmdDeleteFault || command == kCmdExit;
    // Velocity and fault drags end only for the commands listed; every other command leaves any
    // drag running.
    InterruptGesture(state, endsDrags);
    CloseHint(kDlgShotKeyHintShown, state.hints.shotKeyHintOpen);
    CloseHint(kDlgKeyHintShown, state.hints.keyHintOpen);
    CloseVertexHint(state);
}

void MainLoopTurn(MainState& state, bool& resyncPending)
{
    // The menu states are synchronised once, on the first turn after data are loaded.
    if (resyncPending && state.app.DataLoaded) {
        SyncMainMenu(state);
        resyncPending = false;
    }
    int type = 0;
    EventRecord& event = state.MainEvent;
    WEventWait(type, event);
    // The event window is recorded and made current before routing, so handlers draw into it by
    // default.
    state.settings.windows.eventWindow = event.win;
    WindowSetCurrent(event.win);
    // A mapped key is turned into a menu selection for the window's table. An unmapped key in the
    // shot or pick window goes to the shot key handler. Any other unmapped key falls through to
    // the switch and does nothing.
    if (type == KeyPressed) {
        const int command = IsMainOrSplit(state, event.win)  ? MainWindowKeyCommand(event.value1)
                            : IsShotOrPick(state, event.win) ? ShotWindowKeyCommand(event.value1)
                                                             : 0;
        if (command != 0) {
            type = MenuSelect;
            event.value1 = command;
        } else if (IsShotOrPick(state, event.win)) {
            CloseVertexHint(state);
            CloseHint(kDlgShotKeyHintShown, state.hints.shotKeyHintOpen);
            CloseHint(kDlgKeyHintShown, state.hints.keyHintOpen);
            state.MainEventType = type;
            ShotWindowKey(state, event);
            return;
        }
    }
    // The event type is stored before dispatch so that the handlers can read it.
    state.MainEventType = type;
    switch (type) {
    case MenuSelect:
        CommandPreamble(state, event.value1);
        RunCommand(state, event.value1, event.win);
        break;
    case FieldChanged:
        // Typing into a field drops a half-made box or guide line but leaves any drag running.
        InterruptGesture(state, false);
        break;
    case Expose:
        HandleRedraw(state, event.win);
        break;
    case Resize:
        HandleResize(state, event.win);
        break;
    case CloseRequest:
        HandleCloseRequest(state, event.win);
        break;
    case MouseButDown:
    case MouseButUp:
    case MouseMove:
        HandleMouseEvent(state, type, event);
        break;
    default:
        break;
    }
}
