// ToggleShotHighlight: the XOR highlight of the selected shot.
#include "views/shot_highlight.h"

#include <algorithm>
#include <vector>

#include "support/array_shifts.h"
#include "support/interpolation.h"
#include "support/plot_curves.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_symbols.h"
#include "views/shot_curve.h"

void ToggleShotHighlight(const Spread& spread, GraphFrame& frame, int shot)
{
    if (shot < 1 || shot > spread.shotCount)
        return;
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    const SpreadShot& s = spread.shots(shot);
    const int p = s.pickCount;
    if (p < 1)
        return;

    SaveXorMode();
    XorModeOn();
    SetColour(15);
    DrawFlagSymbols(s.OFFSETS.data(), s.TRTIMES.data(), p, s.LMASK.data(), frame);
    DrawShotPoint(s, frame);
    const float sx = s.shotInline;

    // The shot point goes into the curve wherever it lies between picks, whatever the
    // layers, so the highlight shows where the shot sits on its own curve.
    std::vector<float> x(static_cast<std::size_t>(p) + 1);
    std::vector<float> t(static_cast<std::size_t>(p) + 1);
    std::copy_n(s.OFFSETS.data(), p, x.data());
    std::copy_n(s.TRTIMES.data(), p, t.data());
    int n = p;
    const int k = BracketIndex(x.data(), p, sx);
    if (k >= 1 && k <= p) {
        InsertReal(x.data(), k, p + 1, sx);
        InsertReal(t.data(), k, p + 1, 0.0f);
        n = p + 1;
    }
    DrawCurve(x.data(), t.data(), n, false, frame);
    RestoreXorMode();
}
