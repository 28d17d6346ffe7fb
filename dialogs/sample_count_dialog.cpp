/*
 * Asks for the first byte of the sample count in the binary header and in the trace headers,
 * showing each last byte three bytes further on. The form's event callback rewrites both last-byte
 * fields on every event, so they follow what is typed. Only the first bytes are read back on OK.
 */
#include "dialogs/sample_count_dialog.h"

#include "dialogs/exit_buttons.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "resources/dialog_ids.h"

namespace {

constexpr int kCountBytes = 3; // the last byte lies three after the first

// Reads a first-byte field and writes first + 3 into its last-byte field, so 17 gives 20.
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
    const int button = RunSemiModelessForm(kDlgSampleCountPosition, [](const EventRecord&) {
        FollowFirstByte(kSampleCountFromByteBinary, kSampleCountToByteBinary);
        FollowFirstByte(kSampleCountFromByteTrace, kSampleCountToByteTrace);
    });
    // Cancel returns before anything is read, so positions keeps its values.
    if (button != kButtonOk)
        return -1;
    WDialogGetInteger(kSampleCountFromByteBinary, positions.binaryHeader);
    WDialogGetInteger(kSampleCountFromByteTrace, positions.traceHeader);
    return 0;
}
