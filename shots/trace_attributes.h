// Trace attributes: the quadrature trace and the instantaneous frequency.
#pragma once
#include <span>

// out(i) = sum over k = 1, 3, .., 2m-1 of (x(i+k) - x(i-k)) / k, terms outside the trace
// left out: pi/2 times the discrete Hilbert transform with kernel 2/(pi k).
void HilbertTransform(std::span<float> out, std::span<const float> x, int m);

// The rate of change of the phase atan2(b, a) in radians per sample from central
// differences, the end samples copied from their neighbours; 0 where a and b are both 0
// and everywhere when the traces hold fewer than 3 samples.
void InstantaneousFrequency(std::span<float> out, std::span<const float> a, std::span<const float> b);
