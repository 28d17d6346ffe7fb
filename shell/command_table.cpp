// The command table.
#include "shell/command_table.h"

#include "kit/kit_menus.h"
#include "resources/command_ids.h"
#include "shell/edit_commands.h"
#include "shell/editor_commands.h"
#include "shell/exchange_commands.h"
#include "shell/file_commands.h"
#include "shell/filter_commands.h"
#include "shell/find_shot_records_command.h"
#include "shell/graphic_export.h"
#include "shell/grm_commands.h"
#include "shell/help_contents.h"
#include "shell/inversion_commands.h"
#include "shell/model_commands.h"
#include "shell/pick_commands.h"
#include "shell/shot_gestures.h"
#include "shell/print_command.h"
#include "shell/refraction_commands.h"
#include "shell/shot_commands.h"
#include "shell/spread_import_commands.h"
#include "shell/survey_planning_commands.h"
#include "shell/trace_edit_commands.h"
#include "shell/transfer_synthetic.h"
#include "shell/view_commands.h"
#include "shell/view_properties_command.h"
#include "views/display_modes.h"

#include <map>

namespace {

using Handler = void (*)(MainState&, int window);

// Maps each command id to a captureless lambda, which converts to the Handler pointer type. Each
// handler gets the MainState and the id of the window that sent the command, and branches on that
// id where one command means different things in different windows. As a function-local static,
// the map is built once, on the first call, and later calls reuse it. If two constants shared a
// value, building the map from the initializer list would keep only the first entry.
const std::map<int, Handler>& Table()
{
    // Paired commands share one function with an argument. The Split and Delete Layer menu items
    // pass 0, while the pop-up's This Layer items pass s.CurLayer. Trace Gain Down passes the
    // reciprocal of Trace Gain Up's kTraceGainStep, and the four difference commands pass 1 to 4
    // in order. The trace-processing items pass their own id to ProcessTracesCommand. View
    // switches pass a reference to the settings field they flip. Pick Breaks and Shot Records both
    // call OpenShotRecordsCommand.
    static const std::map<int, Handler> table = {
        {kCmdOpen, [](MainState& s, int) { OpenProject(s); }},
        {kCmdSave,
         [](MainState& s, int w) {
             // Saving from the shot window keeps the picks on show.
             if (IsShotWindow(s, w))
                 StoreCurrentPicks(s);
             // StoreCurrentPicks runs before SaveProject, so whatever it stores is already in the
             // state being saved. From any other window nothing is stored first.
             SaveProject(s);
         }},
        {kCmdSaveAs, [](MainState& s, int) { SaveProjectAs(s); }},
        {kCmdExit, [](MainState& s, int) { ExitCommand(s); }},
        {kCmdTransferSyntheticToData, [](MainState& s, int) { TransferSyntheticToData(s); }},
        {kCmdFindShotRecords, [](MainState& s, int) { FindShotRecordsCommand(s); }},
        {kCmdAbout, [](MainState&, int) { ShowAbout(); }},
        {kCmdPrint, [](MainState& s, int w) { PrintCommand(s, w); }},
        {kCmdHelpContents, [](MainState& s, int w) { ShowHelpContents(s, w); }},
        // The Export button's pop-up; the item chosen comes back as a command.
        {kCmdExportMenu, [](MainState& s, int) { WMenuFloating(kMenuExport, s.MainEvent.x, s.MainEvent.y); }},
        {kCmdImportMenu, [](MainState& s, int) { WMenuFloating(kMenuImport, s.MainEvent.x, s.MainEvent.y); }},
        {kCmdDxfGraphicsFile, [](MainState& s, int w) { ExportGraphicsFile(s, kCmdDxfGraphicsFile, w); }},
        {kCmdCgmGraphicsFile, [](MainState& s, int w) { ExportGraphicsFile(s, kCmdCgmGraphicsFile, w); }},
        {kCmdWmfGraphicsFile, [](MainState& s, int w) { ExportGraphicsFile(s, kCmdWmfGraphicsFile, w); }},
        {kCmdZoom, [](MainState& s, int) { ZoomCommand(s); }},
        {kCmdUnzoom,
         [](MainState& s, int w) {
             // The shot path needs both a shot window and s.app.TracesLoaded. For example, Unzoom
             // from the trace pop-up with traces loaded calls UnzoomShot; with TracesLoaded false
             // the same click falls to UnzoomCommand, the path every other window takes.
             if (IsShotWindow(s, w) && s.app.TracesLoaded)
                 UnzoomShot(s);
             else
                 UnzoomCommand(s);
         }},
        {kCmdLastZoom,
         [](MainState& s, int w) {
             // This is the same two-part test as Unzoom. From the shot menu or toolbar with traces
             // loaded, it reaches LastZoomShot.
             if (IsShotWindow(s, w) && s.app.TracesLoaded)
                 LastZoomShot(s);
             else
                 LastZoomCommand(s);
         }},
        {kCmdPanLeft,
         [](MainState& s, int w) {
             // Left is -1 on both paths. Pan Up and Pan Down skip this test and call
             // PanTimeCommand with -1 and 1 and the window.
             if (IsShotWindow(s, w) && s.app.TracesLoaded)
                 PanShot(s, -1);
             else
                 PanCommand(s, -1);
         }},
        {kCmdPanRight,
         [](MainState& s, int w) {
             // This is the same test as Pan Left, with direction 1.
             if (IsShotWindow(s, w) && s.app.TracesLoaded)
                 PanShot(s, 1);
             else
                 PanCommand(s, 1);
         }},
        {kCmdNoDataDisplay, [](MainState& s, int) { SetDataDisplay(s, kDataNone); }},
        {kCmdMeasuredDataOnly, [](MainState& s, int) { SetDataDisplay(s, kDataMeasured); }},
        {kCmdFitToForwardModeling, [](MainState& s, int) { SetDataDisplay(s, kDataForwardFit); }},
        {kCmdNoModelDisplay, [](MainState& s, int) { SetModelDisplay(s, kModelNone); }},
        {kCmdInvertedModel2D, [](MainState& s, int) { SetModelDisplay(s, kModel2D); }},
        {kCmdGrmInterpretedTimeDepth, [](MainState& s, int) { SetModelDisplay(s, kModelGrmTimeDepth); }},
        {kCmdGrmInterpretedDepth, [](MainState& s, int) { SetModelDisplay(s, kModelGrmDepth); }},
        {kCmdGrmInterpretedElevation, [](MainState& s, int) { SetModelDisplay(s, kModelGrmElevation); }},
        {kCmdVelocityInsteadOfData, [](MainState& s, int) { SetDataDisplay(s, kDataVelocity); }},
        {kCmdAutoscaleVelocityColors, [](MainState& s, int) { AutoscaleVelocityColorsCommand(s); }},
        {kCmdColors,
         [](MainState& s, int w) {
             // Only window 0 reaches ColorsCommand. A command from a window that is neither a shot
             // window nor 0 does nothing.
             if (IsShotWindow(s, w))
                 ShotColorsCommand(s);
             else if (w == 0)
                 ColorsCommand(s);
         }},
        {kCmdBandpassFilter, [](MainState& s, int) { BandpassFilterCommand(s); }},
        {kCmdSubtractTwoShearWaveShots, [](MainState& s, int) { SubtractShearShotsCommand(s); }},
        {kCmdExportToSeg2,
         [](MainState& s, int w) {
             // SEG-2 and SEG-Y share ExportShotCommand, with true selecting SEG-2, and both are
             // ignored outside a shot window. Export to ASCII, from the same submenu, calls
             // ShotAsciiExportCommand with no window test.
             if (IsShotWindow(s, w))
                 ExportShotCommand(s, true);
         }},
        {kCmdExportToSegy,
         [](MainState& s, int w) {
             // false selects SEG-Y, and the same shot-window test applies.
             if (IsShotWindow(s, w))
                 ExportShotCommand(s, false);
         }},
        {kCmdDrawArcs, [](MainState& s, int) { ToggleArcs(s); }},
        {kCmdColorFillVelocity, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LCFill, true); }},
        {kCmdDrawBoreholes, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.BOREH, true); }},
        {kCmdErrorBars, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LEBars, true); }},
        {kCmdColorCodeLayers, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LAYERS); }},
        {kCmdMaskedShots, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LViewMask); }},
        {kCmdLabels, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LVLabels, true); }},
        {kCmdShowStatistics, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LSTATS, true); }},
        {kCmdSplitWindow, [](MainState& s, int) { ToggleSplitWindow(s); }},
        {kCmdLikeForwardReverseDifferences, [](MainState& s, int) { SetCurveDifferences(s, 1); }},
        {kCmdOpposingForwardReverseDifferences, [](MainState& s, int) { SetCurveDifferences(s, 2); }},
        {kCmdInteriorDifferences, [](MainState& s, int) { SetCurveDifferences(s, 3); }},
        {kCmdAllDifferences, [](MainState& s, int) { SetCurveDifferences(s, 4); }},
        {kCmdAssignArrivals, [](MainState& s, int) { AssignArrivalsCommand(s); }},
        {kCmdClose,
         [](MainState& s, int w) {
             // OK of the shot window; of the main and refraction windows otherwise.
             if (IsShotWindow(s, w))
                 ShotWindowOk(s);
             else
                 CloseCommand(s, w);
         }},
        {kCmdClearTopography, [](MainState& s, int) { ClearTopographyCommand(s); }},
        {kCmdLayerVelocities, [](MainState& s, int) { LayerVelocitiesCommand(s); }},
        {kCmdSlopeInterceptFits, [](MainState& s, int w) { SlopeInterceptFitsCommand(s, w); }},
        {kCmdDrawRays, [](MainState& s, int) { ToggleViewSwitch(s, s.settings.view.LRAYS, true); }},
        {kCmdDeleteLabels, [](MainState& s, int) { DeleteLabelsCommand(s); }},
        {kCmdNewLabel, [](MainState& s, int) { NewLabelCommand(s); }},
        {kCmdLabelVelocity, [](MainState& s, int) { LabelVelocityCommand(s); }},
        {kCmdEditLabel, [](MainState& s, int) { EditLabelCommand(s); }},
        {kCmdDeleteLabel, [](MainState& s, int) { DeleteLabelCommand(s); }},
        {kCmdAddArrow, [](MainState& s, int) { SetArrowCommand(s, true); }},
        {kCmdDeleteArrow, [](MainState& s, int) { SetArrowCommand(s, false); }},
        {kCmdNewFault, [](MainState& s, int) { NewFaultCommand(s); }},
        {kCmdDeleteFault, [](MainState& s, int) { DeleteFaultCommand(s); }},
        {kCmdFlatRefractionInterpretation, [](MainState& s, int w) { FlatRefractionCommand(s, w); }},
        {kCmdAddFlatLayer, [](MainState& s, int w) { ChangeFlatLayers(s, 1, w); }},
        {kCmdRemoveFlatLayer, [](MainState& s, int w) { ChangeFlatLayers(s, -1, w); }},
        {kCmdMaskPoint, [](MainState& s, int) { MaskPointCommand(s, true); }},
        {kCmdUnmaskPoint, [](MainState& s, int) { MaskPointCommand(s, false); }},
        {kCmdMaskShot, [](MainState& s, int) { MaskShotCommand(s, true); }},
        {kCmdUnmaskShot, [](MainState& s, int) { MaskShotCommand(s, false); }},
        {kCmdForwardMrgCalculation, [](MainState& s, int) { ForwardCalculationCommand(s); }},
        {kCmdEstimateLayerAssignments, [](MainState& s, int) { EstimateLayerAssignmentsCommand(s); }},
        {kCmdAutocalculate, [](MainState& s, int) { AutocalculateCommand(s); }},
        {kCmdAddLayer, [](MainState& s, int) { AddLayerCommand(s); }},
        {kCmdSplitLayer, [](MainState& s, int) { SplitLayerCommand(s, 0); }},
        {kCmdSplitThisLayer, [](MainState& s, int) { SplitLayerCommand(s, s.CurLayer); }},
        {kCmdDeleteALayer, [](MainState& s, int) { DeleteLayerCommand(s, 0); }},
        {kCmdDeleteThisLayer, [](MainState& s, int) { DeleteLayerCommand(s, s.CurLayer); }},
        {kCmdResampleLayers, [](MainState& s, int) { ResampleLayersCommand(s); }},
        {kCmdInvertModel, [](MainState& s, int) { InvertModelCommand(s); }},
        {kCmdRefractionFlatLayer, [](MainState& s, int w) { ShotRefractionCommand(s, w); }},
        {kCmdEstimateModel, [](MainState& s, int) { EstimateModelCommand(s); }},
        {kCmdEstimateModelUsingBoreholes, [](MainState& s, int) { EstimateModelWithBoreholesCommand(s, false); }},
        {kCmdEstimateModelForcingFitToBoreholes,
         [](MainState& s, int) { EstimateModelWithBoreholesCommand(s, true); }},
        {kCmdEstimateReciprocalTimes, [](MainState& s, int) { EstimateReciprocalTimesCommand(s); }},
        {kCmdGrmInterpretation, [](MainState& s, int) { GrmInterpretationCommand(s); }},
        {kCmdDataAsGrmFile, [](MainState& s, int) { GrmExportCommand(s, false); }},
        {kCmdSyntheticsAsGrmFile, [](MainState& s, int) { GrmExportCommand(s, true); }},
        {kCmdCreateSpread, [](MainState& s, int) { ImportSpreadCommand(s, true); }},
        {kCmdAppendDataToCurrentSpread, [](MainState& s, int) { ImportSpreadCommand(s, false); }},
        {kCmdExportToAscii, [](MainState& s, int) { ShotAsciiExportCommand(s); }},
        {kCmdDataAsFlatAsciiFile, [](MainState& s, int) { FlatExportCommand(s, false); }},
        {kCmdSyntheticsAsFlatAsciiFile, [](MainState& s, int) { FlatExportCommand(s, true); }},
        {kCmdTrimmedDataForGrm, [](MainState& s, int) { TrimmedGrmExportCommand(s); }},
        {kCmdExportTracePicks, [](MainState& s, int) { TracePickExportCommand(s); }},
        {kCmdResultsAsAutoCadScrFile, [](MainState& s, int) { AutoCadScriptCommand(s); }},
        {kCmdResultsAsXyzFile, [](MainState& s, int) { XyzResultsCommand(s); }},
        {kCmdImportTopography, [](MainState& s, int) { ImportTopographyCommand(s, true); }},
        {kCmdAppendTopography, [](MainState& s, int) { ImportTopographyCommand(s, false); }},
        {kCmdTopography, [](MainState& s, int) { TopographyCommand(s, false); }},
        {kCmdTopographyAndNorthingEasting, [](MainState& s, int) { TopographyCommand(s, true); }},
        {kCmdEditTravelTimeData, [](MainState& s, int) { EditTravelTimesCommand(s); }},
        {kCmdEditLayerAssignments, [](MainState& s, int) { EditLayerAssignmentsCommand(s); }},
        {kCmdImportBoreholeData, [](MainState& s, int) { ImportBoreholesCommand(s); }},
        {kCmdPickBreaks, [](MainState& s, int) { OpenShotRecordsCommand(s); }},
        {kCmdShotRecords, [](MainState& s, int) { OpenShotRecordsCommand(s); }},
        {kCmdDisplayTraces, [](MainState& s, int) { DisplayTracesCommand(s); }},
        {kCmdNextShot, [](MainState& s, int) { StepShotCommand(s, 1); }},
        {kCmdPreviousShot, [](MainState& s, int) { StepShotCommand(s, -1); }},
        {kCmdCancel,
         [](MainState& s, int w) {
             // The shot menu's Cancel and the GRM form's Cancel both send kCmdCancel. Unlike
             // kCmdClose, which falls back to CloseCommand, this does nothing outside a shot
             // window. kCmdClosePopup, the pop-ups' Cancel, has no entry at all.
             if (IsShotWindow(s, w))
                 ShotWindowCancel(s);
         }},
        {kCmdTraceGainUp, [](MainState& s, int) { TraceGainCommand(s, kTraceGainStep); }},
        {kCmdTraceGainDown, [](MainState& s, int) { TraceGainCommand(s, 1.0f / kTraceGainStep); }},
        {kCmdGainByGlobalMax, [](MainState& s, int) { GainMethodCommand(s, kGainGlobalMaximum); }},
        {kCmdGainByTraceMax, [](MainState& s, int) { GainMethodCommand(s, kGainTraceMaximum); }},
        {kCmdGainByAgc, [](MainState& s, int) { GainMethodCommand(s, kGainAgc); }},
        {kCmdCurvesFromOtherShots, [](MainState& s, int) { OtherCurvesCommand(s); }},
        {kCmdPickWindow, [](MainState& s, int) { PickWindowCommand(s); }},
        {kCmdEnlargePickWindow, [](MainState& s, int) { PickWindowSizeCommand(s, true); }},
        {kCmdContractPickWindow, [](MainState& s, int) { PickWindowSizeCommand(s, false); }},
        {kCmdPickWindowGainUp, [](MainState& s, int) { PickWindowGainCommand(s, 2.0f); }},
        {kCmdPickWindowGainDown, [](MainState& s, int) { PickWindowGainCommand(s, 0.5f); }},
        {kCmdCreateSurvey, [](MainState& s, int) { CreateSurveyCommand(s); }},
        {kCmdEditSurvey, [](MainState& s, int) { EditSurveyCommand(s); }},
        {kCmdCreateModel, [](MainState& s, int) { CreateModelCommand(s); }},
        // The main window's graphs, also from the split data window.
        {kCmdProperties,
         [](MainState& s, int w) {
             // Unlike Colors there is no test for window 0, so any window that is not a shot
             // window reaches ViewPropertiesCommand.
             if (IsShotWindow(s, w))
                 ShotPropertiesCommand(s);
             else
                 ViewPropertiesCommand(s);
         }},
        {kCmdSimplePick, [](MainState& s, int) { AutoPickCommand(s, PickMethod::kSimple); }},
        {kCmdHatherlyPick, [](MainState& s, int) { AutoPickCommand(s, PickMethod::kHatherly); }},
        {kCmdBoxPick, [](MainState& s, int) { AutoPickCommand(s, PickMethod::kBox); }},
        {kCmdWaveletPick, [](MainState& s, int) { AutoPickCommand(s, PickMethod::kWavelet); }},
        {kCmdPickParameters, [](MainState& s, int) { PickParametersCommand(s); }},
        {kCmdGuidedPickParameters, [](MainState& s, int) { GuidedPickParametersCommand(s); }},
        {kCmdViewWavelet, [](MainState& s, int) { ViewWaveletCommand(s); }},
        {kCmdSelectWavelet, [](MainState& s, int) { SelectWaveletCommand(s); }},
        // OK of the shot window's second form starts the simple-pick training.
        {kCmdOk,
         [](MainState& s, int w) {
             // From any window where IsShotWindow fails, kCmdOk has no effect here.
             if (IsShotWindow(s, w))
                 PickTrainingCommand(s);
         }},
        {kCmdShotHeaders, [](MainState& s, int) { ShotHeadersCommand(s); }},
        {kCmdEditShotHeader, [](MainState& s, int w) { EditShotHeaderCommand(s, w); }},
        {kCmdSaveTraces, [](MainState& s, int) { SaveTracesCommand(s); }},
        {kCmdFlipShot, [](MainState& s, int w) { FlipShotCommand(s, w); }},
        {kCmdReverseTracePolarities, [](MainState& s, int w) { ReversePolaritiesCommand(s, w); }},
        {kCmdRemoveTraces, [](MainState& s, int w) { RemoveTracesCommand(s, w); }},
        {kCmdShiftData, [](MainState& s, int w) { ShiftDataCommand(s, w); }},
        {kCmdRemoveDcLevel, [](MainState& s, int) { ProcessTracesCommand(s, kCmdRemoveDcLevel); }},
        {kCmdDetrend, [](MainState& s, int) { ProcessTracesCommand(s, kCmdDetrend); }},
        {kCmdIntegrate, [](MainState& s, int) { ProcessTracesCommand(s, kCmdIntegrate); }},
        {kCmdDifferentiate, [](MainState& s, int) { ProcessTracesCommand(s, kCmdDifferentiate); }},
        {kCmdKillTrace, [](MainState& s, int) { KillTraceCommand(s); }},
        {kCmdFlipTrace, [](MainState& s, int) { FlipTraceCommand(s); }},
        {kCmdSetShotDelayFromFirstBreak, [](MainState& s, int) { ShotDelayFromBreakCommand(s); }},
        {kCmdZoomToBreaks, [](MainState& s, int w) { ZoomToBreaksCommand(s, w); }},
        {kCmdByTraceNumber, [](MainState& s, int w) { TraceAxisCommand(s, false, w); }},
        {kCmdByPosition, [](MainState& s, int w) { TraceAxisCommand(s, true, w); }},
        {kCmdPanUp, [](MainState& s, int w) { PanTimeCommand(s, -1, w); }},
        {kCmdPanDown, [](MainState& s, int w) { PanTimeCommand(s, 1, w); }},
    };
    // A reference to the static map is returned, so callers never copy it.
    return table;
}

} // namespace

bool CommandBuilt(int command)
{
    // This is true only when the id has an entry; std::map::contains needs C++20. It does the same
    // lookup as RunCommand without running anything, so it tells whether RunCommand would act.
    return Table().contains(command);
}

// Looks the id up and calls its handler with the state and the sending window. An id with no
// entry, such as kCmdClosePopup, is ignored without any report.
void RunCommand(MainState& state, int command, int window)
{
    const auto it = Table().find(command);
    // Both calls to Table() return the same static map, so comparing the iterator against that
    // map's end() is valid.
    if (it != Table().end())
        it->second(state, window);
}
