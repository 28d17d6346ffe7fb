// Options of the Create Spread wizard's first page, the XYZ results export with its tie
// points, and the Save Changes question.
#include "resources/dialogs.h"

namespace {

std::vector<FieldResource> OkCancel()
{
    return {ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")};
}

void Add(std::vector<FieldResource>& to, std::vector<FieldResource> fields)
{
    for (FieldResource& f : fields)
        to.push_back(std::move(f));
}

DialogResource TiePoints(int id, bool direction)
{
    const std::string first = direction ? "Map coordinates:" : "Start (Tie) Point:";
    std::vector<FieldResource> f = {RealField(1288, "Profile distance", "(1pf11.1)").Unit("Ties to"),
                                    RealField(1289, "Easting:", "(f11.1)").Box(first),
                                    RealField(1290, "Northing:", "(f11.1)").Box(first)};
    if (direction) {
        f.push_back(RealField(1291, "Profile Direction:", "(f11.1)")
                        .Unit("Degrees East from North (Clockwise from North)"));
    } else {
        f.push_back(RealField(1291, "Easting:", "(f11.1)").Box("End (Direction) Point:"));
        f.push_back(RealField(1292, "Northing:", "(f11.1)").Box("End (Direction) Point:"));
    }
    Add(f, OkCancel());
    return {id, "XYZ Section Tie Point Data", f, 420};
}

} // namespace

std::vector<DialogResource> ImportExportDialogs()
{
    std::vector<DialogResource> d;
    const std::string format = "Input Format:";
    d.push_back({139,
                 "Create Spread Wizard: Select Data Import Format",
                 {RadioButton(1209, "SEG-1, SEG-2, SEG-Y, FPX Trace Data", 1).Box(format),
                  RadioButton(1213, "Draventhor .ZTD Trace Data").Box(format),
                  RadioButton(1210, "Sorvel GRM data file").Box(format),
                  RadioButton(1211, "ASCII Files - 1 shot per file").Box(format),
                  RadioButton(1212, "Multiple-Shot ASCII file").Box(format),
                  RadioButton(1353, "Trace Data from SEG-Y files").Box(format),
                  RadioButton(1127, "Meters", 1).Box("Units:"), RadioButton(1128, "Feet").Box("Units:"),
                  ButtonField(1, "Next->").Default(), ButtonField(2, "Cancel")},
                 380});

    const std::string columns = "Data Columns to Export:";
    const std::string line = "Line N and E specified by:";
    std::vector<FieldResource> xyz = {CheckBox(1260, "Easting and Northing Coordinates", 1).Box(columns),
                                      CheckBox(1261, "Station Coordinates", 1).Box(columns),
                                      CheckBox(1263, "Layer Velocities", 1).Box(columns),
                                      CheckBox(1265, "Refractor Depths", 1).Box(columns),
                                      CheckBox(1266, "Refractor Elevations", 1).Box(columns),
                                      CheckBox(1264, "Refractor Time-Depths", 1).Box(columns),
                                      RadioButton(1306, "Tie Point and Direction", 1).Box(line),
                                      RadioButton(1307, "Beginning and End Tie Points").Box(line),
                                      RadioButton(1352, "Use Imbedded N and E Coordinates").Box(line),
                                      RadioButton(1210, "GRM Interpreted Results", 1).Box("Output:"),
                                      RadioButton(1337, "2-D Modeling Results").Box("Output:")};
    Add(xyz, OkCancel());
    d.push_back({169, "XYZ Section Output Parameters", xyz, 380});

    d.push_back(TiePoints(188, true));
    d.push_back(TiePoints(193, false));

    d.push_back({186,
                 "Save Changes Dialog",
                 {StaticText("Save Changes To"), TextField(1162, "").State(2),
                  ButtonField(6, "&Yes").Default(), ButtonField(7, "&No"), ButtonField(2, "&Cancel")},
                 360});
    return d;
}
