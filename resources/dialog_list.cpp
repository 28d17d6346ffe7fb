// Gathers the dialog families and registers them with the kit.
#include "resources/dialogs.h"

// Calls each family function once, in the listed order, and moves every dialog out of the returned
// temporary vector into one list; ids are not checked for duplicates here.
std::vector<DialogResource> ProgramDialogs()
{
    std::vector<DialogResource> all;
    // The braced list deduces a list of function pointers, so every family must have the same
    // signature, returning a vector of DialogResource with no arguments.
    for (auto family : {ProgressDialogs,       PromptDialogs,
                        ModelDialogs,          FindShotRecordsDialogs,
                        HintDialogs,           AboutDialogs,
                        ImportColumnDialogs,   TravelTimeExportDialogs,
                        RunProgressDialogs,    XYAnalysisDialogs,
                        PrintSelectionDialogs, TracePlotDialogs,
                        AutoPickDialogs,       ShotHeaderDialogs,
                        GeophoneLayoutDialogs, TraceOutputDialogs,
                        BandpassDialogs,       FkDialogs,
                        ShotHintDialogs,       GrmParameterDialogs,
                        DepthSectionDialogs,   TravelTimeDialogs,
                        SurveyPlanDialogs,     TopographyDialogs,
                        ImportExportDialogs,   PickExportDialogs,
                        PlotColorDialogs,      GuidedPickDialogs,
                        ViewPropertyDialogs,   VelocityEditorDialogs,
                        SmallFormDialogs})
        for (DialogResource& dialog : family())
            all.push_back(std::move(dialog));
    return all;
}

// Builds the full list once and hands each dialog to KitRegisterDialog in the same family order.
void RegisterProgramDialogs()
{
    for (const DialogResource& dialog : ProgramDialogs())
        KitRegisterDialog(dialog);
}
