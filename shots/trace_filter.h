// The power spectrum and the band-pass filter of one trace, and the raised-cosine end
// taper they share with the f-k routines.
#pragma once
#include <vector>

#include "shots/filter_settings.h"

// Tapers x (n samples) in place: both end samples become 0 and, for W >= 2, the W - 1
// samples inside each end are weighted by a raised cosine that rises from 0.
void CosineTaper(float* x, int n, int W);

// The taper as the trace routines apply it: only when 0 < W < n / 2.
void TaperTraceEnds(float* x, int n, int W);

// Values SPECTRUM writes for a trace of n samples: half the transform length.
int SpectrumLength(int n);

// Writes SpectrumLength(n) values into spectrum: the power of the frequencies 0 up to one
// bin below the Nyquist frequency of the tapered, zero-padded trace, scaled to a peak of
// 1 (all zeros for a trace without power). trace is not changed. Returns 0, or -1 after
// an allocation failure, which it reports.
int SPECTRUM(const float* trace, float* spectrum, int n, int taperLength);

// The weights of the band-pass design for the frequencies 0, df, ... up to the Nyquist
// frequency of a transform of nfft points (nfft / 2 + 1 values, each 0 to 1). A corner
// lies on the bin nearest its frequency, limited to 0 ... Nyquist: the low cut rises from
// 0 at Freq1 to 1 at Freq2 (with Freq1 = Freq2 it passes from Freq1 on), the high cut
// falls from 1 at Freq3 to 0 at Freq4 and nothing passes from Freq4 on. With the second
// set switched on, what Freq5 ... Freq8 pass in the same way passes too.
std::vector<float> BandpassWeights(int nfft, const BandpassFreqs& freqs);

// Writes the band-pass filtered trace (n samples) into output: a zero-phase filter that
// scales each frequency by its weight and nothing else. input is not changed. Returns 0,
// or -1 after an allocation failure, which it reports (output is then not written).
int FilterTrace(const float* input, float* output, int n, int taperLength, const BandpassFreqs& freqs);
