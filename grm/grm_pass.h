// The automatic GRM pass: from the survey's picks and reciprocal times to surface
// velocities, flat-layer (time/intercept) rows and GRM segments in TimeInterceptResults.
// It runs without a window: whatever it shows or asks goes through its hooks, which the
// GRM window supplies with its plots and dialogs and tests with scripted answers.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "dialogs/depth_section_params.h"
#include "dialogs/grm_parameters.h"
#include "dialogs/segment_fit_errors.h"
#include "grm/composite_builder.h"
#include "grm/pair_functions.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// One velocity-analysis curve set of the counting sweep, as the preview draws it.
struct GrmCurveSet {
    int first = 0;  // sorted shot positions of the pair
    int second = 0;
    int layer = 0;
    float halfXY = 0;
    const CurvePair* pair = nullptr;           // the gathered travel times
    const PairFunctions* functions = nullptr;  // stations, tV and corrected tG, one piece
    bool used = false;                         // counted as used (velocity and misfit pass)
    bool wait = false;                         // the user asked to wait after each set
};

enum class GrmCurveSetAnswer { Continue, SkipPair, StopPlots, Abandon };
enum class GrmReviewAnswer { Ok, Cancel, Revise };

struct GrmPassHooks {
    // Asked once per curve set while plots are on; without it every set continues.
    // SkipPair keeps the pair's segments out of the storing sweep; StopPlots turns the
    // plots off for the rest of the pass; Abandon ends the pass.
    std::function<GrmCurveSetAnswer(const GrmCurveSet&)> curveSet;
    // The fitting-error review after the counting sweep; Revise after the parameters
    // were edited in place. Without it the review answers Ok.
    std::function<GrmReviewAnswer(const SegmentFitStatistics&, GRMParameters&)> review;
};

enum class GrmPassOutcome {
    Stored,    // both sweeps ran: the results hold the pass
    Abandoned, // Cancel in the review or Abandon in the preview: results not valid
    NoMemory,  // a result array could not be had (its message was shown)
};

class GrmPass {
  public:
    GrmPass(Spread& spread, const LayeredModel& model, GRMParameters& params, TimeInterceptResults& results,
            GrmPassHooks hooks = {});

    // One run of the pass from its start: counting sweep, review (repeated while it asks
    // to revise or a segment kind is missing), storing sweep, segment depths; a message
    // when the storing sweep kept no GRM segment. With method 3
    // and PassNumber() 1 it then builds the composite section through the hooks, fills
    // OptimumXY(), says so and runs again as pass 2.
    GrmPassOutcome Run(CompositeSection& section, CompositeSection& averaged, DepthSectionParams& sectionParams,
                       const CompositeSectionHooks& compositeHooks = {});

    // 1 until the optimum X-Y run has been made, then 2 for every later run.
    int PassNumber() const { return passNumber_; }
    void SetPassNumber(int pass) { passNumber_ = pass; }
    // Full X-Y per refractor; 0 until a composite section fills it.
    const FArray<float>& OptimumXY() const { return optimum_.OptimumXY; }
    FArray<float>& OptimumXY() { return optimum_.OptimumXY; }
    // The same with the smallest, largest and number of stations behind each mean.
    const OptimumXYLists& OptimumLists() const { return optimum_; }
    OptimumXYLists& OptimumLists() { return optimum_; }
    // Surface velocity per receiver position of the survey (blank 1e20 where none).
    const FArray<float>& SurfaceVelocities() const { return surfaceVelocities_; }
    // The review's statistics of the last counting sweep.
    const SegmentFitStatistics& Statistics() const { return statistics_; }
    // Pair-layers that entered the formulas with a reciprocal time never estimated.
    int UnestimatedReciprocalTimes() const { return unestimated_; }

    // The refractor whose reciprocal time the user last set in the GRM window, 0 when
    // none was set since the last run.
    int GrmEditedLayer = 0;
    // Read when the pass is started again over the window's segments, before they go:
    // with GrmEditedLayer set, the pairs whose segments carry a reciprocal time the user
    // set are noted, and their segments of every later run of the call say so in their
    // status (the survey's status table still says how the time was first estimated).
    // GrmEditedLayer is 0 afterwards.
    void TakeEditedLayer(const TimeInterceptResults& results);
    // Whether the user set the reciprocal time of the pair of sorted shot positions i, j
    // for the layer.
    bool ReciprocalTimeEdited(int i, int j, int layer) const;

  private:
    struct Impl;
    friend struct Impl;
    Spread& spread_;
    const LayeredModel& model_;
    GRMParameters& params_;
    TimeInterceptResults& results_;
    GrmPassHooks hooks_;
    int passNumber_ = 1;
    OptimumXYLists optimum_;
    FArray<float> surfaceVelocities_;
    SegmentFitStatistics statistics_;
    int unestimated_ = 0;
    std::vector<std::array<int, 3>> editedPairs_; // (i, j, layer)
};
