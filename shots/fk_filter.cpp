/*
 * Computes the 2-D complex Fourier transform of a shot record, turns it back into traces through a
 * velocity fan filter, and lays out its amplitude for display. FKSPECT transforms each tapered
 * trace along time into one column, then each row along distance, and keeps the result in an
 * FkTransform. FKTRACES copies that kept transform, scales each row by the fan gains, inverts the
 * row along distance and then inverts each needed column along time. FkAmplitudeRecord reads the
 * same kept transform. FKSPECT must run first, because the other two report a missing transform.
 * Each long stage shows a progress dialog, and Cancel there ends the call with status -1.
 */
#include "shots/fk_filter.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "shots/complex_fft.h"
#include "shots/trace_filter.h"
#include "shots/trace_scaling.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"

namespace {

// Dialog 131 while a transform runs: its stage text and progress, and the user's Cancel.
class TransformProgress {
  public:
    // Sets the bar to 0 of 100 before the first Step. One object lives for a whole transform, so
    // every return, Cancel included, hides the dialog in the destructor.
    TransformProgress()
    {
        WDialogLoad(kDlgFourierTransformProgress);
        WDialogSelect(kDlgFourierTransformProgress);
        WDialogRangeProgressBar(FkField::kTransformProgress, 0, 100);
        WDialogPutProgressBar(FkField::kTransformProgress, 0);
        WDialogShow(-1, -1, 0, 3);
        PollInterrupt(true);
    }
    ~TransformProgress()
    {
        WDialogSelect(kDlgFourierTransformProgress);
        WDialogHide();
        PollInterrupt(true);
    }
    TransformProgress(const TransformProgress&) = delete;
    TransformProgress& operator=(const TransformProgress&) = delete;

    void Stage(const std::string& text)
    {
        WDialogSelect(kDlgFourierTransformProgress);
        WDialogPutString(FkField::kStage, text);
    }
    // False when the user cancelled.
    bool Step(int done, int total)
    {
        // Turns done of total into a percentage: 3 of 8 gives 38. max(total, 1) keeps a zero total
        // from dividing by zero.
        WDialogSelect(kDlgFourierTransformProgress);
        WDialogPutProgressBar(FkField::kTransformProgress,
                              static_cast<int>(std::lround(100.0 * done / std::max(total, 1))));
        return !PollInterrupt(false);
    }
};

// Index in the reals of the complex value (row j, column c), both from 1.
std::size_t At(const FkTransform& fk, int j, int c)
{
    // The layout is column by column, with nf complex rows per column, so (j, c) starts 2 ((c - 1)
    // nf + j - 1) reals in. This is a 0-based offset: it is used as is on raw pointers, and with
    // +1 and +2 through FArray's 1-based indexing. size_t keeps the product from overflowing int.
    return 2 * ((static_cast<std::size_t>(c) - 1) * fk.nf + static_cast<std::size_t>(j) - 1);
}

// Frequency or wavenumber index of row or column j (from 1) of a transform of length n:
// 0 ... n / 2, then the negative ones.
int SignedIndex(int j, int n)
{
    // For n = 8, rows 1 to 5 give 0 to 4 and rows 6 to 8 give -3 to -1, so the Nyquist row counts
    // as positive.
    return j - 1 <= n / 2 ? j - 1 : j - 1 - n;
}

void TransformRows(const FkTransform& fk, float* data, std::vector<float>& row, float isign, int j)
{
    // The values of row j lie 2 nf reals apart, so they are gathered into the contiguous row
    // buffer of 2 nk reals, transformed along wavenumber and scattered back.
    for (int c = 1; c <= fk.nk; ++c) {
        row[2 * (c - 1)] = data[At(fk, j, c)];
        row[2 * (c - 1) + 1] = data[At(fk, j, c) + 1];
    }
    ComplexFFT(row.data(), fk.mk, isign);
    for (int c = 1; c <= fk.nk; ++c) {
        data[At(fk, j, c)] = row[2 * (c - 1)];
        data[At(fk, j, c) + 1] = row[2 * (c - 1) + 1];
    }
}

// The gain of the fan of one direction at apparent velocity v (> 0): E at the fan's
// centre velocity, rising as a cosine to 1 at its edges V (1 +- width).
float FanGain(double v, float velocity, float width, float enhance)
{
    // A velocity or width that is not positive, or is NaN, leaves this fan off.
    if (!(velocity > 0.0f) || !(width > 0.0f))
        return 1.0f;
    // u reaches plus or minus pi / 2 where v differs from the velocity by width times velocity.
    // With velocity 2000, width 0.25 and enhance 0, v = 2250 gives u = pi / 4 and a gain of 1 -
    // cos(pi / 4), about 0.29.
    const double u = (v - velocity) * (M_PI / 2) / (static_cast<double>(width) * velocity);
    if (!(std::fabs(u) < M_PI / 2))
        return 1.0f;
    return static_cast<float>((enhance - 1.0) * std::cos(u) + 1.0);
}

} // namespace

void FKSPECT(const FArray<float, 2>& samples, FArray<float, 2>& power, int n, int traceCount, int taperLength,
             FkTransform& fk, int& status)
{
    // The old transform is dropped at once, so any failure or Cancel below leaves fk empty.
    fk.Free();
    status = -1;
    if (n < 1 || traceCount < 1 || samples.Extent(1) < n || samples.Extent(2) < traceCount)
        return;
    FkTransform next;
    // n = 1000 gives nf = 1024 and mf = 10.
    next.nf = TransformLength(n, next.mf);
    next.nk = TransformLength(traceCount, next.mk);
    std::vector<float> trace;
    std::vector<float> row;
    // A bad_alloc from either resize becomes an empty trace buffer, which the check below reports
    // along with the other allocation failures.
    try {
        trace.resize(static_cast<std::size_t>(n));
        row.resize(2 * static_cast<std::size_t>(next.nk));
    } catch (const std::bad_alloc&) {
        trace.clear();
    }
    // The count of reals is worked out in double, so a product beyond the int range is refused
    // instead of wrapping.
    const double reals = 2.0 * next.nf * next.nk;
    if (trace.empty() || reals > 2147483647.0 || !next.data.Allocate(static_cast<int>(reals)) ||
        !power.Allocate(std::max(next.nf / 2, 1), next.nk)) {
        ShowInfo("CANNOT ALLOCATE TEMP ARRAYS IN FKSPECT");
        return;
    }

    TransformProgress progress;
    progress.Stage("Distance to Wavenumber");
    for (int t = 1; t <= traceCount; ++t) {
        if (!progress.Step(t, traceCount))
            return;
        for (int i = 1; i <= n; ++i)
            trace[static_cast<std::size_t>(i - 1)] = samples(i, t);
        TaperTraceEnds(trace.data(), n, taperLength);
        // Only the real parts of the first n rows of column t are written here, but the transform
        // along time runs over all nf values of the column.
        float* column = next.data.data() + At(next, 1, t);
        for (int i = 1; i <= n; ++i)
            column[2 * (i - 1)] = trace[static_cast<std::size_t>(i - 1)];
        ComplexFFT(column, next.mf, 1.0f);
    }
    progress.Stage("Time to Frequency");
    // The row transforms must wait until every column is done, because each row gathers one
    // frequency from all the columns.
    for (int j = 1; j <= next.nf; ++j) {
        if (!progress.Step(j, next.nf))
            return;
        TransformRows(next, next.data.data(), row, 1.0f, j);
    }

    // Wavenumber 0 to the middle: the negative half first.
    const int rows = std::max(next.nf / 2, 1);
    double largest = 0.0;
    for (int j = 1; j <= rows; ++j) {
        for (int c = 1; c <= next.nk; ++c) {
            // Shifts the columns by nk / 2. With nk = 8, column 5 reads source column 1, which is
            // wavenumber 0, and column 1 reads source column 5, the Nyquist wavenumber.
            const int source = (c - 1 + next.nk / 2) % next.nk + 1;
            // The offsets are +1 and +2 because next.data is indexed from 1, while At gives a
            // 0-based offset.
            const double re = next.data(At(next, j, source) + 1);
            const double im = next.data(At(next, j, source) + 2);
            power(j, c) = static_cast<float>(re * re + im * im);
            largest = std::max(largest, re * re + im * im);
        }
    }
    // An all-zero spectrum is left at zero instead of being divided by zero.
    if (largest > 0.0) {
        for (int c = 1; c <= next.nk; ++c)
            for (int j = 1; j <= rows; ++j)
                power(j, c) = static_cast<float>(power(j, c) / largest);
    }
    // The transform is handed over only after every stage has finished.
    fk = std::move(next);
    status = 0;
}

void FKTRACES(const FkTransform& fk, FArray<float, 2>& output, int n, int traceCount, float dt, float spacing,
              const FkFilterParams& params, int& status)
{
    status = -1;
    // The output may not be larger than the transform, because the traces come from its first n
    // rows and its first traceCount columns.
    if (!fk.Exists() || n < 1 || traceCount < 1 || n > fk.nf || traceCount > fk.nk) {
        ShowInfo("TRANSFORM DOES NOT EXIST");
        return;
    }
    FArray<float> work;
    std::vector<float> row;
    try {
        row.resize(2 * static_cast<std::size_t>(fk.nk));
    } catch (const std::bad_alloc&) {
        row.clear();
    }
    if (row.empty() || !work.AllocateForOverwrite(static_cast<int>(fk.data.size())) ||
        !output.Allocate(n, traceCount)) {
        ShowInfo("CANNOT ALLOCATE TEMP ARRAY IN FKTRACES");
        return;
    }
    // Filtering and inverting run on this copy, so the kept transform can be inverted again with
    // other parameters.
    std::copy(fk.data.data(), fk.data.data() + fk.data.size(), work.data());

    // Steps of the bins in Hz and cycles per unit of distance.
    const double df = dt > 0.0f ? 1000.0 / (static_cast<double>(fk.nf) * dt) : 0.0;
    // dt is in ms, hence the 1000: nf = 512 and dt = 0.25 give df = 7.8125 Hz. A zero dt or
    // spacing gives a zero step, which turns filtering off and leaves a plain inverse.
    const double dk = spacing != 0.0f ? 1.0 / (static_cast<double>(fk.nk) * std::fabs(spacing)) : 0.0;
    const bool filtering = df > 0.0 && dk > 0.0 && params.Velocity.Allocated() && params.Widths.Allocated() &&
                           params.Enhance.Allocated() && params.Velocity.Extent() >= 2 &&
                           params.Widths.Extent() >= 2 && params.Enhance.Extent() >= 2;

    TransformProgress progress;
    progress.Stage("Frequency to Time");
    for (int j = 1; j <= fk.nf; ++j) {
        if (!progress.Step(j, fk.nf))
            return;
        const double f = SignedIndex(j, fk.nf) * df;
        for (int c = 1; c <= fk.nk && filtering; ++c) {
            const double k = SignedIndex(c, fk.nk) * dk;
            // Wavenumber 0 has no apparent velocity, so it passes unscaled.
            if (k == 0.0)
                continue;
            // With these transforms, an event whose time rises with distance lies where
            // f / k is negative.
            const double v = f / k;
            // Zero frequency counts as direction 1.
            const int direction = v >= 0.0 ? 1 : 2;
            const float gain = FanGain(std::fabs(v), params.Velocity(direction), params.Widths(direction),
                                       params.Enhance(direction));
            // The real and imaginary parts are scaled together, so only the amplitude changes and
            // the phase stays.
            work(At(fk, j, c) + 1) *= gain;
            work(At(fk, j, c) + 2) *= gain;
        }
        // Each row is filtered just before its own inverse along wavenumber, while it still holds
        // f-k values.
        TransformRows(fk, work.data(), row, -1.0f, j);
    }
    progress.Stage("Wavenumber to Distance");
    // Neither direction of ComplexFFT scales, so a forward and an inverse pass in both dimensions
    // multiply by nf * nk. Dividing by that restores the input scale.
    const double scale = static_cast<double>(fk.nf) * fk.nk;
    for (int t = 1; t <= traceCount; ++t) {
        if (!progress.Step(t, traceCount))
            return;
        float* column = work.data() + At(fk, 1, t);
        // Only the traceCount columns that are kept are inverted along time, and only their first
        // n real parts are read.
        ComplexFFT(column, fk.mf, -1.0f);
        for (int i = 1; i <= n; ++i)
            output(i, t) = static_cast<float>(column[2 * (i - 1)] / scale);
    }
    status = 0;
}

void FkAmplitudeRecord(const FkTransform& fk, float dt, float spacing, TraceRecord& display,
                       GraphFrame& frame, TRPARMS& params, int& status)
{
    status = -1;
    if (!fk.Exists()) {
        ShowInfo("TRANSFORM DOES NOT EXIST");
        return;
    }
    std::int32_t freed = 0;
    FreeTraceRecord(display, freed);
    display.NSAMP = fk.nf;
    display.NTRACE = fk.nk;
    std::int32_t allocated = 0;
    AllocTraceRecord(display, allocated, TraceSamples::kLeftForReader);
    if (allocated != 0) {
        FreeTraceRecord(display, freed);
        ShowInfo("CANNOT ALLOCATE TEMP ARRAY IN FKTRACES");
        return;
    }
    SetFixedText(display.TRNAME, "unfiltered");
    // SAMPINT here is a frequency step in Hz. dt = 0.25 ms and nf = 512 give 1000 / (0.5 * 511),
    // about 3.91 Hz, so the nf samples span 0 to 2000 Hz.
    display.SAMPINT = static_cast<float>(1000.0 / (2.0 * dt * std::max(fk.nf - 1, 1)));
    display.DELAY = 0.0f;
    // The trace positions likewise span 0 to 1 / (2 spacing).
    const double dk = 1.0 / (2.0 * spacing * std::max(fk.nk - 1, 1));
    float smallest = 0.0f, largest = 0.0f;
    for (int c = 1; c <= fk.nk; ++c) {
        display.GEOLOC(c) = static_cast<float>((c - 1) * dk);
        float traceLargest = 0.0f;
        for (int j = 1; j <= fk.nf; ++j) {
            const float* value = fk.data.data() + At(fk, j, c);
            const float a = std::hypot(value[0], value[1]);
            display.TRACES(j, c) = a;
            traceLargest = std::max(traceLargest, a);
            // The first sample seeds the smallest amplitude, so the starting 0 does not stay in
            // place.
            smallest = c == 1 && j == 1 ? a : std::min(smallest, a);
            largest = std::max(largest, a);
        }
        display.TRACEMAX(c) = traceLargest;
    }
    display.SAMPMIN = smallest;
    display.SAMPMAX = largest;
    // The low frequencies hold what there is to see.
    display.NSAMP = std::max(1, fk.nf / 16);
    // NSAMP is cut to nf / 16 (32 of 512) only while the frame is laid out. It is then restored,
    // so the record keeps all nf samples.
    ScaleTraceDisplay(display, frame, params, false);
    display.NSAMP = fk.nf;
    status = 0;
}
