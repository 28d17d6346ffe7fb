// The XYZ results export's column and source choices and its tie-point prompt.
#pragma once
#include "exchange/xyz_export_options.h"

// Shows options in dialog "XYZ Section Output Parameters"; OK reads them back (status 0),
// Cancel leaves them (status -1).
void EditXYZOutputParams(XYZExportOptions& options, int& status);

// The profile's map tie: with angle 1 the tie point and direction, with 2 the tie point
// and an end point, otherwise the tie point alone. status 0 after OK, -1 after Cancel
// (the values are then left).
void AskXYZTiePoints(int angle, float& distance, float& easting1, float& northing1, float& direction,
                     float& easting2, float& northing2, int& status);
