// Text of the plotting layer at plot points: h is the character height in page units,
// angle in degrees, text(1:n) is drawn and nothing for n < 1. The nominal width of one
// character is 0.43h, which the axis layouts count on.
#pragma once
#include <string_view>

// Left-justified, its lower part at (x, y): the anchor is lifted by half a height.
void PlotText(float x, float y, float h, std::string_view text, float angle, int n);
void PlotTextCentred(float x, float y, float h, std::string_view text, float angle, int n);
void PlotTextRight(float x, float y, float h, std::string_view text, float angle, int n);
// Centred, the height reduced so that n characters of 0.5h fit into maxwidth.
void PlotTextFit(float x, float y, float h, std::string_view text, float angle, int n, float maxwidth);
// Width of text(1:n) at height h in page units; 0 for n < 1.
float TextWidth(float h, std::string_view text, float angle, int n);
// At page point (x, y) in the kit's current font and colour, without origin, scale or
// aspect (note y before x); n < 1 draws an empty text. The printed pages use these.
void PlotTextCentreAt(float y, float x, std::string_view text, int n);
void PlotTextRightAt(float y, float x, std::string_view text, int n);
void PlotTextLeftAt(float y, float x, std::string_view text, int n);
