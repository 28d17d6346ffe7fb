// The interpreted section, GRM results or the 2-D model's, as a table of points along
// the profile for gridding and mapping programs.
#pragma once
#include <functional>
#include <string>

#include "exchange/xyz_export_options.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"

// Asks for the map tie of the profile: (IAngle, profile distance, easting 1, northing 1,
// direction, easting 2, northing 2, status); status -1 on Cancel.
using XyzTiePointAsk = std::function<void(int, float&, float&, float&, float&, float&, float&, int&)>;

// Asks for the tie (when map coordinates come from it) and a file, and writes the table.
// The Spread's tie and saved flag may change. status becomes -1 when the tie or file
// dialog is cancelled, the name is empty or the file cannot be written; otherwise it is
// left alone. averaged is not used.
void WriteXYZResults(Spread& survey, const CompositeSection& section, const CompositeSection& averaged,
                     const LayeredModel& model, const XYZExportOptions& options, const XyzTiePointAsk& askTiePoints,
                     int& status);

// The write behind the dialogs; messages are shown; 0 or -1. A failed write keeps the
// old file.
int WriteXYZResultsFile(const std::string& path, const Spread& survey, const CompositeSection& section,
                        const LayeredModel& model, const XYZExportOptions& options);
