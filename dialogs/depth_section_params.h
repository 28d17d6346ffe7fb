// How the composite depth section fills its gaps and which slope-intercept results it
// takes for the deeper layers: one record for the run, asked before each build.
#pragma once
#include <cstdint>

struct DepthSectionParams {
    // 1 nearest surface velocity, 2 interpolated, 3 gaps left, 4 no surface velocity.
    std::int32_t SurfaceVelocityFill = 1;
    // 1 nearest refractor velocity, 2 interpolated, 3 gaps left.
    std::int32_t RefractorVelocityFill = 1;
    // 1 nearest time-depth, 2 interpolated, 3 gaps left.
    std::int32_t TimeDepthFill = 2;
    bool UseInterceptVelocity = true;
    std::int32_t InterceptVelocityLastLayer = 2; // layers 2 to this one
    bool UseInterceptTimeDepth = true;
    std::int32_t InterceptTimeDepthLastLayer = 2;
    bool ExtrapolateSurfaceVelocity = true;
    bool ExtrapolateRefractorVelocity = true;
};

// The parameters in their dialog; status 0 after OK (read back), -1 after Cancel
// (unchanged). A fill value outside its group's choices checks no choice of its own; OK
// stores the choice checked then.
void EditDepthSectionParams(DepthSectionParams& params, int& status);
