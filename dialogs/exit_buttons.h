// The event loop of a semi-modeless dialog: events until one of its exit buttons.
#pragma once
#include <functional>
#include <initializer_list>

#include "kit/kit_events.h"

// Waits on the kit's events until a push button of dialog in exits is pressed and returns
// it, the dialog selected. Every other event goes to other first (when given).
int WaitForExitButton(int dialog, std::initializer_list<int> exits,
                      const std::function<void(int type, const EventRecord& event)>& other = {});

// Shows a loaded dialog semi-modeless at the default place with its field changes on,
// hands each of them to changed (the dialog selected) and waits for OK or Cancel. An OK
// that accept refuses (having said why) leaves the dialog up for another try. Returns
// kButtonOk or kButtonCancel with field changes off again and the dialog hidden, still
// loaded, so that its fields can be read.
int RunSemiModelessForm(int dialog, const std::function<void(const EventRecord& event)>& changed,
                        const std::function<bool()>& accept = {});
