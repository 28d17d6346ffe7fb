// Surveys built from closed-form first arrivals over a layered earth with a flat surface,
// so the GRM results have exact answers: geophones every d, shots at chosen positions,
// each pick the earliest of the direct wave and the head waves with the layer of the one
// that won, and the reciprocal-time cubes filled from the same formulas.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/grm_parameters.h"
#include "model/shot_sorting.h"
#include "survey/spread.h"
#include "survey/spread_storage.h"
#include "survey/survey_plan.h"
#include "survey/time_intercept_results.h"

struct SyntheticEarth {
    float v1 = 500;
    float v2 = 2000;
    float z = 10;          // depth of refractor 1 below position 0 (vertical)
    float dipDegrees = 0;  // refractor 1 deepens towards larger positions
    float v3 = 0;          // 0: no second refractor
    float thickness2 = 0;  // of layer 2 under a flat refractor 1
};

struct SyntheticShot {
    float position = 0;
    float depth = 0;
    float uphole = 0; // ms
    bool hidden = false;
};

struct SyntheticLine {
    float first = 0;
    float last = 150;
    float spacing = 5;
    std::vector<SyntheticShot> shots;
};

inline double Critical(double va, double vb) { return std::asin(va / vb); }

// Vertical depth of refractor 1 under x.
inline double RefractorDepth(const SyntheticEarth& e, double x)
{
    return e.z + x * std::tan(e.dipDegrees * M_PI / 180.0);
}

// Perpendicular depth of refractor 1 under x.
inline double PerpendicularDepth(const SyntheticEarth& e, double x)
{
    return RefractorDepth(e, x) * std::cos(e.dipDegrees * M_PI / 180.0);
}

// Travel time (ms) from a surface source at xs to a receiver at xr along layer `layer`
// (0 direct, 1 head wave of refractor 1, 2 of refractor 2, flat only).
inline double SyntheticTime(const SyntheticEarth& e, double xs, double xr, int layer)
{
    const double dx = std::fabs(xr - xs);
    if (layer == 0)
        return 1000.0 * dx / e.v1;
    if (layer == 1) {
        const double ic = Critical(e.v1, e.v2);
        const double dip = e.dipDegrees * M_PI / 180.0 * (xr >= xs ? 1 : -1);
        return 1000.0 * (dx * std::sin(ic + dip) + 2 * PerpendicularDepth(e, xs) * std::cos(ic)) / e.v1;
    }
    const double i13 = Critical(e.v1, e.v3);
    const double i23 = Critical(e.v2, e.v3);
    return 1000.0 * (dx / e.v3 + 2 * e.z * std::cos(i13) / e.v1 + 2 * e.thickness2 * std::cos(i23) / e.v2);
}

inline int SyntheticLayers(const SyntheticEarth& e) { return e.v3 > 0 ? 2 : 1; }

// The first arrival: time (ms, without uphole) and layer.
inline void FirstArrival(const SyntheticEarth& e, double xs, double xr, double& t, int& layer)
{
    t = SyntheticTime(e, xs, xr, 0);
    layer = 0;
    for (int l = 1; l <= SyntheticLayers(e); ++l) {
        const double th = SyntheticTime(e, xs, xr, l);
        if (th < t) {
            t = th;
            layer = l;
        }
    }
}

// The survey with its position lists and cubes: RECIP the head-wave time between the two
// positions, KOLOR 3, XYVALUES the given half X-Y of each layer.
inline Spread MakeSyntheticSurvey(const SyntheticEarth& e, const SyntheticLine& line,
                                  const std::vector<float>& halfXY = {})
{
    Spread spread;
    spread.projectName = "SYNTHETIC";
    const int geophones = static_cast<int>(std::lround((line.last - line.first) / line.spacing)) + 1;
    spread.pickCapacity = geophones;
    int status = 0;
    const int shots = static_cast<int>(line.shots.size());
    AllocSpread(spread, shots, status);
    if (status != 0)
        return Spread{};
    spread.shotCount = shots;
    for (int k = 1; k <= shots; ++k) {
        const SyntheticShot& spec = line.shots[k - 1];
        SpreadShot& shot = spread.shots(k);
        AllocShotArrays(shot, geophones, status);
        shot.pickCount = geophones;
        shot.shotInline = spec.position;
        shot.shotDepth = spec.depth;
        shot.upholeTime = spec.uphole;
        shot.shotNumber = 100 + k;
        shot.hidden = spec.hidden;
        shot.picksPresent = true;
        shot.smallestPick = line.first;
        shot.largestPick = line.first + (geophones - 1) * line.spacing;
        for (int g = 1; g <= geophones; ++g) {
            const float x = line.first + (g - 1) * line.spacing;
            double t = 0;
            int layer = 0;
            FirstArrival(e, spec.position, x, t, layer);
            shot.OFFSETS(g) = x;
            shot.GEOLOC(g) = x;
            shot.TRTIMES(g) = static_cast<float>(t);
            shot.ILAYER(g) = layer;
            shot.LMASK(g) = 0;
        }
    }
    spread.stationSpacing = line.spacing;
    spread.lineStart = line.first;
    spread.lineEnd = line.last;
    spread.layerCount = SyntheticLayers(e);
    spread.layersMade = true;
    SurveyPlan plan;
    SortShots(spread, status, plan, 0);
    if (status != 0)
        return Spread{};
    const int n = spread.shotPositionCount;
    const int layers = spread.layerCount;
    spread.RECIP.Allocate(n, n, layers);
    spread.XYVALUES.Allocate(n, n, layers);
    spread.KOLOR.Allocate(n, n, layers);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            for (int l = 1; l <= layers; ++l) {
                spread.RECIP(i, j, l) =
                    static_cast<float>(SyntheticTime(e, spread.shotPositions(i), spread.shotPositions(j), l));
                spread.KOLOR(i, j, l) = 3;
                spread.XYVALUES(i, j, l) = l <= static_cast<int>(halfXY.size()) ? halfXY[l - 1] : 0.0f;
            }
    spread.recipCubesInUse = true;
    return spread;
}

// Fixture 1 numbers: intercept time (ms) and the full optimum X-Y of refractor 1.
inline double InterceptTime(const SyntheticEarth& e)
{
    return 2000.0 * e.z * std::sqrt(double(e.v2) * e.v2 - double(e.v1) * e.v1) / (double(e.v1) * e.v2);
}
inline double OptimumFullXY(const SyntheticEarth& e) { return 2 * e.z * std::tan(Critical(e.v1, e.v2)); }

// Pass parameters for exact surveys: tight misfit limits, short runs, plots off.
inline GRMParameters ExactSurveyParameters(int method = 4)
{
    GRMParameters p;
    p.DAFIT = 0.5f;
    p.VAFIT = 0.5f;
    p.TIFIT = 0.5f;
    p.MINDA = 2;
    p.MINVA = 3;
    p.MINTI = 2;
    p.ISHIFT = 1;
    p.LPLOT = false;
    p.LWAIT = false;
    p.LIGNV = false;
    p.VELMAX = 10000;
    p.velocityAnalysisMethod = method;
    return p;
}

// The first flat-layer row of column c shot from position x (0 when none).
inline int FlatRowAt(const TimeInterceptResults& r, int c, float x)
{
    for (int e = 1; e <= r.NVFLAT(c); ++e)
        if (r.POSFLAT(e, c) == x)
            return e;
    return 0;
}
