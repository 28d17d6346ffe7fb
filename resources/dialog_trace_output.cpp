// Sample format, byte order and header choices for trace files written or read.
#include "resources/dialogs.h"

namespace {

constexpr double kMaxInt = 2147483647.0;

void Add(std::vector<FieldResource>& to, std::vector<FieldResource> fields)
{
    for (FieldResource& f : fields)
        to.push_back(std::move(f));
}

std::vector<FieldResource> ByteOrder()
{
    const std::string box = "Byte order for Binary Output:";
    return {RadioButton(1174, "Least Significant Byte First").Box(box),
            RadioButton(1175, "Most Significant Byte First").Box(box)};
}

std::vector<FieldResource> TraceFormat()
{
    const std::string box = "Trace Format:";
    return {RadioButton(1169, "32-bit Floating Point").Box(box), RadioButton(1170, "32-bit Integer").Box(box),
            RadioButton(1171, "16-bit Integer").Box(box)};
}

std::vector<FieldResource> OkCancel()
{
    return {ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")};
}

} // namespace

std::vector<DialogResource> TraceOutputDialogs()
{
    std::vector<DialogResource> d;

    std::vector<FieldResource> segy = {RadioButton(1173, "EBCDIC").Box("3200 byte Header Character Set:"),
                                       RadioButton(1178, "ASCII").Box("3200 byte Header Character Set:")};
    Add(segy, ByteOrder());
    Add(segy, TraceFormat());
    segy.push_back(StaticText("Hint: \n\nASCII, Least Significant Byte First for PC\n\nEBCDIC, Most "
                              "Significant Byte First for UNIX."));
    Add(segy, OkCancel());
    d.push_back({124, "SEG-Y Output Parameters", segy, 360});

    std::vector<FieldResource> seg2 = ByteOrder();
    seg2.push_back(CheckBox(1193, "Shift Data to Remove Delay Time"));
    Add(seg2, TraceFormat());
    Add(seg2, OkCancel());
    d.push_back({128, "SEG-2 Output Parameters", seg2, 360});

    // 1232 is the group box of the label choices; the kit's boxes carry no id.
    const std::string labels = "Label Columns";
    std::vector<FieldResource> ascii = {RadioButton(1261, "No Blank: TRACE1, TRACE10...").Box(labels),
                                        RadioButton(1262, "Zero Fill: TRACE001, TRACE010...").Box(labels),
                                        RadioButton(1263, "Blank: TRACE 1, TRACE 10...").Box(labels),
                                        RadioButton(1264, "Do Not Label Columns").Box(labels),
                                        CheckBox(1265, "First Column Shows Time Values"),
                                        CheckBox(1266, "First Row Shows Position Values")};
    Add(ascii, OkCancel());
    d.push_back({217, "ASCII File Creation Parameters", ascii, 360});

    std::vector<FieldResource> nonCompliant = {
        CheckBox(1179, "Read 3200 byte EBCDIC/ASCII header"), CheckBox(1180, "Read 400 byte Binary header"),
        CheckBox(1182, "Use data in 240 byte Trace headers"),
        RadioButton(1183, "Least Significant Bit First"), RadioButton(1184, "Most Significant Bit First")};
    Add(nonCompliant, OkCancel());
    d.push_back({125, "Non-Compliant SEG-Y Input Parameters", nonCompliant, 360});

    std::vector<FieldResource> user = {
        SpinField(1164, "Bytes to skip for Initial File Header(s):", 0, kMaxInt),
        SpinField(1165, "Bytes to skip for each Trace Header:", 0, kMaxInt),
        SpinField(1166, "Number of Traces to read:", 1, kMaxInt).Value(1),
        SpinField(1167, "Number of Samples in each Trace:", 1, kMaxInt).Value(1),
        SpinField(1168, "Start reading with Trace:", 1, kMaxInt).Value(1),
        RealField(1176, "First Trace Read is at Position:", "(F6.1)"),
        RealField(1177, "Trace Position increments by:", "(F6.1)")};
    Add(user, TraceFormat());
    user.push_back(RadioButton(1172, "8-bit Integer").Box("Trace Format:"));
    user.push_back(RadioButton(1174, "LSB First (PC)").Box("Byte order for Binary Output:"));
    user.push_back(RadioButton(1175, "MSB First (Unix)").Box("Byte order for Binary Output:"));
    Add(user, OkCancel());
    d.push_back({123, "User Defined Trace Import Parameters", user, 420});

    d.push_back({130,
                 "Trace File Merge Parameters",
                 {RadioButton(1188, "SEG-2 Standard Format").Box("Merge Files to:"),
                  RadioButton(1189, "SEG-Y Standard Format").Box("Merge Files to:"),
                  TextField(1190, "Output file name:"), StaticText("Trc001, Trc002, ...", 1191),
                  ButtonField(1192, "Browse..."), ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
                 420});
    return d;
}
