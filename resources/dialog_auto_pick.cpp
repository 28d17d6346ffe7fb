// Parameters of the automatic first-break pickers and the ranges their training runs
// step through. Percentages are shown x 100; the records keep fractions.
#include "resources/dialogs.h"

namespace {

std::vector<FieldResource> OkCancel()
{
    return {ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")};
}

DialogResource Page(int id, std::string caption, std::vector<FieldResource> fields)
{
    return {id, std::move(caption), std::move(fields), 0};
}

// One row of a training range: starting, ending and increment side by side in a box.
void RangeRow(std::vector<FieldResource>& fields, const std::string& row, int first,
              const std::string& format = "(F7.2)")
{
    fields.push_back(RealField(first, "Starting", format).Box(row));
    fields.push_back(RealField(first + 1, "Ending", format).Box(row));
    fields.push_back(RealField(first + 2, "Increment", format).Box(row));
}

} // namespace

std::vector<DialogResource> AutoPickDialogs()
{
    std::vector<DialogResource> d;
    d.push_back(Page(103, "Simple Pick Parameters",
                     {RealField(1025, "Minimum increase in amplitude (%):", "(F7.2)"),
                      RealField(1026, "Maximum Threshold for Spike (%):", "(F7.2)"),
                      RealField(1027, "Width of Pulse (msec):", "(F)")}));
    d.push_back(
        Page(104, "Hatherly Parameters", {RealField(1028, "Noise as a percentage of trace max:", "(F7.4)")}));
    d.push_back(Page(105, "Box Pick Parameters",
                     {RealField(1029, "Period: Min:", "(F)"), RealField(1030, "Max:", "(F)"),
                      IntegerField(1033, "Using").Unit("Steps"),
                      IntegerField(1032, "Maximim number of Maxima to evaluate:"),
                      CheckBox(1034, "Use Power"), CheckBox(1035, "Use Average for Threshold:"),
                      RealField(1038, " ", "(F)").Unit("Percent of Average"),
                      RealField(1031, "Threshold is", "(F)").Unit("Percent of Maximum"),
                      RealField(1039, "Tolerance is", "(F)").Unit("ms"),
                      IntegerField(1040, "Move pick").Unit("Cycles back")}));
    d.push_back(
        Page(109, "Wavelet Parameters",
             {RealField(1059, "Do not accept events with amplitude less than", "(F7.2)")
                  .Unit("% of max trace amplitude"),
              RealField(1060, "Later picks must be at least", "(F7.2)").Unit("% larger than last pick"),
              RealField(1061, "Sidelobe differences cannot be larger than", "(F7.2)")
                  .Unit("% of peak and trough")}));
    FieldResource tabs = TabControl(1036, {103, 104, 105, 109});
    tabs.value = 103;
    d.push_back(
        {106,
         "Automatic Picking Parameters",
         {tabs, ButtonField(1, "OK").Default(), ButtonField(2, "Cancel"), ButtonField(1037, "Repick Now")},
         680}); // wide enough for the four page tabs

    std::vector<FieldResource> training;
    RangeRow(training, "Minimum increase in amplitude (%):", 1041);
    RangeRow(training, "Maximum Threshold for Spike (%):", 1044);
    RangeRow(training, "Width of Pulse (msec):", 1047);
    for (FieldResource& f : OkCancel())
        training.push_back(f);
    d.push_back({107, "Simple Pick Training Parameters", training, 420});

    // The training run's read-outs (ids of ours): the progress, the best fitting error so
    // far, the best and the tested parameter sets (amplitude and spike in %, width in ms).
    d.push_back({108,
                 "Simple Pick Training Progress",
                 {ProgressBar(1021), RealField(1050, "Best fitting error:", "(F9.3)").State(2).Unit("ms"),
                  RealField(1051, "Minimum increase (%):", "(F7.2)").State(2).Box("Best Values:"),
                  RealField(1052, "Spike threshold (%):", "(F7.2)").State(2).Box("Best Values:"),
                  RealField(1053, "Pulse width (ms):", "(F7.2)").State(2).Box("Best Values:"),
                  RealField(1054, "Minimum increase (%):", "(F7.2)").State(2).Box("Values under Test:"),
                  RealField(1055, "Spike threshold (%):", "(F7.2)").State(2).Box("Values under Test:"),
                  RealField(1056, "Pulse width (ms):", "(F7.2)").State(2).Box("Values under Test:"),
                  RealField(1057, "Fitting error:", "(F9.3)").State(2).Box("Values under Test:").Unit("ms"),
                  ButtonField(2, "CANCEL")},
                 400});

    std::vector<FieldResource> hatherly;
    RangeRow(hatherly, "Noise as a percentage of trace max:", 1066);
    for (FieldResource& f : OkCancel())
        hatherly.push_back(f);
    d.push_back({111, "Hatherly Pick Training Dialog", hatherly, 420});

    std::vector<FieldResource> wavelet;
    RangeRow(wavelet, "Later picks must be at least ... % larger than last pick", 1150, "(F)");
    RangeRow(wavelet, "Do not accept events with amplitude less than ... (% of max trace amplitude)", 1147,
             "(F)");
    RangeRow(wavelet, "Sidelobe differences cannot be larger than ... % of peak and trough", 1153, "(F)");
    for (FieldResource& f : OkCancel())
        wavelet.push_back(f);
    d.push_back({120, "Wavelet Pick Training Parameters", wavelet, 480});

    // Box-pick training (ids of ours but 1146): row r's starting, ending and increment are
    // 1398 + 3r .. 1400 + 3r; Use Power and Use Average exist for starting and ending only.
    std::vector<FieldResource> box;
    const char* rows[] = {"Minimum Period:",
                          "Maximum Period:",
                          "Using how many steps:",
                          "Maximim number of Maxima to evaluate:",
                          "Percent of Average for Threshold:",
                          "Percent of Maximum for Threshold:",
                          "Tolerance in milliseconds:",
                          "Move Pick (Number of Cycles):"};
    for (int r = 1; r <= 8; ++r)
        RangeRow(box, rows[r - 1], 1398 + 3 * r, "(F)");
    box.push_back(CheckBox(1425, "Starting").Box("Use Power:"));
    box.push_back(CheckBox(1426, "Ending").Box("Use Power:"));
    box.push_back(CheckBox(1427, "Starting").Box("Use Average for Threshold:"));
    box.push_back(CheckBox(1428, "Ending").Box("Use Average for Threshold:"));
    box.push_back(RealField(1146, "Number of picks in training session:", "(1PE13.5)").State(2));
    for (FieldResource& f : OkCancel())
        box.push_back(f);
    d.push_back({119, "Box Pick Training Dialog", box, 480});
    return d;
}
