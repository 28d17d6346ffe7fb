/*
 * Performs an in-place radix-2 complex FFT over 2^m points stored as interleaved real and
 * imaginary floats. A bit-reversal permutation comes first, then m stages of butterflies; isign is
 * the sign of the exponent, and the result is not scaled. TransformLength gives the smallest power
 * of two at least n.
 */
#include "shots/complex_fft.h"

#include <cmath>
#include <utility>

void ComplexFFT(float* data, int m, float isign)
{
    // A negative m does nothing; m 0 is a one-point transform.
    if (m < 0)
        return;
    // Indices below count reals from 1, as the butterflies are usually written.
    const long twoN = 2L << m;
    auto at = [data](long i) -> float& { return data[i - 1]; };

    // j follows the bit-reversed position of i; each pair is swapped once, when j > i.
    long j = 1;
    for (long i = 1; i < twoN; i += 2) {
        if (j > i) {
            std::swap(at(j), at(i));
            std::swap(at(j + 1), at(i + 1));
        }
        long k = twoN / 2;
        while (k >= 2 && j > k) {
            j -= k;
            k /= 2;
        }
        j += k;
    }

    // The twiddle recurrence runs in double: in single precision its rounding grows with
    // the stage length and would dominate the error of long transforms.
    long mmax = 2;
    while (twoN > mmax) {
        const long istep = 2 * mmax;
        // mmax counts reals, so each stage merges transforms of mmax / 2 points.
        const double theta = 6.28318530717959 * isign / static_cast<double>(mmax);
        const double wtemp = std::sin(0.5 * theta);
        // wpr is cos θ - 1, computed as -2 sin²(θ/2) to keep its precision for small θ.
        const double wpr = -2.0 * wtemp * wtemp;
        const double wpi = std::sin(theta);
        double wr = 1.0;
        double wi = 0.0;
        for (long mm = 1; mm < mmax; mm += 2) {
            const float fr = static_cast<float>(wr);
            const float fi = static_cast<float>(wi);
            for (long i = mm; i <= twoN; i += istep) {
                const long jj = i + mmax;
                const float tr = fr * at(jj) - fi * at(jj + 1);
                const float ti = fr * at(jj + 1) + fi * at(jj);
                at(jj) = at(i) - tr;
                at(jj + 1) = at(i + 1) - ti;
                at(i) += tr;
                at(i + 1) += ti;
            }
            const double wrOld = wr;
            wr = wr * wpr - wi * wpi + wr;
            wi = wi * wpr + wrOld * wpi + wi;
        }
        mmax = istep;
    }
}

// Stops at 2^30 so the int cannot overflow: e.g. n 1000 gives 1024 with m 10, and n ≤ 1 gives 1
// with m 0.
int TransformLength(int n, int& m)
{
    m = 0;
    int nfft = 1;
    while (nfft < n && m < 30) {
        nfft *= 2;
        ++m;
    }
    return nfft;
}
