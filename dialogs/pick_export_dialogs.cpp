#include "dialogs/pick_export_dialogs.h"

#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

namespace {

constexpr std::size_t kTextLength = 8;
constexpr int kWriteDead = 2;

} // namespace

void AskDeadTraceExport(DeadTraceExport& exportChoice, int& status)
{
    using namespace PickExportField;
    WDialogLoad(kDlgPickExportDeadTraces);
    WDialogPutRadioButton(exportChoice.mode < kWriteDead ? kDoNotExportDeadTraces : kExportDeadTracesUsingString);
    WDialogPutString(kDeadTraceString, exportChoice.text);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    int position = 1;
    WDialogGetRadioButton(kDoNotExportDeadTraces, position);
    std::string text;
    WDialogGetString(kDeadTraceString, text);
    text.resize(kTextLength, ' ');
    exportChoice.mode = position;
    exportChoice.text = text;
    status = 0;
}

void AskBreakPickExportFormat(int& format, int& status)
{
    using namespace PickExportField;
    WDialogLoad(kDlgBreakPickExportFormat);
    WDialogPutRadioButton(format <= 1   ? kTraceNumberAndTimeMs
                          : format == 2 ? kTracePositionAndTimeMs
                                        : kTraceNumberPositionAndTimeMs);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        return;
    }
    WDialogGetRadioButton(kTraceNumberAndTimeMs, format);
    status = 0;
}
