// The apparent velocity of a fitted line while one of its ends is dragged: the line is
// drawn in exclusive-or (a second call erases it) and its velocity shown in the status bar.
#pragma once
#include "support/graph_frame.h"

#include <string>

// The line being edited, in the world units of the frame it lies in: distances X1, X2,
// times T1, T2 (ms) set by the caller, and the velocity (distance per second) last
// computed; 1e20 when the two times are equal.
struct ApparentVelocityLine {
    float X1 = 0;
    float X2 = 0;
    float T1 = 0;
    float T2 = 0;
    float Velocity = 0;
};

// |dX / dT| x 1000; the blank 1e20 when the times are equal.
float ApparentVelocity(const ApparentVelocityLine& line);

// "Vel: " and the velocity in seven characters with one decimal, 20 characters in all;
// a blank velocity leaves the value blank.
std::string ApparentVelocityText(float velocity);

// Draws the line in the main window in the current colour in exclusive-or, stores its
// velocity and writes the text into status-bar part 5. CursorFrame is the frame of the
// plot the line lies in. Leaves the main window current and the exclusive-or mode as it
// was.
void ShowApparentVelocity(ApparentVelocityLine& line, GraphFrame& CursorFrame);

// The same for the fitted line of a time/intercept segment in `window` (the Shot Pair
// window), which also shows the velocity as a horizontal line across the segment's
// distances in the GRM window's velocity panel (window 0), against VelocityCursorFrame,
// in exclusive-or too. A blank velocity draws no panel line. Leaves `window` current and
// the exclusive-or mode as it was.
void ShowGrmApparentVelocity(int window, ApparentVelocityLine& line, GraphFrame& CursorFrame,
                             GraphFrame& VelocityCursorFrame);
