// Real SEG-2 records from four instrument makers (tests/data); the reference values are
// those in each folder's README (read by ObsPy).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "kit/kit_testing.h"
#include "test_paths.h"
#include "tracefiles/seg2_reader.h"

namespace {

// One row of reference values for a file. A zero in delay, first[0], peak1, peakLast or sum1 means
// that check is skipped for the file; sampint and delay are in milliseconds.
struct RealFile {
    const char* path;
    int ntrace;
    int nsamp;
    float sampint; // ms
    float delay;   // ms
    // The first three samples of trace 1. A zero first entry skips all three.
    float first[3];
    // peak1 is the expected TRACEMAX of trace 1, and peakLast that of trace ntrace.
    float peak1;
    float peakLast;
    // The sum over every sample of trace 1, compared in double.
    double sum1; // 0: not given
};

const RealFile kFiles[] = {
    {"formikoj/Shot_01001.sg2",
     96,
     2048,
     0.25f,
     -10.0f,
     {0.00538982f, 0.00542814f, 0.00528628f},
     2.82f,
     7.82268e-4f,
     0},
    {"formikoj/Shot_01060.sg2", 96, 2048, 0.25f, -10.0f, {0, 0, 0}, 1.99954e-3f, 7.1537e-4f, 0},
    {"pyrefra/Rec_00001.seg2",
     60,
     4096,
     0.25f,
     200.0f,
     {-1.90674e-4f, -2.14691e-4f, -2.32735e-4f},
     0.0600061f,
     9.43732e-5f,
     0},
    {"pyrefra/Rec_00006.seg2", 60, 4096, 0.25f, 200.0f, {0, 0, 0}, 0, 0, 0},
    {"pyrefra/Rec_00018.seg2", 60, 4096, 0.25f, 200.0f, {0, 0, 0}, 0, 0, 0},
    {"pyrefra/Rec_00034.seg2", 60, 4096, 0.25f, 200.0f, {0, 0, 0}, 1.22308e-4f, 0.0567197f, 0},
    {"refrapy/field_example_02/1.dat",
     24,
     4000,
     0.25f,
     0.0f,
     {-2207.4292f, -1920.1216f, -1198.7953f},
     2.62118e6f,
     14477.5f,
     8.73962e6},
    {"refrapy/field_example_02/10.dat",
     24,
     4000,
     0.25f,
     0.0f,
     {-235.52109f, -292.64798f, -189.72379f},
     23645.5f,
     2232.31f,
     433689},
    {"refrapy/field_example_01/2001.dat",
     24,
     16000,
     0.125f,
     0.0f,
     {2034.6254f, 2032.8617f, 2031.3149f},
     381210,
     27976.7f,
     139862},
    {"refrapy/legacy_1996/1000.DAT", 24, 2048, 0.0625f, 0.0f, {-83, -82, -75}, 2153429, 8373, -218339},
    {"obspy/seg2/20130107_103041000.CET.3c.cont.0.seg2", 3, 2000, 1.0f, 0.0f, {-11, -13, -22}, 48, 0, -867},
    {"obspy/seg2/20180307_031245000.0.seg2", 1, 2048, 0.125f, -10.0f, {-20, -22, -27}, 388384, 388384, -7848},
};

::testing::AssertionResult Near(float got, float want)
{
    // Relative tolerance of 1e-5 of the expected value, plus a tiny absolute term so that a want
    // of 0 needs a near-exact match. For example, want 2.82 allows a difference of up to 2.82e-5.
    if (std::fabs(got - want) <= 1e-5f * std::fabs(want) + 1e-12f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not " << want;
}

class Seg2RealFiles : public ::testing::Test {
  protected:
    void SetUp() override { KitTestReset(); }
};

} // namespace

TEST_F(Seg2RealFiles, EveryFileReadsWithTheSamplesItsReadmeGives)
{
    for (const RealFile& f : kFiles) {
        SCOPED_TRACE(f.path);
        TraceRecord rec;
        // For files with a nonzero delay, DELAY starts at 0 instead, so a match at the check below
        // can only come from the file; the 123 start of the others is never checked.
        rec.DELAY = 123.0f; // must be replaced where the file gives a delay
        if (f.delay != 0.0f)
            rec.DELAY = 0.0f;
        // status starts nonzero, so only a reader that sets 0 passes.
        std::int32_t status = 1;
        SEG2IN(rec, TestDataPath(f.path), status, false);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(rec.NTRACE, f.ntrace);
        ASSERT_EQ(rec.NSAMP, f.nsamp);
        EXPECT_FLOAT_EQ(rec.SAMPINT, f.sampint);
        if (f.delay != 0.0f) {
            EXPECT_FLOAT_EQ(rec.DELAY, f.delay);
        }
        // The f.first[0] guard stops the loop before its first pass when no first samples are
        // given.
        for (int k = 0; k < 3 && f.first[0] != 0.0f; ++k) {
            // TRACES is indexed (sample, trace), both counting from 1.
            EXPECT_TRUE(Near(rec.TRACES(k + 1, 1), f.first[k])) << "sample " << k + 1;
        }
        if (f.peak1 != 0.0f) {
            EXPECT_TRUE(Near(rec.TRACEMAX(1), f.peak1));
        }
        if (f.peakLast != 0.0f) {
            EXPECT_TRUE(Near(rec.TRACEMAX(f.ntrace), f.peakLast));
        }
        if (f.sum1 != 0.0) {
            // Summed in double over samples 1..nsamp of trace 1, with a relative tolerance plus
            // 1e-3 absolute.
            double sum = 0.0;
            for (int k = 1; k <= f.nsamp; ++k)
                sum += rec.TRACES(k, 1);
            EXPECT_NEAR(sum, f.sum1, 1e-5 * std::fabs(f.sum1) + 1e-3);
        }
    }
}

TEST_F(Seg2RealFiles, PackedTwentyBitSamplesMatchTheIndependentDecoding)
{
    // The README's .DAT holds every decoded sample times DESCALING_FACTOR.
    TraceRecord rec;
    std::int32_t status = 1;
    // The same file that is the last row of kFiles, whose first samples are small integers.
    SEG2IN(rec, TestDataPath("obspy/seg2/20180307_031245000.0.seg2"), status, false);
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(rec.DESCALE(1), 0.001199f);
    std::ifstream in(TestDataPath("obspy/seg2/20180307_031245000.0.DAT"));
    double want = 0.0;
    int k = 0;
    // The .DAT file holds one value per sample, read in order.
    while (in >> want) {
        ++k;
        // Checked before TRACES is indexed, so a .DAT longer than the record fails instead of
        // reading past NSAMP.
        ASSERT_LE(k, rec.NSAMP);
        // 0.001199 is the DESCALE value checked above, applied by hand.
        ASSERT_NEAR(rec.TRACES(k, 1) * 0.001199, want, 1e-7 + 1e-7 * std::fabs(want)) << "sample " << k;
    }
    EXPECT_EQ(k, 2048);
}

TEST_F(Seg2RealFiles, HeaderStringsAndGeometryLandInTheRecord)
{
    TraceRecord rec;
    std::int32_t status = 1;
    SEG2IN(rec, TestDataPath("obspy/seg2/20180307_031245000.0.seg2"), status, false);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(FixedTextTrim(rec.ACQUISITION_DATE), "7/MAR/2018");
    EXPECT_EQ(FixedTextTrim(rec.ACQUISITION_TIME), "3:12:45");
    EXPECT_EQ(FixedTextTrim(rec.INSTRUMENT), "GEOMETRICS SmartSeis 0000");
    // UNITS keeps only its first four characters.
    EXPECT_EQ(FixedTextTrim(rec.UNITS), "METE");
    EXPECT_EQ(rec.IVSTACK(1), 8);
    EXPECT_FLOAT_EQ(rec.GEOLOC(1), 1004.0f);
    EXPECT_FLOAT_EQ(rec.SHOTX, 1000.0f);
    // The offset is the receiver position minus the source position: 1004 - 1000 = 4.
    EXPECT_FLOAT_EQ(rec.GOFF(1), 4.0f);
    EXPECT_NE(FixedTextTrim(rec.NOTE).find("BASE_INTERVAL 4.00"), std::string::npos);

    // Centimetre units and all-zero receiver positions: positions kept as the file has them.
    SEG2IN(rec, TestDataPath("formikoj/Shot_01001.sg2"), status, false);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(FixedTextTrim(rec.UNITS), "CENT");
    // Exact comparison, since the file's zeros must stay exactly zero with no unit conversion or
    // spacing filled in.
    EXPECT_EQ(rec.GEOLOC(1), 0.0f);
    EXPECT_EQ(rec.GEOLOC(96), 0.0f);

    SEG2IN(rec, TestDataPath("refrapy/field_example_02/1.dat"), status, false);
    ASSERT_EQ(status, 0);
    // A source behind the first receiver keeps its negative position.
    EXPECT_FLOAT_EQ(rec.SHOTX, -2.5f);
    EXPECT_FLOAT_EQ(rec.GEOLOC(24), 115.0f);
    EXPECT_FLOAT_EQ(rec.IVSTACK(1), 5);
}
