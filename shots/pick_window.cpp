// The pick window and the cursor read-outs.
#include "shots/pick_window.h"

#include "kit/kit_windows.h"
#include "support/fortran_edit.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_symbols.h"

#include <cmath>

namespace {

constexpr int kBoxColour = 13;

// The stored box, drawn in exclusive-or: drawing it again removes it.
void DrawBox(PickWindow& window, int shotWindow, GraphFrame& frame)
{
    WindowSetCurrent(shotWindow);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    SetColour(kBoxColour);
    SaveXorMode();
    XorModeOn();
    const int type = frame.ISYMB;
    frame.ISYMB = 0; // a plain rectangle
    DrawSymbol(window.BoxCentreX, window.BoxCentreY, window.BoxHalfWidth, window.BoxHalfHeight, false, frame);
    frame.ISYMB = type;
    RestoreXorMode();
}

} // namespace

void ErasePickBox(PickWindow& window, int shotWindow, GraphFrame& frame)
{
    if (!window.BoxShown)
        return;
    DrawBox(window, shotWindow, frame);
    window.BoxShown = false;
}

void ClosePickWindow(PickWindow& window, int shotWindow, GraphFrame& frame)
{
    if (shotWindow > 0)
        ErasePickBox(window, shotWindow, frame);
    window.BoxShown = false;
    if (window.handle > 0)
        WindowCloseChild(window.handle);
    window.handle = -1;
    window.CrossShown = false;
    window.DrawnTrace = 0;
    if (shotWindow > 0)
        WindowSetCurrent(shotWindow);
}

std::string AmplitudeText(float value)
{
    const double v = value;
    const double a = std::fabs(v);
    if (a < 1.0e-9)
        return EditExponent(v, 13, 5, 1) + " V";
    if (a < 1.0e-7)
        return EditFixed(v * 1.0e9, 9, 2) + " nV";
    if (a < 1.0e-4)
        return EditFixed(v * 1.0e6, 9, 2) + " uV";
    if (a < 0.1)
        return EditFixed(v * 1000.0, 9, 2) + " mV";
    if (a < 100.0)
        return EditFixed(v, 9, 4) + " V";
    if (a < 1.0e5)
        return EditFixed(v / 1000.0, 9, 1) + " kV";
    if (a < 1.0e6)
        return EditInteger(std::llround(v), 9) + " V";
    return EditExponent(v, 13, 5, 1) + " V";
}
