// The weighted difference of a left and a right shear-wave shot that cancels their
// P-wave arrivals, and the balance of its two weights.
#pragma once
#include <string>

#include "tracefiles/trace_record.h"

// The two weights of a balance position 0 ... 100: right = p / 50, left = (100 - p) / 50.
struct ShearBalance {
    int position = 50;
    float leftFactor = 1.0f;
    float rightFactor = 1.0f;
};

// The balance of position p; a position outside 0 ... 100 counts as 50.
ShearBalance BalanceAtPosition(int p);
// A typed right factor: the position is the factor x 50 truncated, the left factor
// follows the position, the right factor stays as typed.
ShearBalance BalanceForRightFactor(float right);
// A typed left factor: the position is 100 - the factor x 50 rounded, the right factor
// follows the position, the left factor stays as typed.
ShearBalance BalanceForLeftFactor(float left);

// An empty text when the two records can be paired trace by trace and sample by sample,
// else the message that says why not (naming both records).
std::string ShearShotsMismatch(const TraceRecord& left, const TraceRecord& right);

// difference = right x rightFactor - left x leftFactor over the difference's traces
// and samples; the three records have the same counts (ShearShotsMismatch).
void ShotDifferenceSamples(const TraceRecord& left, const TraceRecord& right, const ShearBalance& balance,
                           TraceRecord& difference);
