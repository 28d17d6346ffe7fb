// Column choices of the text imports: the start of the file is shown read-only below the
// choices, so the user can count the words of a line.
#include "resources/dialogs.h"

using namespace ImportColumnField;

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
    return {CheckBox(kStartReadingAtRow, "Start Reading at Row:").Box(rows),
            SpinField(kStartRow, "Row:", 0, kMaxInt).Box(rows),
            CheckBox(kStopReadingAtRow, "Stop Reading at Row:").Box(rows),
            SpinField(kStopRow, "Row:", 0, kMaxInt).Box(rows)};
}

FieldResource Preview()
{
    return TextField(kFilePreview, "").State(2).Lines(kPreviewLines);
}

DialogResource Dialog(int id, std::string caption, std::vector<FieldResource> fields)
{
    fields.push_back(Preview());
    fields.push_back(ButtonField(kButtonOk, "OK").Default());
    fields.push_back(ButtonField(kButtonCancel, "Cancel"));
    return {id, std::move(caption), std::move(fields), 520};
}

} // namespace

std::vector<DialogResource> ImportColumnDialogs()
{
    std::vector<DialogResource> d;
    // Multiple-shot flat travel-time file. The time-unit box caption is ours, as in the ASCII file
    // parameters.
    std::vector<FieldResource> times = {
        ColumnChoice(kColumnForShotId, "Column for Shot ID:", 1),
        ColumnChoice(kColumnForShotStation, "Column for Shot Station:", 2),
        ColumnChoice(kColumnForGeophoneStation, "Column for Geophone Station:", 3),
        ColumnChoice(kColumnForTravelTime, "Column for Travel Time:", 4)};
    for (FieldResource& f : RowLimits())
        times.push_back(f);
    times.push_back(RadioButton(kMask, "Mask", 1).Box("Negative Times:"));
    times.push_back(RadioButton(kExclude, "Exclude").Box("Negative Times:"));
    times.push_back(RadioButton(kMillisec, "Millisec", 1).Box("Time Values:"));
    times.push_back(RadioButton(kSeconds, "Seconds").Box("Time Values:"));
    d.push_back(Dialog(kDlgAsciiTimeColumns, "ASCII File Columns", times));

    std::vector<FieldResource> topography = {ColumnChoice(kColumnForInline, "Column for Inline:", 0),
                                             ColumnChoice(kColumnForTopography, "Column for Topography:", 0),
                                             ColumnChoice(kColumnForEasting, "Column for Easting:", 0),
                                             ColumnChoice(kColumnForNorthing, "Column for Northing:", 0)};
    for (FieldResource& f : RowLimits())
        topography.push_back(f);
    d.push_back(Dialog(kDlgFlatFileColumns, "Flat File Columns", topography));

    d.push_back(Dialog(kDlgBoreholeColumns, "ASCII File Columns",
                       {ColumnChoice(kColumnForProfileDistance, "Column for Profile Distance:", 1),
                        ColumnChoice(kColumnForDepthToBedrock, "Column for Depth to Bedrock:", 3),
                        ColumnChoice(kColumnForWellIdNumber, "Column for Well ID Number:", 2)}));
    return d;
}
