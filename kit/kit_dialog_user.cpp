// The acts of a person in the shown dialog, for tests and event scripts: each is refused
// where the widget would not let a person do it, and posts what a person's act posts.
#include "kit/detail/kit_dialog_format.h"
#include "kit/detail/kit_dialog_state.h"
#include "kit/detail/kit_png_file.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// A field the person can act on: shown and enabled in the dialog they look at.
DialogField* Usable(LoadedDialog*& dialog, int id)
{
    // The dialog is set even when the field is refused, so callers can tell no dialog from a
    // refused act. Only state 1 counts, so read-only fields are refused too.
    dialog = KitDialogScriptTarget();
    DialogField* field = KitDialogFieldOf(dialog, id);
    return field && field->state == 1 && field->widget->isEnabled() ? field : nullptr;
}

// "2.0" gives 2, while "2.5", empty and starred text are refused.
bool ReadWhole(const std::string& text, int& value)
{
    double number = 0.0;
    if (KitReadNumber(text, number) != 1 || number != static_cast<int>(number))
        return false;
    value = static_cast<int>(number);
    return true;
}

} // namespace

int KitDialogUserButton(int button)
{
    LoadedDialog* dialog = nullptr;
    DialogField* field = Usable(dialog, button);
    if (!dialog)
        return -1;
    // Without a field of id 2, Cancel is still pressed. A field 2 that is not a usable button is
    // refused like any other.
    bool isButton = field && field->res.kind == FieldKind::Button;
    // Cancel can always be asked for: it is what Escape and the close box mean.
    if (!isButton && !(button == 2 && !KitDialogFieldOf(dialog, 2)))
        return -1;
    KitDialogUserPressed(*dialog, button);
    return 0;
}

// Only Escape and Return are accepted, and what they do is left to the dialog's key handling.
int KitDialogUserKey(int key)
{
    LoadedDialog* dialog = KitDialogScriptTarget();
    if (!dialog || (key != 27 && key != 13))
        return -1;
    // Through the dialog's own key handling, as a key press would go.
    QKeyEvent press(QEvent::KeyPress, key == 27 ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog->widget.get(), &press);
    return 0;
}

// Each kind is checked as the widget would check a person's typing. A refused real or integer text
// returns -1 rather than reverting. A drop-down takes a 1-based position, and a tab control a
// page-dialog id.
int KitDialogUserField(int id, const std::string& value)
{
    LoadedDialog* dialog = nullptr;
    DialogField* field = Usable(dialog, id);
    if (!field)
        return -1;
    // The guard's braces end before KitDialogUserChanged, so the change is posted outside it.
    int number = 0;
    {
        KitProgramPut quiet;
        switch (field->res.kind) {
        case FieldKind::Text:
            if (auto* edit = qobject_cast<QLineEdit*>(field->widget))
                edit->setText(KitText(value));
            else
                static_cast<QPlainTextEdit*>(field->widget)->setPlainText(KitText(value));
            break;
        case FieldKind::Real:
        case FieldKind::Integer:
            if (!KitDialogValueAcceptable(*field, value))
                return -1;
            static_cast<QLineEdit*>(field->widget)->setText(KitText(value));
            field->goodText = value;
            break;
        case FieldKind::Spin:
            if (!KitDialogValueAcceptable(*field, value) || !ReadWhole(value, number))
                return -1;
            static_cast<QSpinBox*>(field->widget)->setValue(number);
            break;
        case FieldKind::TrackBar: {
            auto* slider = static_cast<QSlider*>(field->widget);
            if (!ReadWhole(value, number) || number < slider->minimum() || number > slider->maximum())
                return -1;
            slider->setValue(number);
            break;
        }
        case FieldKind::DropDown: {
            auto* list = static_cast<QComboBox*>(field->widget);
            if (!ReadWhole(value, number) || number < 1 || number > list->count())
                return -1;
            list->setCurrentIndex(number - 1);
            break;
        }
        case FieldKind::Tab: {
            auto* tabs = static_cast<QTabWidget*>(field->widget);
            int page = -1;
            for (int i = 0; ReadWhole(value, number) && i < tabs->count(); ++i)
                if (tabs->widget(i)->property("kitPage").toInt() == number)
                    page = i;
            if (page < 0)
                return -1;
            tabs->setCurrentIndex(page);
            break;
        }
        case FieldKind::Check:
            // Only 0 or 1 is accepted. Check and radio acts post their own change through the
            // functions they call, so they return here.
            return ReadWhole(value, number) && (number == 0 || number == 1) ? KitDialogUserCheck(id, number)
                                                                            : -1;
        case FieldKind::Radio:
            return KitDialogUserRadio(id);
        default:
            return -1;
        }
    }
    KitDialogUserChanged(*dialog, id, 0);
    return 0;
}

// Column and row are 1-based and must lie inside the table. The column's own state must be 1.
int KitDialogUserCell(int grid, int column, int row, const std::string& value)
{
    LoadedDialog* dialog = nullptr;
    DialogField* field = Usable(dialog, grid);
    auto* table = field ? qobject_cast<QTableWidget*>(field->widget) : nullptr;
    if (!table || column < 1 || row < 1 || column > table->columnCount() || row > table->rowCount() ||
        field->columnStates[static_cast<size_t>(column - 1)] != 1)
        return -1;
    const GridColumnResource& c = field->columns[static_cast<size_t>(column - 1)];
    QTableWidgetItem* item = table->item(row - 1, column - 1);
    {
        KitProgramPut quiet;
        if (c.kind == ColumnKind::Check) {
            int on = 0;
            if (!ReadWhole(value, on) || (on != 0 && on != 1))
                return -1;
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        } else {
            std::string text = value;
            int position = 0;
            // A drop-down column also takes a 1-based option position: with options a and b, "2"
            // becomes "b". Other text is judged as it stands.
            if (c.kind == ColumnKind::DropDown && ReadWhole(value, position) && position >= 1 &&
                position <= static_cast<int>(c.options.size()))
                text = c.options[static_cast<size_t>(position - 1)];
            if (!KitGridCellAcceptable(c, text))
                return -1;
            item->setText(KitText(text));
            // The user-role data holds the same text as the shown one.
            item->setData(Qt::UserRole, KitText(text));
        }
        table->setCurrentCell(row - 1, column - 1);
    }
    // The change names the cell packed from column and row.
    KitDialogUserChanged(*dialog, grid, KitGridPack(column, row));
    return 0;
}

int KitDialogUserRadio(int id)
{
    LoadedDialog* dialog = nullptr;
    DialogField* field = Usable(dialog, id);
    if (!field || field->res.kind != FieldKind::Radio)
        return -1;
    KitCheckRadio(*dialog, id);
    KitDialogUserChanged(*dialog, id, 0);
    return 0;
}

int KitDialogUserCheck(int id, int on)
{
    LoadedDialog* dialog = nullptr;
    DialogField* field = Usable(dialog, id);
    if (!field || field->res.kind != FieldKind::Check)
        return -1;
    {
        KitProgramPut quiet;
        // Any nonzero on checks the box.
        static_cast<QAbstractButton*>(field->widget)->setChecked(on != 0);
    }
    KitDialogUserChanged(*dialog, id, 0);
    return 0;
}

int KitDialogFieldStateOf(int id)
{
    // Reads the current dialog rather than the script target used by the acts above.
    DialogField* field = KitDialogFieldOf(KitCurrentDialog(), id);
    return field ? field->state : -1;
}

bool KitDialogShown(int id)
{
    auto it = KitLoadedDialogs().find(id);
    // A dialog that is not loaded counts as not shown.
    return it != KitLoadedDialogs().end() && it->second->shown;
}

int KitDialogSnapshot(const std::string& pngFile)
{
    LoadedDialog* dialog = KitCurrentDialog();
    if (!dialog)
        return -1;
    // Grabs the current dialog's widget as it is drawn now.
    return KitSavePng(dialog->widget->grab().toImage(), pngFile) ? 0 : -1;
}
