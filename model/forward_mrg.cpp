// The forward calculation over the whole survey.
#include "model/forward_mrg.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/kit_dialogs.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "model/head_wave_time.h"
#include "model/layer_stack.h"
#include "resources/dialog_ids.h"
#include "support/fortran_edit.h"
#include "support/interrupt_poll.h"
#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "support/plot_world_pen.h"

namespace {

// Picks with a time above this are blank: they get a synthetic time but add to no statistic, layer
// or ray.
constexpr float kBlankAbove = 1e10f;
constexpr int kShotSymbol = 8;
constexpr int kShotColour = 7;
constexpr int kSensitivitiesShown = 10;
constexpr int kCursorArrow = 0;
constexpr int kCursorBusy = 1;
constexpr int kCursorArrowBusy = 2;

// The fastest path of one pick: label 0 the direct wave, i the head wave along refractor i.
struct Path {
    int label = 0;
    double time = 0; // s
    void Offer(int candidateLabel, double candidateTime)
    {
        // Strictly less, so the direct wave wins a tie with any head wave.
        if (candidateTime < time) { // ties keep the path found first
            label = candidateLabel;
            time = candidateTime;
        }
    }
};

// What one run accumulates before it is written to the Spread, so that a cancelled run
// leaves the previous fit errors.
struct FitSums {
    double sum = 0;
    double squares = 0;
    int count = 0;
    int layers = 0;
    std::vector<int> sensitivities; // picks per label 0..NBOD
};

class ForwardRun {
  public:
    ForwardRun(const LayeredModel& m, GraphFrame& frame) : m_(m), frame_(frame), stack_(m)
    {
        const int nb = m.NBOD;
        // Tangents of every refractor and layer pair: tangents_[(i - 1) * (nb + 1) + k].
        tangents_.resize(static_cast<std::size_t>(nb) * (nb + 1));
        for (int i = 1; i <= nb; ++i)
            for (int k = 0; k < i; ++k)
                tangents_[Index(i, k)] = CriticalTangent(m, i, k);
        const float x0 = frame.XSTART;
        const float x1 = frame.XSTART + static_cast<float>(frame.NXINT) * frame.XSTEP;
        // min and max, as XSTEP may be negative.
        xLow_ = std::min(x0, x1);
        xHigh_ = std::max(x0, x1);
    }

    bool InFrame(float x) const { return xLow_ <= x && x <= xHigh_; }

    // The source column of a shot: surface and boundaries below its position.
    void SetShot(float xs, float depth)
    {
        // Must come before Fastest, DrawShot and DrawRay, which read the shot position, depth and
        // source column.
        xs_ = xs;
        depth_ = depth;
        stack_.Column(xs, source_);
    }

    // The fastest path to a receiver at xr.
    Path Fastest(float xr)
    {
        stack_.Column(xr, receiver_);
        const double distance = std::abs(double{xr} - xs_);
        Path best;
        // Starts from the direct wave at the background velocity; this time and the head-wave
        // times are in seconds, turned into ms by ForwardMRG.
        best.time = distance / m_.VBKG;
        for (int i = 1; i <= m_.NBOD; ++i) {
            HeadWaveLegs legs;
            legs.rest = distance;
            double a1 = 0, a2 = 0;
            // Every head wave first crosses the top layer, whose source-side thickness is reduced
            // by the shot depth.
            legs.Cross(tangents_[Index(i, 0)], source_[0] - source_[1] - depth_, receiver_[0] - receiver_[1],
                       m_.VBKG, a1, a2);
            best.Offer(1, legs.time + legs.rest / m_.VBOD(1));
            if (i < 2)
                continue;
            // Deeper refractors add one crossing per intervening layer, at that layer's velocity.
            for (int k = 1; k < i; ++k)
                legs.Cross(tangents_[Index(i, k)], source_[k] - source_[k + 1],
                           receiver_[k] - receiver_[k + 1], m_.VBOD(k), a1, a2);
            best.Offer(i, legs.time + legs.rest / m_.VBOD(i));
        }
        return best;
    }

    void DrawShot()
    {
        // Colour and symbol are restored after the mark so later curve drawing is unchanged.
        const int colour = GetColour();
        const int symbol = frame_.ISYMB;
        frame_.ISYMB = kShotSymbol;
        SetColour(kShotColour);
        const float x = xs_;
        const float z = stack_.Surface(xs_) - depth_;
        DrawCurve(&x, &z, 1, true, frame_);
        frame_.ISYMB = symbol;
        SetColour(colour);
    }

    // A refracted path leg by leg; a direct one as a straight line, only from a buried
    // shot (from the surface it runs along the surface line).
    void DrawRay(const Path& path, float xr, float stationSpacing)
    {
        if (path.label > 0) {
            HeadWaveTime(m_, xs_, xr, depth_, path.label, frame_);
        } else if (depth_ > 0.1f * stationSpacing) {
            MoveToWorld(xs_, stack_.Surface(xs_) - depth_, frame_);
            DrawToWorld(xr, stack_.Surface(xr), frame_);
        }
    }

  private:
    std::size_t Index(int i, int k) const
    {
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(m_.NBOD + 1) +
               static_cast<std::size_t>(k);
    }

    const LayeredModel& m_;
    GraphFrame& frame_;
    LayerStack stack_;
    std::vector<double> tangents_;
    std::vector<double> source_, receiver_;
    float xs_ = 0, depth_ = 0;
    float xLow_ = 0, xHigh_ = 0;
};

void ShowProgress(int done, int total)
{
    if (total <= 0)
        return;
    WDialogSelect(kDlgEstimatingLayerAssignments);
    // For 30 done of 120, the bar shows 25.
    WDialogPutProgressBar(RunProgressField::kAssignmentProgress,
                          static_cast<int>(std::round(100.0 * done / total)));
}

void ShowStatistics(const FitSums& sums, int bodies)
{
    std::string line = "layer sensitivities: ";
    // At most 10 labels, and no more than the model's NBOD + 1.
    const int shown = std::min(bodies + 1, kSensitivitiesShown);
    for (int label = 0; label < shown; ++label)
        line += EditInteger(sums.sensitivities[static_cast<std::size_t>(label)], 5);
    WindowPutText(300, 300, line);
}

} // namespace

void ForwardMRG(Spread& survey, const LayeredModel& m, GraphFrame& frame, bool progress, bool assign,
                bool showStatistics)
{
    // No refractor: nothing runs, the cursor is left as it was.
    if (m.NBOD < 1)
        return;
    ForwardRun run(m, frame);
    FitSums sums;
    sums.sensitivities.assign(static_cast<std::size_t>(m.NBOD) + 1, 0);
    if (progress) {
        WDialogLoad(kDlgEstimatingLayerAssignments);
        WDialogSelect(kDlgEstimatingLayerAssignments);
        WDialogPutProgressBar(RunProgressField::kAssignmentProgress, 0);
        WDialogShow(-1, -1, 0, 3);
        WCursorShape(kCursorArrowBusy);
    } else {
        WCursorShape(kCursorBusy);
    }
    // Called with true once before the loop; the per-shot call with false reports whether the run
    // was interrupted.
    PollInterrupt(true);

    // Each shot counts as pickCapacity picks: with 3 shots of capacity 50, pick 10 of shot 2 shows
    // 60 of 150.
    const int total = survey.shotCount * survey.pickCapacity;
    bool cancelled = false;
    for (int s = 1; s <= survey.shotCount && !cancelled; ++s) {
        SpreadShot& shot = survey.shots(s);
        // 0 until the shot is done; hidden shots and shots not reached by a cancelled run keep 0.
        survey.CALCFLAG(s) = 0;
        if (shot.hidden)
            continue;
        if (PollInterrupt(false)) {
            cancelled = true;
            break;
        }
        run.SetShot(shot.shotInline, shot.shotDepth);
        for (int p = 1; p <= shot.pickCount; ++p) {
            if (progress)
                ShowProgress((s - 1) * survey.pickCapacity + p, total);
            const float xr = shot.OFFSETS(p);
            const Path best = run.Fastest(xr);
            // Seconds to ms.
            shot.SYNTIMES(p) = static_cast<float>(best.time * 1000.0);
            if (shot.TRTIMES(p) > kBlankAbove)
                continue;
            // Masked picks still get a layer and count in the sensitivities, but add nothing to
            // the errors.
            if ((shot.LMASK(p) & 1) == 0) {
                const double difference = double{shot.TRTIMES(p)} - shot.SYNTIMES(p);
                sums.sum += difference;
                sums.squares += difference * difference;
                ++sums.count;
            }
            if (assign)
                shot.ILAYER(p) = best.label;
            sums.layers = std::max(sums.layers, best.label);
            ++sums.sensitivities[static_cast<std::size_t>(best.label)];
            // A ray is drawn when either end lies inside the frame's x range.
            if (m.drawRays && (run.InFrame(shot.shotInline) || run.InFrame(xr)))
                run.DrawRay(best, xr, survey.stationSpacing);
        }
        if (m.drawRays && run.InFrame(shot.shotInline))
            run.DrawShot();
        survey.CALCFLAG(s) = -1;
    }

    // A cancelled run still counts the layers of the shots it has done.
    survey.layerCount = sums.layers;
    if (!cancelled) {
        if (showStatistics)
            ShowStatistics(sums, m.NBOD);
        // No pick with a time that counts: the fit is reported as 0, never as 0 / 0.
        survey.rmsError = sums.count > 0 ? static_cast<float>(std::sqrt(sums.squares / sums.count)) : 0.0f;
        survey.averageError = sums.count > 0 ? static_cast<float>(sums.sum / sums.count) : 0.0f;
        // Status fields 3 and 4; a cancelled run leaves the previous figures there.
        WStatusBarText(3, "RMS: " + EditFixed(survey.rmsError, 8, 2) + " ms");
        WStatusBarText(4, "Average: " + EditFixed(survey.averageError, 8, 2) + " ms");
    }
    if (progress)
        WDialogHide();
    WCursorShape(kCursorArrow);
}
