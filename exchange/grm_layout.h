// Lines of the GRM travel-time file: the header line, a shot block's shot line, column
// header line and data lines.
#pragma once
#include <string>

#include "survey/layered_model.h"
#include "survey/spread.h"

inline constexpr char kGrmHeaderLayout[] = "(TR5, A8, TR2, A4, 5F10.3, A8)";
inline constexpr char kGrmColumnHeader[] = "   POSITION      TRAVEL TIME    ELEVATION";

// Title (the project name's first 8 characters), unit letter, factor 1.
std::string GrmHeaderLine(const Spread& spread);
// Ends with " DEPTH:" and no depth. A value too wide for its field is written wider, with
// a blank before it, so that it stays a word of its own.
std::string GrmShotLine(int number, float location, float elevation);
// Position, time and elevation in 3F13.4, widened as the shot line's values.
std::string GrmDataLine(float position, float time, float elevation);
// value in an Fw.d field; a value that would fill or overflow the field is written as
// wide as it needs after one blank, so that it stays a word of its own.
std::string WideRealField(float value, int w, int d);
// n right-aligned in 5 columns (wider when it needs more), as the messages number lines.
std::string I5(int n);
// The surface elevation at x; 0 without stations.
float SurfaceElevation(const LayeredModel& model, float x);
