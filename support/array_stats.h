// Sums, means, nearest elements and ranges of real and integer arrays. Arrays come with
// their element count n; a count below 1 gives the stated empty result. Reals above
// 1e10 are blanks where a routine says it skips them.
#pragma once

float SumReals(const float* arr, int n);
// Mean and root mean square of the values not above 1e10; 0 when none is valid.
float MeanValid(const float* arr, int n);
float RmsValid(const float* arr, int n);
// Sum of x(1 + (i-1) ix) y(1 + (i-1) iy) over i = 1..n.
float DotStride(const float* x, int ix, const float* y, int iy, int n);
// y(i) = y(i) - f x(i).
void SubtractScaled(float* y, float f, const float* x, int n);
// a(i) = max(floor, a(i) + offset).
void OffsetWithFloor(float* arr, int n, float offset, float floor);
void OffsetWithFloorInt(int* arr, int n, int offset, int floor);
// Number of leading values below 1e20: the first 1e20 or more ends the used part.
int CountBeforeEnd(const float* arr, int n);
// 1-based index of the element nearest to value (the first of equal distances); 0 when
// n < 1.
int NearestIndex(const float* arr, int n, float value);
// As NearestIndex, counting only elements nearer than 1e20; -1 when none.
int NearestIndexWithin(float value, const float* arr, int n);
// Widens the caller's preset min and max by every value that is not NaN and whose
// magnitude is 0 or lies in 1e-30 .. 1e15; blanks and denormal dust are skipped.
void WidenMinMax(const float* arr, int n, float& min, float& max);
// n floats stored in machine order (Copy...) or most significant byte first (BigEndian...)
// in in, put into out as floats and widened into min and max as WidenMinMax does, in one
// pass; in and out do not overlap.
void CopyFloatsWidenMinMax(const void* in, float* out, int n, float& min, float& max);
void BigEndianFloatsWidenMinMax(const void* in, float* out, int n, float& min, float& max);
