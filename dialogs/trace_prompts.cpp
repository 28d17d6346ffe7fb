/*
 * Three prompts. The first is an overwrite question that hands back the pressed button. The second
 * shows the wavelet-pick training ranges, stored as fractions, in per cent. The third edits a raw
 * shot header and runs its own event loop. Each one loads its dialog afresh before filling it.
 */
#include "dialogs/trace_prompts.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"

namespace {

// The factor used both ways: 0.05 shows as 5, and 5 read back is 0.05.
constexpr float kPercent = 100.0f;

} // namespace

void AskFileOverwrite(const std::string& fileName, int& answer)
{
    WDialogLoad(kDlgFileOverwriteWarning);
    WDialogPutString(PromptField::kFileName, fileName);
    WDialogShow(-1, -1, 0, 1);
    // Whatever WDialogQuery returns is passed on unchecked.
    answer = WDialogQuery(1);
}

void EditWaveletPickTraining(std::array<float, 9>& values, int& status)
{
    using namespace AutoPickField;
    // The order matches values: one start, end and increment triple for each of the three
    // quantities.
    constexpr std::array<int, 9> kFields = {
        kStartingLaterPickIncrease,  kEndingLaterPickIncrease,  kIncrementLaterPickIncrease,
        kStartingMinimumAmplitude,   kEndingMinimumAmplitude,   kIncrementMinimumAmplitude,
        kStartingSidelobeDifference, kEndingSidelobeDifference, kIncrementSidelobeDifference};
    WDialogLoad(kDlgWaveletPickTraining);
    for (std::size_t i = 0; i < kFields.size(); ++i)
        WDialogPutReal(kFields[i], values[i] * kPercent);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // v starts at 0, so a field that writes nothing stores 0.
        float v = 0;
        WDialogGetReal(kFields[i], v);
        values[i] = v / kPercent;
    }
    status = 0;
}

void AskRawShotHeader(TraceRecord& record, int& startTrace, int& format, int& status)
{
    using namespace ShotHeaderField;
    WDialogLoad(kDlgRawShotHeader);
    WDialogPutInteger(kStartReadingWithTrace, startTrace);
    WDialogPutInteger(kSamplesPerTrace, record.NSAMP);
    WDialogPutInteger(kNumberOfTraces, record.NTRACE);
    WDialogPutInteger(kShotNumber, record.SHOTNUM);
    // Pointers into record, shared by the put and get loops so both visit the same fields.
    const std::pair<int, float*> reals[] = {
        {kSampleIntervalMs, &record.SAMPINT}, {kUpholeTimeMs, &record.UPHOLE},   {kDelayTimeMs, &record.DELAY},
        {kShotPositionInline, &record.SHOTX}, {kShotPositionOffline, &record.SHOTY},
        {kShotElevation, &record.SHOTELEV},   {kShotDepth, &record.SHOTDEPTH}};
    for (const auto& [field, value] : reals)
        PutRealField(field, *value);
    // A format above 3 checks no button.
    if (format <= 1)
        WDialogPutRadioButton(kFloat32);
    else if (format == 2)
        WDialogPutRadioButton(kInteger32);
    else if (format == 3)
        WDialogPutRadioButton(kInteger16);
    WEventTypeEnable(FieldChanged, true);
    WEventTypeEnable(PushButton, true);
    WDialogShow(-1, -1, 0, 3);
    // Only OK changes this to 0.
    status = -1;
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        // Only push buttons from this window end the loop.
        if (e.win != kDlgRawShotHeader || type != PushButton)
            continue; // field changes are not acted on
        if (e.value1 == kButtonOk) {
            status = 0;
            break;
        }
        if (e.value1 == kButtonCancel)
            break;
    }
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(kDlgRawShotHeader);
    // The record is changed only after OK. format takes the raw position, which is 0 when no
    // button is checked.
    if (status == 0) {
        int checked = 0;
        WDialogGetRadioButton(kFloat32, checked);
        format = checked;
        WDialogGetInteger(kStartReadingWithTrace, startTrace);
        WDialogGetInteger(kSamplesPerTrace, record.NSAMP);
        WDialogGetInteger(kNumberOfTraces, record.NTRACE);
        WDialogGetInteger(kShotNumber, record.SHOTNUM);
        for (const auto& [field, value] : reals)
            WDialogGetReal(field, *value);
    }
    // The dialog is hidden after either button.
    WDialogHide();
}
