// The Shot Header Editor: kDlgShotHeaderEditor for the shot in the shot window,
// kDlgShotHeaderStepper with Next and Previous Shot for stepping through the survey.
#include "resources/dialogs.h"

using namespace ShotHeaderField;

namespace {

// Upper bound for real fields that are limited only from below; it lies just under the largest
// single-precision float (about 3.40282e38).
constexpr double kLargestReal = 3.4028e38;
// The largest 32-bit signed integer, used as the top of each count and number range in this file.
constexpr double kMaxInt = 2147483647.0;

// Builds the editor shared by both shot header dialogs. The field list and its ids are the same in
// both, and stepping only inserts Previous Shot and Next Shot between the geometry buttons and
// OK/Cancel.
DialogResource ShotHeaderEditor(int id, bool stepping)
{
    // The order of this list is relied on: the trace grid must stay at index 11, after the eleven
    // header fields, because the readOnly patch below reaches it by index, and a header field
    // added ahead of it would shift the patch onto the wrong field. Delay Time is the one time
    // field with no Range, so any value is accepted there.
    std::vector<FieldResource> f = {
        IntegerField(kTraceCount, " ").Range(0, kMaxInt).State(2).Unit("Traces with"),
        IntegerField(kSamplesPerTrace, " ").Range(0, kMaxInt).State(2).Unit("Samples per trace"),
        IntegerField(kAuxTraces, " ").Range(0, kMaxInt).State(2).Unit("Aux Traces"),
        RealField(kSampleIntervalMs, "Sample Interval (ms):", "(F9.3)")
            .Range(1e-9, kLargestReal)
            .Initial("0.000"),
        RealField(kDelayTimeMs, "Delay Time (ms):", "(F9.3)").Initial("0.000"),
        RealField(kUpholeTimeMs, "Uphole Time (ms):", "(F9.3)").Range(0, kLargestReal).Initial("0.000"),
        IntegerField(kShotNumber, "Shot Number:").Range(0, kMaxInt).Initial("0"),
        RealField(kShotPositionInline, "Shot Position Inline:", "(F9.1)").Initial("0.0"),
        RealField(kShotPositionOffline, "Shot Position Offline:", "(F9.1)").Initial("0.0"),
        RealField(kShotElevation, "Shot Elevation:", "(F9.1)").Initial("0.0"),
        RealField(kShotDepth, "Shot Depth:", "(F9.1)").Initial("0.0"),
        GridField(kTraceGrid,
                  {Column(ColumnKind::Integer, "Number", 7, ""),
                   Column(ColumnKind::Real, "Inline", 10, "(F9.1)"),
                   Column(ColumnKind::Real, "Offline", 10, "(F9.1)"),
                   Column(ColumnKind::Real, "Elevation", 10, "(F9.1)")},
                  10000),
        ButtonField(kCreateGeometry, "Create Geometry").Box("Geometry:"),
        ButtonField(kClearOffline, "Clear Offlline").Box("Geometry:"),
        ButtonField(kOpenGeometry, "Open Geometry").Box("Geometry:"),
        ButtonField(kSaveGeometry, "Save Geometry").Box("Geometry:"),
        ButtonField(kSaveGeometryAs, "Save Geometry As").Box("Geometry:"),
        ButtonField(kFlipGeometry, "Flip Geometry").Box("Geometry:"),
        ButtonField(kAddTo, "Add To").Box("Geometry:"),
        ButtonField(kMultiplyBy, "Multiply By").Box("Geometry:"),
    };
    // Index 11 counts past the eleven header fields at 0 to 10. Column 0 is Number, so only the
    // Inline, Offline and Elevation columns stay editable.
    f[11].columns[0].readOnly = true; // trace numbers are the editor's own
    // The stepper gets two more fields than the editor, and they are pushed before OK and Cancel
    // so those two stay last in both dialogs.
    if (stepping) {
        f.push_back(ButtonField(kCmdPreviousShot, "&Previous Shot"));
        f.push_back(ButtonField(kCmdNextShot, "&Next Shot"));
    }
    f.push_back(ButtonField(kButtonOk, "OK").Default());
    f.push_back(ButtonField(kButtonCancel, "Cancel"));
    return {id, "Shot Header Editor", f, 560};
}

// The header of a trace file that carries none the reader may use, asked field by field.
DialogResource RawShotHeader()
{
    // Box label shared by the three format radio buttons, so they are gathered in one box.
    const std::string format = "Trace Format:";
    return {kDlgRawShotHeader,
            "Shot Header Editor",
            {SpinField(kStartReadingWithTrace, "Stert Reading with Trace:", 1, kMaxInt).Value(1),
             SpinField(kSamplesPerTrace, "Samples per trace:", 2, kMaxInt).Value(2),
             SpinField(kNumberOfTraces, "Number of traces:", 1, kMaxInt).Value(1),
             IntegerField(kShotNumber, "Shot Number:").Range(0, kMaxInt),
             RealField(kSampleIntervalMs, "Sample Interval (ms):").Range(1e-9, kLargestReal),
             RealField(kUpholeTimeMs, "Uphole Time (ms):").Range(0, kLargestReal),
             RealField(kDelayTimeMs, "Delay Time (ms):"),
             RealField(kShotPositionInline, "Shot Position Inline:"),
             RealField(kShotPositionOffline, "Shot Position Ofline:"),
             RealField(kShotElevation, "Shot Elevation:"), RealField(kShotDepth, "Shot Depth:"),
             RadioButton(kFloat32, "32-bit Floating Point").Box(format),
             RadioButton(kInteger32, "32-bit Integer").Box(format),
             RadioButton(kInteger16, "16-bit Integer").Box(format), ButtonField(kButtonOk, "OK").Default(),
             ButtonField(kButtonCancel, "Cancel")},
            400};
}

} // namespace

std::vector<DialogResource> ShotHeaderDialogs()
{
    // Editor and stepper come from the same builder and differ only in dialog id and the two
    // stepping buttons; the raw header form follows them.
    return {ShotHeaderEditor(kDlgShotHeaderEditor, false), ShotHeaderEditor(kDlgShotHeaderStepper, true),
            RawShotHeader()};
}
