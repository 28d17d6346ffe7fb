// Column choices of the text imports: the start of the file is shown read-only below the
// choices, so the user can count the words of a line.
#include "resources/dialogs.h"

namespace {

constexpr double kMaxInt = 2147483647.0;
// A line is read as 256 characters, so it holds at most 128 words; 0 means no such column.
constexpr double kMaxColumn = 128.0;
constexpr int kPreviewLines = 12;

FieldResource ColumnChoice(int id, std::string label, int initial)
{
    return SpinField(id, std::move(label), 0, kMaxColumn).Value(initial).Box("Columns");
}

// Row limits: a ticked box puts the row shown beside it in force.
std::vector<FieldResource> RowLimits()
{
    const std::string rows = "Rows to Read";
    return {CheckBox(1046, "Start Reading at Row:").Box(rows), SpinField(1047, "Row:", 0, kMaxInt).Box(rows),
            CheckBox(1048, "Stop Reading at Row:").Box(rows), SpinField(1049, "Row:", 0, kMaxInt).Box(rows)};
}

FieldResource Preview()
{
    return TextField(1043, "").State(2).Lines(kPreviewLines);
}

DialogResource Dialog(int id, std::string caption, std::vector<FieldResource> fields)
{
    fields.push_back(Preview());
    fields.push_back(ButtonField(1, "OK").Default());
    fields.push_back(ButtonField(2, "Cancel"));
    return {id, std::move(caption), std::move(fields), 520};
}

} // namespace

std::vector<DialogResource> ImportColumnDialogs()
{
    std::vector<DialogResource> d;
    // Multiple-shot flat travel-time file. The time-unit box caption is ours, as in 196.
    std::vector<FieldResource> times = {ColumnChoice(1194, "Column for Shot ID:", 1),
                                        ColumnChoice(1195, "Column for Shot Station:", 2),
                                        ColumnChoice(1198, "Column for Geophone Station:", 3),
                                        ColumnChoice(1199, "Column for Travel Time:", 4)};
    for (FieldResource& f : RowLimits())
        times.push_back(f);
    times.push_back(RadioButton(1200, "Mask", 1).Box("Negative Times:"));
    times.push_back(RadioButton(1202, "Exclude").Box("Negative Times:"));
    times.push_back(RadioButton(1314, "Millisec", 1).Box("Time Values:"));
    times.push_back(RadioButton(1315, "Seconds").Box("Time Values:"));
    d.push_back(Dialog(134, "ASCII File Columns", times));

    std::vector<FieldResource> topography = {
        ColumnChoice(1240, "Column for Inline:", 0), ColumnChoice(1239, "Column for Topography:", 0),
        ColumnChoice(1334, "Column for Easting:", 0), ColumnChoice(1335, "Column for Northing:", 0)};
    for (FieldResource& f : RowLimits())
        topography.push_back(f);
    d.push_back(Dialog(167, "Flat File Columns", topography));

    d.push_back(Dialog(209, "ASCII File Columns",
                       {ColumnChoice(1354, "Column for Profile Distance:", 1),
                        ColumnChoice(1355, "Column for Depth to Bedrock:", 3),
                        ColumnChoice(1194, "Column for Well ID Number:", 2)}));
    return d;
}
