// Set-up and report of the automatic GRM interpretation: the velocity-analysis method,
// the segment selection, and the segment fitting errors of the last pass.
#include "resources/dialogs.h"

using namespace GrmParameterField;

namespace {

// Upper end of the XY Value column's range, so only its floor of 0 limits entries.
constexpr double kLargestReal = 3.4028e38;

// Each caller appends these after its own fields, which keeps OK and Cancel last in every dialog
// built here.
std::vector<FieldResource> OkCancel()
{
    return {ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")};
}

// Both GRM interpretation dialogs come from this builder with identical settings fields. Only the
// call with available set adds the six report fields of segment-length ranges.
DialogResource GrmParameters(int id, bool available)
{
    // Each segment type pairs a minimum point count with a maximum fit in ms. For direct,
    // time-intercept and velocity-analysis segments, the spin floors rise 1, 2, 3 and the start
    // values 3, 4, 8, with 1000 as the other bound. Only the averaging radio button carries the
    // trailing 1.
    std::vector<FieldResource> f = {
        SpinField(kDirectMinPoints, "Use Direct Arrival segments with", 1, 1000)
            .Value(3)
            .Unit("or more points"),
        RealField(kDirectMaxFit, "And fits of", "(f7.1)").Unit("ms or less"),
        SpinField(kTimeInterceptMinPoints, "Use Time-Intercept segments with", 2, 1000)
            .Value(4)
            .Unit("or more points"),
        RealField(kTimeInterceptMaxFit, "And fits of", "(f7.1)").Unit("ms or less"),
        SpinField(kVelocityAnalysisMinPoints, "Use Velocity Analysis segments with", 3, 1000)
            .Value(8)
            .Unit("or more points"),
        RealField(kVelocityAnalysisMaxFit, "And fits of", "(f7.1)").Unit("ms or less"),
        CheckBox(kIgnoreFastSegments, "Ignore segments with velocity more than"),
        RealField(kFastSegmentVelocity, " ", "(f7.1)"),
        StaticText("m/s", kFastSegmentUnit),
        CheckBox(kDisplaySegmentGraphs, "Display graphs of segments used for"),
        RealField(kDisplaySegmentFit, " ", "(f7.1)").Unit("ms"),
        CheckBox(kWaitForUserConfirmation, "Wait for user confirmation"),
        RadioButton(kCombineAndShiftFurtherPoints, "Combine and shift further points")
            .Box("Duplicate Points from same Shot Position:"),
        RadioButton(kCombineAndAveragePoints, "Combine and average points", 1)
            .Box("Duplicate Points from same Shot Position:")};
    if (available) {
        // Segment-length ranges of the last automatic pass, shown beside the counts.
        const std::pair<int, const char*> ranges[] = {{kDirectArrivalsAvailable, "Direct arrivals:"},
                                                      {kTimeInterceptsAvailable, "Time intercepts:"},
                                                      {kVelocityAnalysisAvailable, "Velocity analysis:"}};
        for (const auto& [low, label] : ranges) {
            f.push_back(IntegerField(low, label).State(2).Box("Available:"));
            // low + 1 relies on each To id sitting just above its start: kDirectArrivalsAvailable
            // 1308 gives 1309, which is kDirectArrivalsAvailableTo, and likewise 1310/1311 and
            // 1312/1313.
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
    // Stops at the shorter of ids and the eight labels, so a short list leaves the lower rows out
    // and any ids past the eighth are ignored.
    for (size_t i = 0; i < ids.size() && i < 8; ++i) {
        // Indices 0 to 3 become (f7.1) real fields and the rest integer fields; for example,
        // ids[5] becomes an IntegerField labelled Max: for the longest segment.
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
    // No method button carries the trailing 1. The grid pairs the read-only Layer with the ranged
    // XY Value and is set to State(0), not the State(2) of the report fields.
    std::vector<FieldResource> analysis = {
        RadioButton(kFullGrmVelocityAnalysis, "Full GRM Velocity Analysis").Box(method),
        RadioButton(kPartialGrmAnalysis, "Partial GRM Analysis (constant X-Y):").Box(method),
        RadioButton(kOptimumXYGrmAnalysis, "Optimum X-Y GRM Analysis").Box(method),
        RadioButton(kTimeDelayMethod, "Time-Delay Method (X-Y=0)").Box(method),
        GridField(kXYValueGrid, {layer, xy}, 100).State(0)};
    for (FieldResource& b : OkCancel())
        analysis.push_back(b);
    d.push_back({kDlgVelocityAnalysisOptions, "Velocity Analysis Options", analysis, 360});

    d.push_back(GrmParameters(kDlgGrmInterpretation, false));
    d.push_back(GrmParameters(kDlgGrmInterpretationWithRanges, true));

    std::vector<FieldResource> errors;
    // kDirectMinLength shares 1032 with kDirectMinPoints, kRefractedMinLength shares 1035 and
    // kInterceptMinLength shares 1242 with the point-count spins. The reuse holds because this
    // report and the parameter dialogs never share a dialog.
    ErrorColumn(errors, "Direct Arrivals",
                {kDirectMinFitError, kDirectMaxFitError, kDirectAvgFitError, kDirectRmsFitError,
                 kDirectMinLength, kDirectMaxLength, kDirectUsed, kDirectDiscarded});
    ErrorColumn(errors, "Slope Intercept Results",
                {kInterceptMinFitError, kInterceptMaxFitError, kInterceptAvgFitError, kInterceptRmsFitError,
                 kInterceptMinLength, kInterceptMaxLength, kInterceptUsed, kInterceptDiscarded});
    // Pushed after the intercept column's eight entries, so it comes last in that box, after
    // Discarded.
    errors.push_back(IntegerField(kInterceptDiscardedHighVelocity, "Discarded due to high Velocity")
                         .State(2)
                         .Box("Slope Intercept Results"));
    ErrorColumn(errors, "Refracted Arrivals",
                {kRefractedMinFitError, kRefractedMaxFitError, kRefractedAvgFitError, kRefractedRmsFitError,
                 kRefractedMinLength, kRefractedMaxLength, kRefractedUsed, kRefractedDiscarded});
    errors.push_back(ButtonField(kReviseParameters, "Revise Parameters"));
    for (FieldResource& b : OkCancel())
        errors.push_back(b);
    d.push_back({kDlgVelocitySegmentFittingErrors, "Velocity Segment Fitting Errors", errors, 360});
    return d;
}
