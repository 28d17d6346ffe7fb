// Mouse interaction in the main window and the split window: zoom boxes, hover
// read-outs, highlights, drags of labels, fit ends, faults, vertices and layers, pop-up
// menus and clicks.
#pragma once
#include "shell/main_state.h"

// Handles one mouse event (button down 4, button up 5, move 6) of the main loop.
void HandleMouseEvent(MainState& state, int type, const EventRecord& event);

// A menu command or a dialog's field change interrupts the gesture: a zoom box on the
// screen is erased, the button word cleared. endDrags also ends the label, fit-end and
// fault drags (the label and fault commands act on what they were dragging).
void InterruptGesture(MainState& state, bool endDrags);
