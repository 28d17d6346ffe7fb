#include "grm/grm_window.h"

#include "dialogs/show_confirmation.h"
#include "kit/kit_events.h"
#include "resources/command_ids.h"

bool ConfirmLeaveGrmWindow(const CompositeSection& composite)
{
    if (composite.DDVALID)
        return true;
    int status = 0;
    ShowConfirmation(kMissingCompositeQuestion, status);
    return status == 0;
}

GrmWindowExit RunGrmEventLoop(const CompositeSection& composite)
{
    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        const bool closeBox = type == CloseRequest && event.win == 0;
        const bool closeCommand = type == MenuSelect && event.win == 0 && event.value1 == kCmdOk;
        if ((closeBox || closeCommand) && ConfirmLeaveGrmWindow(composite))
            return GrmWindowExit::Leave;
    }
}
