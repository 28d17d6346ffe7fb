// The XYZ results file: a header line and one record per boundary point of the 2-D model
// (position, the velocities, the surface and boundary elevations), written from the
// LayeredModel and read into the section grid.
#pragma once
#include <string>
#include <string_view>

#include "survey/grm_section_grid.h"
#include "survey/layered_model.h"

// mode "Read" (or an abbreviation) asks for a file and reads it into grid, layerCount
// receiving NLGRM; another word asks for a file and writes the model.
void XyzResultsFileIO(std::string_view projectName, const LayeredModel& model, GrmSectionGrid& grid,
                      std::string_view mode, int& layerCount);

// The write and read behind the dialog; messages are shown; 0 or -1. A model without
// bodies writes nothing. A failed write keeps the old file; a failed read the old grid.
int WriteXyzResultsFile(const std::string& path, std::string_view projectName, const LayeredModel& model);
int ReadXyzResultsFile(const std::string& path, GrmSectionGrid& grid);
