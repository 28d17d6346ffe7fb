// The fields of the X-Y Analysis dialog: each change the user makes to one of its eight
// controls is read into its value, echoed (clamped) into the other controls of its row,
// and the X-Y Analysis window drawn for the new values.
#pragma once
#include "grm/grm_dispatch.h"

// Reads the changed control of the selected dialog into its value, in station spacings:
// a "Value" field divided by the spacing (no change without a spacing), a "Normalized"
// field as it is, a track bar in tenths; what is no finite number leaves the value as it
// was. False, nothing read, for any other control.
bool ReadXYAnalysisControl(int control, float spacing, float& xyValue, float& xyRange, float& separation);

// The field-changed event of the dialog.
void XYAnalysisFieldChanged(GrmWindowState& state);
