// EditGuidedPickParams: the method and time window of guided picking.
#pragma once
#include "dialogs/guided_pick_settings.h"

// Dialog 205 on the settings, the window shown in ms of a record recordLength ms long.
// Without a selected wavelet the wavelet method cannot be chosen, and a stored wavelet
// method becomes the simple one (also after Cancel). OK stores the method, the check box
// and, when the record has a length, the window as fractions of it. status 0 or -1.
void EditGuidedPickParams(GuidedPickSettings& settings, float recordLength, bool waveletSelected,
                          int& status);
