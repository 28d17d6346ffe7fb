/*
 * Holds the GRM window's handlers and routes each window event to them. MakeGrmDispatchTable
 * gathers the command handlers by id from several groups; the groups fill the fixed slots for
 * keys, mouse, redraw and the rest. DispatchGrmEvent records the event into the window state. It
 * turns letter keys into menu commands, then calls the slot for the event type or looks up the
 * command id. Menu items with no handler can be greyed from the same command list.
 */
#include "grm/grm_dispatch.h"

#include <array>
#include <cctype>

#include "grm/grm_edit_commands.h"
#include "grm/grm_leave.h"
#include "grm/grm_segment_commands.h"
#include "grm/grm_pair_views.h"
#include "grm/grm_shot_window.h"
#include "grm/grm_view_commands.h"
#include "grm/grm_pointer.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"

void GrmDispatchTable::AddCommand(int id, GrmHandler handler)
{
    // A repeated id is ignored, so the first group to register an id keeps it.
    if (Command(id) == nullptr)
        commands_.emplace_back(id, std::move(handler));
}

const GrmHandler* GrmDispatchTable::Command(int id) const
{
    // Rows with an empty handler are skipped. Such an id reads as unhandled, and a later
    // AddCommand may still register it.
    for (const auto& [rowId, handler] : commands_)
        if (rowId == id && handler)
            return &handler;
    return nullptr;
}

GrmDispatchTable MakeGrmDispatchTable()
{
    // The order of the groups decides which handler wins for an id that two groups register.
    GrmDispatchTable table;
    AddGrmLeaveCommands(table);
    AddGrmPointerHandlers(table);
    AddGrmEditCommands(table);
    AddGrmShotWindowCommands(table);
    AddGrmSegmentCommands(table);
    AddGrmViewCommands(table);
    AddGrmPairViewCommands(table);
    return table;
}

namespace {

// The window's menu commands; GreyUnhandledGrmCommands walks exactly this list.
constexpr std::array<int, 48> kGrmWindowCommands = {
    kCmdSaveTraces,
    kCmdPickWindow,
    kCmdPickWindowGainUp,
    kCmdPickWindowGainDown,
    kCmdContractPickWindow,
    kCmdEnlargePickWindow,
    kCmdRefresh,
    kCmdZoom,
    kCmdUnzoom,
    kCmdLastZoom,
    kCmdAutoscaleVelocityColors,
    kCmdZoomToBreaks,
    kCmdOk,
    kCmdCancel,
    kCmdGrmDisplayTraces,
    kCmdGrmAssignArrivals,
    kCmdColorCodeLayers,
    kCmdColorFillVelocity,
    kCmdDrawArcs,
    kCmdDrawBoreholes,
    kCmdErrorBars,
    kCmdPanRight,
    kCmdPanLeft,
    kCmdProperties,
    kCmdDxfGraphicsFile,
    kCmdCgmGraphicsFile,
    kCmdWmfGraphicsFile,
    kCmdPrint,
    kCmdGrmTimeDepth,
    kCmdGrmDepth,
    kCmdGrmElevation,
    kCmdTimeDepthComposite,
    kCmdDepthComposite,
    kCmdElevationComposite,
    kCmdSplitWindow,
    kCmdMakeCompositeSection,
    kCmdHelpContents,
    kCmdMaskSegment,
    kCmdUnmaskSegment,
    kCmdDeletePoint,
    kCmdDeleteHereToEnd,
    kCmdDeleteBeginningToHere,
    kCmdEditReciprocalTime,
    kCmdXYAnalysis,
    kCmdNextSegment,
    kCmdPreviousSegment,
    kCmdNewFault,
    kCmdDeleteFault,
};

void Run(const GrmHandler& handler, GrmWindowState& state)
{
    if (handler)
        handler(state);
}

} // namespace

std::span<const int> GrmWindowCommands()
{
    return kGrmWindowCommands;
}

int GrmLetterCommand(int key, int displayMode)
{
    // The range check comes before isalpha, which is undefined for values outside unsigned char
    // other than EOF.
    if (key < 0 || key > 127 || !std::isalpha(key))
        return 0;
    // D, E and T pick the composite commands in modes 4 to 6: 't' gives kCmdTimeDepthComposite in
    // mode 5 and kCmdGrmTimeDepth in mode 1.
    const bool composite = displayMode >= 4 && displayMode <= 6;
    switch (std::toupper(key)) {
    case 'A': return kCmdDrawArcs;
    case 'B': return kCmdErrorBars;
    case 'D': return composite ? kCmdDepthComposite : kCmdGrmDepth;
    case 'E': return composite ? kCmdElevationComposite : kCmdGrmElevation;
    case 'N': return kCmdNextSegment;
    case 'P': return kCmdPreviousSegment;
    case 'T': return composite ? kCmdTimeDepthComposite : kCmdGrmTimeDepth;
    default: return 0;
    }
}

void GreyUnhandledGrmCommands(const GrmDispatchTable& table)
{
    for (const int id : kGrmWindowCommands)
        if (table.Command(id) == nullptr)
            WMenuSetState(id, kEnabled, 0);
}

void DispatchGrmEvent(const GrmDispatchTable& table, GrmWindowState& state, int type, const EventRecord& event)
{
    // Stored before any handler runs, so handlers read the event from the state.
    state.eventType = type;
    state.event = event;
    state.EventWindow = event.win;
    if (type == KeyPressed || type == MenuSelect || type == MouseButUp)
        state.host.TakeDownKeyHint();
    if (type == KeyPressed) {
        // A key stores where the pointer is, as a move does: the next move of a drag
        // erases its feedback from there.
        state.gesture.CursorX = event.x;
        state.gesture.CursorY = event.y;
        // Letters act as the window's commands whichever window has the focus.
        if (const int command = GrmLetterCommand(event.value1, state.GrmDisplayMode); command != 0) {
            // Rewriting the type and value sends the letter down the menu branch below; keys that
            // are not letters reach the key slot.
            state.eventType = type = MenuSelect;
            state.event.value1 = command;
        }
        state.FaultDragged = false;
        state.LineEndDragged = false;
    }
    switch (type) {
    case KeyPressed: Run(table.key, state); break;
    case MenuSelect: {
        state.FaultDragged = false;
        state.LineEndDragged = false;
        // Drag flags are cleared for every menu command, including the ones rewritten from
        // letters.
        if (const GrmHandler* handler = table.Command(state.event.value1))
            (*handler)(state);
        break;
    }
    case PushButton: Run(table.pushButton, state); break;
    case MouseButDown: Run(table.mouseDown, state); break;
    case MouseButUp: Run(table.mouseUp, state); break;
    case MouseMove: Run(table.mouseMove, state); break;
    case Expose: Run(table.redraw, state); break;
    case Resize: Run(table.resize, state); break;
    case CloseRequest: Run(table.closeRequest, state); break;
    case FieldChanged: Run(table.fieldChanged, state); break;
    // Unlisted event types are dropped.
    default: break; // stray timer ticks, double clicks
    }
}

void RedrawGrmWindow(GrmWindowState& state)
{
    WindowSetCurrent(0);
    if (state.table != nullptr && state.table->sectionView) {
        state.table->sectionView(state);
        // Window 0 is made current again after the view, so the caller finds it current on both
        // paths.
        WindowSetCurrent(0);
        return;
    }
    WindowFillRect();
}
