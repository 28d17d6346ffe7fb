// What the user does in a dialog becomes events in the kit's queue: push buttons as
// type 3, field changes as type 10. The event scripts act through the same routines.
#include "kit/detail/kit_dialog_state.h"
#include "kit/detail/kit_internal.h"
#include "kit/kit_dialog_testing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTableWidget>
#include <QWidget>

namespace {

// The nesting depth of KitProgramPut guards; above 0, widget signals and focus changes come from
// the program and post nothing.
int g_programPuts = 0;

int FieldIdOf(const QWidget* widget, int dialog)
{
    // The walk stops at the nearest widget tagged with a dialog, so inner widgets such as a spin
    // box's editor resolve to their field; a tag of another dialog gives 0.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant d = w->property("kitDialog");
        if (d.isValid())
            return d.toInt() == dialog ? w->property("kitField").toInt() : 0;
    }
    return 0;
}

LoadedDialog* DialogOfWidget(const QWidget* widget)
{
    // Finds the enclosing kit dialog window and the loaded dialog that owns it by scanning every
    // loaded dialog; a null widget gives null.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* window = dynamic_cast<const KitDialogWidget*>(w))
            for (auto& [id, dialog] : KitLoadedDialogs())
                if (dialog->widget.get() == window)
                    return dialog.get();
    return nullptr;
}

void PostFieldChanged(const LoadedDialog& dialog, int left, int entered, int packed)
{
    EventRecord e;
    e.win = dialog.id;
    // value1 is the field left, value2 the field entered, value3 the packed grid cell or 0.
    e.value1 = left;
    e.value2 = entered;
    e.value3 = packed;
    e.time = KitNowMs();
    KitPostEvent(FieldChanged, e);
}

// Focus moving between two fields of one dialog is a field change. Focus arriving from
// elsewhere (the dialog being shown or activated) only notes the field.
void OnFocusChanged(QWidget* old, QWidget* now)
{
    if (!now || g_programPuts > 0)
        return;
    LoadedDialog* dialog = DialogOfWidget(now);
    if (!dialog)
        return;
    int field = FieldIdOf(now, dialog->id);
    if (field == 0)
        return;
    DialogField* f = KitDialogFieldOf(dialog, field);
    int packed = 0;
    // For a grid the event also carries its current cell as 1-based column and row.
    if (f && f->res.kind == FieldKind::Grid) {
        QTableWidget* table = KitGridOf(field);
        if (table && table->currentRow() >= 0 && table->currentColumn() >= 0)
            packed = KitGridPack(table->currentColumn() + 1, table->currentRow() + 1);
    }
    // Focus from outside this dialog, including from no widget, only records the field and cell.
    if (DialogOfWidget(old) != dialog) {
        dialog->currentField = field;
        dialog->currentCell = packed;
        return;
    }
    KitDialogUserEntered(*dialog, field, packed);
}

// The dialog a script line acts on: a modal dialog that is up, else the current dialog
// when it is shown, else the dialog shown last.
LoadedDialog* ScriptDialog()
{
    LoadedDialog* current = KitCurrentDialog();
    LoadedDialog* latest = nullptr;
    for (auto& [id, dialog] : KitLoadedDialogs()) {
        if (!dialog->shown)
            continue;
        // The first shown dialog with mode 1 met in the loop wins at once.
        if (dialog->mode == 1)
            return dialog.get();
        if (!latest || dialog->shownOrder > latest->shownOrder)
            latest = dialog.get();
    }
    return current && current->shown ? current : latest;
}

bool ReadInt(const std::string& word, int& value)
{
    try {
        size_t used = 0;
        value = std::stoi(word, &used);
        // The whole word must be the number: "12x" fails, and overflow throws, caught as failure.
        return used == word.size();
    } catch (...) {
        return false;
    }
}

std::string Join(const std::vector<std::string>& words, size_t from)
{
    std::string text;
    for (size_t i = from; i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    return text;
}

std::string ScriptButton(const std::vector<std::string>& w)
{
    int id = 0;
    if (w.size() != 1 || !ReadInt(w[0], id))
        return "button needs a button id";
    // Each script action returns "" on success, else the message to report.
    return KitDialogUserButton(id) == 0 ? "" : "no shown dialog has an enabled button " + w[0];
}

// The text a value of a script line types: "" stands for an emptied field or cell.
std::string TypedText(std::string text)
{
    // Only the two-character word "" is special; any other text is typed as it stands.
    return text == "\"\"" ? std::string() : text;
}

std::string ScriptField(const std::vector<std::string>& w)
{
    int id = 0;
    if (w.empty() || !ReadInt(w[0], id))
        return "field needs a field id and a value";
    if (!ScriptDialog())
        return "no dialog is open for field " + w[0];
    // A field line with no value words types empty text.
    return KitDialogUserField(id, TypedText(Join(w, 1))) == 0 ? "" : "field " + w[0] + " refused the value";
}

std::string ScriptCell(const std::vector<std::string>& w)
{
    int grid = 0, column = 0, row = 0;
    if (w.size() < 3 || !ReadInt(w[0], grid) || !ReadInt(w[1], column) || !ReadInt(w[2], row))
        return "cell needs a grid, a column, a row and a value";
    return KitDialogUserCell(grid, column, row, TypedText(Join(w, 3))) == 0 ? "" : "cell refused the value";
}

std::string ScriptRadio(const std::vector<std::string>& w)
{
    int id = 0;
    if (w.size() != 1 || !ReadInt(w[0], id))
        return "radio needs a field id";
    return KitDialogUserRadio(id) == 0 ? "" : "no enabled radio " + w[0];
}

std::string ScriptCheck(const std::vector<std::string>& w)
{
    int id = 0, on = 0;
    // Only 0 and 1 are accepted as the check state.
    if (w.size() != 2 || !ReadInt(w[0], id) || !ReadInt(w[1], on) || (on != 0 && on != 1))
        return "check needs a field id and 0 or 1";
    return KitDialogUserCheck(id, on) == 0 ? "" : "no enabled check box " + w[0];
}

} // namespace

KitProgramPut::KitProgramPut()
{
    // The guard counts while it lives, so nested puts stay quiet until the outermost ends.
    ++g_programPuts;
}
KitProgramPut::~KitProgramPut()
{
    --g_programPuts;
}
bool KitInProgramPut()
{
    return g_programPuts > 0;
}

KitDialogWidget::KitDialogWidget(LoadedDialog& owner, QWidget* parent) : QDialog(parent), owner_(owner)
{
    // Qt's own modality is off.
    setModal(false);
}

// Escape: Cancel, reported to the program, which decides whether the dialog goes.
void KitDialogWidget::reject()
{
    // QDialog's reject would hide the dialog; here Escape only posts button 2 and leaves it up.
    KitDialogUserPressed(owner_, 2);
}

void KitDialogWidget::closeEvent(QCloseEvent* event)
{
    // Ignoring the close keeps the window up; the close box posts Cancel just as Escape does.
    event->ignore();
    KitDialogUserPressed(owner_, 2);
}

void KitDialogUserPressed(LoadedDialog& dialog, int button)
{
    EventRecord e;
    e.win = dialog.id;
    e.value1 = button;
    // value2 repeats the dialog id.
    e.value2 = dialog.id;
    e.time = KitNowMs();
    KitPostEvent(PushButton, e);
}

void KitDialogUserEntered(LoadedDialog& dialog, int field, int packedCell)
{
    // Re-entering the field and cell already current posts nothing; otherwise the previous field
    // goes in as the one left, so moving from field 5 to 7 posts 5 and 7.
    if (field == dialog.currentField && packedCell == dialog.currentCell)
        return;
    int left = dialog.currentField;
    dialog.currentField = field;
    dialog.currentCell = packedCell;
    PostFieldChanged(dialog, left, field, packedCell);
}

void KitDialogUserChanged(LoadedDialog& dialog, int field, int packedCell)
{
    dialog.currentField = field;
    dialog.currentCell = packedCell;
    // A change always posts, with the field as both left and entered.
    PostFieldChanged(dialog, field, field, packedCell);
}

void KitDialogWatchFocus()
{
    static bool watching = false;
    // Runs once, and only after a QApplication exists; later calls do nothing.
    if (watching || !qApp)
        return;
    watching = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &OnFocusChanged);
    KitRegisterScriptAction("button", ScriptButton);
    KitRegisterScriptAction("field", ScriptField);
    KitRegisterScriptAction("cell", ScriptCell);
    KitRegisterScriptAction("radio", ScriptRadio);
    KitRegisterScriptAction("check", ScriptCheck);
    // At teardown every loaded dialog is dropped.
    KitRegisterTeardown([] { KitLoadedDialogs().clear(); });
}

LoadedDialog* KitDialogScriptTarget()
{
    return ScriptDialog();
}
