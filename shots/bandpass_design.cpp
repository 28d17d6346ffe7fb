/*
 * Turns a band-pass filter's corners, kept as fractions of the Nyquist frequency, into the points
 * of a response curve and back again. ResponsePoints lays out six points per band.
 * GrabResponsePoint finds the point under a click, and DragResponsePoint moves that point's
 * corners while keeping each band's corners in order and inside their neighbours. TypedCornerFits
 * checks a typed frequency against the neighbouring corners, and ImpulseResponse filters a single
 * spike to show the design's impulse response.
 */
#include "shots/bandpass_design.h"

#include <algorithm>
#include <cmath>

#include "shots/trace_filter.h"

namespace {

// This radius is measured in a plane where frequency is a fraction of Nyquist and height runs from
// 0 to 1.
constexpr float kGrabDistance = 0.02f;

// The corners of the ramps: foot 0.01, middle 0.49, top 0.99, as the curve draws them.
void AddBand(std::vector<ResponsePoint>& points, float f1, float f2, float f3, float f4, float nyquist)
{
    // For example, corners 0.1, 0.2, 0.3, 0.4 with Nyquist 500 give points at 50, 75, 100, 150,
    // 175 and 200 Hz.
    points.push_back({f1 * nyquist, 0.01f});
    points.push_back({(f1 + f2) / 2 * nyquist, 0.49f});
    points.push_back({f2 * nyquist, 0.99f});
    points.push_back({f3 * nyquist, 0.99f});
    points.push_back({(f3 + f4) / 2 * nyquist, 0.49f});
    points.push_back({f4 * nyquist, 0.01f});
}

// Moves the corners of one band's point (1 ... 6); below and above are the corners that
// bound the band (0 and the next band's first, or the previous band's last and 1).
bool DragBandPoint(float& a, float& b, float& c, float& d, int point, float f, float below, float above)
{
    // Points 1, 3, 4 and 6 move a single corner. Points 2 and 5 shift both corners of a ramp by
    // the same amount, so the ramp keeps its width. For example, a 0.1 and b 0.2 dragged to 0.2
    // shift by 0.05 to 0.15 and 0.25. A refused drag leaves every corner as it was.
    switch (point) {
    case 1:
        if (!(f > below && f < b))
            return false;
        a = f;
        return true;
    case 2: {
        const float shift = f - (a + b) / 2;
        if (!(b + shift < c && a + shift > below))
            return false;
        a += shift;
        b += shift;
        return true;
    }
    case 3:
        if (!(f > a && f < c))
            return false;
        b = f;
        return true;
    case 4:
        if (!(f > b && f < d))
            return false;
        c = f;
        return true;
    case 5: {
        const float shift = f - (c + d) / 2;
        if (!(d + shift < above && c + shift > b))
            return false;
        c += shift;
        d += shift;
        return true;
    }
    case 6:
        // Bounded below by its ramp; above, the corner stops at the Nyquist frequency.
        if (!(f > c))
            return false;
        d = std::min(f, above);
        return true;
    default:
        return false;
    }
}

} // namespace

// Indices outside 1 to 8 are clamped, so 0 gives Freq1 and 9 gives Freq8.
float& Corner(BandpassFreqs& freqs, int k)
{
    float* corners[8] = {&freqs.Freq1, &freqs.Freq2, &freqs.Freq3, &freqs.Freq4,
                         &freqs.Freq5, &freqs.Freq6, &freqs.Freq7, &freqs.Freq8};
    return *corners[std::clamp(k, 1, 8) - 1];
}

std::vector<ResponsePoint> ResponsePoints(const BandpassFreqs& freqs, float nyquist)
{
    std::vector<ResponsePoint> points;
    AddBand(points, freqs.Freq1, freqs.Freq2, freqs.Freq3, freqs.Freq4, nyquist);
    if (freqs.secondSet)
        AddBand(points, freqs.Freq5, freqs.Freq6, freqs.Freq7, freqs.Freq8, nyquist);
    return points;
}

int GrabResponsePoint(const std::vector<ResponsePoint>& points, float frequency, float height, float nyquist)
{
    // A zero, negative or NaN Nyquist frequency grabs nothing.
    if (!(nyquist > 0.0f))
        return 0;
    int grabbed = 0;
    double bound = kGrabDistance;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double df = (frequency - points[k].frequency) / nyquist;
        const double dh = height - points[k].height;
        const double distance = std::sqrt(df * df + dh * dh);
        // Only a strictly nearer point replaces the best so far, so among equally distant points
        // the first wins. The result is 1-based, and 0 means no point lies within kGrabDistance.
        if (distance < bound) {
            bound = distance;
            grabbed = static_cast<int>(k) + 1;
        }
    }
    return grabbed;
}

bool DragResponsePoint(BandpassFreqs& freqs, int point, float f)
{
    if (!std::isfinite(f))
        return false;
    if (point >= 1 && point <= 6) {
        // The first band's top is bounded by the Nyquist frequency, or by the second band.
        const float above = freqs.secondSet ? std::min(1.0f, freqs.Freq5) : 1.0f;
        return DragBandPoint(freqs.Freq1, freqs.Freq2, freqs.Freq3, freqs.Freq4, point, f, 0.0f,
                             point == 6 && !freqs.secondSet ? 1.0f : above);
    }
    // Points 7 to 12 are the second band's points 1 to 6 and are bounded below by Freq4; without a
    // second band they are refused.
    if (point >= 7 && point <= 12 && freqs.secondSet)
        return DragBandPoint(freqs.Freq5, freqs.Freq6, freqs.Freq7, freqs.Freq8, point - 6, f, freqs.Freq4,
                             1.0f);
    return false;
}

bool TypedCornerFits(const BandpassFreqs& freqs, int k, float hz, float nyquist, float& fraction)
{
    if (!std::isfinite(hz) || !(nyquist > 0.0f) || hz < 0.0f || hz > nyquist)
        return false;
    fraction = hz / nyquist;
    BandpassFreqs copy = freqs;
    // The bounds are the neighbours within the same band, with 0 and 1 at the band ends; for
    // example, k 5 checks against 0 and Freq6, not Freq4. The copy is there because Corner takes a
    // non-const set.
    const int first = k <= 4 ? 1 : 5;
    const float previous = k > first ? Corner(copy, k - 1) : 0.0f;
    const float next = k < first + 3 ? Corner(copy, k + 1) : 1.0f;
    // fraction is written even when the check fails.
    return fraction >= previous && fraction <= next;
}

int ImpulseResponse(std::vector<float>& spike, std::vector<float>& impulse, int n, int taperLength,
                    const BandpassFreqs& freqs)
{
    if (n < 1)
        return 0;
    spike.assign(static_cast<std::size_t>(n), 0.0f);
    impulse.assign(static_cast<std::size_t>(n), 0.0f);
    // The spike sits at index n/2 - 1 (never below 0); for example, n 8 gives index 3 and n 1
    // gives index 0.
    spike[static_cast<std::size_t>(std::max(n / 2, 1) - 1)] = 1.0f;
    if (FilterTrace(spike.data(), impulse.data(), n, taperLength, freqs) != 0)
        return -1;
    const auto [low, high] = std::minmax_element(impulse.begin(), impulse.end());
    // The peak is the largest absolute value, whichever sign it has.
    const float peak = std::max(-*low, *high);
    // A design that passes nothing stays a flat line instead of 0 / 0.
    if (!(peak > 0.0f))
        return 0;
    for (float& v : impulse)
        v /= peak;
    const float trough = *std::min_element(impulse.begin(), impulse.end());
    // After scaling to a peak of 1, a trough deeper than -0.5 rescales the whole curve so that the
    // trough is exactly -0.5. For example, a trough of -0.8 scales by 0.625, making the peak
    // 0.625.
    if (trough < -0.5f)
        for (float& v : impulse)
            v *= -0.5f / trough;
    return 0;
}
