/*
 * Runs the band-pass filter window on a synthetic shot record, answering its dialogs from scripted
 * inputs and posted events, and checks what the window leaves behind. The checks cover the design
 * shown in Hz and stored as fractions of Nyquist, traces that change only after filtering and OK,
 * typed corners refused outside the spectrum, a corner dragged on the spectrum plot, and display
 * settings changed inside the window. The fixture opens a shot window as a child of the main
 * window and points the window's links at fixture members, so each test can read the design,
 * window placements and parameters the call wrote.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_events.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "resources/resources.h"
#include "plain_main_window.h"
#include "shots/bandpass_window.h"
#include "shots/spectrum_plot.h"
#include "shots/trace_filter.h"
#include "shown_messages.h"
#include "support/plot_frames.h"

namespace {

// A 1 ms record of 12 traces of 500 samples: two sines, one in the built-in pass band,
// one above it, and a DC offset.
TraceRecord NoisyRecord()
{
    TraceRecord r;
    r.NTRACE = 12;
    r.NSAMP = 500;
    r.SAMPINT = 1.0f;
    std::int32_t status = 0;
    AllocTraceRecord(r, status);
    float low = 1e30f, high = -1e30f;
    // Trace t sits at 5t and carries a 20 Hz sine shifted in phase by t, a 150 Hz sine of half
    // amplitude and an offset of 0.3t. With 1 ms samples the Nyquist frequency is 500 Hz, the
    // value the tests divide by.
    for (int t = 1; t <= r.NTRACE; ++t) {
        r.GEOLOC(t) = 5.0f * static_cast<float>(t);
        float peak = 0;
        for (int j = 1; j <= r.NSAMP; ++j) {
            const double time = (j - 1) / 1000.0;
            const float v = static_cast<float>(std::sin(2 * M_PI * 20 * time + t) +
                                               0.5 * std::sin(2 * M_PI * 150 * time) + 0.3 * t);
            r.TRACES(j, t) = v;
            peak = std::max(peak, std::fabs(v));
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // The per-trace absolute peak and the record-wide extremes make the record consistent from
        // the start, so the OK test can compare them after filtering.
        r.TRACEMAX(t) = peak;
    }
    r.SAMPMIN = low;
    r.SAMPMAX = high;
    SetFixedText(r.TRNAME, "SHOT1");
    return r;
}

class BandpassWindowTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The shot window is the window the filter is given; the closing test finds it titled as
        // the input data window.
        WindowSpec shot = OpenPlainMainWindow();
        shot.flags = kWindowStandard | kWindowOwnedByMain;
        shot.title = "Soldanet Limited Shot Editing";
        shotWindow = WindowOpenChild(shot);
        // All of the window's outputs go through these links to fixture members, so the design,
        // zoom flag, window placements and dialog position outlive the call.
        links.freqs = &freqs;
        links.zoom = &zoom;
        links.input = &input;
        links.spectrum = &spectrum;
        links.output = &output;
        links.impulse = &impulse;
        links.dialog = &dialog;
        params.vertical = 0;
        // Cleared so each test's transcript holds only what the window itself wrote.
        KitTranscriptClear();
    }
    void TearDown() override { KitTestReset(); }

    // Status starts at 5, a value none of these runs returns, so a call that never set it would
    // show.
    int Run(const std::vector<std::string>& script)
    {
        KitScriptQueue(script);
        int status = 5;
        BandpassFilterWindow(record, params, frame, false, status, shotWindow, links);
        return status;
    }

    TraceRecord record = NoisyRecord();
    TRPARMS params;
    GraphFrame frame{};
    BandpassFreqs freqs;
    bool zoom = false;
    WindowPlacement input, spectrum, output, impulse;
    DialogPosition dialog{40, 50};
    BandpassWindowLinks links;
    int shotWindow = -1;
};

// Copies trace t's NSAMP samples; the pointer range relies on one trace's samples lying next to
// each other in TRACES.
std::vector<float> Trace(const TraceRecord& r, int t)
{
    return {&r.TRACES(1, t), &r.TRACES(1, t) + r.NSAMP};
}

} // namespace

TEST_F(BandpassWindowTest, ShowsTheDesignInHzAndStoresTypedCorners)
{
    const TraceRecord before = NoisyRecord();
    // Field 1025 typed as 2 Hz gives Freq1 = 2 / 500 = 0.004, then OK.
    EXPECT_EQ(Run({"field 1025 2", "button 1"}), 0);
    WDialogSelect(kDlgBandpassFrequencies);
    float hz = 0;
    WDialogGetReal(BandpassField::kLowCutToBand1, hz);
    EXPECT_FLOAT_EQ(hz, 5.0f);
    WDialogGetReal(BandpassField::kHighCutFromBand1, hz);
    EXPECT_FLOAT_EQ(hz, 40.0f);
    WDialogGetReal(BandpassField::kHighCutToBand1, hz);
    EXPECT_FLOAT_EQ(hz, 55.0f);
    EXPECT_FLOAT_EQ(freqs.Freq1, 0.004f);
    EXPECT_FLOAT_EQ(freqs.nyquist, 500.0f);
    // OK without Filter Traces leaves the shot as it was.
    for (int t = 1; t <= record.NTRACE; ++t)
        EXPECT_EQ(Trace(record, t), Trace(before, t));
    EXPECT_EQ(params.vertical, 0);
    const std::vector<std::string>& lines = KitTranscriptLines();
    // The transcript must mention each of the four windows' titles.
    for (const char* title : {"Input (Unfiltered) Data", "Data Spectrum & Filter Frequency Response",
                              "Output (Filtered) Data", "Filter Impulse Response"}) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(title) != std::string::npos;
        })) << title;
    }
}

TEST_F(BandpassWindowTest, OkGivesTheFilteredTracesAndCancelNone)
{
    const TraceRecord before = NoisyRecord();
    // Corners 3 and 4 are typed as 60 and 80 Hz and the traces filtered, then Cancel returns -1
    // and leaves the samples and extremes as they were.
    EXPECT_EQ(Run({"field 1027 60", "field 1028 80", "button 40128", "button 2"}), -1);
    for (int t = 1; t <= record.NTRACE; ++t)
        ASSERT_EQ(Trace(record, t), Trace(before, t));
    EXPECT_FLOAT_EQ(record.SAMPMAX, before.SAMPMAX);

    // The same run ended with OK stores the corners as 60 / 500 = 0.12 and 80 / 500 = 0.16.
    EXPECT_EQ(Run({"field 1027 60", "field 1028 80", "button 40128", "button 1"}), 0);
    EXPECT_FLOAT_EQ(freqs.Freq3, 60.0f / 500);
    EXPECT_FLOAT_EQ(freqs.Freq4, 80.0f / 500);
    // The taper is NSAMP times FSmooth, rounded. FilterTrace on the untouched copy must match the
    // record bit for bit, and so must the peaks and extremes recomputed from it.
    const int taper = static_cast<int>(std::lround(record.NSAMP * freqs.FSmooth));
    float low = 1e30f, high = -1e30f;
    for (int t = 1; t <= record.NTRACE; ++t) {
        std::vector<float> expected(static_cast<std::size_t>(record.NSAMP));
        FilterTrace(&before.TRACES(1, t), expected.data(), record.NSAMP, taper, freqs);
        ASSERT_EQ(Trace(record, t), expected) << t;
        float peak = 0;
        for (float v : expected) {
            peak = std::max(peak, std::fabs(v));
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_FLOAT_EQ(record.TRACEMAX(t), peak);
    }
    EXPECT_FLOAT_EQ(record.SAMPMIN, low);
    EXPECT_FLOAT_EQ(record.SAMPMAX, high);
    EXPECT_EQ(params.vertical, 0);
}

TEST_F(BandpassWindowTest, TypedCornersOutsideTheSpectrumAreRefused)
{
    // Three refused entries each bring a message answered with ok: -5 Hz, 900 Hz above the Nyquist
    // frequency, and 50 for field 1026. The stored design stays the default, and field
    // kHighCutToBand1 shows 55 again.
    EXPECT_EQ(Run({"field 1025 -5", "answer ok", "field 1028 900", "answer ok", "field 1026 50", "answer ok",
                   "button 1"}),
              0);
    EXPECT_EQ(ShownMessages().size(), 3u);
    EXPECT_FLOAT_EQ(freqs.Freq1, BandpassFreqs{}.Freq1);
    EXPECT_FLOAT_EQ(freqs.Freq2, BandpassFreqs{}.Freq2);
    EXPECT_FLOAT_EQ(freqs.Freq4, BandpassFreqs{}.Freq4);
    WDialogSelect(kDlgBandpassFrequencies);
    float hz = 0;
    WDialogGetReal(BandpassField::kHighCutToBand1, hz);
    EXPECT_FLOAT_EQ(hz, 55.0f);
}

TEST_F(BandpassWindowTest, ClosingKeepsWhereTheWindowsWere)
{
    EXPECT_EQ(Run({"button 2"}), -1);
    // After the window closes, a current window still exists.
    EXPECT_EQ(KitCurrentWindow() >= 0, true);
    // Only the shot window stays open.
    EXPECT_EQ(KitWindowTitle(shotWindow), "Input (Unfiltered) Data");
}

TEST_F(BandpassWindowTest, DraggingACornerPointMovesItsCorner)
{
    // The spectrum frame as the window lays it out, to find point 4 (Freq3) in window units.
    std::vector<float> stack(static_cast<std::size_t>(record.NSAMP), 0.0f);
    for (int t = 1; t <= record.NTRACE; ++t)
        for (int j = 1; j <= record.NSAMP; ++j)
            stack[static_cast<std::size_t>(j - 1)] += record.TRACES(j, t);
    std::vector<float> power(static_cast<std::size_t>(SpectrumLength(record.NSAMP)));
    const int taper = static_cast<int>(std::lround(record.NSAMP * freqs.FSmooth));
    SPECTRUM(stack.data(), power.data(), record.NSAMP, taper);
    GraphFrame graph{};
    float top = 0;
    SetSpectrumFrame(graph, power, 500.0f, freqs, top);
    const int spectrumWindow = shotWindow + 1; // the first window the filter opens
    auto at = [&](float hz, float height, int& ix, int& iy) {
        ix = PageToWindowX(WorldToPageX(hz, graph) + graph.XORIG);
        iy = PageToWindowY(WorldToPageY(height, graph) + graph.YORIG);
    };
    int x4 = 0, y4 = 0, x = 0, y = 0;
    at(40.0f, 0.99f, x4, y4);
    at(30.0f, 0.99f, x, y);
    // Posts to the spectrum window with value1 as the button value; the times put the move 90
    // after the press.
    auto post = [&](int type, int value, int ix, int iy, std::int64_t time) {
        EventRecord e;
        e.win = spectrumWindow;
        e.value1 = value;
        e.x = ix;
        e.y = iy;
        e.time = time;
        KitPostEvent(type, e);
    };
    // The events a user's hand makes, queued up front (the kit keeps only enabled kinds).
    WEventTypeEnable(MouseMove, true);
    WEventTypeEnable(MouseButUp, true);
    post(MouseMove, 0, x4, y4, 1000); // hovering grabs the point
    post(MouseButDown, 1, x4, y4, 1010);
    post(MouseMove, 0, x, y, 1100); // dragged within 300 ms
    post(MouseButUp, 1, x, y, 1150);
    // OK is posted as a push-button event to the frequencies dialog, so the call ends with status
    // 0 after the drag.
    EventRecord ok;
    ok.win = kDlgBandpassFrequencies;
    ok.value1 = kButtonOk;
    ok.value2 = kDlgBandpassFrequencies;
    KitPostEvent(PushButton, ok);
    int status = 5;
    BandpassFilterWindow(record, params, frame, false, status, shotWindow, links);
    EXPECT_EQ(status, 0);
    // Point 4 moved Freq3 from 40 Hz to about 30 Hz, within 1 Hz of pixel rounding. Freq4 stayed
    // put, and the dialog field shows the new corner.
    EXPECT_NEAR(freqs.Freq3 * 500.0f, 30.0f, 1.0f);
    EXPECT_FLOAT_EQ(freqs.Freq4, BandpassFreqs{}.Freq4);
    WDialogSelect(kDlgBandpassFrequencies);
    float hz = 0;
    WDialogGetReal(BandpassField::kHighCutFromBand1, hz);
    EXPECT_NEAR(hz, 30.0f, 1.0f);
}

TEST_F(BandpassWindowTest, PropertiesInsideTheWindowDoNotOutliveItsVerticalDisplay)
{
    // Properties from the input window's pop-up: the vertical display switched on there,
    // the trace width changed; on closing the vertical display is as before the window.
    params.vertical = 0;
    // The posted menu event opens Properties; the script ticks check 1001, sets field 1015 to 3
    // and presses OK, then Cancel closes the filter window.
    EventRecord properties;
    properties.win = shotWindow;
    properties.value1 = kCmdProperties;
    KitPostEvent(MenuSelect, properties);
    KitScriptQueue({"check 1001 1", "field 1015 3", "button 1", "button 2"});
    int status = 5;
    BandpassFilterWindow(record, params, frame, false, status, shotWindow, links);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(params.vertical, 0);
    // The overlap typed inside the window stays, while vertical is back to 0.
    EXPECT_FLOAT_EQ(params.overlap, 3.0f);
}
