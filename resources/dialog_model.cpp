// Model-estimation, layer and inversion parameter dialogs.
#include "resources/dialogs.h"

using namespace ModelField;

namespace {

// The largest 32-bit signed integer, held as a double because it serves as the upper bound of the
// spin fields.
constexpr double kMaxInt = 2147483647.0;

// Appends OK and Cancel after the given fields; width defaults to 320, and the estimation and
// inversion dialogs pass 380.
DialogResource Dialog(int id, std::string caption, std::vector<FieldResource> fields, int width = 320)
{
    fields.push_back(ButtonField(kButtonOk, "OK").Default());
    fields.push_back(ButtonField(kButtonCancel, "Cancel"));
    return {id, std::move(caption), std::move(fields), width};
}

// Returns a new Meters/Feet pair on each call so the same group can be copied into both the
// estimation and the layer-count dialogs; only Meters passes 1.
std::vector<FieldResource> Units()
{
    return {RadioButton(kMeters, "Meters", 1).Box("Units:"), RadioButton(kFeet, "Feet").Box("Units:")};
}

// Column alone does not set a range here, so this sets ranged and both bounds on a real column of
// width 10 with format (F8.1).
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
    // The layer count starts at 2 and cannot go lower; the track bar's two labels name its ends.
    std::vector<FieldResource> estimation = {
        SpinField(kNumberOfLayers, "Number of Layers:", 2, kMaxInt).Value(2),
        TrackBar(kTopographyFollowing, "Don't Follow Topography", "Follow Topography", 0, 100, 10, 1, 10)
            .Box("Topography Following Factor:"),
        SpinField(kGeophonesPerNode, "Geophones per Node:", 1, kMaxInt).Value(1),
        RadioButton(kSmallest, "Smallest").Box("Geophones Spacing to Use:"),
        RadioButton(kMostCommon, "Most Common", 1).Box("Geophones Spacing to Use:"),
        RadioButton(kLargest, "Largest").Box("Geophones Spacing to Use:")};
    // The units group is appended after the estimation fields, so it sits before the buttons.
    for (FieldResource& f : Units())
        estimation.push_back(f);
    d.push_back(Dialog(kDlgModelEstimation, "Model Estimation Parameters", estimation, 380));

    // Both grids share one box; velocities may reach 1e10 but depths only 1e9, and both must
    // exceed zero by at least 1e-9.
    d.push_back(Dialog(
        kDlgRefractionLayerParameters, "Refraction Layer Parameters",
        {RealField(kSurfaceVelocity, "Surface Velocity", "(F8.1)"),
         GridField(kVelocityGrid, {RangedReal("Velocities", 1e-9, 1e10)}, 40).Box("Refractor Parameters:"),
         GridField(kDepthGrid, {RangedReal("Depths", 1e-9, 1e9)}, 40).Box("Refractor Parameters:")}));
    d.push_back(Dialog(kDlgLayerVelocities, "Layer Velocities",
                       {RealField(kSurfaceVelocity, "Surface Velocity", "(F8.1)"),
                        GridField(kRefractorVelocityGrid, {RangedReal("Velocities", 1e-9, 1e10)}, 40)
                            .Box("Refractor Velocities:")}));
    // Velocity and thickness run from 1e-9, keeping them above zero, up to about the largest
    // single-precision float.
    d.push_back(Dialog(kDlgAddLayer, "Add Layer",
                       {SpinField(kLayer, "Layer:", 1, kMaxInt).Value(1),
                        RealField(kVelocity, "Velocity:").Range(1e-9, 3.4028e38),
                        RealField(kThickness, "Thickness:").Range(1e-9, 3.4028e38)}));
    d.push_back(Dialog(kDlgDeleteLayer, "Delete Layer",
                       {SpinField(kLayerToDelete, "Layer to delete:", 1, kMaxInt).Value(1)}));
    // At least 2 points are required for resampling, and at most 100000.
    d.push_back(Dialog(kDlgResampleLayers, "Resample Layers",
                       {SpinField(kResampleTo, "Resample to", 2, 100000).Value(2).Unit("points")}));
    d.push_back(Dialog(kDlgSplitLayer, "Split Layer",
                       {SpinField(kLayerToSplit, "Layer to Split:", 1, kMaxInt).Value(1)}));
    // The iteration count sets no initial value; the ratio 0.8 to 0.999 means each step must cut
    // the old error by at least 0.1 percent to continue.
    d.push_back(Dialog(
        kDlgInversionParameters, "Inversion Parameters",
        {SpinField(kMaximumNumberOfIterations, "Maximum number of iterations:", 0, 2000),
         RealField(kStopWhenErrorIs, "Stop when error is").Range(0.8, 0.999).Unit("times Old"),
         RealField(kStopWhenErrorFallsBelow, "Stop when error falls below").Range(0, 100).Unit("mSec")},
        380));
    // Repeats the estimation dialog's layer count and units at the default width of 320.
    std::vector<FieldResource> layers = {
        SpinField(kNumberOfLayers, "Number of Layers:", 2, kMaxInt).Value(2)};
    for (FieldResource& f : Units())
        layers.push_back(f);
    d.push_back(Dialog(kDlgNumberOfLayers, "Number of Layers", layers));
    return d;
}
