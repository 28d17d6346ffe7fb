// Topography import: surface points (inline position, elevation, and optionally easting
// and northing) from chosen columns of a text file into the model's station table,
// replacing it or added to it; the model's vertices move with the surface.
#pragma once
#include <string>
#include <vector>

#include "exchange/import_columns.h"
#include "model/station_table.h"
#include "survey/layered_model.h"

// Asks for the file, then its columns and rows (dialog 167). status -1 after a cancelled
// or failed column dialog or a failed read, 0 after a completed import; the file dialog
// cancelled or a missing file leave it alone. The table changes only when the file gave
// at least one station.
void ImportTopography(LayeredModel& model, bool replace, int& status, ImportColumns& columns);

// Dialog 167 with the file's start shown: status 0 on OK, -1 on Cancel or when the file
// is empty or cannot be read. Row limits come back positive when in force, negative when
// kept but not in force.
void GTColsTopo(int& inlineColumn, int& eastColumn, int& northColumn, int& elevationColumn, int& startRow,
                int& stopRow, const std::string& file, int& status);

// The points of a file by the column and row choices, in file order; 0, or -1 after
// "CANNOT OPEN FILE: " or when every row with numbers was refused. A row with a number
// no float can hold is refused, and a message counts such rows.
int ReadTopographyPoints(const std::string& path, const ImportColumns& columns, int startRow, int stopRow,
                         std::vector<StationPoint>& points);

// Merges the points into the table (a new one when replace) and moves the vertices by
// the surface's change. 0, or -1 after "No topography values found" (nothing changed).
int StoreTopography(LayeredModel& model, bool replace, const ImportColumns& columns,
                    const std::vector<StationPoint>& points);
