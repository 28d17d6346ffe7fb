/*
 * Two modal export dialogs. EditXYZOutputParams shows six check boxes and two radio groups from
 * XYZExportOptions and reads them back only after OK. AskXYZTiePoints asks for the profile's map
 * tie, showing its dialog again until every value needed for the angle mode is given.
 */
#include "dialogs/xyz_output_params.h"

#include <algorithm>

#include "dialogs/check_box_fields.h"
#include "dialogs/required_values.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

namespace {

// Pairs each check box with the option it edits, so PutCheckBoxes and GetCheckBoxes walk the same
// table.
CheckBoxFields<XYZExportOptions, 6> Boxes()
{
    using namespace ImportExportField;
    return {{{kEastingAndNorthingCoordinates, &XYZExportOptions::mapCoordinates},
             {kStationCoordinates, &XYZExportOptions::station},
             {kLayerVelocities, &XYZExportOptions::velocities},
             {kRefractorDepths, &XYZExportOptions::depths},
             {kRefractorElevations, &XYZExportOptions::elevations},
             {kRefractorTimeDepths, &XYZExportOptions::timeDepths}}};
}

} // namespace

void EditXYZOutputParams(XYZExportOptions& options, int& status)
{
    using namespace ImportExportField;
    WDialogLoad(kDlgXyzSectionOutput);
    PutCheckBoxes(Boxes(), options);
    constexpr int kAngleButtons[3] = {kTiePointAndDirection, kBeginningAndEndTiePoints,
                                      kUseEmbeddedCoordinates};
    // IAngle is clamped to 1..3 to pick a button: 0 selects the tie point and direction, and 7 the
    // embedded coordinates.
    WDialogPutRadioButton(kAngleButtons[std::clamp(options.IAngle, 1, 3) - 1]);
    WDialogPutRadioButton(options.modelResults ? kModelingResults2D : kGrmInterpretedResults);
    WDialogShow(-1, -1, 0, 1);
    // Any answer but OK leaves options untouched.
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    GetCheckBoxes(Boxes(), options);
    int position = 1;
    // Each radio group reports its position counted from its first button, starting at 1.
    // modelResults is set only when the second button of its group is chosen.
    WDialogGetRadioButton(kTiePointAndDirection, position);
    options.IAngle = std::clamp(position, 1, 3);
    position = 1;
    WDialogGetRadioButton(kGrmInterpretedResults, position);
    options.modelResults = position == 2;
    status = 0;
}

void AskXYZTiePoints(int angle, float& distance, float& easting1, float& northing1, float& direction,
                     float& easting2, float& northing2, int& status)
{
    using namespace ImportExportField;
    // Angle 1 has its own dialog. Every other angle uses the tie-points dialog, whose end-point
    // fields are filled only for angle 2.
    WDialogLoad(angle == 1 ? kDlgXyzTiePointDirection : kDlgXyzTiePoints);
    WDialogPutReal(kProfileDistance, distance);
    WDialogPutReal(kTieEasting, easting1);
    WDialogPutReal(kTieNorthing, northing1);
    if (angle == 1) {
        WDialogPutReal(kProfileDirection, direction);
    } else if (angle == 2) {
        WDialogPutReal(kEndEasting, easting2);
        WDialogPutReal(kEndNorthing, northing2);
    }
    // The dialog is shown again until the common fields and those of the angle mode all hold
    // values; nothing is read until then.
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk) {
            status = -1;
            return;
        }
        const bool given = RealFieldsFilled({{kProfileDistance, "the profile distance"},
                                             {kTieEasting, "the tie point's easting"},
                                             {kTieNorthing, "the tie point's northing"}}) &&
                           (angle != 1 || RealFieldsFilled({{kProfileDirection, "the profile direction"}})) &&
                           (angle != 2 || RealFieldsFilled({{kEndEasting, "the end point's easting"},
                                                            {kEndNorthing, "the end point's northing"}}));
        if (given)
            break;
    }
    WDialogGetReal(kProfileDistance, distance);
    WDialogGetReal(kTieEasting, easting1);
    WDialogGetReal(kTieNorthing, northing1);
    if (angle == 1) {
        WDialogGetReal(kProfileDirection, direction);
    } else if (angle == 2) {
        WDialogGetReal(kEndEasting, easting2);
        WDialogGetReal(kEndNorthing, northing2);
    }
    status = 0;
}
