// Questions asked around pick export and SEG-Y sample counts.
#include "resources/dialogs.h"

namespace {

std::vector<FieldResource> OkCancel()
{
    return {ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")};
}

} // namespace

std::vector<DialogResource> PickExportDialogs()
{
    std::vector<DialogResource> d;
    d.push_back({187,
                 "Pick Export for Dead Traces",
                 {RadioButton(1243, "Do Not Export Dead Traces", 1),
                  RadioButton(1244, "Export Dead Traces using String:"), TextField(1245, "").Initial("DEAD"),
                  ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
                 340});

    d.push_back({129,
                 "Break Pick Export Format",
                 {RadioButton(1185, "Trace Number and Time (ms)", 1),
                  RadioButton(1186, "Trace Position and Time (ms)"),
                  RadioButton(1187, "Trace Number, Position and Time (ms)"), ButtonField(1, "OK").Default(),
                  ButtonField(2, "Cancel")},
                 340});

    std::vector<FieldResource> order = {
        GridField(1304, {Column(ColumnKind::Text, "File", 40, "")}, 1000), ButtonField(1286, "Reverse Order"),
        ButtonField(1306, "Alphanumeric Order"), ButtonField(1307, "Move Selection Up"),
        ButtonField(1308, "Move Selection Down")};
    for (FieldResource& f : OkCancel())
        order.push_back(f);
    d.push_back({221, "Input File Order", order, 420});

    // Where a 4-byte sample count lies in the SEG-Y headers (ids of ours: dialog 230,
    // fields 1401-1404). The last bytes follow the first ones and are shown only.
    const std::string binary = "400 byte Binary Header:";
    const std::string trace = "240 byte Trace Header:";
    std::vector<FieldResource> counts = {
        IntegerField(1401, "Sample count from byte:").Range(1, 397).Initial("63").Box(binary),
        IntegerField(1402, "to byte:").Initial("66").State(2).Box(binary),
        IntegerField(1403, "Sample count from byte:").Range(1, 237).Initial("197").Box(trace),
        IntegerField(1404, "to byte:").Initial("200").State(2).Box(trace)};
    for (FieldResource& f : OkCancel())
        counts.push_back(f);
    d.push_back({230, "Sample Count Position", counts, 340});
    return d;
}
