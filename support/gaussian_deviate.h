// Normal and uniform random deviates from one seedable generator that lives for the run.
#pragma once
#include <cstdint>

// A uniform deviate in (0, 1). A negative seed, or the first call of the run, restarts
// the sequence from the seed and sets the seed to 1.
float UniformDeviate(std::int16_t& seed);

// A normal deviate of mean 0 and standard deviation 1 (polar Box-Muller). Deviates come
// in pairs: every second call returns the partner of the one before without drawing.
float GaussianDeviate(std::int16_t& seed);
