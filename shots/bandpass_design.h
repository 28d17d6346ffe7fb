// The band-pass design as the filter window shows and edits it: the corner points of its
// response curve, dragging them, checking typed corners, and the impulse response.
#pragma once
#include <string>
#include <vector>

#include "shots/filter_settings.h"

// One corner point of the response curve: frequency in Hz and height (0 ... 1).
struct ResponsePoint {
    float frequency = 0.0f;
    float height = 0.0f;
};

// The 6 points of the first band (12 with the second set): the foot, middle and top of
// the rising ramp, then the top, middle and foot of the falling ramp.
std::vector<ResponsePoint> ResponsePoints(const BandpassFreqs& freqs, float nyquist);

// The point (1 ...) nearest to (frequency, height) within 0.02, the frequency counted in
// fractions of nyquist; 0 when none is that close.
int GrabResponsePoint(const std::vector<ResponsePoint>& points, float frequency, float height, float nyquist);

// Moves the corners of point (1 ... 12) to the fraction f of the Nyquist frequency as far
// as they stay in order between 0 and 1. False (nothing changed) when the move would
// break the order.
bool DragResponsePoint(BandpassFreqs& freqs, int point, float f);

// Corner k (1 ... 8) typed as hz: the fraction of the Nyquist frequency, or false when
// it is no number, negative, above the Nyquist frequency or out of order with the
// corners beside it in its band.
bool TypedCornerFits(const BandpassFreqs& freqs, int k, float hz, float nyquist, float& fraction);

// Corner k (1 ... 8) of freqs.
float& Corner(BandpassFreqs& freqs, int k);

// The design's response to a unit spike at sample n / 2 of n samples (spike is work
// space of n values), scaled to a peak of 1 and, where it dips below -0.5, so that its
// deepest trough is -0.5. A design that passes nothing gives a flat line of zeros.
// Returns 0, or -1 when the filter could not run.
int ImpulseResponse(std::vector<float>& spike, std::vector<float>& impulse, int n, int taperLength,
                    const BandpassFreqs& freqs);
