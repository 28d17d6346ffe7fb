/*
 * Runs the kit's event loop for semi-modeless dialogs. WaitForExitButton hands each event that is
 * not an exit button to a callback. RunSemiModelessForm builds on it: it forwards this dialog's
 * field changes to changed and keeps waiting while accept refuses an OK.
 */
#include "dialogs/exit_buttons.h"

#include <algorithm>

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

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

int RunSemiModelessForm(int dialog, const std::function<void(const EventRecord& event)>& changed,
                        const std::function<bool()>& accept)
{
    WEventTypeEnable(FieldChanged, true);
    WEventTypeEnable(PushButton, true);
    WDialogShow(-1, -1, 0, 3);
    int button = kButtonCancel;
    for (;;) {
        button = WaitForExitButton(dialog, {kButtonOk, kButtonCancel}, [&](int type, const EventRecord& e) {
            if (type != FieldChanged || e.win != dialog || !changed)
                return;
            WDialogSelect(dialog);
            changed(e);
        });
        // A Cancel ends the loop at once; an OK ends it unless accept is given and returns false.
        if (button != kButtonOk || !accept || accept())
            break;
    }
    // PushButton events stay enabled on return; only field changes are turned off.
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(dialog);
    WDialogHide();
    return button;
}
