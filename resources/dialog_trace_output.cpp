// Sample format, byte order and header choices for trace files written or read.
#include "resources/dialogs.h"

using namespace TraceOutputField;

namespace {

// Largest 32-bit signed integer, the top of each spin range here.
constexpr double kMaxInt = 2147483647.0;

// Moves each field of the by-value list onto the end of to, in order, so the helpers below can be
// spliced into any dialog's list.
void Add(std::vector<FieldResource>& to, std::vector<FieldResource> fields)
{
    for (FieldResource& f : fields)
        to.push_back(std::move(f));
}

// Returns a new pair on each call; both radios share the box label, and neither is given 1.
std::vector<FieldResource> ByteOrder()
{
    const std::string box = "Byte order for Binary Output:";
    return {RadioButton(kLeastSignificantByteFirst, "Least Significant Byte First").Box(box),
            RadioButton(kMostSignificantByteFirst, "Most Significant Byte First").Box(box)};
}

// The three sample formats, each in the Trace Format box; the user-defined import adds a fourth to
// the same box.
std::vector<FieldResource> TraceFormat()
{
    const std::string box = "Trace Format:";
    return {RadioButton(kFloat32, "32-bit Floating Point").Box(box),
            RadioButton(kInteger32, "32-bit Integer").Box(box),
            RadioButton(kInteger16, "16-bit Integer").Box(box)};
}

std::vector<FieldResource> OkCancel()
{
    return {ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")};
}

} // namespace

std::vector<DialogResource> TraceOutputDialogs()
{
    std::vector<DialogResource> d;

    // SEG-Y fields in order: header character set, byte order, sample format, a hint, then OK and
    // Cancel.
    std::vector<FieldResource> segy = {RadioButton(kEbcdic, "EBCDIC").Box("3200 byte Header Character Set:"),
                                       RadioButton(kAscii, "ASCII").Box("3200 byte Header Character Set:")};
    Add(segy, ByteOrder());
    Add(segy, TraceFormat());
    segy.push_back(StaticText("Hint: \n\nASCII, Least Significant Byte First for PC\n\nEBCDIC, Most "
                              "Significant Byte First for UNIX."));
    Add(segy, OkCancel());
    d.push_back({kDlgSegyOutput, "SEG-Y Output Parameters", segy, 360});

    // SEG-2 has no character set choice, and its delay-time check box sits between the byte order
    // and format boxes.
    std::vector<FieldResource> seg2 = ByteOrder();
    seg2.push_back(CheckBox(kShiftDataToRemoveDelayTime, "Shift Data to Remove Delay Time"));
    Add(seg2, TraceFormat());
    Add(seg2, OkCancel());
    d.push_back({kDlgSeg2Output, "SEG-2 Output Parameters", seg2, 360});

    // 1232 is the group box of the label choices; the kit's boxes carry no id.
    const std::string labels = "Label Columns";
    // Four naming choices in one box, then two check boxes for a time column and a position row.
    std::vector<FieldResource> ascii = {
        RadioButton(kNoBlankNames, "No Blank: TRACE1, TRACE10...").Box(labels),
        RadioButton(kZeroFilledNames, "Zero Fill: TRACE001, TRACE010...").Box(labels),
        RadioButton(kBlankFilledNames, "Blank: TRACE 1, TRACE 10...").Box(labels),
        RadioButton(kDoNotLabelColumns, "Do Not Label Columns").Box(labels),
        CheckBox(kFirstColumnShowsTimeValues, "First Column Shows Time Values"),
        CheckBox(kFirstRowShowsPositionValues, "First Row Shows Position Values")};
    Add(ascii, OkCancel());
    d.push_back({kDlgAsciiFileCreation, "ASCII File Creation Parameters", ascii, 360});

    // The bit order radios carry no Box, unlike every other radio button in this file.
    std::vector<FieldResource> nonCompliant = {
        CheckBox(kReadTextHeader, "Read 3200 byte EBCDIC/ASCII header"),
        CheckBox(kReadBinaryHeader, "Read 400 byte Binary header"),
        CheckBox(kUseTraceHeaders, "Use data in 240 byte Trace headers"),
        RadioButton(kLeastSignificantBitFirst, "Least Significant Bit First"),
        RadioButton(kMostSignificantBitFirst, "Most Significant Bit First")};
    Add(nonCompliant, OkCancel());
    d.push_back({kDlgNonCompliantSegyInput, "Non-Compliant SEG-Y Input Parameters", nonCompliant, 360});

    // Skip counts may be 0, while the trace count, sample count and start trace begin at 1.
    std::vector<FieldResource> user = {
        SpinField(kFileHeaderBytesToSkip, "Bytes to skip for Initial File Header(s):", 0, kMaxInt),
        SpinField(kTraceHeaderBytesToSkip, "Bytes to skip for each Trace Header:", 0, kMaxInt),
        SpinField(kNumberOfTracesToRead, "Number of Traces to read:", 1, kMaxInt).Value(1),
        SpinField(kNumberOfSamplesInEachTrace, "Number of Samples in each Trace:", 1, kMaxInt).Value(1),
        SpinField(kStartReadingWithTrace, "Start reading with Trace:", 1, kMaxInt).Value(1),
        RealField(kFirstTraceReadIsAtPosition, "First Trace Read is at Position:", "(F6.1)"),
        RealField(kTracePositionIncrementsBy, "Trace Position increments by:", "(F6.1)")};
    // After the three shared formats comes 8-bit Integer in the same box. The byte order pair here
    // uses its own ids and labels rather than ByteOrder()'s, though the box label is the same.
    Add(user, TraceFormat());
    user.push_back(RadioButton(kInteger8, "8-bit Integer").Box("Trace Format:"));
    user.push_back(RadioButton(kLsbFirst, "LSB First (PC)").Box("Byte order for Binary Output:"));
    user.push_back(RadioButton(kMsbFirst, "MSB First (Unix)").Box("Byte order for Binary Output:"));
    Add(user, OkCancel());
    d.push_back({kDlgUserDefinedTraceImport, "User Defined Trace Import Parameters", user, 420});

    // Output format, a file name with Browse, and a static text that carries its own id,
    // kNameFromTraceNumbers.
    d.push_back({kDlgTraceFileMerge,
                 "Trace File Merge Parameters",
                 {RadioButton(kSeg2StandardFormat, "SEG-2 Standard Format").Box("Merge Files to:"),
                  RadioButton(kSegyStandardFormat, "SEG-Y Standard Format").Box("Merge Files to:"),
                  TextField(kOutputFileName, "Output file name:"),
                  StaticText("Trc001, Trc002, ...", kNameFromTraceNumbers), ButtonField(kBrowse, "Browse..."),
                  ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
                 420});
    return d;
}
