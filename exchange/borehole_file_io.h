// Borehole files: each borehole's profile distance, well ID number and depth to bedrock,
// read from chosen columns of a text file into the Spread, and written back.
#pragma once
#include <string>
#include <string_view>

#include "exchange/exchange_state.h"
#include "survey/spread.h"

// mode "Read" (or an abbreviation) asks for the file and its columns and reads it;
// another word asks for a file and writes the boreholes. True when boreholes were read.
bool BoreholeFileIO(std::string_view mode, Spread& spread);

// Dialog 209 with the file's start shown: status 0 on OK (the choices read back), -1 on
// Cancel or when the file is empty or cannot be read.
void BHCOL(const std::string& file, int& distance, int& depth, int& wellId, int& status);

// The boreholes of a file, sorted by distance. 0, or -1 after a message; the Spread's
// boreholes change only on success.
int ReadBoreholeFile(const std::string& path, const BoreholeColumns& columns, Spread& spread);
// The header line and a line per borehole; 0, or -1 after a message (an old file stays).
int WriteBoreholeFile(const std::string& path, const Spread& spread);
