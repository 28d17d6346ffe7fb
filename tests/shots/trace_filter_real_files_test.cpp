/*
 * Runs the spectrum and bandpass routines over recorded field files of several formats read from
 * the test data. Every trace of every file must give spectrum values in 0 ... 1 and a filtered
 * trace of finite samples. A stacked record sampled at 0.125 ms must show almost no power above
 * its 500 Hz instrument cut.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/kit_testing.h"
#include "shots/complex_fft.h"
#include "shots/trace_filter.h"
#include "test_paths.h"
#include "trace_file_read.h"

namespace {

TraceRecord Read(const std::string& relative)
{
    return ReadWholeTraceFile(TestDataPath(relative));
}

// Copies the 1-based trace t into a 0-based vector of its NSAMP samples.
std::vector<float> Trace(const TraceRecord& rec, int t)
{
    std::vector<float> x(static_cast<std::size_t>(rec.NSAMP));
    for (int i = 1; i <= rec.NSAMP; ++i)
        x[static_cast<std::size_t>(i - 1)] = rec.TRACES(i, t);
    return x;
}

} // namespace

TEST(TraceFilterRealFiles, EveryTraceGivesAFiniteSpectrumAndFilteredTrace)
{
    KitTestReset();
    BandpassFreqs design; // the built-in corners
    for (const char* file : {"pyrefra/Rec_00001.seg2", "pyrefra/Rec_00006.seg2", "pyrefra/Rec_00018.seg2",
                             "pyrefra/Rec_00034.seg2", "refrapy/field_example_02/1.dat",
                             "refrapy/field_example_02/10.dat", "refrapy/field_example_01/2001.dat",
                             "formikoj/Shot_01001.sg2", "obspy/seg2/20180307_031245000.0.seg2"}) {
        SCOPED_TRACE(file);
        const TraceRecord rec = Read(file);
        ASSERT_GT(rec.NSAMP, 0);
        std::vector<float> spectrum(static_cast<std::size_t>(SpectrumLength(rec.NSAMP)));
        std::vector<float> filtered(static_cast<std::size_t>(rec.NSAMP));
        // The taper is a tenth of the trace length, the same for the spectrum and the filter.
        const int taper = rec.NSAMP / 10;
        for (int t = 1; t <= rec.NTRACE; ++t) {
            const std::vector<float> x = Trace(rec, t);
            ASSERT_EQ(SPECTRUM(x.data(), spectrum.data(), rec.NSAMP, taper), 0);
            ASSERT_EQ(FilterTrace(x.data(), filtered.data(), rec.NSAMP, taper, design), 0);
            for (float v : spectrum)
                ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << "trace " << t;
            for (float v : filtered)
                ASSERT_TRUE(std::isfinite(v)) << "trace " << t;
        }
    }
}

TEST(TraceFilterRealFiles, ARecordsAntiAliasCutShowsInItsSpectrum)
{
    // Recorded at 0.125 ms with the instrument's high cut at 500 Hz.
    KitTestReset();
    const TraceRecord rec = Read("refrapy/field_example_01/2001.dat");
    ASSERT_FLOAT_EQ(rec.SAMPINT, 0.125f);
    std::vector<float> stacked(static_cast<std::size_t>(rec.NSAMP), 0.0f);
    for (int t = 1; t <= rec.NTRACE; ++t)
        for (int i = 1; i <= rec.NSAMP; ++i)
            stacked[static_cast<std::size_t>(i - 1)] += rec.TRACES(i, t);
    std::vector<float> spectrum(static_cast<std::size_t>(SpectrumLength(rec.NSAMP)));
    ASSERT_EQ(SPECTRUM(stacked.data(), spectrum.data(), rec.NSAMP, rec.NSAMP / 10), 0);
    int m = 0;
    // SAMPINT is in ms, so 1000 / (transform length x SAMPINT) gives hertz per bin; at 0.125 ms
    // the Nyquist is 4000 Hz.
    const double df = 1000.0 / (TransformLength(rec.NSAMP, m) * rec.SAMPINT);
    for (std::size_t k = 0; k < spectrum.size(); ++k) {
        // Bins above 500 Hz must stay under a thousandth of the peak, since the spectrum is scaled
        // to it.
        if (k * df > 500.0) {
            ASSERT_LT(spectrum[k], 1e-3) << k * df << " Hz";
        }
    }
}
