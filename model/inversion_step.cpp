// ONE_STEP, DampingSearch and ERMS.
#include "model/inversion_step.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/kit_dialogs.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "model/forward_mrg.h"
#include "resources/dialog_ids.h"
#include "support/fortran_edit.h"
#include "support/gauss_jordan.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"

namespace {

using namespace RunProgressField;

// Observed or synthetic times at or above this value, or not positive, count as blank.
constexpr float kBlankAbove = 1e10f;
// Returned by ERMS when it cannot try a damping; it is so large that DampingSearch never prefers
// that damping.
constexpr float kNoTrial = 1e20f;
// Event types from PollInterruptInto that ask for the picture to be redrawn.
constexpr int kRedrawEvent = 7;
constexpr int kResizeEvent = 8;
constexpr int kCursorArrow = 0;
constexpr int kCursorBusy = 1;
constexpr int kTextWidth = 34;
constexpr char kRealFormat[] = "(F8.3)";

constexpr char kZeroParameters[] =
    "CANNOT INVERT WITH ZERO PARAMETERS.;;PLEASE USE \"edit fRee params\" in THE "
    "CONSTRUCT;MENU TO FREE UP ONE OR MORE RESISTIVITIES,;OR X- AND/OR "
    "Z-MOVEMENT OF 1 OR;MORE VERTICES";
constexpr char kNoMemory[] = "INSUFFICIENT MEMORY TO ALLOCATE ARRAYS IN ONE_STEP";
constexpr char kNoTrialMatrix[] = "CANNOT ALLOCATE ATAP IN ERMS";

bool Valid(float t)
{
    return t > 0 && t < kBlankAbove;
}

// Fixed at 34 characters so a shorter text fully covers the one before.
std::string Padded(std::string text)
{
    text.resize(kTextWidth, ' ');
    return text;
}

// The read-outs of dialog 152, which the driver shows.
void ShowStage(const std::string& text)
{
    WDialogSelect(kDlgInversionProgress);
    WDialogPutString(kStatusLine, Padded(text));
}

void ShowBar(int percent)
{
    WDialogSelect(kDlgInversionProgress);
    WDialogPutProgressBar(kInversionProgress, percent);
}

void ShowReal(int field, float value)
{
    WDialogSelect(kDlgInversionProgress);
    WDialogPutReal(field, value, kRealFormat);
}

void ShowFit(const Spread& survey)
{
    ShowReal(kRmsErrorMs, survey.rmsError);
    ShowReal(kAverageError, survey.averageError);
}

void Draw(const std::function<void()>& f)
{
    if (f)
        f();
}

// Every synthetic time of the survey, picks numbered on across the shots.
template <typename F> void ForEachPick(Spread& survey, F&& f)
{
    // k runs 1..N over the shots in order and numbers the rows of J, r and s0.
    int k = 0;
    for (int s = 1; s <= survey.shotCount; ++s) {
        SpreadShot& shot = survey.shots(s);
        for (int p = 1; p <= shot.pickCount; ++p)
            f(++k, shot, p);
    }
}

// No progress dialog, no ILAYER assignment and no statistics.
void Forward(Spread& survey, const LayeredModel& model, GraphFrame& modelFrame)
{
    ForwardMRG(survey, model, modelFrame, false, false, false);
}

// Writes back only the stored times and errors; the model must already stand at p0 for them to
// match.
void RestoreBest(Spread& survey, const InversionWork& work)
{
    survey.rmsError = work.bestError;
    survey.averageError = work.bestAverage;
    ForEachPick(survey, [&](int k, SpreadShot& shot, int p) { shot.SYNTIMES(p) = work.s0(k); });
}

// The step's own arrays beyond the parameters; false when the memory cannot be had.
bool AllocateStep(InversionWork& w)
{
    // J has one row per pick and one column per parameter, and Derivatives writes every element of
    // J before it is read.
    const int n = w.N;
    const int m = w.parameters.M;
    return w.J.AllocateForOverwrite(n, m) && w.r.Allocate(n) && w.A.Allocate(m, m) && w.p0.Allocate(m) &&
           w.g.Allocate(m) && w.s0.Allocate(n) && w.wMinus.Allocate(m) && w.w.Allocate(m) &&
           w.wPlus.Allocate(m);
}

// The roughness weights of parameter j: a boundary point of a layer body is tied to its
// neighbours in the parameter vector, anything else weighs 1.
void SetRoughness(LayeredModel& model, InversionWork& work, int j)
{
    float x = 0, z = 0;
    int v = j, body = 0;
    ParameterVertex(model, x, z, v, body, work.parameters);
    // Body velocities, master vertices and vertices outside layer bodies (bit 0 of LAYER clear)
    // weigh 1 with no ties.
    if (v == 0 || body == 0 || (model.LAYER(body) & 1) == 0) {
        work.w(j) = 1;
        return;
    }
    // Example: a vertex past IV1 and before IV2 − 4 gets −0.5 added to wMinus and to wPlus, and 1
    // added to w.
    if (v > model.IV1(body)) {
        work.wMinus(j) -= 0.5f;
        work.w(j) += 0.5f;
    }
    if (v < model.IV2(body) - 4) {
        work.wPlus(j) -= 0.5f;
        work.w(j) += 0.5f;
    }
}

// One inversion step: Run computes the Jacobian around the current model, forms the normal
// equations and leaves the model at the best damping tried.
class Step {
  public:
    Step(Spread& survey, LayeredModel& model, GraphFrame& modelFrame, const InversionDisplay& display)
        : survey_(survey), model_(model), frame_(modelFrame), display_(display)
    {
    }

    void Run(bool& error);

  private:
    // Polls once; a redraw or resize seen redraws the inversion picture.
    bool Interrupted()
    {
        int type = 0;
        EventRecord event;
        const bool stop = PollInterruptInto(false, type, event);
        if (!stop && (type == kRedrawEvent || type == kResizeEvent))
            Draw(display_.drawComposite);
        return stop;
    }
    // No damping has been tried yet, so p0 and the stored times are still those of the starting
    // model.
    void CancelInDerivatives()
    {
        InversionParameters& p = work_.parameters;
        for (int i = 1; i <= p.M; ++i)
            p.P(i) = work_.p0(i);
        ApplyParameters(model_, p);
        RestoreBest(survey_, work_);
    }
    bool Derivatives();
    void NormalEquations();

    Spread& survey_;
    LayeredModel& model_;
    GraphFrame& frame_;
    const InversionDisplay& display_;
    InversionWork work_;
};

void Step::Run(bool& error)
{
    // Without bodies, error keeps the caller's value.
    if (model_.NBOD < 1)
        return;
    // Counted before PARHND clears the flags of locked vertices, so M never exceeds it.
    const int capacity = CountFreeParameters(model_);
    if (capacity == 0) {
        ShowWarning(kZeroParameters);
        error = true;
        return;
    }
    InversionParameters& p = work_.parameters;
    if (!AllocateParameters(p, capacity)) {
        ShowInfo(kNoMemory);
        error = true;
        return;
    }
    PARHND(model_, survey_, p);
    // Reached when every counted flag sat on a locked vertex and PARHND cleared them.
    if (p.M <= 0) {
        ShowWarning(kZeroParameters);
        error = true;
        return;
    }
    if (p.M > p.C) {
        ShowInfo(" NUMBER OF PARAMETERS MUST BE .LE. " + EditInteger(p.C, 4));
        error = true;
        return;
    }
    error = false;
    // N counts every pick, blank ones included; their residuals and Jacobian entries stay zero.
    work_.N = 0;
    for (int s = 1; s <= survey_.shotCount; ++s)
        work_.N += survey_.shots(s).pickCount;
    if (!AllocateStep(work_)) {
        ShowInfo(kNoMemory);
        error = true;
        return;
    }

    Draw(display_.drawModel);
    ShowStage("OneStep Calclation");
    ShowBar(5);
    WindowPutText(5000, 300, "error:");

    // The starting fit is the first best, and every trial must beat it.
    Forward(survey_, model_, frame_);
    if (Interrupted())
        return; // nothing moved yet
    work_.bestError = survey_.rmsError;
    work_.bestAverage = survey_.averageError;
    ShowReal(kBestSoFar, work_.bestError);
    ForEachPick(survey_, [&](int k, SpreadShot& shot, int q) {
        // The residual is observed minus synthetic, and 0 for a blank pick so that it adds nothing
        // to g.
        work_.r(k) = Valid(shot.TRTIMES(q)) ? shot.TRTIMES(q) - shot.SYNTIMES(q) : 0.0f;
        work_.s0(k) = shot.SYNTIMES(q);
    });
    // p0 holds the best parameter vector, which is the start until a trial improves on it.
    for (int i = 1; i <= p.M; ++i)
        work_.p0(i) = p.P(i);
    ShowStage("Jacobian Matrix Calculation...");

    if (!Derivatives()) {
        CancelInDerivatives();
        return;
    }
    NormalEquations();

    // Example: a trace of 5e4 searches dampings from 5 to 5e4.
    float trace = 0;
    for (int i = 1; i <= p.M; ++i)
        trace += std::max(work_.A(i, i), 0.0f);
    if (trace == 0) {
        // No parameter moves any time: the model is the starting one, and so must be the
        // times and the fit the Spread is left with.
        RestoreBest(survey_, work_);
        return;
    }

    auto interrupted = [this] { return Interrupted(); };
    // The chosen damping is not used here; its effect arrives through the p0 and best times that
    // ERMS keeps.
    DampingSearch(
        trace / 10000, trace,
        [&](float& damping) { return ERMS(model_, survey_, damping, work_, frame_, display_, interrupted); },
        interrupted);

    // Leaves the model at the best trial, or at the start when no trial beat it.
    for (int i = 1; i <= p.M; ++i)
        p.P(i) = work_.p0(i);
    ApplyParameters(model_, p);
    RestoreBest(survey_, work_);
}

// Forward differences, one parameter at a time, each taken from the base model.
bool Step::Derivatives()
{
    InversionParameters& p = work_.parameters;
    const int m = p.M;
    for (int j = 1; j <= m; ++j) {
        ShowBar(static_cast<int>(std::lround(100.0 * j / m)));
        SetRoughness(model_, work_, j);

        const float q = p.P(j);
        p.P(j) = q + p.D(j);
        // ApplyParameters may cut the move, or drop it when vertices cross, so the model can fall
        // short of P.
        ApplyParameters(model_, p);
        float delta = p.P(j) - q; // as asked: the column divides by it even when the move was cut
        ShowStage("Partial Derivative " + EditInteger(j, 5) + " of " + EditInteger(m, 5));

        Forward(survey_, model_, frame_);
        ShowFit(survey_);
        // Two polls per derivative; a stop on either one cancels the step.
        if (Interrupted() || Interrupted())
            return false;
        ShowReal(kBestSoFar, work_.bestError);

        // Example: a column velocity of 0 has a step of 0, so delta becomes 0.001.
        if (std::abs(delta) < 1e-5f)
            delta = 0.001f;
        ForEachPick(survey_, [&](int k, SpreadShot& shot, int i) {
            const float s = shot.SYNTIMES(i);
            // A blank observed or synthetic time gives a zero entry.
            work_.J(k, j) = Valid(shot.TRTIMES(i)) && Valid(s) ? (s - work_.s0(k)) / delta : 0.0f;
        });
        // Back to the base values before the next column.
        p.P(j) = q;
        ApplyParameters(model_, p);
    }
    return true;
}

// g = Jᵀr and A = JᵀJ; the upper triangle is summed and then mirrored.
void Step::NormalEquations()
{
    const int m = work_.parameters.M;
    const int n = work_.N;
    // Sums in single precision, column by column.
    for (int j = 1; j <= m; ++j) {
        float sum = 0;
        // J(1..n, j) is read as contiguous memory, so J is stored column by column.
        const float* column = &work_.J(1, j);
        for (int k = 0; k < n; ++k)
            sum += column[k] * work_.r(k + 1);
        work_.g(j) = sum;
    }
    for (int i = 1; i <= m; ++i) {
        const float* a = &work_.J(1, i);
        for (int j = i; j <= m; ++j) {
            const float* b = &work_.J(1, j);
            float sum = 0;
            for (int k = 0; k < n; ++k)
                sum += a[k] * b[k];
            work_.A(i, j) = sum;
            work_.A(j, i) = sum;
        }
    }
    // The trials need only A and g, so J and r are released.
    work_.J.Free();
    work_.r.Free();
}

} // namespace

void ONE_STEP(Spread& survey, LayeredModel& model, bool& error, GraphFrame& modelFrame,
              const InversionDisplay& display)
{
    Step step(survey, model, modelFrame, display);
    step.Run(error);
}

// Brackets the damping with four slots, largest first, and returns the damping with the best error
// under the 10 % rule; an interrupt returns the choice made so far.
float DampingSearch(float smallest, float largest, const DampingTrial& trial,
                    const InterruptCheck& interrupted)
{
    smallest = std::abs(smallest);
    largest = std::abs(largest);
    // An empty or reversed range tries nothing.
    if (smallest >= largest)
        return largest;
    float lambda[5] = {0, largest, 0, 0, smallest}; // slots 1..4, largest damping first
    float error[5] = {0, 0, 0, 0, 0};
    if (interrupted())
        return largest;
    ShowBar(0);

    error[4] = trial(lambda[4]);
    if (interrupted())
        return largest;
    ShowBar(16);
    ShowReal(kRmsErrorMs, error[4]);

    // f = (smallest/largest)^(1/3): for 1000 and 1 it is 0.1, giving the slots 1000, 100, 10 and
    // 1.
    const float f = std::pow(10.0f, std::log10(lambda[4] / lambda[1]) / 3);
    lambda[2] = lambda[1] * f;
    lambda[3] = lambda[2] * f;
    int counter = 50;

    // Slot 1 is tried in the first pass of the loop below.
    error[2] = trial(lambda[2]);
    ShowBar(16);
    ShowReal(kRmsErrorMs, error[2]);
    // The trial of the next damping would start a fresh forward calculation, which
    // clears the interrupt the last one may have seen.
    if (interrupted())
        return largest;
    error[3] = trial(lambda[3]);
    ShowBar(33);
    ShowReal(kRmsErrorMs, error[3]);
    if (interrupted())
        return largest;

    int pass = 1;
    int slot = 1;
    float next = lambda[1];
    float chosen = largest;
    // Each pass tries one damping and the third pass returns, so at most six trials run in all.
    for (;;) {
        lambda[slot] = next;
        error[slot] = trial(lambda[slot]);
        if (interrupted())
            return chosen;
        counter = std::min(counter + 16, 100);
        ShowBar(counter);
        ShowReal(kRmsErrorMs, error[slot]);

        // A smaller damping must be better by more than 10 % to be preferred.
        int k = 1;
        // Example: with errors 10 and 9.5, 9 is not above 9.5, so the larger damping stays chosen.
        float best = 0.9f * error[1];
        if (best > error[2]) {
            k = 2;
            best = 0.9f * error[2];
        }
        if (best > error[3]) {
            k = 3;
            best = 0.9f * error[3];
        }
        if (best > error[4])
            k = 4;
        chosen = lambda[k];

        if (pass > 2)
            return chosen;
        ++pass;

        // The smallest damping won: the window slides one step smaller and the new trial goes into
        // slot 4.
        if (k == 4) {
            const float old4 = lambda[4];
            for (int i = 1; i <= 3; ++i) {
                lambda[i] = lambda[i + 1];
                error[i] = error[i + 1];
            }
            next = old4 * f;
            slot = 4;
        } else if (k == 1) {
            const float old1 = lambda[1];
            for (int i = 4; i >= 2; --i) {
                lambda[i] = lambda[i - 1];
                error[i] = error[i - 1];
            }
            next = old1 / f;
            slot = 1;
        } else {
            // Example: neighbours at 1.4 and 1.2 times the best error stop the search.
            if (error[k + 1] / error[k] < 1.5f && error[k - 1] / error[k] < 1.5f)
                return chosen; // flat enough
            // Example: with slots 200, 100 and 10 around k, 0.45 > 0.1, so the new trial is √20000
            // ≈ 141, between slots k−1 and k.
            if (0.9f * lambda[k] / lambda[k - 1] > lambda[k + 1] / lambda[k]) {
                // The small constant keeps the root's argument above zero.
                next = std::sqrt(std::abs(lambda[k] * lambda[k - 1]) + 1e-30f);
                // Entries from k on move down one slot and slot 4 drops out, so the window stays
                // ordered.
                for (int i = 4; i > k; --i) {
                    lambda[i] = lambda[i - 1];
                    error[i] = error[i - 1];
                }
                slot = k;
            } else {
                next = std::sqrt(std::abs(lambda[k] * lambda[k + 1]) + 1e-30f);
                // In both branches the window stays ordered, with the new trial in slot 3 between
                // its neighbours; slot 4 or slot 1 drops out.
                if (k == 2) {
                    lambda[4] = lambda[3];
                    error[4] = error[3];
                } else {
                    lambda[1] = lambda[2];
                    error[1] = error[2];
                    lambda[2] = lambda[3];
                    error[2] = error[3];
                }
                slot = 3;
            }
        }
    }
}

// Solves one damped system, tries the step on the model and puts the model back; returns the
// trial's RMS fit error.
float ERMS(LayeredModel& model, Spread& survey, float& damping, InversionWork& work, GraphFrame& modelFrame,
           const InversionDisplay& display, const InterruptCheck& interrupted)
{
    InversionParameters& p = work.parameters;
    const int m = p.M;
    FArray<float, 2> t;
    // Column m + 1 holds the right-hand side.
    if (!t.AllocateForOverwrite(m, m + 1)) {
        ShowInfo(kNoTrialMatrix);
        return kNoTrial;
    }
    damping = std::abs(damping);
    const float lambda = damping;
    for (int i = 1; i <= m; ++i)
        for (int k = 1; k <= m; ++k)
            t(k, i) = work.A(k, i);
    for (int i = 1; i <= m; ++i) {
        t(i, m + 1) = work.g(i);
        // Where w is 1 and wMinus and wPlus are 0, row i is plain damping: (A + λI)Δp = g.
        t(i, i) += lambda * work.w(i);
        if (i > 1)
            t(i - 1, i) += lambda * work.wMinus(i);
        if (i < m) {
            t(i + 1, i) += lambda * work.wPlus(i);
            t(i, m + 1) += lambda * work.wPlus(i) * p.P(i + 1);
        }
        if (i > 1)
            t(i, m + 1) -= lambda * lambda * work.wMinus(i) * p.P(i - 1);
    }
    WCursorShape(kCursorBusy);
    // The solution is read from column m + 1 as the parameter step.
    GaussJordan(&t(1, 1), m, 1); // a failed pivot leaves the step partly reduced, tried as it is
    WCursorShape(kCursorArrow);

    // Kept so the model returns to the base vector after the trial.
    FArray<float> saved(m);
    for (int i = 1; i <= m; ++i) {
        saved(i) = p.P(i);
        p.P(i) += t(i, m + 1);
    }
    ApplyParameters(model, p);
    Draw(display.drawModel);

    Forward(survey, model, modelFrame);
    ShowStage("Solve and Test: " + EditExponent(lambda, 11, 2, 1));
    ShowFit(survey);
    // An interrupt leaves P and the model at the trial; Run writes p0 back afterwards.
    if (interrupted())
        return 0.0f;
    Draw(display.drawTravelTimes);
    Draw(display.drawModel);

    const float rms = survey.rmsError;
    // An improvement becomes the new best: its fit, its times and its parameters.
    if (rms < work.bestError) {
        work.bestError = rms;
        work.bestAverage = survey.averageError;
        ShowReal(kBestSoFar, rms);
        ForEachPick(survey, [&](int k, SpreadShot& shot, int i) { work.s0(k) = shot.SYNTIMES(i); });
        for (int i = 1; i <= m; ++i)
            work.p0(i) = p.P(i);
    }
    for (int i = 1; i <= m; ++i)
        p.P(i) = saved(i);
    ApplyParameters(model, p);
    return rms;
}
