// The event loop of a semi-modeless dialog: events until one of its exit buttons.
#pragma once
#include <functional>
#include <initializer_list>

#include "kit/kit_events.h"

// Waits on the kit's events until a push button of dialog in exits is pressed and returns
// it, the dialog selected. Every other event goes to other first (when given).
int WaitForExitButton(int dialog, std::initializer_list<int> exits,
                      const std::function<void(int type, const EventRecord& event)>& other = {});
