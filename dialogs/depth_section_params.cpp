/*
 * Edits the depth-section parameters in one modal dialog: three radio groups for the fill methods,
 * two check boxes with layer numbers for the intercept results, and two extrapolation boxes. Each
 * fill value counts from 1 and picks a button from its group's list. The record is read back only
 * on OK, so a Cancel leaves it as it was.
 */
#include "dialogs/depth_section_params.h"

#include <array>

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

using namespace DepthSectionField;

namespace {

// Button order has to match the fill numbering: position 1 is "nearest", so a value of 2 checks
// the interpolate button.
constexpr std::array<int, 4> kSurface = {kUseNearestSurfaceVelocity, kInterpolateSurfaceVelocity,
                                         kLeaveSurfaceVelocityGaps, kDoNotUseSurfaceVelocity};
constexpr std::array<int, 3> kRefractor = {kUseNearestRefractorVelocity, kInterpolateRefractorVelocity,
                                           kLeaveRefractorVelocityGaps};
constexpr std::array<int, 3> kTimeDepth = {kUseNearestTimeDepth, kInterpolateTimeDepth, kLeaveTimeDepthGaps};

// A value outside 1 to N, such as 0, puts no button, so the group keeps the state it was loaded
// with.
template <std::size_t N> void PutChoice(const std::array<int, N>& group, std::int32_t value)
{
    if (value >= 1 && value <= static_cast<std::int32_t>(N))
        WDialogPutRadioButton(group[static_cast<std::size_t>(value) - 1]);
}

// The checked position; the value stays when none is checked.
template <std::size_t N> void GetChoice(const std::array<int, N>& group, std::int32_t& value)
{
    // The group is queried through its first button; a position of 1 or more is stored as it is,
    // which again ties the list order to the fill numbering.
    int position = 0;
    WDialogGetRadioButton(group[0], position);
    if (position >= 1)
        value = position;
}

void PutCheck(int field, bool on)
{
    WDialogPutCheckBox(field, on ? 1 : 0);
}

bool GetCheck(int field)
{
    int state = 0;
    WDialogGetCheckBox(field, state);
    return state >= 1;
}

} // namespace

void EditDepthSectionParams(DepthSectionParams& p, int& status)
{
    WDialogLoad(kDlgDepthSectionGeneration);
    WDialogSelect(kDlgDepthSectionGeneration);
    PutChoice(kSurface, p.SurfaceVelocityFill);
    PutChoice(kRefractor, p.RefractorVelocityFill);
    PutChoice(kTimeDepth, p.TimeDepthFill);
    PutCheck(kUseVelocityForLayers, p.UseInterceptVelocity);
    WDialogPutInteger(kVelocityFromLayer, p.InterceptVelocityLastLayer);
    PutCheck(kUseTimeDepthForLayers, p.UseInterceptTimeDepth);
    WDialogPutInteger(kTimeDepthFromLayer, p.InterceptTimeDepthLastLayer);
    PutCheck(kExtrapolateSurfaceVelocity, p.ExtrapolateSurfaceVelocity);
    PutCheck(kExtrapolateRefractorVelocity, p.ExtrapolateRefractorVelocity);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    GetChoice(kSurface, p.SurfaceVelocityFill);
    GetChoice(kRefractor, p.RefractorVelocityFill);
    GetChoice(kTimeDepth, p.TimeDepthFill);
    p.UseInterceptVelocity = GetCheck(kUseVelocityForLayers);
    // The layer numbers are read back without range checks.
    WDialogGetInteger(kVelocityFromLayer, p.InterceptVelocityLastLayer);
    p.UseInterceptTimeDepth = GetCheck(kUseTimeDepthForLayers);
    WDialogGetInteger(kTimeDepthFromLayer, p.InterceptTimeDepthLastLayer);
    p.ExtrapolateSurfaceVelocity = GetCheck(kExtrapolateSurfaceVelocity);
    p.ExtrapolateRefractorVelocity = GetCheck(kExtrapolateRefractorVelocity);
    status = 0;
}
