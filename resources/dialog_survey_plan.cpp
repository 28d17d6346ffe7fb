// Planning a refraction survey: the geophone line and the shots (207), and the shots of an
// existing plan again (214).
#include "resources/dialogs.h"

namespace {

constexpr double kMaxInt = 2147483647.0;

std::vector<FieldResource> Shots()
{
    return {CheckBox(1342, "End Shots"),
            CheckBox(1348, "End Shots Replace Geophone"),
            CheckBox(1344, "Far Shots:"),
            SpinField(1345, " ", 1, kMaxInt).Value(1).Unit("Pairs, spaced at"),
            RealField(1346, " ", "(f9.1)"),
            CheckBox(1347, "Interior Shots:"),
            SpinField(1349, " ", 1, kMaxInt).Value(1)};
}

} // namespace

std::vector<DialogResource> SurveyPlanDialogs()
{
    std::vector<FieldResource> plan = {SpinField(1343, " ", 3, kMaxInt).Value(3).Unit("Geophones, spaced at"),
                                       RealField(1213, " ", "(f9.1)")};
    for (FieldResource& f : Shots())
        plan.push_back(f);
    plan.push_back(RadioButton(1350, "Import Topography"));
    plan.push_back(RadioButton(1351, "Flat Topography", 1));
    plan.push_back(ButtonField(1, "OK").Default());
    plan.push_back(ButtonField(2, "Cancel"));

    std::vector<FieldResource> edit = Shots();
    edit.push_back(ButtonField(1, "OK").Default());
    edit.push_back(ButtonField(2, "Cancel"));
    return {{207, "Survey Planning", plan, 360}, {214, "Edit Survey Plan", edit, 360}};
}
