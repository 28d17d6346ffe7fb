// Graphics into the current target (a window's image, or a hard-copy device): user
// units over a drawing area, a 256-entry palette, normal and exclusive-or drawing,
// fills and text. Drawing persists until cleared.
#pragma once
#include <span>
#include <string>

// User units of the drawing area: left, lower, right, upper (y up).
void IGrUnits(float x1, float y1, float x2, float y2);

// Drawing area as fractions of the target: left, lower, right, upper (y up).
void IGrArea(float x1, float y1, float x2, float y2);

// Clip later drawing to a rectangle in user units; IGrUnits and IGrArea end it.
void IGrClipRectangle(float x1, float y1, float x2, float y2);

void IGrPenMoveTo(float x, float y);
// Consecutive lines are drawn as one polyline, so an exclusive-or figure keeps its
// corners.
void IGrPenLineTo(float x, float y);

void IGrColourN(int index);
// Named colours: BLACK, WHITE, RED, GREEN, BLUE, CYAN, MAGENTA, YELLOW, GREY.
void IGrColour(const std::string& name);

// The kit's hue circle: 0 blue, 60 magenta, 120 red, 180 yellow, 240 green, 300 cyan;
// lightness and saturation in percent.
void IGrPaletteSetHls(int index, int hue, int lightness, int saturation);
void IGrPaletteSetRgb(int index, int rgb, int flag = 0);
int WColourFromHls(int hue, int lightness, int saturation);

// "E" exclusive or (drawing twice restores the picture), "N" normal.
void IGrWriteMode(const std::string& mode);

// Fills are always solid; the dash style is accepted for the callers' sake.
void IGrDashStyle(int style, int a, int b);

// A filled axis-aligned rectangle between two corners (width and flag are redundant).
void IGrTrapezium(float xlo, float ylo, float xhi, float yhi, float width, int flag);
void IGrTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
void IGrPolygonSimple(std::span<const float> x, std::span<const float> y, int n);

// Conversions between user units and pixels of the current target (y down).
void IGrUnitsToPixels(float ux, float uy, int& px, int& py);
void IGrPixelToUnits(int px, int py, float& ux, float& uy);

// Text size as fractions of the drawing area's width and height.
void WGrTextFont(int kind, int family, float width, float height, const std::string& face = "", int flag = 2);
// justify 0 left, 1 centre, 2 right; angle in degrees anticlockwise.
void IGrTextAlign(int justify, float angle);
// The anchor is the text's vertical centre at the justified edge.
void IGrTextDraw(float x, float y, const std::string& text);
// Sum of the advance widths over the font height, times 2: about the character count.
float IGrTextExtent(const std::string& text);
void IGrFontNumber(int number);
void IGrFontKind(const std::string& kind);

// Code 4: character height in user units.
float IGrStateQuery(int code);

// Resets units, area, clip, colour, write mode and text to the kit defaults.
void IGrResetState(const std::string& what);
