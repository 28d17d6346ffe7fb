#include "dialogs/exit_buttons.h"

#include <algorithm>

#include "kit/kit_dialogs.h"

int WaitForExitButton(int dialog, std::initializer_list<int> exits,
                      const std::function<void(int type, const EventRecord& event)>& other)
{
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        if (type == PushButton && e.win == dialog &&
            std::find(exits.begin(), exits.end(), e.value1) != exits.end()) {
            WDialogSelect(dialog);
            return e.value1;
        }
        if (other)
            other(type, e);
    }
}
