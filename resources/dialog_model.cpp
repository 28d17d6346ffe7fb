// Model-estimation, layer and inversion parameter dialogs.
#include "resources/dialogs.h"

namespace {

constexpr double kMaxInt = 2147483647.0;

DialogResource Dialog(int id, std::string caption, std::vector<FieldResource> fields, int width = 320)
{
    fields.push_back(ButtonField(1, "OK").Default());
    fields.push_back(ButtonField(2, "Cancel"));
    return {id, std::move(caption), std::move(fields), width};
}

std::vector<FieldResource> Units()
{
    return {RadioButton(1127, "Meters", 1).Box("Units:"), RadioButton(1128, "Feet").Box("Units:")};
}

GridColumnResource RangedReal(std::string title, double lo, double hi)
{
    GridColumnResource c = Column(ColumnKind::Real, std::move(title), 10, "(F8.1)");
    c.ranged = true;
    c.lo = lo;
    c.hi = hi;
    return c;
}

} // namespace

std::vector<DialogResource> ModelDialogs()
{
    std::vector<DialogResource> d;
    std::vector<FieldResource> estimation = {
        SpinField(1002, "Number of Layers:", 2, kMaxInt).Value(2),
        TrackBar(1004, "Don't Follow Topography", "Follow Topography", 0, 100, 10, 1, 10)
            .Box("Topography Following Factor:"),
        SpinField(1008, "Geophones per Node:", 1, kMaxInt).Value(1),
        RadioButton(1338, "Smallest").Box("Geophones Spacing to Use:"),
        RadioButton(1340, "Most Common", 1).Box("Geophones Spacing to Use:"),
        RadioButton(1341, "Largest").Box("Geophones Spacing to Use:")};
    for (FieldResource& f : Units())
        estimation.push_back(f);
    d.push_back(Dialog(148, "Model Estimation Parameters", estimation, 380));

    d.push_back(
        Dialog(157, "Refraction Layer Parameters",
               {RealField(1217, "Surface Velocity", "(F8.1)"),
                GridField(1002, {RangedReal("Velocities", 1e-9, 1e10)}, 40).Box("Refractor Parameters:"),
                GridField(1004, {RangedReal("Depths", 1e-9, 1e9)}, 40).Box("Refractor Parameters:")}));
    d.push_back(
        Dialog(191, "Layer Velocities",
               {RealField(1217, "Surface Velocity", "(F8.1)"),
                GridField(1002, {RangedReal("Velocities", 1e-9, 1e10)}, 40).Box("Refractor Velocities:")}));
    d.push_back(Dialog(156, "Add Layer",
                       {SpinField(1216, "Layer:", 1, kMaxInt).Value(1),
                        RealField(1013, "Velocity:").Range(1e-9, 3.4028e38),
                        RealField(1014, "Thickness:").Range(1e-9, 3.4028e38)}));
    d.push_back(Dialog(154, "Delete Layer", {SpinField(1010, "Layer to delete:", 1, kMaxInt).Value(1)}));
    d.push_back(
        Dialog(149, "Resample Layers", {SpinField(1011, "Resample to", 2, 100000).Value(2).Unit("points")}));
    d.push_back(Dialog(147, "Split Layer", {SpinField(1016, "Layer to Split:", 1, kMaxInt).Value(1)}));
    d.push_back(Dialog(151, "Inversion Parameters",
                       {SpinField(1021, "Maximum number of iterations:", 0, 2000),
                        RealField(1022, "Stop when error is").Range(0.8, 0.999).Unit("times Old"),
                        RealField(1024, "Stop when error falls below").Range(0, 100).Unit("mSec")},
                       380));
    std::vector<FieldResource> layers = {SpinField(1002, "Number of Layers:", 2, kMaxInt).Value(2)};
    for (FieldResource& f : Units())
        layers.push_back(f);
    d.push_back(Dialog(222, "Number of Layers", layers));
    return d;
}
