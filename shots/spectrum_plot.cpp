/*
 * Draws the band-pass filter window's spectrum graph and writes the spectrum as text.
 * SetSpectrumFrame lays out a GraphFrame from the spectrum and the filter design, and
 * PlotSpectrumResponse then draws axes, captions, the spectrum and the response corners into that
 * frame. SetSpectrumFrame must run first, because the drawing relies on the lengths, interval
 * counts and coefficients it sets. BinFrequency is shared by the plot and the file, so both place
 * value i at i × nyquist / n.
 */
#include "shots/spectrum_plot.h"

#include <algorithm>

#include "shots/bandpass_design.h"
#include "support/fortran_edit.h"
#include "support/plot_axes.h"
#include "support/plot_axis_ranges.h"
#include "support/plot_clipping.h"
#include "support/plot_curves.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_text.h"
#include "support/replacement_file.h"

namespace {

// The frequency of value i (from 0): the frequency of its bin.
float BinFrequency(std::size_t i, std::size_t n, float nyquist)
{
    // The max with 1 keeps an empty spectrum from dividing by zero. Example: 512 values and
    // nyquist 500 put value 256 at 250 Hz, and the last value one bin below nyquist.
    return static_cast<float>(i) * nyquist / static_cast<float>(std::max<std::size_t>(n, 1));
}

} // namespace

void PlaceFilterGraph(GraphFrame& f)
{
    f.XORIG = 1.25f;
    f.YORIG = 1.25f;
    f.XPMIN = 0.0f;
    f.XPMAX = 8.0f;
    f.YPMIN = 0.0f;
    f.YPMAX = 6.0f;
}

void SetSpectrumFrame(GraphFrame& f, const std::vector<float>& spectrum, float nyquist,
                      const BandpassFreqs& freqs, float& axisTop)
{
    float largest = 0.0f;
    for (float v : spectrum)
        largest = std::max(largest, v);
    // Scans down from the top bin for the last value of at least 1 % of the peak. When the peak is
    // not above 0 (empty or all-zero spectrum) the loop never runs and axisTop keeps the caller's
    // value.
    for (std::size_t k = spectrum.size(); k >= 1 && largest > 0.0f; --k) {
        if (spectrum[k - 1] >= 0.01f * largest) {
            axisTop = BinFrequency(k - 1, spectrum.size(), nyquist);
            break;
        }
    }
    // Freq8 is the top corner when the second set is in use, else Freq4; either is scaled by
    // nyquist, and the axis reaches whichever of it and axisTop is higher.
    const float top = std::max(axisTop, (freqs.secondSet ? freqs.Freq8 : freqs.Freq4) * nyquist);
    float start = 0, step = 0;
    int count = 0, minor = 0;
    // The 1e-3 floor keeps the axis range from collapsing to zero width when top is 0.
    NiceAxisRange(0.0f, std::max(top, 1e-3f), start, step, count, minor);
    f.XSTART = start;
    f.XSTEP = step;
    f.NXINT = std::max(count, 1);
    // The amplitude axis is always laid out for 0 to 1, whatever the spectrum's values.
    NiceAxisRange(0.0f, 1.0f, start, step, count, minor);
    f.YSTART = start;
    f.YSTEP = step;
    f.NYINT = std::max(count, 1);
    // Interval lengths are chosen so the whole graph is 8 by 6 page units, matching the area
    // PlaceFilterGraph sets.
    f.XLEN = 8.0f / static_cast<float>(f.NXINT);
    f.YLEN = 6.0f / static_cast<float>(f.NYINT);
    PlaceFilterGraph(f);
    f.NXMINOR = 5;
    f.NYMINOR = 5;
    f.LBOTTOM = FrameLogical(true);
    f.LLEFT = FrameLogical(true);
    f.LRIGHT = FrameLogical(false);
    // Called last, after every field it derives the frame's coefficients from has been set.
    FrameCoefficients(f);
}

void PlotSpectrumResponse(GraphFrame& f, const std::vector<float>& spectrum, float nyquist,
                          const BandpassFreqs& freqs, const PlotColors& colours)
{
    f.TICKLEN = 0.18f;
    f.LTICK = FrameLogical(true);
    SetColour(colours.KGRID);
    PlotPen(f.XORIG, f.YORIG, -3, f);
    DrawFrameAxes(f);
    ClipOff();
    const float height = f.YLEN * static_cast<float>(f.NYINT);
    const float width = f.XLEN * static_cast<float>(f.NXINT);
    float caption = 0.25f;
    if (FrameFlag(f.LLEFT)) {
        const std::string text = "Amplitude";
        const float length = static_cast<float>(text.size());
        // The caption height is capped at 0.25 and shrunk when the text would not fit the height.
        // Example: height 6 and the 9 letters of "Amplitude" give 6 / 4.5 = 1.33, so 0.25 is used.
        caption = std::min(0.25f, height / (0.5f * length));
        const float textHeight = std::min(height / (0.86f * length), caption);
        PlotTextCentred(f.XLABMIN - 1.2f * textHeight, height / 2, textHeight, text, 90.0f,
                        static_cast<int>(text.size()));
    }
    if (FrameFlag(f.LBOTTOM))
        PlotTextCentred(width / 2, f.YLABMIN - 1.3f * caption, caption, "Frequency (Hz)", 0.0f, 14);
    // The axis coefficients are set before the curves, which are placed in frequency and amplitude
    // units through them.
    XAxisCoefficients(f);
    YAxisCoefficients(f);

    std::vector<float> hz(spectrum.size());
    for (std::size_t i = 0; i < hz.size(); ++i)
        hz[i] = BinFrequency(i, spectrum.size(), nyquist);
    SetColour(colours.KSPEC);
    DrawCurve(hz.data(), spectrum.data(), static_cast<int>(hz.size()), false, f);

    std::vector<float> x, y;
    for (const ResponsePoint& p : ResponsePoints(freqs, nyquist)) {
        x.push_back(p.frequency);
        y.push_back(p.height);
    }
    SetColour(colours.KTRAC);
    // The corner points are drawn twice with the same colour: once as a line, then again with the
    // flag set.
    DrawCurve(x.data(), y.data(), static_cast<int>(x.size()), false, f);
    DrawCurve(x.data(), y.data(), static_cast<int>(x.size()), true, f);
}

std::string SpectrumFileLine(float hz, float value)
{
    // Each number is written 11 wide with 5 decimals, as in the header's example.
    return EditExponent(hz, 11, 5, 1) + ",  " + EditExponent(value, 11, 5, 1);
}

int WriteSpectrumFile(const std::string& path, const std::vector<float>& spectrum, float nyquist)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0)
        return -1;
    for (std::size_t i = 0; i < spectrum.size(); ++i)
        if (file.WriteLine(SpectrumFileLine(BinFrequency(i, spectrum.size(), nyquist), spectrum[i])) != 0)
            return -1; // the old file stays
    // Only a successful Commit replaces the file; its result becomes the function's result.
    return file.Commit();
}
