// Symbols at points of a frame: the frame's symbol type (ISYMB) in frame units, the
// marked-point routines and the exclusive-or cross-hair.
//
// Types: 1 square, 2 diamond, 3 plus, 4 cross, 5 square and cross, 6 diamond and
// square, 7 plus and diamond, 8 cross and plus, 9 triangle up, 10 triangle hanging below
// the point, 11 triangle left of the point; others a square, or a diamond when flag.
#pragma once
#include "support/graph_frame.h"

#include <cstdint>

// Half size of a symbol: min(0.03, factor * sqrt(|frame width * height|)) over the
// frame's clip limits.
float SymbolHalfSize(float factor, const GraphFrame& frame);

// Centred at frame point (x, y); the pen ends moved to the centre.
void DrawSymbol(float x, float y, float hx, float hy, bool flag, GraphFrame& frame);
// The same through the clipping pen.
void ClippedSymbol(float x, float y, float hx, float hy, bool flag, GraphFrame& frame);
void SetSymbolType(int type, GraphFrame& frame);

// World points inside the frame's limits: a square, or a cross where flags(i) is true.
void DrawFlagSymbols(const float* x, const float* y, int n, const std::int32_t* flags, GraphFrame& frame);
// The same, each point first in colours(index(i) mod 15 + 1) when index(i) >= 0.
void DrawColourSymbols(const float* x, const float* y, int n, const int* index, const int* colours,
                       const std::int32_t* flags, GraphFrame& frame);
// Symbols as tall as size(i) in world units of the y axis (at least 0.025 half height); a
// cross where flags(i) is true, else the frame's type.
void DrawSizedSymbols(const float* x, const float* y, const float* size, int n, const std::int32_t* flags,
                      GraphFrame& frame);

// Half sizes in frame units (0 or less: 0.3) and colour of the cross-hair.
void SetCrossHairSize(float hx, float hy);
void SetCrossHairColour(int colour);
// At a world point in exclusive-or: drawing it twice removes it.
void DrawCrossHair(float x, float y, GraphFrame& frame);
