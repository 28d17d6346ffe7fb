// Apparent velocity of a dragged line.
#include "grm/apparent_velocity.h"

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "support/fortran_edit.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"

#include <cmath>
#include <string>

namespace {

constexpr float kBlank = 1e20f;
constexpr std::size_t kTextBytes = 20;

} // namespace

float ApparentVelocity(const ApparentVelocityLine& line)
{
    const float dt = line.T2 - line.T1;
    // Both ends at one time: no finite velocity, and no division by zero.
    if (dt == 0.0f)
        return kBlank;
    return std::fabs((line.X2 - line.X1) / dt) * 1000.0f;
}

std::string ApparentVelocityText(float velocity)
{
    std::string text = "Vel: ";
    text += velocity > 1e10f ? std::string(7, ' ') : EditFixed(velocity, 7, 1);
    text.resize(kTextBytes, ' ');
    return text;
}

namespace {

// Draws the line in the current window, stores its velocity and shows it in status-bar
// part 5 of that window; the exclusive-or mode is on afterwards.
void DrawLineAndShowVelocity(ApparentVelocityLine& line, GraphFrame& CursorFrame)
{
    PlotPen(CursorFrame.XORIG, CursorFrame.YORIG, -3, CursorFrame);
    SaveXorMode();
    XorModeOn();
    MoveToWorld(line.X1, line.T1, CursorFrame);
    DrawToWorld(line.X2, line.T2, CursorFrame);
    line.Velocity = ApparentVelocity(line);
    WStatusBarText(5, ApparentVelocityText(line.Velocity));
}

} // namespace

void ShowApparentVelocity(ApparentVelocityLine& line, GraphFrame& CursorFrame)
{
    WindowSetCurrent(0);
    DrawLineAndShowVelocity(line, CursorFrame);
    RestoreXorMode();
}

void ShowGrmApparentVelocity(int window, ApparentVelocityLine& line, GraphFrame& CursorFrame,
                             GraphFrame& VelocityCursorFrame)
{
    WindowSetCurrent(window);
    DrawLineAndShowVelocity(line, CursorFrame);
    // Equal end times have no velocity to draw at; the status text shows it blank.
    if (line.Velocity <= 1e10f) {
        WindowSetCurrent(0);
        PlotPen(VelocityCursorFrame.XORIG, VelocityCursorFrame.YORIG, -3, VelocityCursorFrame);
        MoveToWorld(line.X1, line.Velocity, VelocityCursorFrame);
        DrawToWorld(line.X2, line.Velocity, VelocityCursorFrame);
    }
    WindowSetCurrent(window);
    RestoreXorMode();
}
