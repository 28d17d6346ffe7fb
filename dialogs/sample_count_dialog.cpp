#include "dialogs/sample_count_dialog.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "resources/dialog_ids.h"

namespace {

constexpr int kCountBytes = 3; // the last byte lies three after the first

void FollowFirstByte(int first, int last)
{
    int value = 0;
    WDialogGetInteger(first, value);
    WDialogPutInteger(last, value + kCountBytes);
}

} // namespace

int AskSampleCountPositions(SampleCountPositions& positions)
{
    using namespace PickExportField;
    WDialogLoad(kDlgSampleCountPosition);
    WDialogPutInteger(kSampleCountFromByteBinary, positions.binaryHeader);
    WDialogPutInteger(kSampleCountToByteBinary, positions.binaryHeader + kCountBytes);
    WDialogPutInteger(kSampleCountFromByteTrace, positions.traceHeader);
    WDialogPutInteger(kSampleCountToByteTrace, positions.traceHeader + kCountBytes);
    WEventTypeEnable(FieldChanged, true);
    WEventTypeEnable(PushButton, true);
    WDialogShow(-1, -1, 0, 3);
    int status = -1;
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        if (e.win != kDlgSampleCountPosition)
            continue;
        if (type == FieldChanged) {
            FollowFirstByte(kSampleCountFromByteBinary, kSampleCountToByteBinary);
            FollowFirstByte(kSampleCountFromByteTrace, kSampleCountToByteTrace);
        } else if (type == PushButton && (e.value1 == kButtonOk || e.value1 == kButtonCancel)) {
            if (e.value1 == kButtonOk) {
                WDialogGetInteger(kSampleCountFromByteBinary, positions.binaryHeader);
                WDialogGetInteger(kSampleCountFromByteTrace, positions.traceHeader);
                status = 0;
            }
            break;
        }
    }
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(kDlgSampleCountPosition);
    WDialogHide();
    return status;
}
