// RecursiveFilter: the second-order recursive band-pass, notch, low-pass and high-pass
// filter run over trace windows before picking.
#pragma once
#include <span>

// Filters x in place. dt in seconds; type 'B' band-pass or 'N' notch around fc with
// bandwidth b (Hz), 'L' low-pass with corner b (fc is set to 0), anything else high-pass
// with corner b. zeroPhase adds a backward run. A band too narrow for dt says "BANDWIDTH
// TOO NARROW" and runs with the narrowest pole radius. Fewer than two samples: nothing.
void RecursiveFilter(std::span<float> x, float dt, char type, float& fc, float b, bool zeroPhase);
