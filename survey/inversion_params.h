// InversionParams: the stop rules of one model-estimation pass or of Invert Model.
#pragma once
#include <cstdint>

struct InversionParams {
    float stopRatio = 0; // stop when RMS after > stopRatio x RMS before
    float stopError = 0; // ms: stop when RMS falls below it
    std::int32_t maxIterations = 0;
};
