/*
 * Five dialogs for trace-file export, reading and merging. Each one loads its dialog resource and
 * fills the fields from the caller's arguments. On OK it reads the fields back and sets status to
 * 0; on Cancel it sets status to -1. The SEG-Y output and merge dialogs run their own WEventWait
 * loops, which ignore events from other windows. The other three use the modal WDialogQuery. The
 * helpers in the anonymous namespace map a sample format number onto the radio group that starts
 * at kFloat32, and read back 1-based radio positions and check boxes.
 */
#include "dialogs/trace_output_params.h"

#include <algorithm>

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "resources/dialog_ids.h"

namespace {

using namespace TraceOutputField;

constexpr int kSuspensInputFormat = 14; // its six components get names of their own

// Clamps format into 1..last before indexing kButtons. A format of 0 or below checks Float32, and
// one above last checks the last allowed button: format 4 with last 3 checks kInteger16.
void PutSampleFormat(int format, int last)
{
    constexpr int kButtons[4] = {kFloat32, kInteger32, kInteger16, kInteger8};
    WDialogPutRadioButton(kButtons[std::clamp(format, 1, last) - 1]);
}

// Returns the 1-based position of the checked button in the group that begins at firstButton.
// position starts at 0, so 0 is returned if the call writes nothing.
int RadioPosition(int firstButton)
{
    int position = 0;
    WDialogGetRadioButton(firstButton, position);
    return position;
}

bool FloatChosen()
{
    return RadioPosition(kFloat32) == 1;
}

// Any nonzero state counts as checked.
bool CheckBoxSet(int field)
{
    int state = 0;
    WDialogGetCheckBox(field, state);
    return state != 0;
}

} // namespace

void EditSEGYOutputParams(int& sampleFormat, bool& msbFirst, bool& ebcdicHeader, int& status)
{
    WDialogLoad(kDlgSegyOutput);
    WDialogSelect(kDlgSegyOutput);
    // A format of 1 or less checks Float32 and also sets msbFirst, so the byte-order button put
    // below shows most significant byte first. Because the argument is changed here, the change
    // stays even after Cancel. A format above 3 puts no format button.
    if (sampleFormat <= 1) {
        WDialogPutRadioButton(kFloat32);
        msbFirst = true;
    } else if (sampleFormat <= 3) {
        PutSampleFormat(sampleFormat, 3);
    }
    WDialogPutRadioButton(msbFirst ? kMostSignificantByteFirst : kLeastSignificantByteFirst);
    WDialogPutRadioButton(ebcdicHeader ? kEbcdic : kAscii);
    // Mode 3 is the one this file pairs with its own event loop; the WDialogQuery dialogs use 1.
    WDialogShow(-1, -1, 0, 3);
    // Radio clicks must arrive as FieldChanged events for the byte-order rule below. The event
    // type is switched off again once the loop ends.
    WEventTypeEnable(FieldChanged, true);

    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        if (event.win != kDlgSegyOutput)
            continue;
        // Selected again so the radio gets and puts below act on this dialog.
        WDialogSelect(kDlgSegyOutput);
        if (type == FieldChanged) {
            // Reacts only to changes that touch the format group or the byte-order group. If
            // Float32 is then checked, byte order is forced back to MSB, so picking LSB with float
            // checked is undone at once.
            const bool formatOrOrder = event.value1 == kFloat32 ||
                                       event.value1 == kLeastSignificantByteFirst ||
                                       event.value1 == kMostSignificantByteFirst ||
                                       event.value2 == kFloat32 || event.value2 == kLeastSignificantByteFirst;
            if (formatOrOrder && FloatChosen())
                WDialogPutRadioButton(kMostSignificantByteFirst);
        } else if (type == PushButton && event.value1 == kButtonOk) {
            // The format is the position 1..4 in the group, or 0 when none is checked. In the
            // byte-order group LSB is first and MSB second, so position 2 means MSB. Float32
            // always gives MSB.
            sampleFormat = RadioPosition(kFloat32);
            msbFirst = RadioPosition(kLeastSignificantByteFirst) == 2 || sampleFormat == kSampleFloat32;
            ebcdicHeader = RadioPosition(kEbcdic) == 1;
            status = 0;
            break;
        } else if (type == PushButton && event.value1 == kButtonCancel) {
            status = -1;
            break;
        }
    }
    // FieldChanged is turned off again before the dialog is hidden.
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(kDlgSegyOutput);
    WDialogHide();
}

void EditSEG2OutputParams(int& sampleFormat, bool& msbFirst, bool& removeDelay, int& status)
{
    WDialogLoad(kDlgSeg2Output);
    PutSampleFormat(sampleFormat, 3);
    WDialogPutCheckBox(kShiftDataToRemoveDelayTime, removeDelay ? 1 : 0);
    WDialogPutRadioButton(msbFirst ? kMostSignificantByteFirst : kLeastSignificantByteFirst);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    // The clamp turns an unchecked group (0) into 1, Float32, so this dialog never returns 0.
    sampleFormat = std::clamp(RadioPosition(kFloat32), 1, 3);
    msbFirst = RadioPosition(kLeastSignificantByteFirst) == 2;
    removeDelay = CheckBoxSet(kShiftDataToRemoveDelayTime);
    status = 0;
}

void AskNonCompliantSegyInput(bool& msbFirst, bool& readTextHeader, bool& readBinaryHeader,
                              bool& useTraceHeaders, int& status)
{
    WDialogLoad(kDlgNonCompliantSegyInput);
    WDialogPutCheckBox(kReadTextHeader, readTextHeader ? 1 : 0);
    WDialogPutCheckBox(kReadBinaryHeader, readBinaryHeader ? 1 : 0);
    WDialogPutCheckBox(kUseTraceHeaders, useTraceHeaders ? 1 : 0);
    WDialogPutRadioButton(msbFirst ? kMostSignificantBitFirst : kLeastSignificantBitFirst);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    readTextHeader = CheckBoxSet(kReadTextHeader);
    readBinaryHeader = CheckBoxSet(kReadBinaryHeader);
    useTraceHeaders = CheckBoxSet(kUseTraceHeaders);
    // Position 2 in the group that starts at the LSB button is the MSB button.
    msbFirst = RadioPosition(kLeastSignificantBitFirst) == 2;
    status = 0;
}

void AskUserTraceFormat(UserTraceLayout& layout, int& status)
{
    WDialogLoad(kDlgUserDefinedTraceImport);
    WDialogPutRadioButton(layout.msbFirst ? kMsbFirst : kLsbFirst);
    WDialogPutInteger(kFileHeaderBytesToSkip, layout.fileHeaderBytes);
    WDialogPutInteger(kTraceHeaderBytesToSkip, layout.traceHeaderBytes);
    WDialogPutInteger(kNumberOfTracesToRead, layout.traceCount);
    WDialogPutInteger(kNumberOfSamplesInEachTrace, layout.sampleCount);
    WDialogPutInteger(kStartReadingWithTrace, layout.firstTrace);
    WDialogPutReal(kFirstTraceReadIsAtPosition, layout.firstPosition, "(F6.1)");
    WDialogPutReal(kTracePositionIncrementsBy, layout.positionIncrement, "(F6.1)");
    // A last of 4 lets this dialog offer Integer8, which the export dialogs leave out.
    PutSampleFormat(layout.sampleFormat, 4);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    layout.msbFirst = RadioPosition(kLsbFirst) == 2;
    WDialogGetInteger(kFileHeaderBytesToSkip, layout.fileHeaderBytes);
    WDialogGetInteger(kTraceHeaderBytesToSkip, layout.traceHeaderBytes);
    WDialogGetInteger(kNumberOfTracesToRead, layout.traceCount);
    WDialogGetInteger(kNumberOfSamplesInEachTrace, layout.sampleCount);
    WDialogGetInteger(kStartReadingWithTrace, layout.firstTrace);
    WDialogGetReal(kFirstTraceReadIsAtPosition, layout.firstPosition);
    WDialogGetReal(kTracePositionIncrementsBy, layout.positionIncrement);
    layout.sampleFormat = RadioPosition(kFloat32);
    status = 0;
}

void AskTraceMergeParams(std::string& stem, int inputFormat, int& mergeFormat, int& status)
{
    WDialogLoad(kDlgTraceFileMerge);
    WDialogSelect(kDlgTraceFileMerge);
    // Any mergeFormat other than 2 shows SEG-2.
    WDialogPutRadioButton(mergeFormat == 2 ? kSegyStandardFormat : kSeg2StandardFormat);
    // The stem is cut to 256 characters both when shown and when read back.
    WDialogPutString(kOutputFileName, stem.substr(0, 256));
    WDialogPutString(kNameFromTraceNumbers,
                     inputFormat == kSuspensInputFormat ? "H1, H1R, V1, H2, H2R, V2" : "Trc001, Trc002, ...");
    WDialogShow(-1, -1, 0, 3);
    // Preset so that Cancel and Browse both end with -1 and leave stem and mergeFormat as they
    // were.
    status = -1;
    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        // Only push buttons of this window end or continue the dialog.
        if (type != PushButton || event.win != kDlgTraceFileMerge)
            continue;
        if (event.value1 == kButtonOk) {
            WDialogSelect(kDlgTraceFileMerge);
            WDialogGetString(kOutputFileName, stem);
            stem = stem.substr(0, 256);
            // Position 2 in the group that starts at SEG-2 is SEG-Y, giving 2; position 1 or none
            // gives 1.
            mergeFormat = RadioPosition(kSeg2StandardFormat) == 2 ? 2 : 1;
            status = 0;
            break;
        }
        if (event.value1 == kButtonCancel || event.value1 == kBrowse)
            break;
    }
    WDialogSelect(kDlgTraceFileMerge);
    WDialogHide();
}
