// ReadXYAnalysisControl and the field-changed event.
#include "grm/grm_xy_fields.h"

#include <cmath>

#include "grm/grm_pair_views.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

namespace {

// The field's real into value, unless it is not a number the clamp could put right.
void Real(int field, float& value, float divisor = 1)
{
    float typed = 0;
    WDialogGetReal(field, typed);
    const float v = typed / divisor;
    if (std::isfinite(v))
        value = v;
}

float Tenths(int trackBar)
{
    int position = 0;
    WDialogGetTrackBar(trackBar, position);
    return static_cast<float>(position) / 10.0f;
}

// A distance in station spacings; unchanged when there is no spacing to divide by.
void Spacings(int field, float spacing, float& value)
{
    if (spacing > 0)
        Real(field, value, spacing);
}

} // namespace

bool ReadXYAnalysisControl(int control, float spacing, float& xyValue, float& xyRange, float& separation)
{
    using namespace XYAnalysisField;
    switch (control) {
    case kValueXYValue: Spacings(control, spacing, xyValue); return true;
    case kNormalizedXYValue: Real(control, xyValue); return true;
    case kXYValue: xyValue = Tenths(control); return true;
    case kValueXYRange: Spacings(control, spacing, xyRange); return true;
    case kNormalizedXYRange: Real(control, xyRange); return true;
    case kXYRange: xyRange = Tenths(control); return true;
    case kNormalizedSeparation: Real(control, separation); return true;
    case kSeparation: separation = Tenths(control); return true;
    default: return false;
    }
}

void XYAnalysisFieldChanged(GrmWindowState& state)
{
    GrmPairViews& v = state.pairViews;
    WDialogSelect(kDlgXYAnalysis);
    if (!ReadXYAnalysisControl(state.event.value1, v.pairCurves.stationSpacing, state.XYStations, v.XYRange,
                               v.XYSeparation))
        return;
    // The values clamped and shown in every control, then the fan drawn for them.
    OpenXYAnalysisWindow(state);
    RecomputeXYAnalysis(state);
}
