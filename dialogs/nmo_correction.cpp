/*
 * Loads the NMO dialog with T-0, velocity and depth, shows it modally and reads the three values
 * back into nmo only on OK. Cancel leaves nmo untouched and sets status -1.
 */
#include "dialogs/nmo_correction.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

void EditNmoCorrection(NmoParams& nmo, int& status)
{
    using namespace TracePlotField;
    WDialogLoad(kDlgNmoCorrection);
    WDialogPutReal(kZeroTime, nmo.t0);
    WDialogPutReal(kVelocity, nmo.velocity);
    WDialogPutReal(kDepth, nmo.depth);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    WDialogGetReal(kZeroTime, nmo.t0);
    WDialogGetReal(kVelocity, nmo.velocity);
    WDialogGetReal(kDepth, nmo.depth);
    status = 0;
}
