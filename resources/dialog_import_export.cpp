// Options of the Create Spread wizard's first page, the XYZ results export with its tie
// points, and the Save Changes question.
#include "resources/dialogs.h"

using namespace ImportExportField;

namespace {

// Returns a fresh OK and Cancel pair on each call, OK being the default, so every dialog can
// append its own copy after its fields and the buttons always come last.
std::vector<FieldResource> OkCancel()
{
    return {ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")};
}

// Moves each field of the by-value argument onto the end of to, keeping their order; the argument
// is emptied of content, so callers pass a temporary such as OkCancel().
void Add(std::vector<FieldResource>& to, std::vector<FieldResource> fields)
{
    for (FieldResource& f : fields)
        to.push_back(std::move(f));
}

// Builds one of the two tie-point dialogs: with direction set, one tie point plus a compass
// bearing; without it, a start point and an end point. Both variants share the caption and the
// width of 420, and only the id tells them apart.
DialogResource TiePoints(int id, bool direction)
{
    // The tie point's box caption follows the variant, so the same Easting and Northing fields
    // read as map coordinates or as the start point.
    const std::string first = direction ? "Map coordinates:" : "Start (Tie) Point:";
    // The profile distance uses a different format string from the coordinate fields and sits
    // outside any box, labelled only by its unit text.
    std::vector<FieldResource> f = {
        RealField(kProfileDistance, "Profile distance", "(1pf11.1)").Unit("Ties to"),
        RealField(kTieEasting, "Easting:", "(f11.1)").Box(first),
        RealField(kTieNorthing, "Northing:", "(f11.1)").Box(first)};
    // The bearing variant adds a single field; its unit text gives the angle convention.
    if (direction) {
        f.push_back(RealField(kProfileDirection, "Profile Direction:", "(f11.1)")
                        .Unit("Degrees East from North (Clockwise from North)"));
    } else {
        // Both end-point fields share one box caption, which groups them as the second point.
        f.push_back(RealField(kEndEasting, "Easting:", "(f11.1)").Box("End (Direction) Point:"));
        f.push_back(RealField(kEndNorthing, "Northing:", "(f11.1)").Box("End (Direction) Point:"));
    }
    // Buttons are appended after the variant-specific fields, so they end the list in both
    // variants.
    Add(f, OkCancel());
    return {id, "XYZ Section Tie Point Data", f, 420};
}

} // namespace

// Returns five dialogs in this order: the wizard's format page, the XYZ output options, the two
// tie-point variants and the Save Changes question.
std::vector<DialogResource> ImportExportDialogs()
{
    std::vector<DialogResource> d;
    // Sharing one box caption groups the six format buttons; only the first of them passes 1.
    const std::string format = "Input Format:";
    // The OK button is relabelled Next-> because this page leads on to the next wizard step, but
    // it keeps the OK id.
    d.push_back({kDlgCreateSpreadWizard,
                 "Create Spread Wizard: Select Data Import Format",
                 {RadioButton(kTraceDataFormats, "SEG-1, SEG-2, SEG-Y, FPX Trace Data", 1).Box(format),
                  RadioButton(kDraventhorZtdTraceData, "Draventhor .ZTD Trace Data").Box(format),
                  RadioButton(kSorvelGrmFile, "Sorvel GRM data file").Box(format),
                  RadioButton(kAsciiFiles1ShotPerFile, "ASCII Files - 1 shot per file").Box(format),
                  RadioButton(kMultipleShotAsciiFile, "Multiple-Shot ASCII file").Box(format),
                  RadioButton(kTraceDataFromSegyFiles, "Trace Data from SEG-Y files").Box(format),
                  RadioButton(kMeters, "Meters", 1).Box("Units:"), RadioButton(kFeet, "Feet").Box("Units:"),
                  ButtonField(kButtonOk, "Next->").Default(), ButtonField(kButtonCancel, "Cancel")},
                 380});

    // All six export checkboxes pass 1, while in each radio group only the first button does.
    const std::string columns = "Data Columns to Export:";
    const std::string line = "Line N and E specified by:";
    std::vector<FieldResource> xyz = {
        CheckBox(kEastingAndNorthingCoordinates, "Easting and Northing Coordinates", 1).Box(columns),
        CheckBox(kStationCoordinates, "Station Coordinates", 1).Box(columns),
        CheckBox(kLayerVelocities, "Layer Velocities", 1).Box(columns),
        CheckBox(kRefractorDepths, "Refractor Depths", 1).Box(columns),
        CheckBox(kRefractorElevations, "Refractor Elevations", 1).Box(columns),
        CheckBox(kRefractorTimeDepths, "Refractor Time-Depths", 1).Box(columns),
        RadioButton(kTiePointAndDirection, "Tie Point and Direction", 1).Box(line),
        RadioButton(kBeginningAndEndTiePoints, "Beginning and End Tie Points").Box(line),
        RadioButton(kUseEmbeddedCoordinates, "Use Imbedded N and E Coordinates").Box(line),
        RadioButton(kGrmInterpretedResults, "GRM Interpreted Results", 1).Box("Output:"),
        RadioButton(kModelingResults2D, "2-D Modeling Results").Box("Output:")};
    Add(xyz, OkCancel());
    d.push_back({kDlgXyzSectionOutput, "XYZ Section Output Parameters", xyz, 380});

    // The bearing variant is registered under its own id, ahead of the start-and-end variant.
    d.push_back(TiePoints(kDlgXyzTiePointDirection, true));
    d.push_back(TiePoints(kDlgXyzTiePoints, false));

    // The project name is a State(2) field like the prompt lines elsewhere; Yes is the default and
    // each button carries an & accelerator.
    d.push_back({kDlgSaveChanges,
                 "Save Changes Dialog",
                 {StaticText("Save Changes To"), TextField(kProjectName, "").State(2),
                  ButtonField(kButtonYes, "&Yes").Default(), ButtonField(kButtonNo, "&No"),
                  ButtonField(kButtonCancel, "&Cancel")},
                 360});
    return d;
}
