// MainState: everything the main program owns for the whole run: the project objects,
// the settings records and the state words that it lends to the routines it calls.
//
// Naming: the state words the program knows by name keep those names exactly
// (MainStatus, SaveAnswer, ProjectPath, CurShotIndex, AllocStatus, CurLayer, UnitLabel,
// MainEventType, MainEvent, RebuildModel), as do the fields of stored records such as
// TRPARMS; every other member is camelCase.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "dialogs/depth_section_params.h"
#include "dialogs/grm_parameters.h"
#include "dialogs/view_properties.h"
#include "exchange/ascii_trace_output_options.h"
#include "exchange/xyz_export_options.h"
#include "kit/kit_events.h"
#include "model/layer_tools.h"
#include "model/model_estimation.h"
#include "shell/app_state.h"
#include "shell/program_settings.h"
#include "shell/rubber_band.h"
#include "shell/trace_output_options.h"
#include "shots/pick_window.h"
#include "shots/selected_wavelet.h"
#include "shots/shear_subtraction.h"
#include "shots/shot_window.h"
#include "shots/trace_edits.h"
#include "support/graph_frame.h"
#include "survey/find_shot_records.h"
#include "survey/project_data.h"
#include "survey/survey_plan.h"
#include "views/print_selection.h"
#include "views/trparms.h"
#include "views/vel_color_range.h"

// The main views' frames as Last Zoom restores them.
struct LastZoomFrames {
    GraphFrame travelTime;
    GraphFrame timeDifference;
    GraphFrame model;
    GraphFrame timeDepth;
    GraphFrame depth;
    GraphFrame elevation;
};

// What a pop-up menu's command acts on, remembered when the menu opened; checked
// against the current counts before use and forgotten on every load.
struct PopupContext {
    int pick = 0;  // of MainState::chosenShot
    int label = 0; // the label under the pointer
    int fault = 0;
    int ix = 0; // the click, window units
    int iy = 0;
    float x = 0;        // the click's world x in the panel's frame
    float velocity = 0; // the layer velocity at the click; 0 outside any layer
    GraphFrame frame;   // the frame of the panel clicked
};

// What the Assign Arrivals mode changes and gives back when it ends.
struct AssignArrivalsSaved {
    bool LAYERS = false;
    int IDataDisplay = 0;
};

// The modeless hint dialogs; each closes on the next key or command.
struct HintDialogs {
    bool keyHintShown = false; // shown at most once per run
    bool keyHintOpen = false;
    bool vertexHintOpen = false;
    bool vertexHintAllowed = true;
    bool shotKeyHintOpen = false;
    bool shotKeyHintShown = false; // shown at most once per run
};

// The shot window's records: the one shot in memory, its frame and the pick cursor.
struct ShotWindowRecords {
    TraceRecord CurrentShotTraces;
    GraphFrame TRAXES;
    GraphFrame lastZoom; // TRAXES as Last Zoom restores it
    SpreadShot WorkShot; // the picks of the shot as it was opened
    PickCursor cursor;
    PickWindow pickWindow;
    CursorWords cursorWords;
    ShownShape shape;
    SelectedWavelet wavelet; // cut from a trace for the wavelet picker
    GraphFrame waveletFrame; // View Wavelet's frame
    bool pickWindowWanted = false; // Pick Window's tick while a zoom box is drawn
    // Select Wavelet's mode: on until its box is drawn, with Zoom and Pick Window as they
    // were before it began.
    bool waveletSelect = false;
    bool zoomBeforeSelect = false;
    bool pickWindowBeforeSelect = false;
    RemoveRange removeRange;       // the removal dialog's values
    int chosenTrace = 0;           // the trace the pop-up menu was opened on
    float firstBreakTime = 0;      // ms, Set Shot Delay's last answer
};

struct MainState {
    ProjectData project;      // never replaced: a new project is loaded into the same objects
    GraphFrame timeDiffFrame; // the Assign Arrivals mode's panel
    VelColorRange velRange;   // ends of the velocity colour scales, for this run
    // The printer choices kept between prints: picture width, height, left and top
    // margin in points.
    std::array<int, 4> hardCopySettings{749, 569, 22, 22};
    PrintSelection printSelection; // what the last print printed
    XYZExportOptions xyzExport;    // the XYZ export's columns and source; IAngle is the settings' one
    AsciiTraceOutputOptions asciiTraceOutput; // the ASCII trace table's labels, times and positions

    // The output choices of the last export, and the shear-wave subtraction's balance and
    // output, for this run.
    TraceOutputOptions traceOutput;
    ShearSubtractionMemory shearSubtraction;

    ProgramSettings settings;
    TRPARMS trparms;
    GRMParameters grm;
    DepthSectionParams depthSection; // asked before each composite section, kept for the run
    AppState app;

    int MainStatus = 0; // 0 success, -1 cancelled or failed
    bool SaveAnswer = false;
    std::string ProjectPath; // full path of the current project file
    int CurShotIndex = 0;
    int AllocStatus = 0;
    int CurLayer = 0;
    std::string UnitLabel;       // "(m)" or "(ft)", copied from the Spread
    std::string lastFileRead;    // the settings file's last project
    std::string lastFileWritten; // the project last loaded or saved in this run
    int MainEventType = 0;
    EventRecord MainEvent;
    bool RebuildModel = false;
    bool PlannedModel = false; // the model was made by survey planning, not from picks
    SurveyPlan surveyPlan;     // the survey plan; model estimation leaves the pick spacing in it
    HintDialogs hints;
    LastZoomFrames lastZoom;
    RubberBand rubberBand;
    bool running = true; // false once the exit sequence has run
    // The shot chosen with the right mouse button on the travel-time plot (0 none);
    // Find Shot Records proposes it.
    int chosenShot = 0;
    PopupContext popup;
    AssignArrivalsSaved assignSaved;
    // The simple-refraction window's interpretation: layers (2 to 4), the pick whose side
    // of the shot is shown, and the break points of the last fit.
    int refractionLayers = 2;
    int refractionPick = 0;
    std::array<int, 4> refractionBreaks{};
    ShotFolderChoice shotFolders;       // Find Shot Records' last answer, for this run
    float syntheticNoise = 0;           // ms, Transfer Synthetic's last noise amplitude
    std::int16_t noiseSeed = 0;         // seed word of the noise generator
    LayerToolState layerTools;          // what the layer tools remember between calls
    ModelEstimationState modelEstimate; // what model estimation remembers between calls
    ShotWindowRecords shot;
    // The View Properties dialog's place and units.
    ViewPropertiesMemory viewProperties;
};
