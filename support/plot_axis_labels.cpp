// Tick marks and tick labels of linear and logarithmic axes.
#include "support/plot_axis_labels.h"

#include "support/plot_axes.h"

#include "support/plot_numbers.h"
#include "support/plot_pen.h"
#include "support/plot_state.h"
#include "support/plot_text.h"
#include "support/text_edit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Label text of v: nd decimals, trailing zeros and a trailing point removed.
std::string LabelText(float v, int decimals, int& n)
{
    std::string text;
    // A negative decimals value (see LabelDecimals) asks for no decimals.
    n = std::max(decimals, 0);
    NumberText(v, text, 20, n);
    StripTrailingChar(text, n, '0');
    StripTrailingChar(text, n, '.');
    // The text is cut to the n characters that remain after stripping.
    text.resize(static_cast<std::size_t>(std::max(n, 0)));
    return text;
}

// Value and decimals at position i (0-based) of a linear or power axis.
void LinearValue(int i, float start, float step, bool power, float& v, int& decimals)
{
    // On a power axis position i holds start times step to the i-th power: start 1 and step 2 give
    // 8 at i = 3.
    if (power) {
        v = start * std::pow(step, static_cast<float>(i));
        decimals = LabelDecimals(v);
        return;
    }
    v = start + static_cast<float>(i) * step;
    decimals = LabelDecimals(v);
    // One more decimal when the step is less than a hundred times the start, so close ticks keep
    // distinct labels.
    if (start != 0 && std::fabs(step / start) < 100)
        decimals += 1;
}

void Stroke(float x1, float y1, float x2, float y2, GraphFrame& frame)
{
    PlotPen(x1, y1, 3, frame);
    PlotPen(x2, y2, 2, frame);
}

// The frameless form, used by LogXLabels, which is given no frame.
void Stroke(float x1, float y1, float x2, float y2)
{
    PlotPen(x1, y1, 3);
    PlotPen(x2, y2, 2);
}

// Decimals of a decade label 10^e.
int DecadeDecimals(int e, float v)
{
    // 10^-2 gets two decimals, enough to show 0.01.
    return e < 0 ? -e : LabelDecimals(v);
}

float Decade(int e)
{
    return std::pow(10.0f, static_cast<float>(e));
}

} // namespace

// Whole numbers and zero give -1; otherwise 0 decimals from 100 up, 1 from 10, 2 from 1 and 3
// below 1, so 12.5 gets one.
int LabelDecimals(float v)
{
    float a = std::fabs(v);
    if (a == 0 || a == std::trunc(a + 1e-5f))
        return -1;
    if (a >= 100)
        return 0;
    if (a >= 10)
        return 1;
    if (a >= 1)
        return 2;
    return 3;
}

void LinearXLabels(float x0, float y, float tick, float start, float step, float length, float size,
                   int minor, int count, GraphFrame& frame)
{
    PlotState& ps = ThePlotState();
    count = std::min(count, kMaxAxisIntervals); // the counts may come from a file
    minor = std::min(minor, kMaxMinorTicks);
    const float h = size;
    const int positions = count + 1;
    // A minor count of 0 or less selects the power axis. With more than 9 intervals a power axis
    // labels only every other position.
    const bool power = minor <= 0;
    const bool alternate = power && count > 9;
    int stride = 1;
    float widest = 0;
    ps.labelYMin = 1e30f;
    // Pass 0 only measures the widest label, in order to choose the stride. Pass 1 writes the
    // labels and the minor ticks. The major ticks are stroked in both passes.
    for (int pass = 0; pass < 2; ++pass) {
        bool labelHere = true; // flips at each position in the alternate form
        for (int i = 0; i < positions; ++i) {
            float x = x0 + static_cast<float>(i) * length;
            Stroke(x, y, x, y - tick, frame);
            float v = 0;
            int decimals = 0;
            LinearValue(i, start, step, power, v, decimals);
            // Magnitudes from 1e-6 up to 0.01 are shown in thousandths with an 'm' after them:
            // 0.0025 becomes 2.5m.
            bool milli = !(std::fabs(v) < 1e-6f) && std::fabs(v) < 0.01f;
            if (milli)
                v *= 1000;
            int n = 0;
            std::string text = LabelText(v, decimals, n);
            if (milli) {
                text += 'm';
                ++n;
            }
            float baseline = 0;
            // With a non-negative tick the labels go below the axis, otherwise above it; labelYMin
            // follows the lowest baseline.
            if (tick >= 0) {
                baseline = y - tick - h - 1.7f * h;
                ps.labelYMin = std::min(ps.labelYMin, baseline);
            } else {
                baseline = y - tick + h + 1.5f * h;
                ps.labelYMin = std::min(std::max(ps.labelYMin, baseline + 1.5f * h), baseline);
            }
            // This centres the label on the tick, taking about 0.43 h per character.
            float labelX = x - 0.43f * h * static_cast<float>(n);
            if (pass == 0) {
                widest = std::max(widest, static_cast<float>(n) * 1.5f * h);
                continue;
            }
            if (i % stride == 0 && (!alternate || labelHere))
                PlotText(labelX, baseline, 1.5f * h, text, 0, n);
            // labelHere flips at every position, whether or not a label was written there.
            labelHere = !labelHere;
            if (i + 1 < positions)
                for (int k = 1; k <= minor; ++k) {
                    float xm = x + length * static_cast<float>(k) / static_cast<float>(minor);
                    Stroke(xm, y, xm, y - tick / 2, frame);
                }
        }
        // Labels wider than an interval: only every stride-th is written.
        float interval = std::fabs(length);
        // With labels 3 wide on intervals of 1.2, 3/1.2 = 2.5 gives a stride of 3. The cap at 1e6
        // keeps the int conversion in range, and a zero interval leaves only the first label.
        if (pass == 0 && widest > interval)
            stride = interval > 0 ? std::max(static_cast<int>(std::min(widest / interval, 1e6f)) + 1, 1)
                                  : positions;
        if (pass == 0 && alternate)
            stride = std::max(stride, 2);
    }
}

void LinearYLabels(float x, float y0, float tick, float start, float step, float length, float size,
                   int minor, int count, GraphFrame& frame)
{
    PlotState& ps = ThePlotState();
    count = std::min(count, kMaxAxisIntervals); // the counts may come from a file
    minor = std::min(minor, kMaxMinorTicks);
    const float h = size;
    const bool power = minor <= 0;
    // The end labels are moved 0.9375 h toward the inside of the axis, in the direction of length,
    // so they stay within the frame's height.
    const float inward = 0.9375f * h * (length < 0 ? -1.0f : 1.0f);
    for (int i = 0; i <= count; ++i) {
        float y = y0 + static_cast<float>(i) * length;
        Stroke(x, y, x - tick, y, frame);
        float v = 0;
        int decimals = 0;
        LinearValue(i, start, step, power, v, decimals);
        int n = 0;
        std::string text = LabelText(v, decimals, n);
        float labelY = y;
        if (i == 0)
            labelY += inward;
        if (i == count)
            labelY -= inward;
        // A positive tick puts the labels right-aligned to the left of the axis and widens
        // labelXMin; otherwise they are left-aligned to the right and widen labelXMax.
        if (tick > 0) {
            float at = x - tick - 0.1f * h;
            PlotTextRight(at, labelY, 1.5f * h, text, 0, n);
            ps.labelXMin = std::min(ps.labelXMin, at - TextWidth(1.5f * h, text, 0, n));
        } else {
            float at = x - tick + 0.1f * h;
            PlotText(at, labelY - 0.75f * h, 1.5f * h, text, 0, n);
            ps.labelXMax = std::max(ps.labelXMax, at + TextWidth(1.5f * h, text, 0, n));
        }
        if (i < count)
            for (int k = 1; k <= minor; ++k) {
                float ym = y + length * static_cast<float>(k) / static_cast<float>(minor);
                Stroke(x, ym, x - tick / 2, ym, frame);
            }
    }
}

void LogXLabels(float y, float x0, float tick, float length, float size, int first, int count)
{
    PlotState& ps = ThePlotState();
    // Clamping keeps every 10^e that Decade computes within float range.
    first = std::clamp(first, -kMaxDecadeExponent, kMaxDecadeExponent);
    count = std::min(count, kMaxAxisIntervals); // the counts may come from a file
    const float h = size;
    const int leftmost = length > 0 ? 0 : count;
    const int rightmost = length > 0 ? count : 0;
    // Labels drop further below the axis when the decades reach below 10^-3 or when first plus
    // count is 5 or more.
    const bool wide = first < -3 || first + count + 1 > 5;
    for (int i = 0; i <= count; ++i) {
        float x = x0 + static_cast<float>(i) * length;
        int e = first + i;
        Stroke(x, y, x, y - tick);
        // Exponents outside -3..3 are drawn as a small exponent number above and to the right of a
        // larger "10". The others are written out, from 0.001 to 1000.
        if (e < -3 || e > 3) {
            float numberY = tick > 0 ? y - tick / 2 - 2 * h : y - tick / 2 + h;
            // The labels at the two ends are shifted inward, so they do not stick out past the
            // frame.
            float numberX = i == leftmost ? x + 3.1f * h : (i == rightmost ? x - 0.6f * h : x);
            PlotNumber(numberX, numberY, h, static_cast<float>(e), 0, -1);
            PlotNumber(numberX - 2 * h, numberY - 2.1f * h, 1.5f * h, 10, 0, -1);
            ps.labelYMin = std::min(ps.labelYMin, numberY - 2.1f * h);
        } else {
            float v = Decade(e);
            int d = DecadeDecimals(e, v);
            float labelY = 0;
            if (tick > 0) {
                labelY = y - tick / 2 - h - (wide ? 2.6f * h : 1.2f * h);
                ps.labelYMin = std::min(ps.labelYMin, labelY - 0.65f * h);
            } else {
                labelY = y - tick / 2 + 3 * h - 2.6f * h;
            }
            std::string text;
            int n = d;
            NumberText(v, text, 20, n);
            float shift = 0.43f * h * static_cast<float>(d);
            float labelX = i == leftmost ? x + shift : (i == rightmost ? x - shift : x);
            PlotTextCentred(labelX, labelY, 1.3f * h, text, 0, n);
        }
        if (i < count)
            for (int k = 2; k <= 9; ++k) {
                // The minor ticks sit at log10(k) of the interval for k from 2 to 9, so 2 falls at
                // 0.301 of the length.
                float xm = x + length * std::log10(static_cast<float>(k));
                Stroke(xm, y, xm, y - tick / 2);
            }
    }
}

void LogYLabels(float x, float y0, float tick, float length, float size, int first, int count,
                GraphFrame& frame)
{
    PlotState& ps = ThePlotState();
    first = std::clamp(first, -kMaxDecadeExponent, kMaxDecadeExponent);
    count = std::min(count, kMaxAxisIntervals); // the counts may come from a file
    const float h = size;
    const float sg = length < 0 ? -1.0f : 1.0f;
    const int lowest = length > 0 ? 0 : count;
    const int highest = length > 0 ? count : 0;
    for (int i = 0; i <= count; ++i) {
        float y = y0 + static_cast<float>(i) * length;
        int e = first + i;
        Stroke(x, y, x - tick, y, frame);
        if (e < -3 || e > 3) {
            float numberX = 0;
            if (tick <= 0) {
                numberX = x - tick + 1.5f * h;
                // Exponent labels on the right widen labelXMax to numberX + h.
                if (numberX + 0.43f * h > ps.labelXMax)
                    ps.labelXMax = numberX + h;
            } else {
                numberX = x - tick - h;
                // Two-digit or negative exponents move 0.25 h further left.
                if (e >= 10 || e < 0)
                    numberX -= 0.25f * h;
            }
            float numberY = y;
            if (i == lowest)
                numberY += 1.1f * h;
            if (i == highest)
                numberY -= 0.47f * h;
            ps.labelXMin = std::min(ps.labelXMin, numberX);
            PlotNumber(numberX, numberY, 0.75f * h, static_cast<float>(e), 0, -1);
            PlotNumber(numberX - 0.9f * h, numberY - 1.1f * h, h, 10, 0, -1);
            if (tick > 0)
                ps.labelXMin = std::min(ps.labelXMin, numberX - 0.9f * h);
        } else {
            float v = Decade(e);
            int d = DecadeDecimals(e, v);
            float labelY = y;
            // Written decade labels at the first and last positions are moved inward by 0.9375 h,
            // following the sign of length.
            if (i == 0)
                labelY += 0.9375f * h * sg;
            if (i == count)
                labelY -= 0.9375f * h * sg;
            std::string text;
            int n = d;
            NumberText(v, text, 20, n);
            if (tick <= 0) {
                float at = x - tick + h;
                PlotText(at, labelY, 1.3f * h, text, 0, n);
                ps.labelXMax = std::max(ps.labelXMax, at + TextWidth(1.3f * h, text, 0, n));
            } else {
                float at = x - tick - 0.1f * h;
                PlotTextRight(at, labelY, 1.3f * h, text, 0, n);
                ps.labelXMin = std::min(ps.labelXMin, at - TextWidth(1.3f * h, text, 0, n));
            }
        }
        if (i < count)
            for (int k = 2; k <= 9; ++k) {
                float ym = y + length * std::log10(static_cast<float>(k));
                Stroke(x, ym, x - tick / 2, ym, frame);
            }
    }
}
