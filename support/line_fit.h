// Least-squares straight lines through point sets.
#pragma once

// Line y = a + b x; rms of the residuals when n > 2, else 0. With fewer than two points
// or all x equal: b = 1, a = 0.
void FitLine(const float* x, const float* y, int n, float& a, float& b, float& rms);
// Root mean square of a + b x(i) - y(i); 9999 when it is NaN, 0 when n < 1.
float FitRms(const float* x, const float* y, int n, float a, float b);
// Slope s of the line through the origin and a percentage error err; both NaN when
// n < 1.
void FitProportional(const float* x, const float* y, int n, float& s, float& err);
