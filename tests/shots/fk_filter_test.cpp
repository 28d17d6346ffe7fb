/*
 * Tests the f-k path, which runs in a fixed order. FKSPECT transforms a 2-D array of traces into a
 * power spectrum and keeps the transform in the fixture's fk. FKTRACES then filters that transform
 * with a velocity fan from FkFilterParams and returns traces, and FkAmplitudeRecord turns it into
 * a display record. Both later routines give status -1 when fk holds no transform. Every test
 * resets the kit and installs CancelAtPoll as the interrupt source, so the global counters choose
 * which poll, if any, reports Cancel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shots/fk_filter.h"
#include "shown_messages.h"
#include "support/interrupt_poll.h"

namespace {

// The poll with this number (1 = the first after the routine's reset) finds a press of
// the progress dialog's Cancel.
int pollCount = 0;
// Zero never fires, because pollCount is at least 1 after its increment.
int cancelAt = 0;
// Each call counts one poll. With cancelAt = 3, the first two calls report type 0 and the third
// reports 3, which the tested routines see as Cancel.
void CancelAtPoll(int& type, EventRecord& event)
{
    event = EventRecord{};
    type = ++pollCount == cancelAt ? 3 : 0;
}

// The power spectrum keeps kSamples / 2 = 128 frequency rows. At 1 ms sampling the frequency step
// is 1000 / 256 ≈ 3.906 Hz.
constexpr int kSamples = 256;
constexpr int kTraces = 64;
constexpr float kDt = 1.0f;       // ms
constexpr float kSpacing = 5.0f;  // m
constexpr float kVelocity = 1000; // m/s

// A 40 Hz Ricker wavelet arriving at 40 ms + x / velocity on trace x.
FArray<float, 2> PlaneWave(float velocity)
{
    FArray<float, 2> s(kSamples, kTraces);
    for (int t = 1; t <= kTraces; ++t) {
        // The last sample lies at 255 ms, so at 1000 m/s only traces up to 44 (0.040 + 43 × 0.005
        // = 0.255 s) have their arrival inside the record. Later traces hold only the wavelet's
        // early tail.
        const double arrival = 0.040 + (t - 1) * kSpacing / velocity;
        for (int i = 1; i <= kSamples; ++i) {
            // a is pi times 40 Hz times the lag from the arrival in seconds. (i - 1) × kDt / 1000
            // turns the sample's ms time into seconds, so the wavelet reaches 1 at a sample lying
            // exactly on the arrival.
            const double a = M_PI * 40.0 * ((i - 1) * kDt / 1000.0 - arrival);
            s(i, t) = static_cast<float>((1 - 2 * a * a) * std::exp(-a * a));
        }
    }
    return s;
}

// Sum of squares over every sample, accumulated in double. The filter tests use it as a yardstick
// relative to the unfiltered input.
double Energy(const FArray<float, 2>& a)
{
    double sum = 0.0;
    for (int t = 1; t <= a.Extent(2); ++t)
        for (int i = 1; i <= a.Extent(1); ++i)
            sum += double(a(i, t)) * a(i, t);
    return sum;
}

class FkFilter : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
        // Counters go back to zero so no Cancel is pending until a test sets cancelAt.
        pollCount = 0;
        cancelAt = 0;
        SetInterruptEventSource(CancelAtPoll);
    }
    void TearDown() override
    {
        SetInterruptEventSource(nullptr);
        PollInterrupt(true);
        KitTestReset();
    }

    // Runs FKSPECT into the fixture's fk, discards the power, then filters back with FKTRACES.
    // Both statuses must come back 0.
    FArray<float, 2> RoundTrip(const FArray<float, 2>& in, const FkFilterParams& params)
    {
        FArray<float, 2> power, out;
        // 5 is neither 0 nor -1, so the checks show the routine wrote status itself.
        int status = 5;
        FKSPECT(in, power, kSamples, kTraces, 0, fk, status);
        EXPECT_EQ(status, 0);
        FKTRACES(fk, out, kSamples, kTraces, kDt, kSpacing, params, status);
        EXPECT_EQ(status, 0);
        return out;
    }

    // Shared by each call in a test: FKSPECT fills it, FKTRACES and FkAmplitudeRecord read it, and
    // Exists() reports whether it holds a transform.
    FkTransform fk;
};

// The largest power and its row and column.
float PowerPeak(const FArray<float, 2>& power, int& row, int& column)
{
    // Starting from 0, only a strictly positive value is found. If none exists, row and column
    // stay as the caller set them. Ties keep the first hit in the column-by-column scan.
    float peak = 0;
    for (int c = 1; c <= power.Extent(2); ++c)
        for (int j = 1; j <= power.Extent(1); ++j)
            if (power(j, c) > peak) {
                peak = power(j, c);
                row = j;
                column = c;
            }
    return peak;
}

// The same value goes into both entries of each pair. A velocity of 0 is the setting the
// unchanged-traces test filters with.
FkFilterParams Fan(float velocity, float width, float enhance)
{
    FkFilterParams p;
    p.Velocity = FkFilterParams::Pair(velocity, velocity);
    p.Widths = FkFilterParams::Pair(width, width);
    p.Enhance = FkFilterParams::Pair(enhance, enhance);
    return p;
}

} // namespace

TEST_F(FkFilter, APlaneWaveLiesOnItsVelocityLine)
{
    FArray<float, 2> power;
    int status = 5;
    FKSPECT(PlaneWave(kVelocity), power, kSamples, kTraces, 0, fk, status);
    ASSERT_EQ(status, 0);
    // One column per trace, 128 frequency rows.
    ASSERT_EQ(power.Extent(1), kSamples / 2);
    ASSERT_EQ(power.Extent(2), kTraces);
    int peakRow = 0, peakColumn = 0;
    const float peak = PowerPeak(power, peakRow, peakColumn);
    // The spectrum is expected scaled so its largest power is 1.
    EXPECT_FLOAT_EQ(peak, 1.0f);
    // df = 1000 / 256 ≈ 3.906 Hz and dk = 1 / 320 ≈ 0.003125 per m.
    const double df = 1000.0 / (kSamples * kDt);
    const double dk = 1.0 / (kTraces * kSpacing);
    const double f = (peakRow - 1) * df;
    // Column 33 (kTraces / 2 + 1) is wavenumber 0, and lower columns are negative.
    const double k = (peakColumn - 1 - kTraces / 2) * dk;
    // This only requires the peak to lie well clear of zero frequency.
    EXPECT_GT(f, 20.0);
    // A plane wave of velocity v lies on f = v |k|, allowed one bin in each axis: 3.906 + 1000 ×
    // 0.003125 ≈ 7.03 Hz. The sign of k is not checked.
    EXPECT_NEAR(f, kVelocity * std::fabs(k), df + kVelocity * dk);
    EXPECT_TRUE(fk.Exists());
}

TEST_F(FkFilter, WithoutAFanTheTracesComeBackUnchanged)
{
    const FArray<float, 2> in = PlaneWave(kVelocity);
    // Each sample must return within 1e-5 of its input.
    const FArray<float, 2> out = RoundTrip(in, Fan(0.0f, 0.25f, 0.0f));
    for (int t = 1; t <= kTraces; ++t)
        for (int i = 1; i <= kSamples; ++i)
            ASSERT_NEAR(out(i, t), in(i, t), 1e-5) << i << " " << t;
}

TEST_F(FkFilter, TheFanRemovesItsVelocityAndKeepsAFasterOne)
{
    const FkFilterParams fan = Fan(kVelocity, 0.25f, 0.0f);
    const FArray<float, 2> slow = PlaneWave(kVelocity);
    // The 1000 m/s event must lose more than 90 % of its energy.
    EXPECT_LT(Energy(RoundTrip(slow, fan)), 0.1 * Energy(slow));

    // A 3000 m/s event is outside the fan, and its squared error must stay below 5 % of its
    // energy.
    const FArray<float, 2> fast = PlaneWave(3 * kVelocity);
    const FArray<float, 2> kept = RoundTrip(fast, fan);
    double difference = 0.0;
    for (int t = 1; t <= kTraces; ++t)
        for (int i = 1; i <= kSamples; ++i)
            difference += std::pow(double(kept(i, t)) - fast(i, t), 2);
    EXPECT_LT(difference, 0.05 * Energy(fast));

    // Only the fan of the direction the events travel acts: their time rises with
    // distance, the second direction.
    FkFilterParams oneWay = Fan(kVelocity, 0.25f, 0.0f);
    oneWay.Velocity(1) = 0.0f;
    EXPECT_LT(Energy(RoundTrip(slow, oneWay)), 0.1 * Energy(slow));
    oneWay = Fan(kVelocity, 0.25f, 0.0f);
    oneWay.Velocity(2) = 0.0f;
    EXPECT_NEAR(Energy(RoundTrip(slow, oneWay)), Energy(slow), 0.01 * Energy(slow));
    // Editing one velocity entry leaves the widths as Fan set them.
    EXPECT_EQ(oneWay.Widths(1), 0.25f);
}

TEST_F(FkFilter, MissingTransformAndCancelGiveMinusOne)
{
    FArray<float, 2> out;
    int status = 5;
    KitTranscriptClear();
    // No FKSPECT has run yet, so fk is empty and the call must fail with the message.
    FKTRACES(fk, out, kSamples, kTraces, kDt, kSpacing, FkFilterParams{}, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"TRANSFORM DOES NOT EXIST"});

    // Cancel while transforming leaves no transform.
    FArray<float, 2> power;
    // Cancel is reported on the third poll counted since SetUp.
    cancelAt = 3;
    FKSPECT(PlaneWave(kVelocity), power, kSamples, kTraces, 0, fk, status);
    EXPECT_EQ(status, -1);
    EXPECT_FALSE(fk.Exists());

    // Cancel while filtering keeps the transform and the settings.
    cancelAt = 0;
    FKSPECT(PlaneWave(kVelocity), power, kSamples, kTraces, 0, fk, status);
    ASSERT_EQ(status, 0);
    // The count restarts so that Cancel comes on the fifth poll of the filtering call.
    pollCount = 0;
    cancelAt = 5;
    // Default settings; the checks below expect both default widths to be 0.25 and still unchanged
    // after the cancelled call.
    const FkFilterParams params;
    FKTRACES(fk, out, kSamples, kTraces, kDt, kSpacing, params, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(fk.Exists());
    EXPECT_EQ(params.Widths(1), 0.25f);
    EXPECT_EQ(params.Widths(2), 0.25f);
}

// The transform's amplitude as a display record: its peak where the power has its peak
// (the record keeps the transform's column order, the power puts wavenumber 0 in the
// middle), the axes of the record, and a frame for the low frequencies only.
TEST_F(FkFilter, UnfilteredRecordHoldsTheTransformsAmplitude)
{
    TraceRecord display;
    GraphFrame frame{};
    TRPARMS params;
    int status = 5;
    KitTranscriptClear();
    // fk is still empty here, so the record call fails the same way FKTRACES does.
    FkAmplitudeRecord(fk, kDt, kSpacing, display, frame, params, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"TRANSFORM DOES NOT EXIST"});

    FArray<float, 2> power;
    FKSPECT(PlaneWave(kVelocity), power, kSamples, kTraces, 0, fk, status);
    ASSERT_EQ(status, 0);
    FkAmplitudeRecord(fk, kDt, kSpacing, display, frame, params, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(FixedTextTrim(display.TRNAME), "unfiltered");
    ASSERT_EQ(display.NSAMP, kSamples);
    ASSERT_EQ(display.NTRACE, kTraces);
    // The 256 record samples span 0 to 500 Hz in 255 steps: 1000 / (2 × 1 × 255) ≈ 1.961 Hz.
    EXPECT_FLOAT_EQ(display.SAMPINT, 1000.0f / (2 * kDt * (kSamples - 1)));
    EXPECT_EQ(display.DELAY, 0.0f);
    // Checked against 2 / (2 × 5 × 63) ≈ 0.003175: the wavenumber range of ±0.1 per m spread over
    // 63 intervals.
    EXPECT_FLOAT_EQ(display.GEOLOC(3), 2.0f / (2 * kSpacing * (kTraces - 1)));

    int peakRow = 0, peakColumn = 0;
    PowerPeak(power, peakRow, peakColumn);
    // The power's column 33 (wavenumber 0) maps to record column 1, and power column 40 maps to
    // record column 8. Rows are used unchanged.
    const int column = peakColumn <= kTraces / 2 ? peakColumn + kTraces / 2 : peakColumn - kTraces / 2;
    EXPECT_FLOAT_EQ(display.TRACES(peakRow, column), display.SAMPMAX);
    EXPECT_GE(display.SAMPMIN, 0.0f);
    EXPECT_LT(display.SAMPMIN, display.SAMPMAX);

    const bool vertical = IsTrue32(params.vertical);
    const float span = vertical ? frame.YSTEP * static_cast<float>(frame.NYINT)
                                : frame.XSTEP * static_cast<float>(frame.NXINT);
    EXPECT_GT(std::fabs(span), 0.0f);
    // 0.25 × 256 × 1.961 ≈ 125.5, so the frame's time-axis span must stay under about 125 Hz.
    EXPECT_LT(std::fabs(span), 0.25f * kSamples * display.SAMPINT) << "laid out for the lowest sixteenth";
}
