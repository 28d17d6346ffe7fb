// Numbers as label text: fixed point with a chosen count of decimals, and plotted.
#pragma once
#include <string>

// v with nd decimals (at most 9; nd above 9 is set to 9), as a word of at most maxlen
// characters. nd below 0 writes no decimals and leaves the trailing point uncounted. On
// return nd holds the number of characters to show.
void NumberText(float v, std::string& text, int maxlen, int& nd);
// NumberText with nd decimals, drawn as PlotText / PlotTextCentred.
void PlotNumber(float x, float y, float h, float v, float angle, int nd);
void PlotNumberCentred(float x, float y, float h, float v, float angle, int nd);
