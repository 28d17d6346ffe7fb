// The GRM interpretation as the user runs it: checks, the automatic pass with its preview
// and review, the GRM window, and every way out with what it leaves in the caller's
// records.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "grm/grm_host.h"
#include "grm/grm_pass.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// How a call ended.
enum class GrmCallExit {
    NoLayers,          // nothing done
    NoMemory,          // a work array could not be had
    AbandonedReview,   // Cancel in the fitting-error review
    AbandonedPreview,  // closed during the velocity-analysis preview
    Left,              // the user left the GRM window
};

// The work state of one call: created at start-up, destroyed on every way out, so a
// second call starts from nothing.
class GrmCallContext {
  public:
    // allocate answers each creation step; false makes that step fail (tests use it to
    // reach "Cannot allocate arrays in AutoGRM" at every step).
    using AllocationCheck = std::function<bool()>;

    GrmCallContext(Spread& spread, const LayeredModel& model, GRMParameters& params, TimeInterceptResults& results,
                   GrmPassHooks hooks);
    // The creation steps of start-up; false at the first that fails, the rest not made.
    bool Create(const AllocationCheck& allocate);

    GrmPass& Pass() { return *pass_; }
    bool HasPass() const { return pass_ != nullptr; }
    // Pairs the user skipped with Escape in the current sweep, ShotPositionCount square;
    // made only when the preview waits after each set.
    const std::vector<char>& PairSkipMask() const { return pairSkipMask_; }

    int PassNumber() const { return pass_ ? pass_->PassNumber() : 1; }
    bool SavedLVLabels = false;
    bool AbandonFromPreview = false; // the last pass was given up in the preview
    bool ResultsReplaced = false;    // a pass of this call replaced the results

  private:
    Spread& spread_;
    const LayeredModel& model_;
    GRMParameters& params_;
    TimeInterceptResults& results_;
    GrmPassHooks hooks_;
    std::unique_ptr<GrmPass> pass_;
    std::vector<char> pairSkipMask_;
};

// Releases the GRM segments and the per-layer maxima and row mask that go with them.
void ReleaseGrmSegments(TimeInterceptResults& results);
// Releases the segments and the flat-layer tables: no interpretation is left.
void DiscardInterpretation(TimeInterceptResults& results);

// Runs the whole interpretation on a Spread sorted by SortShots. The frames and trace
// settings of the GRM window are the host's. allocate, when given, answers each creation
// step of start-up.
GrmCallExit AutoGRM(Spread& spread, LayeredModel& model, TimeInterceptResults& results, CompositeSection& composite,
                    CompositeSection& averaged, GRMParameters& params, GrmHost& host,
                    const GrmCallContext::AllocationCheck& allocate = {});
