/*
 * Runs one GRM interpretation call from start to finish. It refuses a spread with no layers and
 * saves the old validity flags. It then builds a GrmCallContext whose hooks pass the preview and
 * the review to the host, and record an abandon or a replacement of the results. After that it
 * loops, running a pass and then the GRM window, until the window asks for something other than
 * Recalculate. Every exit after start-up goes through RestoreHost, which puts back the host's
 * labels and pointer moves.
 */
#include "grm/auto_grm.h"

#include "grm/grm_leave.h"
#include "grm/grm_window_state.h"
#include "support/message_boxes.h"

// Only stores references and the hooks; nothing is allocated until Create is called.
GrmCallContext::GrmCallContext(Spread& spread, const LayeredModel& model, GRMParameters& params,
                               TimeInterceptResults& results, GrmPassHooks hooks)
    : spread_(spread), model_(model), params_(params), results_(results), hooks_(std::move(hooks))
{
}

bool GrmCallContext::Create(const AllocationCheck& allocate)
{
    // An absent check counts as success. Each call answers exactly one creation step, so a test
    // can fail the first step (the pass) or the second (the skip mask).
    const auto step = [&allocate] { return !allocate || allocate(); };
    // The pass with its surface velocities and the optimum X-Y per layer.
    if (!step())
        return false;
    pass_ = std::make_unique<GrmPass>(spread_, model_, params_, results_, hooks_);
    const OptimumXYLists& optimum = pass_->OptimumLists();
    const int layers = spread_.layerCount;
    // Each of the four optimum lists must hold exactly one entry per layer; any other extent fails
    // Create as an allocation failure would.
    if (optimum.OptimumXY.Extent() != layers || optimum.OptimumXYMin.Extent() != layers ||
        optimum.OptimumXYMax.Extent() != layers || optimum.OptimumXYCount.Extent() != layers)
        return false;
    // The mask is made only when the preview waits after each set; otherwise it stays empty and
    // only one step is asked. For example, 12 shot positions give 144 zeroed entries, and a
    // negative count gives none.
    if (params_.LWAIT) {
        if (!step())
            return false;
        const std::size_t n = static_cast<std::size_t>(std::max(spread_.shotPositionCount, 0));
        pairSkipMask_.assign(n * n, 0);
    }
    return true;
}

void ReleaseGrmSegments(TimeInterceptResults& results)
{
    // The count is zeroed with the array so nothing walks freed segments.
    results.Segments.Free();
    results.SegmentCount = 0;
    results.LayerMaxXY.Free();
    results.LayerMaxTimeDepth.Free();
    results.FlatRowMask.Free();
}

void DiscardInterpretation(TimeInterceptResults& results)
{
    ReleaseGrmSegments(results);
    for (FArray<float, 2>* a : {&results.VELFLAT, &results.POSFLAT, &results.POSFIRST, &results.POSLAST,
                                &results.POSC, &results.TDEPTH, &results.DEPTH, &results.FLATT1, &results.FLATT2})
        a->Free();
    results.NVFLAT.Free();
    results.RowCount = 0;
    // Clearing the flag marks that nothing is left to display or build from.
    results.ResultsValid = false;
}

namespace {

// The way out shared by every exit after start-up: child windows still open closed
// with their edits kept, and the host's flags as they were.
void RestoreHost(GrmHost& host, const GrmCallContext& context, GrmWindowState* window = nullptr)
{
    // Start-up failures pass no window, and a window without a table has no sub-windows to close.
    if (window != nullptr && window->table != nullptr)
        CloseGrmSubWindows(*window);
    host.SetGraphLabels(context.SavedLVLabels);
    host.SetPointerMoves(true);
}

} // namespace

GrmCallExit AutoGRM(Spread& spread, LayeredModel& model, TimeInterceptResults& results, CompositeSection& composite,
                    CompositeSection& averaged, GRMParameters& params, GrmHost& host,
                    const GrmCallContext::AllocationCheck& allocate)
{
    host.ShowGrmMenu();
    if (spread.layerCount <= 0) {
        ShowInfo("No layers available for interpretation");
        return GrmCallExit::NoLayers;
    }
    host.EnableDepthViews();

    // Flags of the previous results, for an abandon that never replaced them.
    const bool resultsValid = results.ResultsValid;
    const bool compositeValid = composite.DDVALID;
    const bool averagedValid = averaged.DDVALID;

    // Still null while the hooks are built; it is set below before any pass can call them.
    GrmCallContext* current = nullptr;
    GrmPassHooks hooks;
    hooks.curveSet = [&host, &current](const GrmCurveSet& set) {
        const GrmCurveSetAnswer answer = host.PreviewCurveSet(set);
        if (answer == GrmCurveSetAnswer::Abandon)
            current->AbandonFromPreview = true;
        return answer;
    };
    hooks.review = [&host, &current](const SegmentFitStatistics& statistics, GRMParameters& edited) {
        const GrmReviewAnswer answer = host.ReviewSegmentFits(statistics, edited);
        if (answer == GrmReviewAnswer::Ok)
            current->ResultsReplaced = true;
        return answer;
    };
    GrmCallContext context(spread, model, params, results, std::move(hooks));
    current = &context;
    GrmWindowState window(spread, model, results, composite, averaged, params, context, host);

    // Saved in the context so that RestoreHost can put the labels back on every exit; labels and
    // pointer moves stay off for the whole call.
    context.SavedLVLabels = host.GraphLabels();
    host.SetGraphLabels(false);
    host.SetPointerMoves(false);
    // The composite grid is taken afresh from the spread on each call.
    composite.DDSTEP = spread.stationSpacing;
    composite.DDXFIRST = spread.lineStart;
    composite.DDXLAST = spread.lineEnd;
    results.StationSpacing = spread.stationSpacing;

    if (!context.Create(allocate)) {
        ShowInfo("Cannot allocate arrays in AutoGRM");
        // No window has run yet, so only the host flags are restored.
        RestoreHost(host, context);
        return GrmCallExit::NoMemory;
    }
    window.VelocityLineLayer = 0;

    for (;;) {
        // Cleared before each pass so the flag reflects only this pass's preview.
        context.AbandonFromPreview = false;
        const GrmPassOutcome outcome =
            context.Pass().Run(composite, averaged, host.SectionParameters(), host.SectionHooks());
        if (outcome == GrmPassOutcome::NoMemory) {
            RestoreHost(host, context, &window);
            return GrmCallExit::NoMemory;
        }
        if (outcome == GrmPassOutcome::Abandoned) {
            if (context.AbandonFromPreview) {
                // A section made earlier stays valid; results this call never replaced
                // stay as they were.
                composite.DDVALID = compositeValid;
                averaged.DDVALID = averagedValid;
                // The review hook sets this when OK is given in any pass of this call. The old
                // results are then already gone, so the interpretation is discarded rather than
                // the old flag restored.
                if (context.ResultsReplaced)
                    DiscardInterpretation(results);
                else
                    results.ResultsValid = resultsValid;
                RestoreHost(host, context, &window);
                return GrmCallExit::AbandonedPreview;
            }
            // The pass marked the results and both sections not valid.
            ReleaseGrmSegments(results);
            RestoreHost(host, context, &window);
            return GrmCallExit::AbandonedReview;
        }
        // The window shows the new results: a section made before no longer matches them.
        composite.DDVALID = false;
        window.UpToDate = true;
        window.GrmDisplayMode = 1;
        const GrmWindowExit exit = host.RunWindow(window);
        // Recalculate reruns the pass with the same context and window.
        if (exit == GrmWindowExit::Recalculate)
            continue;
        RestoreHost(host, context, &window);
        // Only the segments go; the flat-layer tables stay for the caller.
        ReleaseGrmSegments(results);
        // Display modes 4 to 6 are the composite views, and only those are handed on to the host's
        // model display.
        if (window.GrmDisplayMode >= 4 && window.GrmDisplayMode <= 6)
            host.SetModelDisplay(window.GrmDisplayMode);
        return GrmCallExit::Left;
    }
}

GrmReviewAnswer AskSegmentFitReview(const SegmentFitStatistics& statistics, GRMParameters& params,
                                    const std::string& unitCaption)
{
    int status = 0;
    bool revise = false;
    ShowSegmentFitErrors(params, statistics, unitCaption, status, revise);
    // A nonzero status means Cancel, whatever the revise answer.
    if (status != 0)
        return GrmReviewAnswer::Cancel;
    return revise ? GrmReviewAnswer::Revise : GrmReviewAnswer::Ok;
}
