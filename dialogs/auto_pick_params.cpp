/*
 * Edits the automatic pickers' parameters and the ranges their training runs step through, one
 * dialog per editor. Each editor loads its dialog, puts the records' values into fields (fractions
 * multiplied by 100), shows it and reads the fields back only on accepting, so Cancel leaves the
 * records as they were. The main dialog checks every field against a table of rules before
 * accepting and remembers its front page in a file-level variable across calls. The simple-pick
 * training dialog checks its rows the same way. The box training dialog runs its own event loop so
 * that the count of parameter sets follows each change.
 */
#include "dialogs/auto_pick_params.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "support/message_boxes.h"

using namespace AutoPickField;

namespace {

// Refusal and TrainingRangesHold treat a value above this, or a NaN, as an emptied field.
constexpr float kBlankAbove = 1e10f;
// An integer field reading this value counts as empty: FieldValue turns it into 1e20, above
// kBlankAbove, so Refusal asks for a value.
constexpr int kIntegerBlank = 9999999;

// The page dialog 106 shows first: the one in front when it last closed.
int g_autoPickPage = kDlgSimplePickPage;

// One field's value with the limits it must keep, checked on OK. Reals are read as shown
// (percentages still x 100).
struct FieldRule {
    // The tab page holding the field, brought to the front when the field is refused.
    int page;
    int field;
    const char* name;
    double lo, hi; // allowed range
    bool aboveLo;  // lo itself refused
    // Picks WDialogGetInteger over WDialogGetReal in FieldValue, and with it the blank marker that
    // FieldValue checks.
    bool isInteger;
};

// Built once, on the first call; its order is the checking order, so the earliest refused rule in
// the list is the one reported.
const std::vector<FieldRule>& Rules()
{
    // Stands for no upper limit: a value above 1e10 is already refused as blank, so a limit of
    // kAny never refuses by itself.
    constexpr double kAny = 1e10;
    static const std::vector<FieldRule> rules = {
        {kDlgSimplePickPage, kMinimumIncreaseInAmplitudePercent, "Minimum increase in amplitude (%)", 0, 100,
         false, false},
        {kDlgSimplePickPage, kMaximumThresholdForSpikePercent, "Maximum Threshold for Spike (%)", 0, 100,
         false, false},
        {kDlgSimplePickPage, kWidthOfPulseMsec, "Width of Pulse (msec)", 0, kAny, true, false},
        {kDlgHatherlyPage, kNoiseAsAPercentageOfTraceMax, "Noise as a percentage of trace max", 0, 100, false,
         false},
        {kDlgBoxPickPage, kPeriodMin, "Period: Min", 0, kAny, true, false},
        {kDlgBoxPickPage, kPeriodMax, "Period: Max", 0, kAny, true, false},
        {kDlgBoxPickPage, kUsingSteps, "Steps", 1, kAny, false, true},
        {kDlgBoxPickPage, kMaximimNumberOfMaximaToEvaluate, "Number of Maxima to evaluate", 1, kAny, false,
         true},
        {kDlgBoxPickPage, kPercentOfAverage, "Percent of Average", 0, 100, false, false},
        {kDlgBoxPickPage, kThresholdIs, "Percent of Maximum", 0, 100, false, false},
        {kDlgBoxPickPage, kToleranceIs, "Tolerance", 0, kAny, false, false},
        {kDlgBoxPickPage, kMovePick, "Cycles back", 0, kAny, false, true},
        {kDlgWaveletPage, kDoNotAcceptEventsWithAmplitudeLessThan,
         "Minimum amplitude (% of max trace amplitude)", 0, 100, false, false},
        // The later-pick factor is 400 % by default: only a negative one is refused.
        {kDlgWaveletPage, kLaterPicksMustBeAtLeast, "Later picks (% larger than last pick)", 0, kAny, false,
         false},
        {kDlgWaveletPage, kSidelobeDifferencesCannotBeLargerThan,
         "Sidelobe differences (% of peak and trough)", 0, 100, false, false},
    };
    return rules;
}

// Returns a double so that one Refusal serves both kinds of field; a blank integer becomes 1e20
// and so reads as empty.
double FieldValue(const FieldRule& rule)
{
    if (rule.isInteger) {
        int v = 0;
        WDialogGetInteger(rule.field, v);
        return v == kIntegerBlank ? 1e20 : v;
    }
    float v = 0.0f;
    WDialogGetReal(rule.field, v);
    return v;
}

// The refusal of a value, or "" when it keeps its limits.
std::string Refusal(const FieldRule& rule, double v)
{
    const std::string name = rule.name;
    // Emptiness is checked before the range, so an emptied field gets its own message and not an
    // out-of-range one.
    if (std::isnan(v) || v > kBlankAbove)
        return "Please enter a value for " + name;
    // With aboveLo, lo itself is refused too: Width of Pulse 0 gives "must be above 0", while
    // Steps 0 against lo 1 gives "must not be below 1".
    if (v < rule.lo || (rule.aboveLo && v == rule.lo))
        return name + (rule.aboveLo ? " must be above " : " must not be below ") +
               std::to_string(int(rule.lo));
    // Only the 0 to 100 rules can refuse here, because a value above a kAny limit was already
    // refused as blank.
    if (v > rule.hi)
        return name + " must not be above " + std::to_string(int(rule.hi));
    return "";
}

// Checks every field, page by page; on a refusal says why, brings its page to the
// front and returns false.
bool FieldsKeepTheirLimits()
{
    // Stops at the first refusal, so each OK shows at most one message.
    for (const FieldRule& rule : Rules()) {
        const std::string why = Refusal(rule, FieldValue(rule));
        if (!why.empty()) {
            ShowWarning(why);
            // Brings the refused field's page to the front, so the field is in view when the
            // dialog is shown again.
            WDialogSetTab(kMethodTabs, rule.page);
            return false;
        }
    }
    // The pair is checked only after both periods passed their own rules, so each is known to be
    // above 0; Min 20 with Max 10 is refused here.
    float lo = 0.0f, hi = 0.0f;
    WDialogGetReal(kPeriodMin, lo);
    WDialogGetReal(kPeriodMax, hi);
    if (lo > hi) {
        ShowWarning("The minimum period must not be above the maximum period");
        WDialogSetTab(kMethodTabs, kDlgBoxPickPage);
        return false;
    }
    return true;
}

// Reads a field shown in per cent and returns the fraction: 12.5 gives 0.125.
float Percent(int field)
{
    float v = 0.0f;
    WDialogGetReal(field, v);
    return v * 0.01f;
}

float Real(int field)
{
    float v = 0.0f;
    WDialogGetReal(field, v);
    return v;
}

int Integer(int field)
{
    int v = 0;
    WDialogGetInteger(field, v);
    return v;
}

// Any state of 1 or more counts as checked.
bool Checked(int field)
{
    int state = 0;
    WDialogGetCheckBox(field, state);
    return state >= 1;
}

// Turns the page in front into the picker number handed back in repick; any other page, the simple
// page among them, gives 1.
int RepickCode(int page)
{
    switch (page) {
    case kDlgHatherlyPage:
        return 2;
    case kDlgBoxPickPage:
        return 3;
    case kDlgWaveletPage:
        return 4;
    default:
        return 1;
    }
}

} // namespace

// The records are written only after FieldsKeepTheirLimits accepts, so neither a refused OK nor a
// Cancel changes them.
void EditAutoPickParams(SimplePickParams& simple, HatherlyPickParams& hatherly, BoxPickParams& box,
                        WaveletPickParams& wavelet, int& repick, int& status)
{
    // Cleared first, so a Cancel hands back 0.
    repick = 0;
    WDialogLoad(kDlgAutomaticPicking);
    // Fractions are shown multiplied by 100 with two decimals, and Percent divides them back on
    // OK; the noise below is shown with four decimals.
    WDialogPutReal(kMinimumIncreaseInAmplitudePercent, simple.minimumIncrease * 100.0f, "(F7.2)");
    WDialogPutReal(kMaximumThresholdForSpikePercent, simple.spikeThreshold * 100.0f, "(F7.2)");
    WDialogPutReal(kWidthOfPulseMsec, simple.pulseWidth, "(F)");
    WDialogPutReal(kNoiseAsAPercentageOfTraceMax, hatherly.noise * 100.0f, "(F7.4)");
    WDialogPutReal(kPeriodMin, box.periodMinimum, "(F)");
    WDialogPutReal(kPeriodMax, box.periodMaximum, "(F)");
    WDialogPutInteger(kUsingSteps, box.steps);
    WDialogPutInteger(kMaximimNumberOfMaximaToEvaluate, box.maxima);
    WDialogPutCheckBox(kUsePower, box.usePower ? 1 : 0);
    WDialogPutCheckBox(kUseAverageForThreshold, box.useAverage ? 1 : 0);
    WDialogPutReal(kPercentOfAverage, box.thresholdOfAverage, "(F)");
    WDialogPutReal(kThresholdIs, box.thresholdOfMaximum, "(F)");
    WDialogPutReal(kToleranceIs, box.tolerance, "(F)");
    WDialogPutInteger(kMovePick, box.cyclesBack);
    WDialogPutReal(kDoNotAcceptEventsWithAmplitudeLessThan, wavelet.minimumAmplitude * 100.0f, "(F7.2)");
    WDialogPutReal(kLaterPicksMustBeAtLeast, wavelet.laterPickIncrease * 100.0f, "(F7.2)");
    WDialogPutReal(kSidelobeDifferencesCannotBeLargerThan, wavelet.sidelobeDifference * 100.0f, "(F7.2)");
    // Opens on the page remembered from the last accepted close; a Cancel does not update it.
    WDialogSetTab(kMethodTabs, g_autoPickPage);
    int button = kButtonCancel;
    // Shows the still-loaded dialog again after each refusal.
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        button = WDialogQuery(1);
        // Any button other than OK or Repick Now counts as a Cancel.
        if (button != kButtonOk && button != kRepickNow) {
            status = -1;
            return;
        }
        if (FieldsKeepTheirLimits())
            break;
    }
    // Every field is read back, whichever page is in front.
    simple.minimumIncrease = Percent(kMinimumIncreaseInAmplitudePercent);
    simple.spikeThreshold = Percent(kMaximumThresholdForSpikePercent);
    simple.pulseWidth = Real(kWidthOfPulseMsec);
    hatherly.noise = Percent(kNoiseAsAPercentageOfTraceMax);
    box.periodMinimum = Real(kPeriodMin);
    box.periodMaximum = Real(kPeriodMax);
    box.steps = Integer(kUsingSteps);
    box.maxima = Integer(kMaximimNumberOfMaximaToEvaluate);
    box.usePower = Checked(kUsePower);
    box.useAverage = Checked(kUseAverageForThreshold);
    box.thresholdOfAverage = Real(kPercentOfAverage);
    box.thresholdOfMaximum = Real(kThresholdIs);
    box.tolerance = Real(kToleranceIs);
    box.cyclesBack = Integer(kMovePick);
    wavelet.minimumAmplitude = Percent(kDoNotAcceptEventsWithAmplitudeLessThan);
    wavelet.laterPickIncrease = Percent(kLaterPicksMustBeAtLeast);
    wavelet.sidelobeDifference = Percent(kSidelobeDifferencesCannotBeLargerThan);
    int page = kDlgSimplePickPage;
    // The page in front now is remembered for the next call and also chooses the repick code.
    WDialogGetTab(kMethodTabs, page);
    g_autoPickPage = page;
    repick = button == kRepickNow ? RepickCode(page) : 0;
    status = 0;
}

namespace {

// The rows of dialog 107 in field order, each {increment, end, start} in the record.
struct TrainingRow {
    // Field of the starting value; the ending and increment fields are taken to follow at +1 and
    // +2.
    int startField;
    // Member of PickTrainingParams holding this row's triple, stored as {increment, end, start},
    // the reverse of the field order.
    std::array<float, 3> PickTrainingParams::*values;
    // A factor of 1 also tells EditPickTraining to read the row back unscaled.
    float shown; // x 100 for the fractions
    const char* name;
};

// Rows are checked and reported in this order.
const TrainingRow kTrainingRows[] = {
    {kStartingMinimumIncreaseInAmplitudePercent, &PickTrainingParams::minimumIncrease, 100.0f,
     "Minimum increase in amplitude"},
    {kStartingMaximumThresholdForSpikePercent, &PickTrainingParams::spikeThreshold, 100.0f,
     "Maximum Threshold for Spike"},
    {kStartingWidthOfPulseMsec, &PickTrainingParams::pulseWidth, 1.0f, "Width of Pulse"},
};

// Refuses an emptied field, an increment not above 0 or an end before its start.
bool TrainingRangesHold()
{
    for (const TrainingRow& row : kTrainingRows) {
        const float start = Real(row.startField), end = Real(row.startField + 1),
                    inc = Real(row.startField + 2);
        std::string why;
        // Written as a negated comparison, so a NaN, which fails every comparison, also counts as
        // empty.
        if (!(start <= kBlankAbove && end <= kBlankAbove && inc <= kBlankAbove))
            why = std::string("Please enter the starting, ending and increment values of ") + row.name;
        else if (!(inc > 0.0f))
            why = std::string("The increment of ") + row.name + " must be above 0";
        else if (!(start <= end))
            why = std::string("The ending value of ") + row.name + " must not be below its starting value";
        if (!why.empty()) {
            ShowWarning(why);
            return false;
        }
    }
    return true;
}

} // namespace

void EditPickTraining(PickTrainingParams& training, int& status)
{
    WDialogLoad(kDlgSimplePickTraining);
    for (const TrainingRow& row : kTrainingRows) {
        // v[2], the start, goes to the first field, and v[0], the increment, goes to the third.
        const std::array<float, 3>& v = training.*row.values;
        WDialogPutReal(row.startField, v[2] * row.shown, "(F7.2)");
        WDialogPutReal(row.startField + 1, v[1] * row.shown, "(F7.2)");
        WDialogPutReal(row.startField + 2, v[0] * row.shown, "(F7.2)");
    }
    // Shows the dialog again until every row holds, or until the user leaves by anything other
    // than OK.
    do {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk) {
            status = -1;
            return;
        }
    } while (!TrainingRangesHold());
    for (const TrainingRow& row : kTrainingRows) {
        // A row shown as is (factor 1) is read back unscaled; the others are in per cent and
        // multiplied by 0.01, so 150 shown gives 1.5.
        const float scale = row.shown == 1.0f ? 1.0f : 0.01f;
        std::array<float, 3>& v = training.*row.values;
        v[2] = Real(row.startField) * scale;
        v[1] = Real(row.startField + 1) * scale;
        v[0] = Real(row.startField + 2) * scale;
    }
    status = 0;
}

// The three values are read back on OK without range checks; each is shown in per cent and stored
// as a fraction, so 5 shown gives 0.05.
void EditHatherlyTraining(float& start, float& end, float& increment, int& status)
{
    WDialogLoad(kDlgHatherlyPickTraining);
    WDialogPutReal(kStartingNoiseAsAPercentageOfTraceMax, start * 100.0f, "(F7.2)");
    WDialogPutReal(kEndingNoiseAsAPercentageOfTraceMax, end * 100.0f, "(F7.2)");
    WDialogPutReal(kIncrementNoiseAsAPercentageOfTraceMax, increment * 100.0f, "(F7.2)");
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    start = Percent(kStartingNoiseAsAPercentageOfTraceMax);
    end = Percent(kEndingNoiseAsAPercentageOfTraceMax);
    increment = Percent(kIncrementNoiseAsAPercentageOfTraceMax);
    status = 0;
}

namespace {

// The rows of dialog 119: starting field, then ending and increment; the real rows and
// the integer rows of the record.
struct BoxRealRow {
    // Field of the starting column; PutBoxRecord and GetBoxRecord add 0, 1 or 2 to it for the
    // start, end and increment columns.
    int startField;
    float BoxPickParams::*value;
};
struct BoxIntegerRow {
    // Field of the starting column; the end and increment columns follow at +1 and +2, as for the
    // real rows.
    int startField;
    int BoxPickParams::*value;
};

// All five real rows count in BoxTrainingSets.
const BoxRealRow kBoxRealRows[] = {
    {kStartingMinimumPeriod, &BoxPickParams::periodMinimum},
    {kStartingMaximumPeriod, &BoxPickParams::periodMaximum},
    {kStartingPercentOfAverageForThreshold, &BoxPickParams::thresholdOfAverage},
    {kStartingPercentOfMaximumForThreshold, &BoxPickParams::thresholdOfMaximum},
    {kStartingToleranceInMilliseconds, &BoxPickParams::tolerance},
};
// Only steps and maxima count in BoxTrainingSets; cyclesBack is shown and read back but not
// multiplied in.
const BoxIntegerRow kBoxIntegerRows[] = {
    {kStartingUsingHowManySteps, &BoxPickParams::steps},
    {kStartingMaximimNumberOfMaximaToEvaluate, &BoxPickParams::maxima},
    {kStartingMovePickNumberOfCycles, &BoxPickParams::cyclesBack},
};

// Writes one record into column 0 (start), 1 (end) or 2 (increment); the integer rows go through
// real fields too.
void PutBoxRecord(const BoxPickParams& r, int column)
{
    for (const BoxRealRow& row : kBoxRealRows)
        WDialogPutReal(row.startField + column, r.*row.value, "(F)");
    for (const BoxIntegerRow& row : kBoxIntegerRows)
        WDialogPutReal(row.startField + column, static_cast<float>(r.*row.value), "(F)");
}

// Integer rows are read from real fields and rounded to the nearest integer: 2.6 becomes 3, and a
// value of 2e9 or more in size, or a NaN, becomes 0.
void GetBoxRecord(BoxPickParams& r, int column)
{
    for (const BoxRealRow& row : kBoxRealRows)
        r.*row.value = Real(row.startField + column);
    for (const BoxIntegerRow& row : kBoxIntegerRows) {
        const double v = std::round(Real(row.startField + column));
        r.*row.value = std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
    }
}

// Only the start and end records carry the Use Power and Use Average flags; the increment record
// has no check boxes.
void GetBoxChecks(BoxPickParams& start, BoxPickParams& end)
{
    start.usePower = Checked(kStartingUsePower);
    end.usePower = Checked(kEndingUsePower);
    start.useAverage = Checked(kStartingUseAverageForThreshold);
    end.useAverage = Checked(kEndingUseAverageForThreshold);
}

// Counts from the fields as they stand, not from the caller's records, so the count shows entries
// not yet accepted.
void ShowBoxTrainingSets()
{
    BoxPickParams start, end, inc;
    GetBoxRecord(start, 0);
    GetBoxRecord(end, 1);
    GetBoxRecord(inc, 2);
    GetBoxChecks(start, end);
    WDialogPutReal(kNumberOfPicksInTrainingSession, static_cast<float>(BoxTrainingSets(start, end, inc)),
                   "(1PE13.5)");
}

} // namespace

// Example: a period minimum from 10 to 30 by 5 gives round(4) + 1 = 5 values; with every other
// row's end equal to its start and a nonzero increment (1 value each) and only Use Power
// differing, the result is 5 x 2 = 10.
double BoxTrainingSets(const BoxPickParams& start, const BoxPickParams& end, const BoxPickParams& increment)
{
    double sets = 1.0;
    for (const BoxRealRow& row : kBoxRealRows)
        sets *= std::round((end.*row.value - start.*row.value) / increment.*row.value) + 1.0;
    for (int BoxPickParams::*value : {&BoxPickParams::steps, &BoxPickParams::maxima})
        sets *= std::round(static_cast<double>(end.*value - start.*value) / increment.*value + 1.0);
    // A flag that differs between start and end is tried both ways; a flag that matches is tried
    // once.
    if (start.usePower != end.usePower)
        sets *= 2.0;
    if (start.useAverage != end.useAverage)
        sets *= 2.0;
    return sets;
}

// Runs its own event loop so that the count can be updated during editing; the records are read
// back only on OK.
void EditBoxPickTraining(BoxPickParams& start, BoxPickParams& end, BoxPickParams& increment, int& status)
{
    WDialogLoad(kDlgBoxPickTraining);
    WDialogSelect(kDlgBoxPickTraining);
    PutBoxRecord(start, 0);
    PutBoxRecord(end, 1);
    PutBoxRecord(increment, 2);
    WDialogPutCheckBox(kStartingUsePower, start.usePower ? 1 : 0);
    WDialogPutCheckBox(kEndingUsePower, end.usePower ? 1 : 0);
    WDialogPutCheckBox(kStartingUseAverageForThreshold, start.useAverage ? 1 : 0);
    WDialogPutCheckBox(kEndingUseAverageForThreshold, end.useAverage ? 1 : 0);
    // The count is shown before the dialog appears, from the values just put.
    ShowBoxTrainingSets();
    WDialogShow(-1, -1, 0, 2);
    // The count follows every change; field changes are reported only while it runs.
    WEventTypeEnable(FieldChanged, true);
    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        // Selected again after each wait, so that the field reads and writes below address this
        // dialog whatever the event was.
        WDialogSelect(kDlgBoxPickTraining);
        // Field changes in other windows are ignored; push buttons are matched with value2 as the
        // dialog and value1 as the button.
        if (type == FieldChanged && event.win == kDlgBoxPickTraining) {
            ShowBoxTrainingSets();
        } else if (type == PushButton && event.value2 == kDlgBoxPickTraining && event.value1 == kButtonOk) {
            GetBoxRecord(start, 0);
            GetBoxRecord(end, 1);
            GetBoxRecord(increment, 2);
            GetBoxChecks(start, end);
            status = 0;
            break;
        } else if (type == PushButton && event.value2 == kDlgBoxPickTraining &&
                   event.value1 == kButtonCancel) {
            status = -1;
            break;
        }
    }
    // Field-change events are turned off again after both OK and Cancel.
    WEventTypeEnable(FieldChanged, false);
    WDialogHide();
}
