// GRMParameters: the parameters of the automatic GRM interpretation and of the velocity
// analysis, handed by reference to the GRM window and the reciprocal-time estimation.
#pragma once
#include "support/farray.h"

struct GRMParameters {
    float DAFIT = 4.5f;      // largest fit error, ms, of a direct-arrival segment used
    float VAFIT = 4.5f;      // largest fit error, ms, of a velocity-analysis segment used
    float PLOTTIME = 250.0f; // ms each used segment's graph stays up while LPLOT
    int MINDA = 3;           // fewest points of a direct-arrival segment
    int MINVA = 8;           // fewest points of a velocity-analysis segment
    int ISHIFT = 0;          // same-position duplicates: 1 combine and shift, 2 combine and average
    bool LWAIT = false;      // wait for the user between steps
    bool LPLOT = true;       // show the graphs of the segments used
    bool LIGNV = false;      // ignore segments faster than VELMAX
    float TIFIT = 0.0f;      // largest fit error, ms, of a time-intercept segment used
    float VELMAX = 0.0f;     // velocity limit for LIGNV
    int MINTI = 0;           // fewest points of a time-intercept segment
    // 1 full GRM, 2 constant X-Y per layer, 3 optimum X-Y, 4 time-delay with X-Y 0.
    int velocityAnalysisMethod = 0;
    int xyCount = 0;       // entries of xyTable, one per layer
    FArray<float> xyTable; // X-Y distance per layer for method 2
};
