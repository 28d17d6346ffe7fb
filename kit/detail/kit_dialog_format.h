// Numbers in dialog fields and grid cells, shown through Fortran edit descriptors
// ("(F9.3)", "(1PE13.5)", "(1PG11.4)", "(F)") and read back from the text shown.
#pragma once
#include <string>

// The value as the descriptor writes it, leading blanks removed. A value too wide for
// the field fills it with asterisks, as a Fortran write does. An unknown descriptor
// shows the value as "(F)" does: the shortest text that reads back as the same float.
std::string KitFormatReal(double value, const std::string& descriptor);

// Reads a number as typed or shown ("12.5", "-3", "1.2E+03", "1.2D3"). Returns 1 for a
// number, 0 for an empty text, -1 for a text that is no number; a text holding an
// asterisk (an overflowed field) counts as empty.
int KitReadNumber(const std::string& text, double& value);
