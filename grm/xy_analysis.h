// The X-Y analysis of a GRM segment: the velocity-analysis and time-depth functions of its
// shot pair computed for a fan of X-Y values one station spacing apart around the chosen
// one, stacked apart by a separation, so that the user can judge which X-Y suits the
// segment. Nothing is chosen or stored besides the two curve sets and the frames.
#pragma once
#include "grm/pair_functions.h"
#include "grm/xy_analysis_plot.h"
#include "survey/layered_model.h"
#include "survey/time_intercept_results.h"
#include "views/graph_settings.h"

// Entries in the fan for a range of R station spacings either side: 2 N + 1 with N = R
// rounded half away from zero, R taken within 0..10 (the dialog's range).
int XYFanEntries(float R);

// Recomputes and draws the analysis of segment `segment` of the results for the pair of
// its shots: X the chosen X-Y value and R the range, both in station spacings, P the
// separation in per cent. Entry k of both curve sets stands for X-Y X + k - N - 1 (an X-Y
// below 0 is computed as 0, as the pass computes it); each entry's arrays hold all its
// stations. Entry k is shifted by (k - N - 1) P % of the largest value of its set. The
// frames get the upper panel (1.25, 4.25) and the lower (1.25, 1.25), 8 x 3 each, sharing
// the distance axis, the time-depth axis running down from 0.
//
// Returns true when it drew: the picture was started afresh in the current window (the
// X-Y Analysis window) and the main window is then current. false when it did not: the
// segment is unknown, its layer has no points in a curve or the curves do not overlap
// (nothing changed), or the chosen X-Y leaves no station (the sets hold blank entries);
// the current window then stays as it was. The segment tables describe the entry
// computed last.
bool XYAnalysis(const CurvePair& pair, const LayeredModel& model, VelAnalCurves& velocity,
                TimeDepthCurves& timeDepth, const TimeInterceptResults& results, int segment,
                XYAnalysisFrames& frames, float X, float R, float P, SegmentTables& tables,
                const GraphSettings& settings);
