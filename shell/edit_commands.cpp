// Edit commands of the main window.
#include "shell/edit_commands.h"

#include "dialogs/ask_string.h"
#include "dialogs/layer_velocities.h"
#include "dialogs/show_confirmation.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "model/simple_refraction.h"
#include "resources/command_ids.h"
#include "shell/child_windows.h"
#include "shell/main_display.h"
#include "shell/main_graph_settings.h"
#include "shell/menu_states.h"
#include "shell/model_commands.h"
#include "shell/status_readouts.h"
#include "support/message_boxes.h"
#include "support/plot_frames.h"
#include "views/display_modes.h"
#include "views/frame_layout.h"
#include "views/section_scaling.h"
#include "views/shot_highlight.h"
#include "views/velocity_labels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Prompt shared by NewLabelCommand and EditLabelCommand, so both dialogs read alike.
constexpr char kLabelPrompt[] = "Label Text:";

// Edits still change the state when no data is loaded; only the drawing is skipped.
void Redraw(MainState& state)
{
    if (state.app.DataLoaded)
        DrawMainDisplay(state);
}

// The remembered label, or 0 when it no longer exists.
int ChosenLabel(const MainState& state)
{
    const int k = state.popup.label;
    return k >= 1 && k <= state.project.labels.LabelCount ? k : 0;
}

// Both out-parameters are filled even when the result is false. The shot comes from the chosen
// shot and the pick from the pop-up, and each must lie within its current count.
bool ChosenPick(const MainState& state, int& shot, int& pick)
{
    const Spread& s = state.project.spread;
    shot = state.chosenShot;
    pick = state.popup.pick;
    return shot >= 1 && shot <= s.shotCount && pick >= 1 && pick <= s.shots(shot).pickCount;
}

// The shot highlight goes before the curves change under it.
void RemoveShotHighlight(MainState& state)
{
    RubberBand& band = state.rubberBand;
    // A shot number of 0 or less means nothing is highlighted, which also makes a second call
    // return at once.
    if (band.highlightedShot <= 0)
        return;
    const WindowRegistry& w = state.settings.windows;
    // The toggle is made with the split window current when one is registered, and with the main
    // window otherwise. The main window is made current again afterwards.
    WindowSetCurrent(w.splitWindow > 0 ? w.splitWindow : 0);
    ToggleShotHighlight(state.project.spread, state.project.travelTimeFrame, band.highlightedShot);
    band.highlightedShot = 0;
    WindowSetCurrent(0);
}

} // namespace

void SetCurveDifferences(MainState& state, int mode)
{
    state.settings.view.IDiffDisplay = mode;
    // Menu checks are updated before the redraw so that they match the new mode.
    SetDisplayChecks(state);
    Redraw(state);
}

void BuildTimeDiffFrame(MainState& state)
{
    // The frame starts as a copy of the travel-time frame. It takes only the model frame's
    // vertical origin and a bottom flag, so it occupies the model panel's place.
    GraphFrame& f = state.timeDiffFrame;
    f = state.project.travelTimeFrame;
    f.YORIG = state.project.modelFrame.YORIG;
    f.LBOTTOM = FrameLogical(true);
    // The time axis symmetric about 0.
    const float n = static_cast<float>(std::max(f.NYINT, 1));
    // The half-width is half of the old axis end. For example, with YSTART 10, YSTEP 10 and 5
    // intervals the end is 60, so start is -30 and the new step is 12, giving an axis of -30..30.
    const float start = -(f.YSTART + n * f.YSTEP) / 2.0f;
    f.YSTART = start;
    f.YSTEP = 2.0f * std::fabs(start) / n;
    FrameCoefficients(f);
}

void AssignArrivalsCommand(MainState& state)
{
    if (!state.project.spread.layersMade) {
        ShowInfo("Please estimate layer assignments before editing them:\r\n\r\n1) Estimate Model\r\n"
                 "2) Estimate Layer Assignments\r\n\r\nTHEN - Assign Arrivals");
        return;
    }
    // Re-entering the mode returns early so that the saved display flags are not overwritten with
    // the mode's own values.
    if (state.app.AssignArrivals)
        return;
    ViewFlags& view = state.settings.view;
    state.app.AssignArrivals = true;
    // The LAYERS and IDataDisplay flags are kept here for LeaveAssignArrivals to restore.
    state.assignSaved = {view.LAYERS, view.IDataDisplay};
    view.LAYERS = true;
    view.IDataDisplay = kDataMeasured;
    // The main window is made current before the menu and toolbar are replaced, so the swap lands
    // on it.
    WindowSetCurrent(0);
    WMenu(kMenuAssignArrivals);
    WMenuToolbar(kToolbarAssignArrivals);
    BuildTimeDiffFrame(state);
    DrawMainDisplay(state);
    SetDisplayChecks(state);
}

void LeaveAssignArrivals(MainState& state)
{
    // Outside the mode this returns early, so the saved flags are never applied twice.
    if (!state.app.AssignArrivals)
        return;
    ViewFlags& view = state.settings.view;
    state.app.AssignArrivals = false;
    view.LAYERS = state.assignSaved.LAYERS;
    view.IDataDisplay = state.assignSaved.IDataDisplay;
    // The shot of the time-difference panel is forgotten, so a later entry starts with none.
    state.rubberBand.timeDiffShot = 0;
    WindowSetCurrent(0);
    WMenu(kMenuMain);
    WMenuToolbar(kToolbarMain);
    // The menu is loaded afresh: its items' states are set again.
    GreyUnbuiltCommands();
    SyncMainMenu(state);
    SetDisplayChecks(state);
}

void CloseCommand(MainState& state, int window)
{
    WindowRegistry& w = state.settings.windows;
    // Window 0 acts only while in Assign Arrivals mode. The refraction window matches only when
    // one is registered (id > 0), so an unset registry never matches. Any other window is ignored.
    if (window == 0 && state.app.AssignArrivals) {
        LeaveAssignArrivals(state);
        SyncMainMenu(state);
        Redraw(state);
    } else if (w.refractionWindow > 0 && window == w.refractionWindow) {
        CloseRefractionWindow(w);
    }
}

void LayerVelocitiesCommand(MainState& state)
{
    LayeredModel& m = state.project.model;
    // Requiring the array to hold index NBOD keeps the copy of bodies 1..NBOD in range.
    if (m.NBOD <= 0 || !m.VBOD.Contains(m.NBOD)) {
        ShowInfo("There are no velocities to edit. Please Estimate Model first.");
        return;
    }
    // The dialog edits copies; the model is written back only when MainStatus is 0, so a cancel
    // leaves it untouched.
    std::vector<float> velocities(&m.VBOD(1), &m.VBOD(1) + m.NBOD);
    float surface = m.VBKG;
    EditLayerVelocities(surface, velocities, m.NBOD, state.MainStatus);
    if (state.MainStatus != 0)
        return;
    m.VBKG = surface;
    for (int b = 1; b <= m.NBOD; ++b)
        m.VBOD(b) = velocities[static_cast<std::size_t>(b - 1)];
    // Synthetic times are recomputed only after every velocity is written back.
    RunForwardCalculation(state, false);
    state.project.spread.saved = false;
    Redraw(state);
}

void ClearTopographyCommand(MainState& state)
{
    int status = 0;
    ShowConfirmation("You are about to clear all topography values and set topography to zero.\r\n"
                     "Do you wish to proceed?",
                     status);
    if (status != 0)
        return;
    ProjectData& p = state.project;
    LayeredModel& m = p.model;
    // NTOPO counts the two stations at the line's ends, although six points are stored. The four
    // extra points extend the surface to ±1e11 and down to -1e11.
    m.NTOPO = 2;
    for (FArray<float>* a : {&m.XTOPO, &m.ZTOPO, &m.XEAST, &m.YNORTH}) {
        a->Free();
        if (!a->Allocate(6)) {
            ShowInfo("Cannot allocate arrays in Clear Topography");
            // On a failed allocation the topography is left with no stations.
            m.NTOPO = 0;
            return;
        }
    }
    const float x[6] = {p.spread.lineStart, p.spread.lineEnd, 1e11f, 1e11f, -1e11f, -1e11f};
    const float z[6] = {0, 0, 0, -1e11f, -1e11f, 0};
    for (int i = 1; i <= 6; ++i) {
        m.XTOPO(i) = x[i - 1];
        m.ZTOPO(i) = z[i - 1];
    }
    for (int i = 1; i <= 2; ++i)
        m.XEAST(i) = m.YNORTH(i) = 1e20f;
    // With the topography cleared the view returns to the 2-D model. Bodies are dropped, the
    // composite is marked invalid and the frames are rescaled to the new model.
    state.settings.view.IModelDisplay = kModel2D;
    m.NBOD = 0;
    p.composite.DDVALID = false;
    ScaleModelFrame(p.modelFrame, m, p.grid);
    ResetMainFrames(p.travelTimeFrame, p.modelFrame);
    p.spread.saved = false;
    Redraw(state);
}

void DeleteLabelsCommand(MainState& state)
{
    int status = 0;
    ShowConfirmation("Delete all labels - are you sure?", status);
    if (status != 0)
        return;
    state.project.labels.LabelCount = 0;
    // The remembered label is cleared so a later Edit or Delete Label does nothing.
    state.popup.label = 0;
    state.project.spread.saved = false;
    Redraw(state);
}

void NewLabelCommand(MainState& state)
{
    ProjectData& p = state.project;
    LabelTable& labels = p.labels;
    // The project is marked unsaved even when no label ends up being added.
    p.spread.saved = false;
    if (labels.LabelCount >= kMaxLabels) {
        ShowInfo("Too many labels");
        return;
    }
    const float pageX = WindowToPageX(state.popup.ix);
    const float pageY = WindowToPageY(state.popup.iy);
    const auto inside = [&](const GraphFrame& f) {
        return InsideFrame(PageToWorldX(pageX, f), PageToWorldY(pageY, f), f);
    };
    const int model = state.settings.view.IModelDisplay;
    const GraphFrame* frame = nullptr;
    int view = 0;
    // The travel-time frame is tried first. Only if the click is outside it is the frame of the
    // current model display tried. The view stored with the label is 1 for travel time, or the
    // model display id otherwise.
    if (inside(p.travelTimeFrame)) {
        frame = &p.travelTimeFrame;
        view = 1;
    } else {
        const GraphFrame* f = model == kModel2D             ? &p.modelFrame
                              : model == kModelGrmTimeDepth ? &p.timeDepthFrame
                              : model == kModelGrmDepth     ? &p.depthFrame
                              : model == kModelGrmElevation ? &p.elevationFrame
                                                            : nullptr;
        if (f != nullptr && inside(*f)) {
            frame = f;
            view = model;
        }
    }
    if (frame == nullptr)
        return;
    // Indexes here are 0-based, so a table holding 3 labels writes the new one at element 3.
    const int k = labels.LabelCount; // element of label n = count + 1
    const float x = PageToWorldX(pageX, *frame);
    const float y = PageToWorldY(pageY, *frame);
    labels.IPARAM[k] = 0;
    labels.IWINDOW[k] = view;
    labels.XCLAB[k] = labels.XARRO[k] = x;
    labels.YCLAB[k] = labels.YARRO[k] = y;
    // The default size is 0.2 of the frame's vertical step for the height and one horizontal step
    // for the width.
    labels.HILAB[k] = 0.2f * std::fabs(frame->YSTEP);
    labels.WDLAB[k] = std::fabs(frame->XSTEP);
    // The size of the lowest-numbered earlier label of the same view.
    for (int m = k - 1; m >= 0; --m)
        if (labels.IWINDOW[m] == view && (labels.HILAB[m] != 0 || labels.WDLAB[m] > 0)) {
            labels.HILAB[k] = labels.HILAB[m];
            labels.WDLAB[k] = labels.WDLAB[m];
        }
    std::string text;
    int status = 0;
    AskString(kLabelPrompt, text, static_cast<int>(kLabelTextBytes), status);
    // A cancelled label is not kept.
    if (status != 0)
        return;
    labels.CMODL[k] = text;
    labels.LabelCount = k + 1;
    state.settings.view.LVLabels = true;
    Redraw(state);
}

void LabelVelocityCommand(MainState& state)
{
    ProjectData& p = state.project;
    // A positive pop-up velocity means the click fell inside a layer. The label flag and the
    // redraw apply even when the request is refused.
    if (state.popup.velocity > 0) {
        AddVelLabel(p.labels, state.settings.view.IModelDisplay, state.popup.velocity, state.popup.ix,
                    state.popup.iy, state.popup.frame, p.spread.unitCaption);
        p.spread.saved = false;
    } else {
        ShowInfo("Must be inside layer to label velocity");
    }
    state.settings.view.LVLabels = true;
    Redraw(state);
}

void EditLabelCommand(MainState& state)
{
    LabelTable& labels = state.project.labels;
    state.project.spread.saved = false;
    const int k = ChosenLabel(state);
    if (k == 0)
        return;
    // IPARAM 1 marks velocity labels, whose text comes from the model rather than from the user.
    if (labels.IPARAM[k - 1] == 1) {
        ShowInfo("Cannot edit text in velocity labels");
        return;
    }
    int status = 0;
    AskString(kLabelPrompt, labels.CMODL[k - 1], static_cast<int>(kLabelTextBytes), status);
    Redraw(state);
}

void DeleteLabelCommand(MainState& state)
{
    state.project.spread.saved = false;
    int k = ChosenLabel(state);
    if (k == 0)
        return;
    DeleteVelLabel(state.project.labels, k);
    // Both remembered label numbers are cleared so that neither refers to the deleted entry.
    state.popup.label = 0;
    state.rubberBand.label = 0;
    Redraw(state);
}

void SetArrowCommand(MainState& state, bool add)
{
    ProjectData& p = state.project;
    LabelTable& labels = p.labels;
    p.spread.saved = false;
    const int k = ChosenLabel(state);
    if (k == 0)
        return;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // For example, a label at (100, 50) with width 20 and height 4 gets its arrow point at (85,
    // 48). Removing the arrow puts the point back on the label.
    labels.XARRO[i] = add ? labels.XCLAB[i] - 0.75f * labels.WDLAB[i] : labels.XCLAB[i];
    labels.YARRO[i] = add ? labels.YCLAB[i] - 0.5f * labels.HILAB[i] : labels.YCLAB[i];
    const int model = state.settings.view.IModelDisplay;
    // In the section views a velocity label's text is recomputed at its new arrow point.
    if (labels.IPARAM[i] == 1 && model >= kModelGrmTimeDepth)
        RelabelSectionVelocity(state, k);
    Redraw(state);
}

void RelabelSectionVelocity(MainState& state, int k)
{
    ProjectData& p = state.project;
    LabelTable& labels = p.labels;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    int layer = 0;
    float velocity = 0;
    // The display id minus 3 selects the section view. The layer and velocity outputs are not
    // used; only the text written to CMODL is kept.
    SectionVelocityText(labels.XARRO[i], labels.YARRO[i], labels.CMODL[i], p.model, p.composite, layer,
                        velocity, p.spread.unitCaption, state.settings.view.IModelDisplay - 3);
}

void NewFaultCommand(MainState& state)
{
    LayeredModel& m = state.project.model;
    // The count is raised first, so the capacity check tests the new fault's index.
    m.NFAULTS += 1;
    if (m.NFAULTS > m.faultCapacity || !m.FAULTPOS.Contains(m.NFAULTS)) {
        bool error = false;
        GrowFaultList(m, error);
        if (error) {
            // If the list cannot grow, every fault is dropped.
            m.NFAULTS = 0;
            ShowInfo("Cannot allocate arrays in New Fault");
            return;
        }
    }
    m.FAULTPOS(m.NFAULTS) = state.popup.x;
    // Sorting keeps positions ascending; adding 20 to [10, 30] gives [10, 20, 30].
    std::sort(&m.FAULTPOS(1), &m.FAULTPOS(1) + m.NFAULTS);
    state.project.spread.saved = false;
    Redraw(state);
}

void DeleteFaultCommand(MainState& state)
{
    LayeredModel& m = state.project.model;
    const int f = state.popup.fault;
    if (f < 1 || f > m.NFAULTS || !m.FAULTPOS.Contains(m.NFAULTS))
        return;
    // Later faults shift down one place; deleting fault 2 of [10, 20, 30] leaves [10, 30].
    for (int i = f; i < m.NFAULTS; ++i)
        m.FAULTPOS(i) = m.FAULTPOS(i + 1);
    m.NFAULTS -= 1;
    state.popup.fault = 0;
    state.project.spread.saved = false;
    Redraw(state);
}

void ShowFlatRefraction(MainState& state, int shot, int pick, int window)
{
    Spread& spread = state.project.spread;
    if (shot < 1 || shot > spread.shotCount)
        return;
    SpreadShot& sh = spread.shots(shot);
    // A pick out of range falls back to pick 1 rather than refusing.
    if (pick < 1 || pick > sh.pickCount)
        pick = 1;
    // The shot and pick are stored so that ChangeFlatLayers can redraw the same interpretation.
    state.CurShotIndex = shot;
    state.refractionPick = pick;
    // Breaks are reset before each interpretation.
    state.refractionBreaks = {};
    WindowRegistry& w = state.settings.windows;
    SimpleRefractionWindow(sh, pick, state.refractionBreaks, {w.refractionWindow, w.refraction}, window,
                           state.refractionLayers, kRefractionShow, MainGraphSettings(state));
    WindowSetCurrent(window);
}

void FlatRefractionCommand(MainState& state, int window)
{
    const int shot = state.chosenShot > 0 ? state.chosenShot : 1;
    ShowFlatRefraction(state, shot, state.chosenShot > 0 ? state.popup.pick : 1, window);
}

void ChangeFlatLayers(MainState& state, int change, int window)
{
    // At 4 layers a +1 stays at 4, yet the window is still redrawn.
    state.refractionLayers = std::clamp(state.refractionLayers + change, 2, 4);
    ShowFlatRefraction(state, state.CurShotIndex, state.refractionPick, window);
    WindowSetCurrent(0);
}

void MaskPointCommand(MainState& state, bool mask)
{
    int shot = 0;
    int pick = 0;
    if (!ChosenPick(state, shot, pick))
        return;
    SpreadShot& sh = state.project.spread.shots(shot);
    if (!sh.LMASK.Contains(pick))
        return;
    // The highlight is removed before the mask changes the curves beneath it.
    RemoveShotHighlight(state);
    // A value of -1 masks the pick and 0 unmasks it.
    sh.LMASK(pick) = mask ? -1 : 0;
    state.project.spread.saved = false;
    Redraw(state);
}

void MaskShotCommand(MainState& state, bool hide)
{
    const int shot = state.chosenShot;
    if (shot < 1 || shot > state.project.spread.shotCount)
        return;
    RemoveShotHighlight(state);
    // The shot's whole curve is hidden or shown through this flag; its picks' masks are left
    // unchanged.
    state.project.spread.shots(shot).hidden = hide;
    state.project.spread.saved = false;
    Redraw(state);
}
