// The user-interrupt poll of long computations: a push button of a semi-modeless dialog
// (such as the Cancel of a progress dialog) latches the interrupt until it is reset.
#pragma once
#include "kit/kit_events.h"

// With reset true: clears the interrupt and returns false. Otherwise takes at most one
// event from the kit's queue without waiting; a push button sets the interrupt. Returns
// the interrupt, which stays set until a reset.
bool PollInterrupt(bool reset);
// The same, handing the event taken (type 0 when none) to the caller.
bool PollInterruptInto(bool reset, int& type, EventRecord& event);

// Where the poll takes its events from; nullptr restores the kit's WEventPeek. Tests
// feed the poll from a queue of their own.
using EventPeekFunction = void (*)(int& type, EventRecord& event);
void SetInterruptEventSource(EventPeekFunction peek);
