// The simple-pick training search and the one-picker-per-shot work of the picking
// commands.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shots/pick_shot.h"
#include "shots/pick_training.h"
#include "shots/simple_pick.h"
#include "shots/wavelet_pick.h"
#include "shown_messages.h"
#include "support/interrupt_poll.h"

namespace {

// Every fixture record has this many traces and samples, and PickWith and the tests' loops assume
// it matches rec.NTRACE and rec.NSAMP.
constexpr int kTraces = 12;
constexpr int kSamples = 400;

// Traces with faint noise and a ramped three-lobed arrival from sample 80 + 15 k.
TraceRecord Shot()
{
    TraceRecord rec;
    rec.NSAMP = kSamples;
    rec.NTRACE = kTraces;
    // At 0.5 ms per sample, an error of n samples is n / 2 ms, which is how SimplePickError's
    // expected value is scaled below.
    rec.SAMPINT = 0.5f;
    std::int32_t status = 1;
    AllocTraceRecord(rec, status);
    for (int k = 1; k <= kTraces; ++k) {
        for (int i = 1; i <= kSamples; ++i) {
            // The background is two small sines, at most 0.018 in size, so a picker tuned to the
            // arrival sees almost no noise.
            float v = 0.01f * std::sin(2.3f * i + k) + 0.008f * std::sin(5.9f * i);
            // t counts samples from trace k's onset at 80 + 15 k: sample 95 on trace 1, 260 on
            // trace 12, both inside the 400 samples.
            const int t = i - (80 + 15 * k);
            if (t >= 0)
                v += std::sin(6.2831853f * t / 16.0f) * std::min(1.0f, t / 8.0f) * std::exp(-t / 80.0f);
            rec.TRACES(i, k) = v;
        }
        // TRACEMAX is set to 1 rather than measured, the same scale PickWith passes to SimplePick.
        rec.TRACEMAX(k) = 1.0f;
    }
    return rec;
}

// The picks SimplePick makes with one parameter set, put on the traces.
void PickWith(TraceRecord& rec, float a, float c, float width)
{
    for (int k = 1; k <= kTraces; ++k)
        rec.IBPICK(k) = SimplePick(std::span<const float>(&rec.TRACES(1, k), kSamples), 1.0f, a, c,
                                   SimplePulseSamples(width, rec.SAMPINT));
}

// The fixture gives TrainSimplePick registered dialogs to show its messages in, and an empty
// transcript for ShownMessages.
class PickTrainingTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override
    {
        // The poll source is removed before the reset so CancelAtPoll cannot reach a later test.
        SetInterruptEventSource(nullptr);
        KitTestReset();
    }
};

TEST(TrainingValueCount, TakesWholeStepsFromTheStart)
{
    const PickTrainingParams defaults;
    // The default ranges give 20, 17 and 14 values; their product of 4760 is the size of a full
    // default search.
    EXPECT_EQ(TrainingValueCount(defaults.minimumIncrease), 20);
    EXPECT_EQ(TrainingValueCount(defaults.spikeThreshold), 17);
    EXPECT_EQ(TrainingValueCount(defaults.pulseWidth), 14);
    EXPECT_EQ(20 * 17 * 14, 4760);
    // Each triple reads {increment, end, start}: {2, 7, 3} steps by 2 from 3 and stops at 7.
    EXPECT_EQ(TrainingValueCount({2.0f, 7.0f, 3.0f}), 3) << "3, 5, 7";
    EXPECT_EQ(TrainingValueCount({2.0f, 8.0f, 3.0f}), 3) << "an increment that does not divide: 3, 5, 7";
    EXPECT_EQ(TrainingValueCount({1.0f, 3.0f, 3.0f}), 1);
    // A zero or negative increment, or an end below the start, gives no values at all.
    EXPECT_EQ(TrainingValueCount({0.0f, 30.0f, 3.0f}), 0);
    EXPECT_EQ(TrainingValueCount({-1.0f, 30.0f, 3.0f}), 0);
    EXPECT_EQ(TrainingValueCount({1.0f, 1.0f, 3.0f}), 0) << "end before start";
}

TEST(SimplePickError, CountsOnlyPickedTracesInMs)
{
    TraceRecord rec = Shot();
    PickWith(rec, 0.043f, 0.033f, 3.0f);
    // Picks made with the same parameters are reproduced exactly, so the error is exactly zero.
    EXPECT_EQ(SimplePickError(rec, 0.043f, 0.033f, 3.0f), 0.0);
    rec.IBPICK(3) += 4; // one trace 4 samples off ...
    rec.IBPICK(5) = 0;  // ... and one unpicked, which does not count
    // The error is the root mean square over the 11 traces still picked: sqrt(16 / 11) ≈ 1.206
    // samples, which is ≈ 0.603 ms at 0.5 ms per sample.
    const double expected = std::sqrt(16.0 / (kTraces - 1)) * 0.5;
    EXPECT_NEAR(SimplePickError(rec, 0.043f, 0.033f, 3.0f), expected, 1e-12);
    for (int k = 1; k <= kTraces; ++k)
        rec.IBPICK(k) = 0;
    // With no picked trace the result is negative, a value no root mean square can take.
    EXPECT_LT(SimplePickError(rec, 0.043f, 0.033f, 3.0f), 0.0);
}

TEST_F(PickTrainingTest, FindsASetThatReproducesThePicksAndLeavesThePicksAlone)
{
    TraceRecord rec = Shot();
    PickWith(rec, 0.1f, 0.25f, 2.0f);
    const std::vector<int> picks(rec.IBPICK.data(), rec.IBPICK.data() + kTraces);
    for (int k = 1; k <= kTraces; ++k)
        ASSERT_NEAR(picks[k - 1], 80 + 15 * k, 4) << "the fixture's picks lie on its onsets";
    PickTrainingParams training;
    // The generating set (0.1, 0.25, 2 ms) lies on this 4 x 6 x 7 grid of 168 sets, so an error of
    // zero can be reached.
    training.minimumIncrease = {0.05f, 0.2f, 0.05f}; // 0.05 .. 0.2
    training.spikeThreshold = {0.05f, 0.3f, 0.05f};  // 0.05 .. 0.3
    training.pulseWidth = {1.0f, 8.0f, 2.0f};        // 2 .. 8 ms
    SimplePickParams params{0.5f, 0.9f, 20.0f};
    // The starting set's error is positive, so a zero error afterwards shows the search replaced
    // it.
    const double before = SimplePickError(rec, 0.5f, 0.9f, 20.0f);
    bool cancelled = true;
    // cancelled and status start at the opposite of what success gives, so both expectations prove
    // they were written.
    int status = 99;
    TrainSimplePick(rec, training, params, cancelled, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(cancelled);
    EXPECT_GT(before, 0.0);
    EXPECT_EQ(SimplePickError(rec, params.minimumIncrease, params.spikeThreshold, params.pulseWidth), 0.0);
    // Training only writes params. The picks on the record stay as they were.
    EXPECT_EQ(std::vector<int>(rec.IBPICK.data(), rec.IBPICK.data() + kTraces), picks);
    EXPECT_TRUE(ShownMessages().empty());
}

int g_polls = 0;
int g_cancelAt = 0;
void CancelAtPoll(int& type, EventRecord& event)
{
    // Every poll counts. Only the g_cancelAt-th poll reports a PushButton, which training takes as
    // Cancel. Any other poll reports no event.
    type = ++g_polls == g_cancelAt ? PushButton : 0;
    event = {};
}

TEST_F(PickTrainingTest, CancelStopsTheSearchWithTheBestSetSoFar)
{
    TraceRecord rec = Shot();
    PickWith(rec, 0.1f, 0.25f, 2.0f);
    PickTrainingParams training;
    training.minimumIncrease = {0.05f, 0.2f, 0.05f};
    training.spikeThreshold = {0.05f, 0.3f, 0.05f};
    training.pulseWidth = {1.0f, 8.0f, 2.0f};
    // Polls come before each value: minimum increase 0.05, spike 0.05, width 2, 3 .. 8
    // (sets 1 .. 7), spike 0.1, ...: a Cancel at the fifth poll leaves two sets tried.
    g_polls = 0;
    g_cancelAt = 5;
    SetInterruptEventSource(CancelAtPoll);
    SimplePickParams params{0.5f, 0.9f, 20.0f};
    bool cancelled = false;
    int status = 99;
    TrainSimplePick(rec, training, params, cancelled, status);
    // A Cancel still ends with status 0. It only stops the search early.
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(cancelled);
    // Both sets tried share minimum increase and spike threshold 0.05, so only the width can
    // differ between them.
    EXPECT_FLOAT_EQ(params.minimumIncrease, 0.05f);
    EXPECT_FLOAT_EQ(params.spikeThreshold, 0.05f);
    EXPECT_TRUE(params.pulseWidth == 2.0f || params.pulseWidth == 3.0f) << "one of the two sets tried";
}

TEST_F(PickTrainingTest, RefusesEmptyRangesAndShotsWithoutPicks)
{
    TraceRecord rec = Shot();
    PickWith(rec, 0.1f, 0.25f, 2.0f);
    PickTrainingParams training;
    // A zero increment makes the pulse-width range empty, so training is refused before it looks
    // at picks.
    training.pulseWidth[0] = 0.0f;
    SimplePickParams params;
    bool cancelled = true;
    int status = 99;
    TrainSimplePick(rec, training, params, cancelled, status);
    EXPECT_EQ(status, -1);
    // cancelled is cleared even when training is refused.
    EXPECT_FALSE(cancelled);

    TraceRecord unpicked = Shot();
    // Shot sets no picks, so training has nothing to compare with.
    TrainSimplePick(unpicked, PickTrainingParams{}, params, cancelled, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{
                                   "Training ranges need increments above 0 and ends not below their starts",
                                   "Training needs picks on the traces to compare with"}));
    // Refused training leaves params untouched: the 0.043 set by SimplePickParams' default
    // construction survives.
    EXPECT_FLOAT_EQ(params.minimumIncrease, 0.043f);
}

TEST_F(PickTrainingTest, ParametersNotAboveZeroStartFromUsableValues)
{
    // Steps from noise to a plateau at 80 + 15 k: the pick depends on the pulse width
    // alone, and 10 ms (20 samples) lies on no default training step (3, 5 .. 29 ms).
    TraceRecord rec = Shot();
    for (int k = 1; k <= kTraces; ++k)
        for (int i = 1; i <= kSamples; ++i)
            rec.TRACES(i, k) = i >= 80 + 15 * k ? 0.5f : 0.001f * std::sin(2.3f * i);
    PickWith(rec, 0.006f, 0.03f, 10.0f);
    // Trace 1's step is at 95, and the 20-sample pulse moves the pick to 95 - 20 + 1 = 76.
    ASSERT_EQ(rec.IBPICK(1), 95 - 20 + 1);
    // All three values are at or below zero, so training replaces them before searching. The
    // expectations show the replacements are 0.006, 0.03 and 10 ms, the set that made these picks.
    SimplePickParams params{0.0f, -1.0f, 0.0f};
    bool cancelled = false;
    int status = 99;
    TrainSimplePick(rec, PickTrainingParams{}, params, cancelled, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(params.minimumIncrease, 0.006f);
    EXPECT_FLOAT_EQ(params.spikeThreshold, 0.03f);
    EXPECT_FLOAT_EQ(params.pulseWidth, 10.0f) << "no set beats the replaced start";
}

TEST(PickShot, EachPickerFillsEveryTraceAndMarksThePicksUnsaved)
{
    const AutoPickSettings params;
    SelectedWavelet wavelet;
    // The tolerance in samples is indexed by the method's integer value.
    const int kNear[] = {0, 12, 15, 40}; // samples, by method; the box picker steps back from its peak
    for (PickMethod method : {PickMethod::kSimple, PickMethod::kHatherly, PickMethod::kBox}) {
        TraceRecord rec = Shot();
        // A stale pick is overwritten, because PickShot picks every trace.
        rec.IBPICK(4) = 999; // replaced, whatever the picker finds
        PickShot(rec, method, params, wavelet);
        for (int k = 1; k <= kTraces; ++k)
            EXPECT_NEAR(rec.IBPICK(k), 80 + 15 * k, kNear[static_cast<int>(method)])
                << int(method) << " " << k;
        // After picking, the record is marked as picked and as not saved.
        EXPECT_TRUE(IsTrue32(rec.LPICKS));
        EXPECT_FALSE(IsTrue32(rec.LPICKSAVED));
    }
}

TEST(PickShot, WaveletPicksLieFiveSamplesBeforeTheOnsetAndNeedAWavelet)
{
    TraceRecord rec = Shot();
    rec.IBPICK(2) = 17;
    // With an empty SelectedWavelet no trace is picked and LPICKS stays false.
    PickShot(rec, PickMethod::kWavelet, AutoPickSettings{}, SelectedWavelet{});
    EXPECT_EQ(rec.IBPICK(2), 17) << "no wavelet, nothing picked";
    EXPECT_FALSE(IsTrue32(rec.LPICKS));

    // The wavelet is 20 samples cut from trace 1, starting at its onset at 95, with the record's
    // 0.5 ms interval.
    const SelectedWavelet wavelet{std::vector<float>(&rec.TRACES(95, 1), &rec.TRACES(115, 1)), 0.5f, true};
    AutoPickSettings params;
    params.wavelet.sidelobeDifference = 0.5f;
    PickShot(rec, PickMethod::kWavelet, params, wavelet);
    std::vector<float> work;
    for (int k = 1; k <= kTraces; ++k) {
        const int onset = WaveletOnset(std::span<const float>(&rec.TRACES(1, k), kSamples), wavelet.samples,
                                       params.wavelet, work);
        // Each stored pick is the onset WaveletOnset finds on the same trace with the same
        // settings, moved 5 samples earlier.
        EXPECT_EQ(rec.IBPICK(k), onset - 5) << "trace " << k;
    }
    // A trace where nothing matches stores -5: no pick.
    TraceRecord dead = Shot();
    // Trace 6 is zeroed so that nothing on it can match the wavelet.
    for (int i = 1; i <= kSamples; ++i)
        dead.TRACES(i, 6) = 0.0f;
    PickShot(dead, PickMethod::kWavelet, params, wavelet);
    EXPECT_EQ(dead.IBPICK(6), -5);
}

} // namespace
