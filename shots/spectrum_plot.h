// The spectrum graph of the band-pass filter window and the spectrum viewer: the stacked
// spectrum with the filter's response drawn over it, and the spectrum as a text file.
#pragma once
#include <string>
#include <vector>

#include "shots/filter_settings.h"
#include "support/graph_frame.h"
#include "views/plot_colors.h"

// Places a frame as the filter window's graphs lie: 8 x 6 page units from (1.25, 1.25),
// clipped to that area.
void PlaceFilterGraph(GraphFrame& frame);

// Lays out frame for spectrum (values for 0 ... one bin below nyquist Hz): frequencies up
// to the last value of 1 % of the peak, or the top corner of the design when higher;
// axisTop keeps that frequency for a spectrum without power.
void SetSpectrumFrame(GraphFrame& frame, const std::vector<float>& spectrum, float nyquist,
                      const BandpassFreqs& freqs, float& axisTop);

// Draws the axes, the spectrum (each value at its bin's frequency) and the response's
// corner points as a line and as symbols, on the current window.
void PlotSpectrumResponse(GraphFrame& frame, const std::vector<float>& spectrum, float nyquist,
                          const BandpassFreqs& freqs, const PlotColors& colours);

// One line of the spectrum file: frequency and value, "1.00000E+01,  5.00000E-01".
std::string SpectrumFileLine(float hz, float value);

// The spectrum as lines of SpectrumFileLine; 0, or -1 when the file cannot be written.
int WriteSpectrumFile(const std::string& path, const std::vector<float>& spectrum, float nyquist);
