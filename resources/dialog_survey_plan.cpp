// Planning a refraction survey: the geophone line and the shots, and the shots of an
// existing plan again.
#include "resources/dialogs.h"

using namespace SurveyPlanField;

namespace {

constexpr double kMaxInt = 2147483647.0;

// Built fresh on each call, so both plan dialogs get their own copy of the same shot fields with
// the same ids.
std::vector<FieldResource> Shots()
{
    return {CheckBox(kEndShots, "End Shots"),
            CheckBox(kEndShotsReplaceGeophone, "End Shots Replace Geophone"),
            CheckBox(kFarShots, "Far Shots:"),
            SpinField(kFarShotPairs, " ", 1, kMaxInt).Value(1).Unit("Pairs, spaced at"),
            RealField(kFarShotSpacing, " ", "(f9.1)"),
            CheckBox(kInteriorShots, "Interior Shots:"),
            SpinField(kInteriorShotCount, " ", 1, kMaxInt).Value(1)};
}

} // namespace

std::vector<DialogResource> SurveyPlanDialogs()
{
    // The geophone count starts at 3, the least value the spin field accepts.
    std::vector<FieldResource> plan = {
        SpinField(kGeophoneCount, " ", 3, kMaxInt).Value(3).Unit("Geophones, spaced at"),
        RealField(kGeophoneSpacing, " ", "(f9.1)")};
    // The shot fields follow the geophone line, and then come the topography choice and the
    // buttons.
    for (FieldResource& f : Shots())
        plan.push_back(f);
    plan.push_back(RadioButton(kImportTopography, "Import Topography"));
    plan.push_back(RadioButton(kFlatTopography, "Flat Topography", 1));
    plan.push_back(ButtonField(kButtonOk, "OK").Default());
    plan.push_back(ButtonField(kButtonCancel, "Cancel"));

    // The edit dialog holds only the shot fields and OK/Cancel: no geophone line and no topography
    // choice.
    std::vector<FieldResource> edit = Shots();
    edit.push_back(ButtonField(kButtonOk, "OK").Default());
    edit.push_back(ButtonField(kButtonCancel, "Cancel"));
    return {{kDlgSurveyPlanning, "Survey Planning", plan, 360},
            {kDlgEditSurveyPlan, "Edit Survey Plan", edit, 360}};
}
