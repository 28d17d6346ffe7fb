// The interrupt flag and its poll.
#include "support/interrupt_poll.h"

namespace {

constexpr int kPushButtonEvent = 3; // a push button of any dialog
bool interrupted = false;
EventPeekFunction eventSource = nullptr;

} // namespace

bool PollInterruptInto(bool reset, int& type, EventRecord& event)
{
    type = 0;
    // A reset clears the latch without looking at the event queue.
    if (reset) {
        interrupted = false;
        return false;
    }
    (eventSource ? eventSource : WEventPeek)(type, event);
    // Only a push-button event sets the latch. Other events are taken without clearing it, so an
    // interrupt is reported on every poll until a reset.
    if (type == kPushButtonEvent)
        interrupted = true;
    return interrupted;
}

bool PollInterrupt(bool reset)
{
    int type = 0;
    EventRecord event;
    return PollInterruptInto(reset, type, event);
}

void SetInterruptEventSource(EventPeekFunction peek)
{
    eventSource = peek;
}
