// Loading, showing and hiding dialogs; the current dialog and the answers it leaves.
#include "kit/kit_dialogs.h"

#include "kit/detail/kit_dialog_state.h"
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_dialog_testing.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <utility>

namespace {

// Resources registered by id. The map is a function-local static, so it is built on its first use,
// whichever caller comes first.
std::map<int, DialogResource>& Registry()
{
    static std::map<int, DialogResource> registry;
    return registry;
}

// Id of the selected dialog, 0 for none. WDialogSelect sets it without a check, so it can name an
// id that is not loaded; KitCurrentDialog then gives null and the dialog calls do nothing.
int g_current = 0;
// The first value of the push button that ended the last modal run. It is kept until the next run
// or a reset.
int g_lastExit = 0;
int g_commonAnswer = 0;
int g_showCounter = 0;

// Does nothing for a dialog that is already hidden, so the transcript gets one line for each
// actual hide. Modality goes back to non-modal, and WDialogShow sets it again on the next show.
void Hide(LoadedDialog& dialog)
{
    if (!dialog.shown)
        return;
    dialog.shown = false;
    dialog.widget->hide();
    dialog.widget->setWindowModality(Qt::NonModal);
    KitTranscript("dialog " + std::to_string(dialog.id) + " hidden");
}

void Load(int resource, int id, int owner)
{
    KitDialogWatchFocus();
    auto& loaded = KitLoadedDialogs();
    // Loading under an id that is already in use hides and destroys the old dialog first, even
    // when the new resource turns out to be missing.
    auto it = loaded.find(id);
    if (it != loaded.end()) {
        Hide(*it->second);
        loaded.erase(it);
    }
    const DialogResource* res = KitDialogResourceOf(resource);
    // An unknown resource leaves nothing selected, so the dialog calls that follow act on nothing
    // rather than on the previous dialog.
    if (!res) {
        g_current = 0;
        KitTranscript("dialog " + std::to_string(resource) + " missing");
        return;
    }
    auto dialog = std::make_unique<LoadedDialog>();
    dialog->id = id;
    dialog->resource = resource;
    KitBuildDialog(*dialog, *res, KitDialogParentWindow(owner));
    loaded[id] = std::move(dialog);
    g_current = id;
}

// Centred over the main window, or over the screen before that opens.
QPoint DefaultPlace(const QWidget& dialog)
{
    QRect area;
    if (QWidget* main = KitMainWidget(); main && main->isVisible())
        area = main->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QSize size = dialog.frameGeometry().size();
    // Example: an area at 0,0 of 800 by 600 has its centre at 399,299 in Qt, so a 200 by 100
    // dialog goes to 299,249. The clamp stops a dialog larger than the area from starting above or
    // left of 0.
    QPoint place = area.center() - QPoint(size.width() / 2, size.height() / 2);
    return QPoint(std::max(place.x(), 0), std::max(place.y(), 0));
}

// A modal dialog reads its push buttons from the kit's queue like every other window;
// events for other windows that were queued meanwhile are kept for after it.
void RunModal(LoadedDialog& dialog)
{
    // Push buttons are switched on for the run and the program's own setting is restored
    // afterwards. Kept events are posted only after that, so kept push buttons of other windows
    // are dropped if the program had them off.
    bool buttonsOn = KitEventEnabled(PushButton);
    WEventTypeEnable(PushButton, true);
    std::vector<std::pair<int, EventRecord>> kept;
    int id = dialog.id;
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        // Only this dialog's push buttons end the run; its field changes are read and thrown away.
        if (e.win == id && (type == PushButton || type == FieldChanged)) {
            if (type == PushButton) {
                g_lastExit = e.value1;
                break;
            }
            continue;
        }
        // Timer ticks are dropped rather than kept. Every other event for other windows is posted
        // again, in order, once the run ends.
        if (type != TimerExpired)
            kept.emplace_back(type, e);
    }
    WEventTypeEnable(PushButton, buttonsOn);
    // Looked up again by id, so the dialog is hidden only if it is still loaded.
    auto still = KitLoadedDialogs().find(id);
    if (still != KitLoadedDialogs().end())
        Hide(*still->second);
    for (const auto& [type, e] : kept)
        KitPostEvent(type, e);
}

} // namespace

void KitRegisterDialog(const DialogResource& dialog)
{
    KitDialogWatchFocus();
    Registry()[dialog.id] = dialog;
}

const DialogResource* KitDialogResourceOf(int id)
{
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : &it->second;
}

std::map<int, std::unique_ptr<LoadedDialog>>& KitLoadedDialogs()
{
    static std::map<int, std::unique_ptr<LoadedDialog>> loaded;
    return loaded;
}

LoadedDialog* KitCurrentDialog()
{
    auto& loaded = KitLoadedDialogs();
    auto it = loaded.find(g_current);
    return it == loaded.end() ? nullptr : it->second.get();
}

DialogField* KitDialogFieldOf(LoadedDialog* dialog, int field)
{
    if (!dialog)
        return nullptr;
    auto it = dialog->fields.find(field);
    return it == dialog->fields.end() ? nullptr : &it->second;
}

QWidget* KitDialogParentWindow(int window)
{
    if (window > 0)
        if (KitWindow* w = KitFindWindow(window))
            return w->frame;
    return KitMainWidget();
}

void WDialogLoad(int id)
{
    Load(id, id, 0);
}
void WDialogLoad(int resource, int id)
{
    Load(resource, id, 0);
}
void WDialogLoad(int resource, int id, int ownerWindow)
{
    Load(resource, id, ownerWindow);
}

void WDialogSelect(int id)
{
    g_current = id;
}

void WDialogShow(int x, int y, int focusField, int mode)
{
    LoadedDialog* dialog = KitCurrentDialog();
    if (!dialog)
        return;
    KitDialogWidget& widget = *dialog->widget;
    {
        KitProgramPut quiet;
        dialog->mode = mode;
        widget.setWindowModality(mode == 1 ? Qt::ApplicationModal : Qt::NonModal);
        widget.adjustSize();
        // The default place needs both coordinates to be -1; a single -1 is used as a real
        // coordinate.
        widget.move(x == -1 && y == -1 ? DefaultPlace(widget) : QPoint(x, y));
        widget.show();
        widget.raise();
        widget.activateWindow();
        if (focusField > 0)
            WDialogSetField(focusField);
    }
    // Stamped on every show, even when the dialog was already visible. The transcript line comes
    // only on the first show.
    dialog->shownOrder = ++g_showCounter;
    if (!dialog->shown) {
        dialog->shown = true;
        KitTranscript("dialog " + std::to_string(dialog->id) + " shown");
    }
    // A modal show blocks here until one of the dialog's push buttons ends the run, which also
    // hides it.
    if (mode == 1)
        RunModal(*dialog);
}

void WDialogHide()
{
    if (LoadedDialog* dialog = KitCurrentDialog())
        Hide(*dialog);
}

void WDialogUnload()
{
    LoadedDialog* dialog = KitCurrentDialog();
    if (!dialog)
        return;
    Hide(*dialog);
    KitLoadedDialogs().erase(dialog->id);
    g_current = 0;
}

void WDialogTitle(const std::string& title)
{
    if (LoadedDialog* dialog = KitCurrentDialog())
        dialog->widget->setWindowTitle(KitText(title));
}

int WDialogQuery(int code)
{
    switch (code) {
    case 1:
        return g_lastExit;
    case 4:
        return g_commonAnswer;
    case 6:
    case 7: {
        LoadedDialog* dialog = KitCurrentDialog();
        // Position queries give -1 when there is no current dialog; codes other than 1, 4, 6 and 7
        // give 0.
        if (!dialog)
            return -1;
        QPoint place = dialog->widget->pos();
        return code == 6 ? place.x() : place.y();
    }
    default:
        return 0;
    }
}

void KitSetCommonDialogAnswer(int answer)
{
    g_commonAnswer = answer;
}

void KitDialogsReset()
{
    // Every dialog is hidden before the map is cleared, so each shown one gets its transcript
    // line. Registered resources and g_showCounter are kept.
    for (auto& [id, dialog] : KitLoadedDialogs())
        Hide(*dialog);
    KitLoadedDialogs().clear();
    g_current = 0;
    g_lastExit = 0;
    g_commonAnswer = 0;
}
