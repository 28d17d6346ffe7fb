// PickBx: the box first-break picker, and FindBoxPeaks, the peak/trough pairs of one
// series of box sums.
#pragma once
#include <span>
#include <vector>

#include "dialogs/pick_params.h"

// The first break of one trace (1-based sample; 0 or below = none, -1 the usual none):
// running box sums of lengths from the shortest to the longest period are searched for
// their first strong peak; once the peak of one length stays within the tolerance of the
// previous one and grows no more, the pick lies cycles-back + 1 box lengths before it.
// lo and hi bound the samples the pair search uses (lo below 1 acts as 1, hi beyond the
// trace as its last sample); dt is the sample interval in ms. Steps below 1 act as 1.
// When the work storage cannot be had it says "Allocation failure in PickBx" and gives 0.
int PickBx(std::span<const float> x, int lo, int hi, float dt, const BoxPickParams& params);

struct BoxPeak {
    float peak = 0.0f;
    int peakAt = 0;
    float trough = 0.0f;
    int troughAt = 0;
};

// The peak/trough pairs of the box sums w (1-based: w[1] .. w[n]) for box length l, at
// most maxPairs, in the order found: a peak above base + (max - base) x pct / 100 from
// sample lo + l + 1 on, then the first rising sample below minus that level; a pair whose
// trough lies above two thirds of its peak is dropped.
void FindBoxPeaks(const std::vector<float>& w, int lo, int hi, int l, float base, float max, int pct,
                  int maxPairs, std::vector<BoxPeak>& pairs);

// Test seam: makes the next PickBx call fail to get its work storage.
void FailNextPickBxAllocation();
