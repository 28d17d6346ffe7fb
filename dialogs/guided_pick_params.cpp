/*
 * Edits the guided-pick settings in a modal dialog: the window around the pick, stored as
 * fractions of the record length but shown in ms, the clear-breaks box and the pick method. The
 * settings change only on OK, apart from the method reset made before the dialog opens.
 */
#include "dialogs/guided_pick_params.h"

#include <algorithm>
#include <cmath>

#include "dialogs/required_values.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"

using namespace GuidedPickField;

void EditGuidedPickParams(GuidedPickSettings& settings, float recordLength, bool waveletSelected, int& status)
{
    // Without a length there is no window to show in ms, nor to store.
    const bool hasLength = recordLength > 0.0f && std::isfinite(recordLength);
    WDialogLoad(kDlgGuidedPick);
    // Fractions times length: TBefore 0.1 at 500 ms shows 50; on OK, 75 entered stores 0.15.
    PutRealField(kFrom, hasLength ? settings.TBefore * recordLength : 0.0f);
    PutRealField(kTo, hasLength ? settings.TAfter * recordLength : 0.0f);
    WDialogPutCheckBox(kClearBreaksBeforePicking, settings.LClearBreaks ? 1 : 0);
    // Without a wavelet the wavelet method is disabled, and a stored choice of 4 or more becomes
    // 1, which stays even after Cancel.
    if (!waveletSelected) {
        if (settings.IGuidePick >= 4)
            settings.IGuidePick = 1;
        WDialogFieldState(kWaveletPick, 2);
    }
    constexpr int kRadios[4] = {kSimplePick, kHatherlyPick, kBoxPick, kWaveletPick};
    WDialogPutRadioButton(kRadios[std::clamp(settings.IGuidePick, 1, 4) - 1]);
    do {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk) {
            status = -1;
            return;
        }
    } while (!RealFieldsFilled({{kFrom, "ms Before"}, {kTo, "ms After"}}));
    // Without a length the window fractions keep their old values.
    if (hasLength) {
        float before = 0.0f, after = 0.0f;
        WDialogGetReal(kFrom, before);
        WDialogGetReal(kTo, after);
        settings.TBefore = before / recordLength;
        settings.TAfter = after / recordLength;
    }
    int checked = 0;
    WDialogGetCheckBox(kClearBreaksBeforePicking, checked);
    settings.LClearBreaks = checked >= 1;
    int position = 1;
    WDialogGetRadioButton(kSimplePick, position);
    settings.IGuidePick = std::clamp(position, 1, 4);
    status = 0;
}
