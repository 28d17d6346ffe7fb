// The GRM window's dispatch: what the window loop runs for each event.
//
// How a feature of the GRM window plugs in:
// - Write `void AddGrm<Area>Commands(GrmDispatchTable& table)` in your own header
//   (grm/grm_<area>.h) and call it from MakeGrmDispatchTable in grm_dispatch.cpp (one
//   line per area).
// - In it, `table.AddCommand(kCmdSomething, handler)` for each menu command, and set
//   the event hooks your area owns: `table.key` (type 1, after the letters the loop
//   turns into commands), `table.mouseDown` (4), `table.mouseUp` (5), `table.mouseMove`
//   (6), `table.redraw` (7), `table.resize` (8), `table.fieldChanged` (10, fields of the
//   X-Y Analysis dialog), and the sub-window hooks in `table.subWindows`.
// - A handler is `void(GrmWindowState&)`: the event is in state.eventType, state.event
//   and state.EventWindow. To end the window (leave, or run the pass again), set
//   state.leave; the loop returns after the handler.
// - A command of the window's command list without a handler is greyed at set-up; any
//   command without a handler only clears the two pointer-drag modes.
#pragma once
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "grm/grm_window_state.h"
#include "grm/segment_stepping.h"

using GrmHandler = std::function<void(GrmWindowState&)>;

// What GRM shot window's pick store did.
enum class GrmShotStore {
    NoShot,        // no shot loaded
    NothingStored, // the picks were already saved to the trace file
    Stored,        // stored into the shot of the portion, which is now marked changed
};

// What the leave and close sequences need from the sub-windows' owners. A hook not set
// does nothing (its window never opens).
struct GrmSubWindowHooks {
    GrmHandler closeShotPair;
    GrmHandler closeXY;
    // Closes the shot-portion window; its shots are dropped.
    GrmHandler closePortion;
    // Copies the portion window's changed shots into the Spread; true when any was.
    std::function<bool(GrmWindowState&)> copyBackPortion;
    // Stores the GRM shot window's picks into its shot of the portion; evenWhenSaved
    // stores picks that were saved to the trace file too.
    std::function<GrmShotStore(GrmWindowState&, bool evenWhenSaved)> storeShotPicks;
    // Closes the GRM shot window (and its pick window) and frees its traces.
    GrmHandler closeShot;
    // Shows a GRM segment or a time/intercept row in the shot pair window.
    std::function<void(GrmWindowState&, const GrmSegmentStep&)> openSegment;
};

class GrmDispatchTable {
  public:
    // Adds the handler of a command; an id added before keeps its first handler.
    void AddCommand(int id, GrmHandler handler);
    // The handler of a command, null when it has none.
    const GrmHandler* Command(int id) const;

    GrmHandler key;
    GrmHandler mouseDown;
    GrmHandler mouseUp;
    GrmHandler mouseMove;
    GrmHandler redraw;
    GrmHandler resize;
    // Draws the section view: what RedrawGrmWindow runs.
    GrmHandler sectionView;
    GrmHandler fieldChanged;
    // Push buttons of dialogs, close requests of every window: the window's own.
    GrmHandler pushButton;
    GrmHandler closeRequest;
    GrmSubWindowHooks subWindows;

  private:
    std::vector<std::pair<int, GrmHandler>> commands_;
};

// The table with every area's rows.
GrmDispatchTable MakeGrmDispatchTable();

// The commands of the GRM window's menus, toolbar and sub-window menus, in the order the
// loop tries them.
std::span<const int> GrmWindowCommands();

// The command a letter key stands for in the given display mode, 0 for none. Lower-case
// letters count as upper-case.
int GrmLetterCommand(int key, int displayMode);

// Greys the window's commands that have no handler.
void GreyUnhandledGrmCommands(const GrmDispatchTable& table);

// Draws the section view through the table's sectionView and leaves the GRM window
// current; clears the window without one.
void RedrawGrmWindow(GrmWindowState& state);

// Handles one event of the GRM window or one of its child windows.
void DispatchGrmEvent(const GrmDispatchTable& table, GrmWindowState& state, int type,
                      const EventRecord& event);
