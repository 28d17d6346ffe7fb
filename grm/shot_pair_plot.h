// The Shot Pair window's picture of one GRM segment: the travel-time curves of its shot
// pair, below them the pair's velocity-analysis and time-depth functions at the segment's
// X-Y with the pieces fitted between faults, and the pieces' velocities and fit errors.
#pragma once
#include <array>
#include <string>

#include "grm/pair_functions.h"
#include "support/graph_frame.h"
#include "survey/layered_model.h"
#include "survey/time_intercept_results.h"
#include "views/graph_settings.h"

// The two text lines under the menu: "V:" and the pieces' velocities (F8.1), "Fit:" and
// their rms misfits (F8.3), trailing blanks removed; past ten pieces the first ten and
// "...".
std::string PieceVelocityText(const std::vector<PairPiece>& pieces);
std::string PieceFitText(const std::vector<PairPiece>& pieces);

// Computes the functions of segment `segment` of the results from the pair through the
// pass's own core (uphole times added, split at the model's faults, half X-Y the
// segment's X-Y over 2), so that they are those the pass stored; writes them into
// `functions` (entry 1 tV, entry 2 tG, their arrays grown to the station count) and the
// pieces into the tables; then draws into the current window (the Shot Pair window,
// started afresh): the pair's travel times in pairFrame (its distance labels switched
// off), the two functions in the panels (laid out at (1.25, 1.25), 8 x 3, on pairFrame's
// distance axis) with each piece's line, and the two text lines. With no station one
// piece of velocity 1000 and misfit 0 is listed and no line drawn.
//
// Returns true when it drew; the main window is then current. false when the segment is
// unknown, its layer has no points in a curve or the curves do not overlap: nothing was
// computed or drawn and the current window is unchanged.
bool PlotShotPair(const CurvePair& pair, const LayeredModel& model, PairFunctionCurves& functions,
                  const TimeInterceptResults& results, int segment, GraphFrame& pairFrame,
                  std::array<GraphFrame, 2>& panels, SegmentTables& tables, const GraphSettings& settings);
