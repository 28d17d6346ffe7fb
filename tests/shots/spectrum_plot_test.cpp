/*
 * Checks the spectrum export and the plot frame for a spectrum. Each line of the file holds a
 * bin's frequency and value in E format, with bin i at i times the given 500 divided by the number
 * of values. The frame's x axis must reach both the highest bin with power and the band-pass top
 * corner. A spectrum with no power keeps the previous top.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "shots/spectrum_plot.h"
#include "support/plot_test_fixture.h"
#include "temp_folder.h"

TEST(SpectrumFile, LinesHoldFrequencyAndValueInExponentFields)
{
    // The format uses five decimals and an exponent field, separated by a comma and two spaces.
    EXPECT_EQ(SpectrumFileLine(10.0f, 0.5f), "1.00000E+01,  5.00000E-01");
    EXPECT_EQ(SpectrumFileLine(0.0f, 1.0f), "0.00000E+00,  1.00000E+00");
}

class SpectrumFileWrite : public TempFolderTest {};

TEST_F(SpectrumFileWrite, OneLinePerValueAtItsBinsFrequency)
{
    const std::string path = PathOf("spectrum.csv");
    // With four values and 500, bins are 125 Hz apart. Writing returns 0 on success.
    ASSERT_EQ(WriteSpectrumFile(path, {1.0f, 0.5f, 0.25f, 0.0f}, 500.0f), 0);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"0.00000E+00,  1.00000E+00", "1.25000E+02,  5.00000E-01",
                                               "2.50000E+02,  2.50000E-01", "3.75000E+02,  0.00000E+00"}));
    // A path in a folder that does not exist makes the writer return -1.
    EXPECT_EQ(WriteSpectrumFile(PathOf("no/such/folder/x.csv"), {1.0f}, 500.0f), -1);
}

class SpectrumGraph : public PlotTest {};

TEST_F(SpectrumGraph, TheAxisReachesTheSpectrumOrTheTopCorner)
{
    // 100 values for 0 ... 495 Hz; power ends at value 30 (145 Hz).
    std::vector<float> spectrum(100, 0.0f);
    for (int i = 0; i <= 29; ++i)
        spectrum[static_cast<std::size_t>(i)] = 1.0f - i / 30.0f + 0.01f;
    BandpassFreqs freqs; // top corner 55 Hz at 500
    GraphFrame frame{};
    float top = 0;
    SetSpectrumFrame(frame, spectrum, 500.0f, freqs, top);
    // The last nonzero value sits at index 29, so top is 29 × 5 = 145 Hz.
    EXPECT_FLOAT_EQ(top, 29 * 5.0f);
    const float axisEnd = frame.XSTART + frame.XSTEP * static_cast<float>(frame.NXINT);
    EXPECT_GE(axisEnd, 145.0f);
    // The default top corner lies below 145 Hz, so the axis end is set by the spectrum and stays
    // well short of 400.
    EXPECT_LT(axisEnd, 400.0f);

    // 0.8 of 500 puts the top corner at 400 Hz, above the spectrum, so the axis must now reach the
    // corner.
    freqs.Freq4 = 0.8f; // 400 Hz
    SetSpectrumFrame(frame, spectrum, 500.0f, freqs, top);
    EXPECT_GE(frame.XSTART + frame.XSTEP * static_cast<float>(frame.NXINT), 400.0f);

    // A spectrum without power keeps the last top.
    SetSpectrumFrame(frame, std::vector<float>(100, 0.0f), 500.0f, BandpassFreqs{}, top);
    // The all-zero spectrum leaves top at the 145 found by the first call.
    EXPECT_FLOAT_EQ(top, 145.0f);
    PlotSpectrumResponse(frame, spectrum, 500.0f, freqs, PlotColors{});
    // Plotting a spectrum with power must draw at least one segment.
    EXPECT_FALSE(Segments().empty());
}
