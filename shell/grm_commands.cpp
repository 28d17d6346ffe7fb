/*
 * Runs the automatic GRM interpretation from the main window. GrmInterpretationCommand refuses
 * without reciprocal times. It then leaves arrival assignment, closes the refraction and shot
 * windows, sorts the shots, sizes the X-Y table and asks for the GRM parameters, and only after
 * that runs AutoGRM. ShellGrmHost is what AutoGRM calls back into for menus, dialogs, settings,
 * window places and read-outs. Because it holds a reference to MainState, every setting it hands
 * out or changes is the program's own. Once the parameters dialog has been reached, the main menu
 * and toolbar are reloaded and their states reapplied, however that dialog ends.
 */
#include "shell/grm_commands.h"

#include "shell/edit_commands.h"

#include "dialogs/depth_section_params.h"
#include "dialogs/grm_parameter_dialogs.h"
#include "dialogs/time_depth_editor.h"
#include "dialogs/view_properties.h"
#include "grm/auto_grm.h"
#include "grm/grm_preview.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "model/shot_sorting.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shell/child_windows.h"
#include "shell/help_contents.h"
#include "shell/grm_status_readouts.h"
#include "shell/main_display.h"
#include "shell/main_event_loop.h"
#include "shell/main_graph_settings.h"
#include "shell/main_program.h"
#include "shell/menu_states.h"
#include "shell/shot_commands.h"
#include "shell/trace_file_dialogs.h"
#include "support/message_boxes.h"

namespace {

// The main program's side of the interpretation: its menus, flags and dialogs.
class ShellGrmHost : public GrmHost {
  public:
    // The read-outs are bound to LViewMask by reference, so a change to that flag during the run
    // reaches them.
    explicit ShellGrmHost(MainState& state) : state_(state), readouts_(state.settings.view.LViewMask) {}

    void ShowGrmMenu() override
    {
        WMenu(kMenuGrm);
        WMenuToolbar(kToolbarGrm);
    }
    void EnableDepthViews() override
    {
        WMenuSetState(kCmdGrmElevation, kEnabled, 1);
        WMenuSetState(kCmdGrmDepth, kEnabled, 1);
    }
    void SetPointerMoves(bool on) override { WEventTypeEnable(MouseMove, on); }
    bool GraphLabels() const override { return state_.settings.view.LVLabels; }
    void SetGraphLabels(bool on) override { state_.settings.view.LVLabels = on; }
    // Drawn in panels of the run's own, so that a preview given up leaves the project's
    // frames as they were.
    GrmCurveSetAnswer PreviewCurveSet(const GrmCurveSet& set) override
    {
        // The main window is made current so that the preview draws there.
        WindowSetCurrent(0);
        const GraphSettings settings = MainGraphSettings(state_);
        const GrmPreviewSources sources{state_.project.model, state_.grm, state_.project.composite, settings};
        return PreviewGrmCurveSet(set, sources, previewPanels_);
    }
    GrmReviewAnswer ReviewSegmentFits(const SegmentFitStatistics& statistics, GRMParameters& params) override
    {
        return AskSegmentFitReview(statistics, params, state_.project.spread.unitCaption);
    }
    DepthSectionParams& SectionParameters() override { return state_.depthSection; }
    CompositeSectionHooks CompositeHooks() override
    {
        CompositeSectionHooks hooks;
        // The hook reports true only when the depth-section dialog ends with status 0.
        hooks.parameters = [](DepthSectionParams& params) {
            int status = 0;
            EditDepthSectionParams(params, status);
            return status == 0;
        };
        hooks.velocityRange = &state_.velRange;
        return hooks;
    }
    GrmWindowFrames WindowFrames() override
    {
        ProjectData& p = state_.project;
        return {p.travelTimeFrame, p.velocityFrame, p.timeDepthFrame,
                secondTimeDepth_,  p.depthFrame,    p.elevationFrame};
    }
    const GrmSectionGrid& SectionGrid() override { return state_.project.grid; }
    void TakeDownKeyHint() override { CloseHint(kDlgKeyHintShown, state_.hints.keyHintOpen); }
    void CloseSplitWindow() override { ::CloseSplitWindow(state_.settings.windows); }
    void SetViewChecks() override { ::SetViewChecks(state_); }
    void SetModelDisplay(int mode) override { state_.settings.view.IModelDisplay = mode; }
    GrmShotSettings ShotSettings() override
    {
        ViewFlags& v = state_.settings.view;
        return {state_.trparms, v.NWindowBy2, v.windowGain, v.LPickWin, state_.settings.colors};
    }
    TraceFilePrompts TracePrompts() override { return TraceFileDialogs(); }
    // The main shot window's place and key hint serve the GRM shot window too.
    ShotWindowLinks ShotWindowPlace() override { return ShotLinks(state_); }
    bool EditCompositeTimeDepths(CompositeSection& section) override
    {
        int status = 0;
        // editorPlacement_ keeps the editor's place from one call to the next within a run.
        TimeDepthEditor(section, editorPlacement_, status);
        return status == 0;
    }
    void EditSectionProperties(GraphFrame& first, GraphFrame& second, GraphFrame& third, GraphFrame& data,
                               int displayMode, const std::function<void()>& repaint) override
    {
        ProgramSettings& s = state_.settings;
        // This dialog writes its status into MainStatus instead of returning it, unlike
        // EditXYProperties.
        EditViewProperties({first, second, third, data}, {s.captions, s.labelStyle, s.sectionFill, state_.velRange},
                           s.view.IDataDisplay, s.view.IModelDisplay, displayMode, state_.viewProperties, repaint,
                           state_.MainStatus);
    }
    bool EditXYProperties(GraphFrame& timeDepth, GraphFrame& travelTime,
                          const std::function<void()>& repaint) override
    {
        ProgramSettings& s = state_.settings;
        int status = 0;
        EditGRMViewProperties(timeDepth, travelTime, s.captions, s.labelStyle, state_.viewProperties, repaint,
                              status);
        return status == 0;
    }
    GraphSettings ViewSettings() const override { return MainGraphSettings(state_); }
    GrmViewSwitches ViewSwitches() override
    {
        ViewFlags& v = state_.settings.view;
        return {v.LSplitWindow, v.LARCS, v.LEBars, v.LCFill, v.LAYERS, v.LZOOM, v.BOREH};
    }
    LabelTable& SectionLabels() override { return state_.project.labels; }
    VelColorRange& VelocityRange() override { return state_.velRange; }
    int OpenSplitWindow() override
    {
        ::OpenSplitWindow(state_);
        // Returns the split window's handle as the registry holds it after opening.
        return state_.settings.windows.splitWindow;
    }
    void ShowHelp() override { ShowHelpContents(state_, 0); }
    GrmSubWindowPlaces SubWindowPlaces() override
    {
        WindowRegistry& w = state_.settings.windows;
        // These are pointers into the registry, hints and view flags, so the GRM windows update
        // the program's stored places and flags directly.
        return {&w.pair,
                &w.xy,
                &w.portion,
                &w.xyDialog,
                &state_.hints.keyHintShown,
                &state_.hints.keyHintOpen,
                &state_.settings.view.LZOOM};
    }
    GrmReadouts& Readouts() override { return readouts_; }

  private:
    // The host holds a reference, so it must not outlive the state it was built on; the command
    // builds one on the stack for each run.
    MainState& state_;
    GrmStatusReadouts readouts_;
    GraphFrame secondTimeDepth_; // kept for the run, not saved
    // Two preview panels, zero-initialised and kept across previews within the run.
    std::array<GraphFrame, 2> previewPanels_{};
    GridWindowPlacement editorPlacement_;
};

// One X-Y value per interpreted layer, zeros when the table had to be made or grown.
void SizeXYTable(GRMParameters& params, int layers)
{
    // A non-positive layer count leaves the table untouched.
    if (layers <= 0)
        return;
    // An allocated table with at least as many entries as layers is kept with its values and
    // xyCount; for example, 4 entries for 3 layers stay as they are.
    if (params.xyTable.Allocated() && static_cast<int>(params.xyTable.size()) >= layers)
        return;
    // Otherwise the table is made afresh with exactly as many entries as layers, and xyCount
    // follows; for example, 2 entries for 3 layers become 3.
    params.xyTable.Allocate(layers);
    params.xyCount = layers;
}

} // namespace

void GrmInterpretationCommand(MainState& state)
{
    ProjectData& p = state.project;
    Spread& spread = p.spread;
    if (!spread.recipCubesInUse) {
        ShowInfo("Please estimate reciprocal times first");
        return;
    }
    // The shown shot's picks are stored before its window closes, so closing it loses nothing.
    LeaveAssignArrivals(state);
    CloseRefractionWindow(state.settings.windows);
    if (state.settings.windows.shotWindow > 0) {
        StoreCurrentPicks(state);
        CloseShot(state);
    }
    SortShots(spread, state.MainStatus, state.surveyPlan, state.settings.modelEstimation.IGSPACE);
    // A failed sort returns before the menus are reloaded.
    if (state.MainStatus != 0)
        return;
    SizeXYTable(state.grm, spread.layerCount);
    EditGRMParameters(state.grm, SegmentLengthRanges{}, spread.unitCaption, state.MainStatus);
    // AutoGRM runs only when the parameters dialog ends with status 0; a cancel goes straight to
    // the menu reload.
    if (state.MainStatus == 0) {
        ShellGrmHost host(state);
        WindowSetCurrent(0);
        AutoGRM(spread, p.model, p.timeIntercepts, p.composite, p.averaged, state.grm, host);
        // Arrival assignment is switched off once the interpretation has run.
        state.app.AssignArrivals = false;
        DrawMainDisplay(state);
    }
    WindowSetCurrent(0);
    WMenu(kMenuMain);
    WMenuToolbar(kToolbarMain);
    // The menu is loaded afresh: its items' states are set again.
    GreyUnbuiltCommands();
    SyncMainMenu(state);
    ShowKeyHintOnce(state);
}
