// Set-up and report of the automatic GRM interpretation: the velocity-analysis method,
// the segment selection, and the segment fitting errors of the last pass.
#include "resources/dialogs.h"

namespace {

constexpr double kLargestReal = 3.4028e38;

std::vector<FieldResource> OkCancel()
{
    return {ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")};
}

DialogResource GrmParameters(int id, bool available)
{
    std::vector<FieldResource> f = {
        SpinField(1032, "Use Direct Arrival segments with", 1, 1000).Value(3).Unit("or more points"),
        RealField(1033, "And fits of", "(f7.1)").Unit("ms or less"),
        SpinField(1242, "Use Time-Intercept segments with", 2, 1000).Value(4).Unit("or more points"),
        RealField(1243, "And fits of", "(f7.1)").Unit("ms or less"),
        SpinField(1035, "Use Velocity Analysis segments with", 3, 1000).Value(8).Unit("or more points"),
        RealField(1037, "And fits of", "(f7.1)").Unit("ms or less"),
        CheckBox(1373, "Ignore segments with velocity more than"),
        RealField(1374, " ", "(f7.1)"),
        StaticText("m/s", 1375),
        CheckBox(1039, "Display graphs of segments used for"),
        RealField(1040, " ", "(f7.1)").Unit("ms"),
        CheckBox(1042, "Wait for user confirmation"),
        RadioButton(1218, "Combine and shift further points")
            .Box("Duplicate Points from same Shot Position:"),
        RadioButton(1219, "Combine and average points", 1).Box("Duplicate Points from same Shot Position:")};
    if (available) {
        // Segment-length ranges of the last automatic pass, shown beside the counts.
        const std::pair<int, const char*> ranges[] = {
            {1308, "Direct arrivals:"}, {1310, "Time intercepts:"}, {1312, "Velocity analysis:"}};
        for (const auto& [low, label] : ranges) {
            f.push_back(IntegerField(low, label).State(2).Box("Available:"));
            f.push_back(IntegerField(low + 1, "to").State(2).Box("Available:"));
        }
    }
    for (FieldResource& b : OkCancel())
        f.push_back(b);
    return {id, "Automatic GRM Interpretation Parameters", f, 460};
}

// One column of the fitting-error table: errors in ms, then counts.
void ErrorColumn(std::vector<FieldResource>& f, const std::string& column, const std::vector<int>& ids)
{
    const char* labels[] = {
        "Fitting Errors: Min:", "Max:",     "Avg:", "RMS:", "Segment Lengths: Min:", "Max:",
        "Statistics: Used:",    "Discarded"};
    for (size_t i = 0; i < ids.size() && i < 8; ++i) {
        FieldResource read = i < 4 ? RealField(ids[i], labels[i], "(f7.1)") : IntegerField(ids[i], labels[i]);
        f.push_back(read.State(2).Box(column));
    }
}

} // namespace

std::vector<DialogResource> GrmParameterDialogs()
{
    std::vector<DialogResource> d;
    const std::string method = "Velocity Analysis Method:";
    GridColumnResource xy = Column(ColumnKind::Real, "XY Value", 10, "(f6.1)");
    xy.ranged = true;
    xy.lo = 0;
    xy.hi = kLargestReal;
    GridColumnResource layer = Column(ColumnKind::Integer, "Layer", 6, "");
    layer.readOnly = true;
    std::vector<FieldResource> analysis = {
        RadioButton(1316, "Full GRM Velocity Analysis").Box(method),
        RadioButton(1317, "Partial GRM Analysis (constant X-Y):").Box(method),
        RadioButton(1319, "Optimum X-Y GRM Analysis").Box(method),
        RadioButton(1320, "Time-Delay Method (X-Y=0)").Box(method),
        GridField(1318, {layer, xy}, 100).State(0)};
    for (FieldResource& b : OkCancel())
        analysis.push_back(b);
    d.push_back({204, "Velocity Analysis Options", analysis, 360});

    d.push_back(GrmParameters(155, false));
    d.push_back(GrmParameters(194, true));

    std::vector<FieldResource> errors;
    ErrorColumn(errors, "Direct Arrivals", {1043, 1044, 1045, 1046, 1032, 1052, 1220, 1222});
    ErrorColumn(errors, "Slope Intercept Results", {1244, 1245, 1246, 1247, 1242, 1248, 1249, 1250});
    errors.push_back(
        IntegerField(1376, "Discarded due to high Velocity").State(2).Box("Slope Intercept Results"));
    ErrorColumn(errors, "Refracted Arrivals", {1047, 1050, 1048, 1049, 1035, 1053, 1221, 1223});
    errors.push_back(ButtonField(1251, "Revise Parameters"));
    for (FieldResource& b : OkCancel())
        errors.push_back(b);
    d.push_back({153, "Velocity Segment Fitting Errors", errors, 360});
    return d;
}
