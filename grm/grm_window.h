// The GRM window's loop as far as leaving it: the window waits for the user and lets
// him go by the close box or Close, asking first when no composite section was made.
#pragma once
#include "grm/grm_host.h"
#include "survey/composite_section.h"

// Asked when the GRM window is left without a composite section made in it.
inline constexpr char kMissingCompositeQuestion[] =
    "By closing this window now you will leave with no GRM interpretation because you did not use the Make "
    "Composite Section menu option under Calculate.\r\nDo you wish to proceed?";

// True when the user may leave: the section is valid, or he confirms leaving without one.
bool ConfirmLeaveGrmWindow(const CompositeSection& composite);

// Waits for events in the GRM window (window 0) until the user leaves it with its close
// box or Close (command 1). Events of other kinds and windows are passed over.
GrmWindowExit RunGrmEventLoop(const CompositeSection& composite);
