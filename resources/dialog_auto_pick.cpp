// Parameters of the automatic first-break pickers and the ranges their training runs
// step through. Percentages are shown x 100; the records keep fractions.
#include "resources/dialogs.h"

using namespace AutoPickField;

namespace {

// Each call builds a new OK/Cancel pair, so every training dialog appends its own copies; OK is
// the one marked default.
std::vector<FieldResource> OkCancel()
{
    return {ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")};
}

// Builds a tab page. Its last member is 0, where the stand-alone dialogs below give a number such
// as 420; the pages are shown only through the tab control of kDlgAutomaticPicking.
DialogResource Page(int id, std::string caption, std::vector<FieldResource> fields)
{
    return {id, std::move(caption), std::move(fields), 0};
}

// One row of a training range: starting, ending and increment side by side in a box.
void RangeRow(std::vector<FieldResource>& fields, const std::string& row, int first,
              const std::string& format = "(F7.2)")
{
    // A row uses three ids in a row, first, first + 1 and first + 2, so those constants must be
    // consecutive in starting, ending, increment order. All three fields share the row text as
    // their box caption, which groups them.
    fields.push_back(RealField(first, "Starting", format).Box(row));
    fields.push_back(RealField(first + 1, "Ending", format).Box(row));
    fields.push_back(RealField(first + 2, "Increment", format).Box(row));
}

} // namespace

// The four method pages come first, then the tabbed dialog that holds them, then the training and
// progress dialogs.
std::vector<DialogResource> AutoPickDialogs()
{
    std::vector<DialogResource> d;
    // The format strings are Fortran-style edit descriptors, for example "(F7.2)" for seven
    // characters with two decimals. The bare "(F)" gives no width.
    d.push_back(
        Page(kDlgSimplePickPage, "Simple Pick Parameters",
             {RealField(kMinimumIncreaseInAmplitudePercent, "Minimum increase in amplitude (%):", "(F7.2)"),
              RealField(kMaximumThresholdForSpikePercent, "Maximum Threshold for Spike (%):", "(F7.2)"),
              RealField(kWidthOfPulseMsec, "Width of Pulse (msec):", "(F)")}));
    d.push_back(
        Page(kDlgHatherlyPage, "Hatherly Parameters",
             {RealField(kNoiseAsAPercentageOfTraceMax, "Noise as a percentage of trace max:", "(F7.4)")}));
    // Percent of Average has a blank label and takes its meaning from its unit text, "Percent of
    // Average". It sits under the Use Average check box that comes before it.
    d.push_back(Page(kDlgBoxPickPage, "Box Pick Parameters",
                     {RealField(kPeriodMin, "Period: Min:", "(F)"), RealField(kPeriodMax, "Max:", "(F)"),
                      IntegerField(kUsingSteps, "Using").Unit("Steps"),
                      IntegerField(kMaximimNumberOfMaximaToEvaluate, "Maximim number of Maxima to evaluate:"),
                      CheckBox(kUsePower, "Use Power"),
                      CheckBox(kUseAverageForThreshold, "Use Average for Threshold:"),
                      RealField(kPercentOfAverage, " ", "(F)").Unit("Percent of Average"),
                      RealField(kThresholdIs, "Threshold is", "(F)").Unit("Percent of Maximum"),
                      RealField(kToleranceIs, "Tolerance is", "(F)").Unit("ms"),
                      IntegerField(kMovePick, "Move pick").Unit("Cycles back")}));
    d.push_back(Page(kDlgWaveletPage, "Wavelet Parameters",
                     {RealField(kDoNotAcceptEventsWithAmplitudeLessThan,
                                "Do not accept events with amplitude less than", "(F7.2)")
                          .Unit("% of max trace amplitude"),
                      RealField(kLaterPicksMustBeAtLeast, "Later picks must be at least", "(F7.2)")
                          .Unit("% larger than last pick"),
                      RealField(kSidelobeDifferencesCannotBeLargerThan,
                                "Sidelobe differences cannot be larger than", "(F7.2)")
                          .Unit("% of peak and trough")}));
    // The tab control lists the page ids in the order of its tabs. Its value holds a page id, here
    // the Simple Pick page.
    FieldResource tabs =
        TabControl(kMethodTabs, {kDlgSimplePickPage, kDlgHatherlyPage, kDlgBoxPickPage, kDlgWaveletPage});
    tabs.value = kDlgSimplePickPage;
    // The dialog itself has only the tabs and three buttons; each method's fields come from the
    // page dialogs listed in the tab control.
    d.push_back({kDlgAutomaticPicking,
                 "Automatic Picking Parameters",
                 {tabs, ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel"),
                  ButtonField(kRepickNow, "Repick Now")},
                 680}); // wide enough for the four page tabs

    // Three rows, each taking the consecutive ids from its starting constant, for example
    // kStartingWidthOfPulseMsec to kStartingWidthOfPulseMsec + 2.
    std::vector<FieldResource> training;
    RangeRow(training, "Minimum increase in amplitude (%):", kStartingMinimumIncreaseInAmplitudePercent);
    RangeRow(training, "Maximum Threshold for Spike (%):", kStartingMaximumThresholdForSpikePercent);
    RangeRow(training, "Width of Pulse (msec):", kStartingWidthOfPulseMsec);
    // The buttons are appended after the rows, so they end the field list.
    for (FieldResource& f : OkCancel())
        training.push_back(f);
    d.push_back({kDlgSimplePickTraining, "Simple Pick Training Parameters", training, 420});

    // The training run's read-outs (ids of ours): the progress, the best fitting error so
    // far, the best and the tested parameter sets (amplitude and spike in %, width in ms).
    d.push_back(
        {kDlgSimplePickTrainingProgress,
         "Simple Pick Training Progress",
         {ProgressBar(kTrainingProgress),
          RealField(kBestFittingError, "Best fitting error:", "(F9.3)").State(2).Unit("ms"),
          RealField(kMinimumIncreasePercentBestValues, "Minimum increase (%):", "(F7.2)")
              .State(2)
              .Box("Best Values:"),
          RealField(kSpikeThresholdPercentBestValues, "Spike threshold (%):", "(F7.2)")
              .State(2)
              .Box("Best Values:"),
          RealField(kPulseWidthMsBestValues, "Pulse width (ms):", "(F7.2)").State(2).Box("Best Values:"),
          RealField(kMinimumIncreasePercentValuesUnderTest, "Minimum increase (%):", "(F7.2)")
              .State(2)
              .Box("Values under Test:"),
          RealField(kSpikeThresholdPercentValuesUnderTest, "Spike threshold (%):", "(F7.2)")
              .State(2)
              .Box("Values under Test:"),
          RealField(kPulseWidthMsValuesUnderTest, "Pulse width (ms):", "(F7.2)")
              .State(2)
              .Box("Values under Test:"),
          RealField(kFittingError, "Fitting error:", "(F9.3)").State(2).Box("Values under Test:").Unit("ms"),
          ButtonField(kButtonCancel, "CANCEL")},
         400});

    std::vector<FieldResource> hatherly;
    // The Hatherly method has one parameter, so its training dialog has a single row.
    RangeRow(hatherly, "Noise as a percentage of trace max:", kStartingNoiseAsAPercentageOfTraceMax);
    for (FieldResource& f : OkCancel())
        hatherly.push_back(f);
    d.push_back({kDlgHatherlyPickTraining, "Hatherly Pick Training Dialog", hatherly, 420});

    std::vector<FieldResource> wavelet;
    // The rows follow the starting constants of their ids, not the order of the Wavelet page,
    // which puts the amplitude limit first.
    RangeRow(wavelet, "Later picks must be at least ... % larger than last pick", kStartingLaterPickIncrease,
             "(F)");
    RangeRow(wavelet, "Do not accept events with amplitude less than ... (% of max trace amplitude)",
             kStartingMinimumAmplitude, "(F)");
    RangeRow(wavelet, "Sidelobe differences cannot be larger than ... % of peak and trough",
             kStartingSidelobeDifference, "(F)");
    for (FieldResource& f : OkCancel())
        wavelet.push_back(f);
    d.push_back({kDlgWaveletPickTraining, "Wavelet Pick Training Parameters", wavelet, 480});

    // Box-pick training (ids of ours but kNumberOfPicksInTrainingSession): each row's starting,
    // ending and increment follow kStartingMinimumPeriod three by three; Use Power and Use
    // Average exist for starting and ending only.
    std::vector<FieldResource> box;
    // The array must keep eight entries in the same order as the id block, because the loop below
    // runs to 8 and maps row r to its ids by position.
    const char* rows[] = {"Minimum Period:",
                          "Maximum Period:",
                          "Using how many steps:",
                          "Maximim number of Maxima to evaluate:",
                          "Percent of Average for Threshold:",
                          "Percent of Maximum for Threshold:",
                          "Tolerance in milliseconds:",
                          "Move Pick (Number of Cycles):"};
    // Row r takes ids kStartingMinimumPeriod + 3r to + 3r + 2. For example row 7, Move Pick, takes
    // + 21 to + 23.
    for (int r = 0; r < 8; ++r)
        RangeRow(box, rows[r], kStartingMinimumPeriod + 3 * r, "(F)");
    box.push_back(CheckBox(kStartingUsePower, "Starting").Box("Use Power:"));
    box.push_back(CheckBox(kEndingUsePower, "Ending").Box("Use Power:"));
    box.push_back(CheckBox(kStartingUseAverageForThreshold, "Starting").Box("Use Average for Threshold:"));
    box.push_back(CheckBox(kEndingUseAverageForThreshold, "Ending").Box("Use Average for Threshold:"));
    // "(1PE13.5)" shows the count in exponent form. State(2) is the same setting the progress
    // read-outs use.
    box.push_back(
        RealField(kNumberOfPicksInTrainingSession, "Number of picks in training session:", "(1PE13.5)")
            .State(2));
    for (FieldResource& f : OkCancel())
        box.push_back(f);
    d.push_back({kDlgBoxPickTraining, "Box Pick Training Dialog", box, 480});
    // Ten dialogs in all: four pages, the tabbed dialog, four training dialogs and the progress
    // dialog.
    return d;
}
