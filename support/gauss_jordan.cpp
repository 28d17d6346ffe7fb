// Gauss-Jordan elimination in the storage order of the model's small systems.
#include "support/gauss_jordan.h"

#include <cmath>

// Every pivot divides its whole row and no rows are swapped, so a zero or tiny diagonal entry ends
// the solve even when the system itself is solvable.
int GaussJordan(float* a, int n, int m)
{
    auto coef = [a, n](int k, int j) -> float& { return a[(k - 1) * n + (j - 1)]; };
    auto rhs = [a, n, m](int k, int l) -> float& { return a[n * n + (k - 1) * m + (l - 1)]; };

    // Forward pass: each pivot row is divided by its pivot and then subtracted from every row
    // below it, which leaves a unit upper triangle. For 2x + y = 3 and x + 3y = 5 it gives x +
    // 0.5y = 1.5 and y = 1.4.
    for (int k = 1; k <= n; ++k) {
        const float p = coef(k, k);
        if (std::abs(p) < 1e-10f)
            return -1;
        coef(k, k) = 1.0f;
        for (int j = k + 1; j <= n; ++j)
            coef(k, j) /= p;
        for (int l = 1; l <= m; ++l)
            rhs(k, l) /= p;
        for (int e = k + 1; e <= n; ++e) {
            const float f = coef(e, k);
            coef(e, k) = 0.0f;
            for (int j = k + 1; j <= n; ++j)
                coef(e, j) -= f * coef(k, j);
            for (int l = 1; l <= m; ++l)
                rhs(e, l) -= f * rhs(k, l);
        }
    }
    // Back pass: only the right-hand sides change, because rows above already have zeros right of
    // column k. In the example x becomes 1.5 - 0.5 * 1.4 = 0.8.
    for (int k = n; k >= 2; --k) {
        if (coef(k, k) != 1.0f)
            return -1;
        for (int e = 1; e < k; ++e) {
            const float f = coef(e, k);
            coef(e, k) = 0.0f;
            for (int l = 1; l <= m; ++l)
                rhs(e, l) -= f * rhs(k, l);
        }
    }
    return 0;
}
