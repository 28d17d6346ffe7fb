// A small dense linear solver without pivot search.
#pragma once

// Solves n equations for m right-hand sides in place. a holds the n x n coefficients,
// equation by equation (coefficient j of equation k at (k-1) n + j), then the right-hand
// sides, m per equation (value l of equation k at n^2 + (k-1) m + l). Afterwards the
// right-hand-side block holds the solution (the inverse when it held the identity).
// Returns 0, or -1 at a pivot of magnitude below 1e-10 (the arrays are then partly
// reduced, untouched when the first pivot fails).
int GaussJordan(float* a, int n, int m);
