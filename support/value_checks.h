// Small value tests of the numeric routines.
#pragma once

bool IsNaNReal(float value);
// True when either of two consecutive reals is NaN.
bool PairHasNaN(const float* pair);
// Equal within a relative 1e-6 (magnitude below 1e-6 against 0); never for NaN.
bool NearlyEqual(float a, float b);
// Subtracts m while value > m, so a positive value ends in 1..m (m > 0).
int WrapIndex(int value, int m);
bool AlwaysFalse();
int AlwaysZero();
