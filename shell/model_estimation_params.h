// ModelEstimationParams: the choices of the model estimation dialog.
#pragma once

struct ModelEstimationParams {
    int layers = 2; // layers of the model to estimate
    int geophonesPerNode = 1;
    float topographyFactor = 0.0f; // 0 does not follow the topography, 1 follows it
    int IGSPACE = 0;               // geophone spacing used: -1 smallest, 0 most common, 1 largest
};
