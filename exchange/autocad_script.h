// The GRM section as an AutoCAD script: the surface and every refractor as a polyline
// of the section's stations.
#pragma once
#include <string>

#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"

// Asks for a file (the project name with ".SCR" proposed) and writes the script of
// section; averaged is not used. status becomes -1 when the name is empty or the file
// cannot be written, and is left alone when the dialog is cancelled.
void WriteAutoCADScript(const Spread& survey, const CompositeSection& section,
                        const CompositeSection& averaged, const LayeredModel& model, int& status);

// The write behind the dialog; messages are shown; 0 or -1. A failed write keeps the
// old file.
int WriteAutoCADScriptFile(const std::string& path, const CompositeSection& section,
                           const LayeredModel& model);
