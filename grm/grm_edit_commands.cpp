/*
 * Registers the GRM window's editing commands in the dispatch table and holds the helpers they
 * share. A menu handler first checks which window sent the event: the section view for the point,
 * segment and fault menus, and the shot-pair window for its mask toggle. It then runs an edit from
 * grm_edits, passes the returned GrmEditEffects to ApplyGrmEdit, clears the menu targets and
 * redraws. Refresh lets the pass take what it needs from the segments before they are released,
 * then sets state.leave so the loop returns and the pass runs again.
 */
#include "grm/grm_edit_commands.h"

#include <algorithm>

#include "dialogs/ask_real_number.h"
#include "grm/auto_grm.h"
#include "grm/composite_builder.h"
#include "grm/grm_segment_access.h"
#include "grm/grm_segment_commands.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "support/message_boxes.h"
#include "support/plot_frames.h"
#include "views/section_scaling.h"

namespace {

// The section view's windows, where the point and segment menus are shown.
bool FromSectionView(const GrmWindowState& state)
{
    // EventWindow 0 is the GRM window itself; the split window counts only while its id is
    // positive.
    return state.EventWindow == 0 || (state.windows.split > 0 && state.EventWindow == state.windows.split);
}

bool FromWindow(const GrmWindowState& state, int window)
{
    // The id must be positive, so a closed sub-window (id 0) never matches the GRM window's own
    // events.
    return window > 0 && state.EventWindow == window;
}

// A command of the point or segment menu: the edit on the menu's target, which it uses
// up, then the section view redrawn.
void MenuEdit(GrmWindowState& state, GrmEditEffects (*edit)(TimeInterceptResults&, int, int))
{
    if (!FromSectionView(state))
        return;
    // The edit gets its segment and point from the menu targets, which are cleared afterwards even
    // when the edit changed nothing.
    ApplyGrmEdit(state, edit(state.results, state.menu.MenuSegment, state.menu.MenuPoint));
    ClearMenuTargets(state.menu);
    RedrawGrmWindow(state);
}

void SetMask(GrmWindowState& state, bool masked)
{
    if (!FromSectionView(state))
        return;
    ApplyGrmEdit(state, SetMenuTargetMask(state.results, state.menu, masked));
    ClearMenuTargets(state.menu);
    RedrawGrmWindow(state);
}

// Mask (true) or Unmask Segment: the menu's target in the section view. In the
// shot-pair window, what that window shows: Mask toggles its mask there; the window's
// status and its Toggle Mask tick follow.
void MaskCommand(GrmWindowState& state, bool mask)
{
    if (FromSectionView(state)) {
        SetMask(state, mask);
        return;
    }
    if (!FromWindow(state, state.windows.shotPair))
        return;
    // Receives the new mask state from ToggleShownMask; UnmaskShown leaves it false.
    bool masked = false;
    const GrmEditEffects effects =
        mask ? ToggleShownMask(state.results, state.ShownSegment, state.ShownFlatSegment, state.VelocityLineLayer,
                               masked)
             : UnmaskShown(state.results, state.ShownSegment, state.ShownFlatSegment, state.VelocityLineLayer);
    // Nothing is redrawn when the window shows neither a held segment nor a held time/intercept
    // row.
    if (!effects.Any())
        return;
    ApplyGrmEdit(state, effects);
    ShowShownSegmentStatus(state);
    RedrawGrmWindow(state);
    // RedrawGrmWindow leaves the GRM window current, so the shot-pair window is made current
    // again.
    WindowSetCurrent(state.windows.shotPair);
}

void EditReciprocalTime(GrmWindowState& state)
{
    if (!FromSectionView(state))
        return;
    // The segment number is copied before ClearMenuTargets wipes MenuSegment.
    const int k = state.menu.MenuSegment;
    ClearMenuTargets(state.menu);
    float value = 0;
    // The held reciprocal time is the value the dialog starts from; without one no dialog opens.
    if (!SegmentReciprocalTime(state.spread, state.results, k, value))
        return;
    int status = 0;
    AskRealNumber("Enter reciprocal time:", value, status);
    // A nonzero status leaves the reciprocal time unchanged.
    if (status != 0)
        return;
    const GrmEditEffects effects =
        SetSegmentReciprocalTime(state.spread, state.results, k, value, GrmSurfaceVelocities(state));
    ApplyGrmEdit(state, effects);
    // The refractor is noted only when the edit changed something; NoteReciprocalTimeEdit checks
    // that itself.
    NoteReciprocalTimeEdit(state, k, effects);
    RedrawGrmWindow(state);
}

// After a change of the fault list: the window whose menu sent the command redrawn.
void FaultsChanged(GrmWindowState& state)
{
    // FaultEditEffects sets outOfDate, so Refresh is enabled.
    ApplyGrmEdit(state, FaultEditEffects());
    if (FromSectionView(state)) {
        RedrawGrmWindow(state);
    } else if (state.table != nullptr && state.table->redraw) {
        state.table->redraw(state);
        // The X-Y analysis splits its functions at the faults too.
        const int xy = state.windows.xy;
        if (FromWindow(state, state.windows.shotPair) && xy > 0) {
            // EventWindow is set to the X-Y window only while the redraw hook runs for it, then
            // put back, because the handler and later code read it to tell which window sent the
            // command.
            const int window = state.EventWindow;
            state.EventWindow = xy;
            state.table->redraw(state);
            state.EventWindow = window;
        }
    }
    state.EndPress();
}

void NewFault(GrmWindowState& state)
{
    // Only ChooseNewFaultTarget sets this flag; a stale command without it does nothing.
    if (!state.menu.NewFault)
        return;
    // The position is read before the targets are cleared.
    const float x = state.menu.NewFaultX;
    ClearMenuTargets(state.menu);
    // On failure the press is ended but nothing is redrawn.
    if (!AddFault(state.model, x)) {
        ShowInfo("Cannot allocate arrays in AutoGRM");
        state.EndPress();
        return;
    }
    FaultsChanged(state);
}

void DeleteFaultCommand(GrmWindowState& state)
{
    // DeleteFault rejects an out-of-range number, including the 0 a cleared target holds, and then
    // nothing is redrawn.
    const int f = state.menu.ChosenFault;
    ClearMenuTargets(state.menu);
    if (!DeleteFault(state.model, f))
        return;
    FaultsChanged(state);
}

void MakeComposite(GrmWindowState& state)
{
    BuildGrmCompositeSection(state);
    RedrawGrmWindow(state);
}

void Refresh(GrmWindowState& state)
{
    // The pass builds the segments afresh from the picks; the flat-layer tables it
    // replaces itself.
    PrepareGrmRecalculation(state);
    // The segments are released only after PrepareGrmRecalculation, which reads them.
    ReleaseGrmSegments(state.results);
    state.EndPress();
    // The loop returns after this handler and the pass runs again.
    state.leave = GrmWindowExit::Recalculate;
}

} // namespace

void BuildGrmCompositeSection(GrmWindowState& state)
{
    // Without a pass the builder writes its optimum lists into this local, and they are dropped on
    // return.
    OptimumXYLists unused;
    OptimumXYLists& optimum = state.context.HasPass() ? state.context.Pass().OptimumLists() : unused;
    MakeCompositeSection(state.results, state.spread.layerCount, state.composite, state.averaged,
                         state.host.SectionParameters(), state.host.SectionHooks(), optimum);
    ScaleDepthAxis(state.frames.depth, state.composite);
    ScaleElevationAxis(state.frames.elevation, state.composite, state.model);
    // The panels stay 3 high whatever their new intervals.
    for (GraphFrame* f : {&state.frames.depth, &state.frames.elevation}) {
        // YLEN is set so that NYINT intervals add up to 3: for example, NYINT 4 gives YLEN 0.75. A
        // frame with no intervals keeps its YLEN, and the coefficients are recomputed in every
        // case.
        if (f->NYINT > 0)
            f->YLEN = 3.0f / static_cast<float>(f->NYINT);
        FrameCoefficients(*f);
    }
}

void ApplyGrmEdit(GrmWindowState& state, const GrmEditEffects& effects)
{
    // ApplyGrmEditEffects returns outOfDate; only then is the GRM window made current and Refresh
    // enabled.
    if (ApplyGrmEditEffects(effects, state.spread, state.UpToDate, state.composite)) {
        WindowSetCurrent(0);
        WMenuSetState(kCmdRefresh, kEnabled, 1);
    }
}

void MarkGrmOutOfDate(GrmWindowState& state)
{
    GrmEditEffects effects;
    effects.outOfDate = true;
    ApplyGrmEdit(state, effects);
}

SurfaceVelocityTable GrmSurfaceVelocities(GrmWindowState& state)
{
    // count is the smaller of the pass's velocities and the receiver positions, so both pointers
    // cover count entries. With no pass, or a count of 0, the pointers keep their defaults. The
    // pointers refer into the pass and the spread, so the table is usable only while those arrays
    // keep their storage.
    SurfaceVelocityTable surface;
    if (state.context.HasPass()) {
        const FArray<float>& v = state.context.Pass().SurfaceVelocities();
        surface.count = std::min(v.Extent(), state.spread.receiverPositions.Extent());
        if (surface.count > 0) {
            surface.positions = &state.spread.receiverPositions(1);
            surface.velocities = &v(1);
        }
    }
    return surface;
}

void NoteReciprocalTimeEdit(GrmWindowState& state, int k, const GrmEditEffects& effects)
{
    // The layer is recorded only for a segment the results hold.
    if (effects.Any() && state.context.HasPass() && k >= 1 && k <= HeldSegments(state.results))
        state.context.Pass().GrmEditedLayer = state.results.Segments(k).Layer;
}

void PrepareGrmRecalculation(GrmWindowState& state)
{
    if (state.context.HasPass())
        state.context.Pass().TakeEditedLayer(state.results);
}

void AddGrmEditCommands(GrmDispatchTable& table)
{
    // Every deletion goes through MenuEdit, Mask and Unmask share MaskCommand, and Close Popup
    // only clears the targets. Because AddCommand keeps the first handler, another area adding one
    // of these ids later has no effect.
    table.AddCommand(kCmdDeletePoint, [](GrmWindowState& s) { MenuEdit(s, DeleteSegmentPoint); });
    table.AddCommand(kCmdDeleteHereToEnd, [](GrmWindowState& s) { MenuEdit(s, DeleteSegmentToEnd); });
    table.AddCommand(kCmdDeleteBeginningToHere,
                     [](GrmWindowState& s) { MenuEdit(s, DeleteSegmentFromStart); });
    table.AddCommand(kCmdMaskSegment, [](GrmWindowState& s) { MaskCommand(s, true); });
    table.AddCommand(kCmdUnmaskSegment, [](GrmWindowState& s) { MaskCommand(s, false); });
    table.AddCommand(kCmdEditReciprocalTime, EditReciprocalTime);
    table.AddCommand(kCmdNewFault, NewFault);
    table.AddCommand(kCmdDeleteFault, DeleteFaultCommand);
    table.AddCommand(kCmdClosePopup, [](GrmWindowState& s) { ClearMenuTargets(s.menu); });
    table.AddCommand(kCmdMakeCompositeSection, MakeComposite);
    table.AddCommand(kCmdRefresh, Refresh);
}
