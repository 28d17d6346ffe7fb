// The synthetic curve of one shot.
#include "model/shot_synthetic.h"

#include <cmath>

#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "support/plot_world_pen.h"

namespace {

constexpr int kXorStyle = 3;
constexpr int kBrightStyle = 2;
constexpr int kBrightColour = 15;
constexpr int kSyntheticColour = 9;

} // namespace

void PlotShotSynthetic(int shot, int style, bool line, bool symbols, const Spread& survey, GraphFrame& frame)
{
    // Only bit 1 of CALCFLAG marks a shot whose synthetic times were computed.
    if ((survey.CALCFLAG(shot) & 1) == 0)
        return;
    const SpreadShot& s = survey.shots(shot);
    const int n = s.pickCount;
    if (n < 1)
        return;
    if (style == kXorStyle)
        XorModeOn();
    else
        XorModeOff();
    SetColour(style == kBrightStyle ? kBrightColour : kSyntheticColour);

    const float x = s.shotInline;
    // Picks within this of the shot do not count as lying apart from it. e.g. offsets 0 to 100
    // over 11 picks give 100 / 11 x 0.01 ≈ 0.091.
    const float tolerance = std::abs(s.OFFSETS(n) - s.OFFSETS(1)) / static_cast<float>(n) * 0.01f;
    bool started = false;
    // When the shot lies before the first pick, the line starts at the shot point.
    if (line && x < s.OFFSETS(1) - tolerance) {
        MoveToWorld(x, 0, frame);
        started = true;
    }
    for (int i = 1; i <= n; ++i) {
        if (line) {
            // When the shot falls between picks i - 1 and i, the line passes through (x, 0) on its
            // way to pick i.
            if (i > 1 && s.OFFSETS(i - 1) + tolerance < x && x < s.OFFSETS(i) - tolerance)
                DrawToWorld(x, 0, frame);
            if (started) {
                DrawToWorld(s.OFFSETS(i), s.SYNTIMES(i), frame);
            } else {
                MoveToWorld(s.OFFSETS(i), s.SYNTIMES(i), frame);
                started = true;
            }
        }
        if (symbols)
            DrawSymbols(&s.OFFSETS(i), &s.SYNTIMES(i), 1, frame);
    }
    // When the shot lies beyond the last pick, the line ends at the shot point.
    if (line && x > s.OFFSETS(n) + tolerance)
        DrawToWorld(x, 0, frame);
}
