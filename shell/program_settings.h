// ProgramSettings: the program-wide settings records, one instance for the whole run,
// owned by the main program. Most of them persist in the settings file.
#pragma once
#include "dialogs/axis_captions.h"
#include "dialogs/guided_pick_settings.h"
#include "dialogs/pick_params.h"
#include "dialogs/section_fill_style.h"
#include "exchange/import_columns.h"
#include "shell/model_estimation_params.h"
#include "shell/view_flags.h"
#include "shell/window_registry.h"
#include "shots/filter_settings.h"
#include "views/plot_colors.h"

struct ProgramSettings {
    WindowRegistry windows;
    ViewFlags view;
    PlotColors colors;
    AxisCaptions captions;
    AxisLabelStyle labelStyle;
    BandpassFreqs bandpass;
    FkFilterParams fkFilter;
    SectionFillStyle sectionFill;
    ImportColumns importColumns;
    GuidedPickSettings guidedPick;
    ModelEstimationParams modelEstimation;
    SimplePickParams simplePick;
    HatherlyPickParams hatherlyPick;
    BoxPickParams boxPick;
    WaveletPickParams waveletPick;
    RefinePickParams refinePick;
    PickTrainingParams pickTraining;
};
