#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "plain_main_window.h"
#include "resources/resources.h"
#include "shots/spectrum_plot.h"
#include "shots/spectrum_viewer.h"
#include "shots/trace_filter.h"
#include "temp_folder.h"

namespace {

// 12 traces of 100 samples at 2 ms; sample j of trace t is 100 t + j.
TraceRecord Ramp()
{
    TraceRecord r;
    r.NTRACE = 12;
    r.NSAMP = 100;
    r.SAMPINT = 2.0f;
    r.DELAY = 10.0f;
    std::int32_t status = 0;
    AllocTraceRecord(r, status);
    for (int t = 1; t <= r.NTRACE; ++t) {
        r.GEOLOC(t) = 5.0f * static_cast<float>(t);
        for (int j = 1; j <= r.NSAMP; ++j)
            r.TRACES(j, t) = static_cast<float>(100 * t + j);
    }
    SetFixedText(r.TRNAME, "SHOT7");
    return r;
}

// Traces along x from xStart over nx steps of 1, time along y.
GraphFrame Frame(float xStart, int nx, float timeStart, float timeStep, int nt)
{
    GraphFrame f{};
    f.XSTART = xStart;
    f.XSTEP = 1.0f;
    f.NXINT = nx;
    f.YSTART = timeStart;
    f.YSTEP = timeStep;
    f.NYINT = nt;
    return f;
}

} // namespace

TEST(SpectrumViewer, StacksOnlyWhatTheFrameShows)
{
    const TraceRecord r = Ramp();
    TRPARMS params;
    params.vertical = -1;
    params.byPosition = 0;
    // Traces 3 ... 7, times 30 ... 70 ms = samples 10 ... 30 after the 10 ms delay.
    const std::vector<float> stack = StackVisibleTraces(r, params, Frame(2.6f, 5, 30.0f, 10.0f, 4));
    ASSERT_EQ(stack.size(), 21u);
    EXPECT_FLOAT_EQ(stack.front(), 100.0f * (3 + 4 + 5 + 6 + 7) + 5 * 10);
    EXPECT_FLOAT_EQ(stack.back(), 100.0f * (3 + 4 + 5 + 6 + 7) + 5 * 30);

    // By position: geophones 20 ... 30 m are traces 4 ... 6.
    params.byPosition = -1;
    const std::vector<float> byPosition = StackVisibleTraces(r, params, Frame(20.0f, 10, 30.0f, 10.0f, 4));
    EXPECT_FLOAT_EQ(byPosition.front(), 100.0f * (4 + 5 + 6) + 3 * 10);

    // Horizontal display: time along x, traces along y; a window beyond the record holds
    // nothing.
    params.vertical = 0;
    params.byPosition = 0;
    GraphFrame across{};
    across.XSTART = 5000.0f;
    across.XSTEP = 100.0f;
    across.NXINT = 2;
    across.YSTART = 1.0f;
    across.YSTEP = 1.0f;
    across.NYINT = 3;
    EXPECT_TRUE(StackVisibleTraces(r, params, across).empty());
}

TEST(SpectrumViewer, ShowsTheRecordsSpectrumInItsOwnWindow)
{
    OpenPlainMainWindow();
    KitTranscriptClear();
    const TraceRecord r = Ramp();
    TRPARMS params;
    params.vertical = -1;
    BandpassFreqs freqs;
    int status = 5;
    KitScriptQueue({"close"});
    FILTER(r, params, Frame(0.5f, 12, 10.0f, 20.0f, 10), freqs, PlotColors{}, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(freqs.nyquist, 250.0f);
    const auto& lines = KitTranscriptLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Soldanet Limited Spectrum: SHOT7") != std::string::npos;
    }));
    KitTestReset();
}

// Export to ASCII on the viewer's pop-up writes one line of frequency and value per bin
// into the file named; a cancelled file dialog writes nothing.
using SpectrumViewerFiles = TempFolderTest;

TEST_F(SpectrumViewerFiles, PopUpExportsTheSpectrumAsAsciiLines)
{
    OpenPlainMainWindow();
    const std::string path = PathOf("spectrum.DAT");
    const TraceRecord r = Ramp();
    TRPARMS params;
    params.vertical = -1;
    BandpassFreqs freqs;
    int status = 5;
    KitScriptQueue({"click 5000 5000 3", "command 40178", "file cancel", "click 5000 5000 3", "command 40178",
                    "file " + path, "close"});
    FILTER(r, params, Frame(0.5f, 12, 10.0f, 20.0f, 10), freqs, PlotColors{}, false, status);
    EXPECT_EQ(status, 0);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The samples in view, 10 ... 190 ms after the delay.
    const int bins = SpectrumLength(91);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(bins));
    EXPECT_EQ(lines[0].substr(0, 14), "0.00000E+00,  ");
    EXPECT_EQ(lines[1].substr(0, 11),
              SpectrumFileLine(250.0f / static_cast<float>(bins), 0.0f).substr(0, 11));
    const auto& shown = KitTranscriptLines();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "file-dialog ASCII Spectrum File -> cancel"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "file-dialog ASCII Spectrum File -> " + path), 1);
    KitTestReset();
}
