// Questions asked around pick export and SEG-Y sample counts.
#include "resources/dialogs.h"

using namespace PickExportField;

namespace {

// Returns a fresh OK and Cancel pair, OK being the default, for appending after a dialog's fields.
std::vector<FieldResource> OkCancel()
{
    return {ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")};
}

} // namespace

std::vector<DialogResource> PickExportDialogs()
{
    std::vector<DialogResource> d;
    // The two choices carry no Box call; the first passes 1, and the string field starts as DEAD.
    d.push_back({kDlgPickExportDeadTraces,
                 "Pick Export for Dead Traces",
                 {RadioButton(kDoNotExportDeadTraces, "Do Not Export Dead Traces", 1),
                  RadioButton(kExportDeadTracesUsingString, "Export Dead Traces using String:"),
                  TextField(kDeadTraceString, "").Initial("DEAD"), ButtonField(kButtonOk, "OK").Default(),
                  ButtonField(kButtonCancel, "Cancel")},
                 340});

    // Three export layouts in one ungrouped set; only the first passes 1.
    d.push_back({kDlgBreakPickExportFormat,
                 "Break Pick Export Format",
                 {RadioButton(kTraceNumberAndTimeMs, "Trace Number and Time (ms)", 1),
                  RadioButton(kTracePositionAndTimeMs, "Trace Position and Time (ms)"),
                  RadioButton(kTraceNumberPositionAndTimeMs, "Trace Number, Position and Time (ms)"),
                  ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
                 340});

    // A single text column of width 40 lists the files; the four buttons reorder its rows.
    std::vector<FieldResource> order = {
        GridField(kFileGrid, {Column(ColumnKind::Text, "File", 40, "")}, 1000),
        ButtonField(kReverseOrder, "Reverse Order"), ButtonField(kAlphanumericOrder, "Alphanumeric Order"),
        ButtonField(kMoveSelectionUp, "Move Selection Up"),
        ButtonField(kMoveSelectionDown, "Move Selection Down")};
    for (FieldResource& f : OkCancel())
        order.push_back(f);
    d.push_back({kDlgInputFileOrder, "Input File Order", order, 420});

    // Where a 4-byte sample count lies in the SEG-Y headers (ids of ours: the
    // dialog and its fields). The last bytes follow the first ones and are shown only.
    const std::string binary = "400 byte Binary Header:";
    // The start bytes stop at header length minus 3 so that four bytes still fit: 397 + 3 = 400
    // and 237 + 3 = 240.
    const std::string trace = "240 byte Trace Header:";
    // The initial end bytes are start + 3, for example 63 to 66 and 197 to 200.
    std::vector<FieldResource> counts = {
        IntegerField(kSampleCountFromByteBinary, "Sample count from byte:")
            .Range(1, 397)
            .Initial("63")
            .Box(binary),
        IntegerField(kSampleCountToByteBinary, "to byte:").Initial("66").State(2).Box(binary),
        IntegerField(kSampleCountFromByteTrace, "Sample count from byte:")
            .Range(1, 237)
            .Initial("197")
            .Box(trace),
        IntegerField(kSampleCountToByteTrace, "to byte:").Initial("200").State(2).Box(trace)};
    for (FieldResource& f : OkCancel())
        counts.push_back(f);
    // The byte fields are followed by the appended OK and Cancel buttons.
    d.push_back({kDlgSampleCountPosition, "Sample Count Position", counts, 340});
    return d;
}
