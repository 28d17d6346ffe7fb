// The complex fast Fourier transform of the spectrum, band-pass and f-k routines.
#pragma once

// Transforms in place the 2^m complex values of data (2^(m+1) reals, real and imaginary
// parts interleaved). isign +1 gives X(k) = sum over j of x(j) exp(+2 pi i j k / N), -1 the
// transform with the opposite sign; neither direction is scaled, so +1 then -1 gives N
// times the input.
void ComplexFFT(float* data, int m, float isign);

// The smallest power of two not below n (1 for n < 2), and its exponent in m.
int TransformLength(int n, int& m);
