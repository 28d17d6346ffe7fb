// Table look-up in monotonic (increasing or decreasing) tables: linear and Lagrange
// interpolation and the bracketing index of a value.
#pragma once

// Linear interpolation at x; x at or beyond either end gives that end's value. When a
// node of the interval is blank (above 1e10) the value of the node nearer to x is
// returned instead. At a node shared by two intervals (a step) the first one counts.
// This variant searches from the start of the table.
float InterpLinear(const float* xs, const float* ys, int n, float x);
// The same with the caller's own remembered interval (start it at 0), for ordered
// look-ups in one table or in tables sharing one xs; the search starts there, and the
// result never depends on it.
float InterpLinear(const float* xs, const float* ys, int n, float x, int& hint);
// Also returns the interval's first node: 1 at or before the start, n beyond the end.
float InterpLinearD(const double* xs, const float* ys, int n, double x, int& index);
// Integer tables; the interpolated step is rounded half away from zero.
int InterpLinearInt(const int* xs, const int* ys, int n, int x);
// The Lagrange polynomial through the n points at x; 0 when n < 1.
float LagrangeInterp(const float* xs, const float* ys, float x, int n);

// 1 before the first node, 0 on the first or last node or any node met, n + 1 beyond
// the last, else the i with x strictly between xs(i-1) and xs(i). 1 when n < 1.
int BracketIndex(const float* xs, int n, float x);
// BracketIndex by halving, for nodes in order (each at or after the one before, or each
// at or before it) and none NaN; the same answer in log n steps.
int BracketIndexOrdered(const float* xs, int n, float x);
// As BracketIndex with nodes counted inside: 1 at or before the first node, n + 1 at or
// beyond the last, else the first i from 2 with x at or before xs(i).
int BracketIndexTies(const float* xs, int n, float x);
