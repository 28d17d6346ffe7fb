// Putting and getting the values of the current dialog's fields.
#include "kit/detail/kit_dialog_format.h"
#include "kit/detail/kit_dialog_state.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace {

// Reported by WDialogGetInteger when an integer edit holds no whole number. WDialogBlankValues can
// replace it.
int g_integerBlank = 9999999;
// Reported by WDialogGetReal when a real edit's text does not read as a single number.
float g_realBlank = 1.0e20f;

// Looks the id up in the current dialog; the callers below treat a null result as nothing to do.
DialogField* Field(int id)
{
    return KitDialogFieldOf(KitCurrentDialog(), id);
}

// Gives null both for a missing field and for a widget of another class, so callers need only one
// check.
template <class W> W* As(DialogField* field)
{
    return field ? qobject_cast<W*>(field->widget) : nullptr;
}

// An unranged field accepts any value, and a ranged one is inclusive at both ends: with lo 0 and
// hi 10, 10 passes and 10.5 does not.
bool InRange(const DialogField& field, double value)
{
    return !field.res.ranged || (value >= field.res.lo && value <= field.res.hi);
}

// Records the text as the field's last good text, so KitDialogUserChecked can restore it if a
// later typed value is refused.
void SetEditText(DialogField& field, QLineEdit& edit, const std::string& text)
{
    edit.setText(KitText(text));
    field.goodText = text;
}

// An integer as typed; false for a text that is no whole number.
bool ReadInteger(const std::string& text, int& value, bool& empty)
{
    // KitReadNumber gives 0 for empty text, which alone sets empty. Fractions and magnitudes above
    // 2147483647 are refused: "3.0" gives 3, "3.5" fails, and "-2147483648" fails because its
    // magnitude exceeds the bound.
    double number = 0.0;
    int read = KitReadNumber(text, number);
    empty = read == 0;
    if (read != 1 || number != std::floor(number) || std::fabs(number) > 2147483647.0)
        return false;
    value = static_cast<int>(number);
    return true;
}

} // namespace

// Only later gets are affected; values already read are not revisited.
void WDialogBlankValues(int integerBlank, float realBlank)
{
    g_integerBlank = integerBlank;
    g_realBlank = realBlank;
}

int KitIntegerBlank()
{
    return g_integerBlank;
}
float KitRealBlank()
{
    return g_realBlank;
}

// States follow the resource rule: 0 disabled, 1 enabled, 2 read-only, 3 hidden. Other values are
// ignored and leave field.state unchanged. Line edits, text edits, tables and spins stay enabled
// in state 2 but become read-only. Every other widget is simply disabled in state 2, and every
// widget is disabled in state 3.
void KitApplyFieldState(DialogField& field, int state)
{
    if (state < 0 || state > 3)
        return;
    field.state = state;
    QWidget* w = field.widget;
    bool textual = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                   qobject_cast<QTableWidget*>(w) || qobject_cast<QSpinBox*>(w);
    bool enabled = state == 1 || (state == 2 && textual);
    w->setEnabled(enabled);
    w->setVisible(state != 3);
    // A table has no read-only flag, so editing is switched through its edit triggers, which are
    // open only in state 1.
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setReadOnly(state == 2);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        text->setReadOnly(state == 2);
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        spin->setReadOnly(state == 2);
    else if (auto* table = qobject_cast<QTableWidget*>(w))
        table->setEditTriggers(state == 1 ? QAbstractItemView::AllEditTriggers
                                          : QAbstractItemView::NoEditTriggers);
    // Companions stay enabled in states 1 to 3, so the caption of a read-only or hidden field is
    // not greyed, only hidden in state 3.
    for (QWidget* companion : field.companions) {
        companion->setEnabled(state != 0);
        companion->setVisible(state != 3);
    }
}

// Checks the radio with this id and unchecks every other radio in its group. An id with no group
// is ignored, and non-radio members are skipped by As.
void KitCheckRadio(LoadedDialog& dialog, int id)
{
    DialogField* field = KitDialogFieldOf(&dialog, id);
    if (!field || field->radioGroup < 0)
        return;
    // The guard lives until the function returns, so it covers every setChecked below.
    KitProgramPut quiet;
    for (int member : dialog.radioGroups[static_cast<size_t>(field->radioGroup)])
        if (auto* radio = As<QRadioButton>(KitDialogFieldOf(&dialog, member)))
            radio->setChecked(member == id);
}

// Runs after the person leaves a line edit. Acceptable text becomes the new good text; any other
// text is replaced by the last good text.
void KitDialogUserChecked(LoadedDialog& dialog, int id)
{
    DialogField* field = KitDialogFieldOf(&dialog, id);
    auto* edit = As<QLineEdit>(field);
    if (!edit)
        return;
    std::string text = KitTextBack(edit->text());
    if (KitDialogValueAcceptable(*field, text))
        field->goodText = text;
    else
        edit->setText(KitText(field->goodText));
}

// Real edits accept empty text (read 0) and any parsed number in range, but not text that fails to
// parse (-1). Integer edits accept empty text, while spins do not. Every other kind accepts
// anything. For example, an integer edit ranged 1 to 5 takes "" and "3" but not "6" or "2.5".
bool KitDialogValueAcceptable(const DialogField& field, const std::string& text)
{
    if (field.res.kind == FieldKind::Real) {
        double value = 0.0;
        int read = KitReadNumber(text, value);
        return read == 0 || (read == 1 && InRange(field, value));
    }
    if (field.res.kind == FieldKind::Integer || field.res.kind == FieldKind::Spin) {
        int value = 0;
        bool empty = false;
        return (ReadInteger(text, value, empty) && InRange(field, value)) ||
               (empty && field.res.kind == FieldKind::Integer);
    }
    return true;
}

void WDialogFieldState(int id, int state)
{
    if (DialogField* field = Field(id))
        KitApplyFieldState(*field, state);
}

// Moves focus to the field and makes it the dialog's current field, with the cell reset to 0.
void WDialogSetField(int id)
{
    LoadedDialog* dialog = KitCurrentDialog();
    DialogField* field = KitDialogFieldOf(dialog, id);
    if (!field)
        return;
    KitProgramPut quiet;
    field->widget->setFocus(Qt::OtherFocusReason);
    dialog->currentField = id;
    dialog->currentCell = 0;
}

// The line edit is tested first so its good text is recorded. Check boxes, radios and push buttons
// are all QAbstractButton, so each gets its caption changed. A spin is not handled and stays
// unchanged.
void WDialogPutString(int id, const std::string& text)
{
    DialogField* field = Field(id);
    if (!field)
        return;
    KitProgramPut quiet;
    QWidget* w = field->widget;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        SetEditText(*field, *edit, text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(KitText(text));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(KitText(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(KitText(text));
}

// A missing field, or a widget of none of these classes, leaves text as it was. A spin gives its
// value in decimal.
void WDialogGetString(int id, std::string& text)
{
    DialogField* field = Field(id);
    if (!field)
        return;
    QWidget* w = field->widget;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = KitTextBack(edit->text());
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        text = KitTextBack(plain->toPlainText());
    else if (auto* label = qobject_cast<QLabel*>(w))
        text = KitTextBack(label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = KitTextBack(button->text());
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        text = std::to_string(spin->value());
}

// An empty format falls back to the field's resource descriptor. An unparsable descriptor gives
// the free form.
void WDialogPutReal(int id, float value, const std::string& format)
{
    DialogField* field = Field(id);
    auto* edit = As<QLineEdit>(field);
    if (!edit)
        return;
    KitProgramPut quiet;
    const std::string& descriptor = format.empty() ? field->res.format : format;
    SetEditText(*field, *edit, KitFormatReal(value, descriptor));
}

// No range check is made here. Edit text that is empty, starred or unparsable gives the real
// blank.
void WDialogGetReal(int id, float& value)
{
    DialogField* field = Field(id);
    if (auto* spin = As<QSpinBox>(field)) {
        value = static_cast<float>(spin->value());
        return;
    }
    auto* edit = As<QLineEdit>(field);
    if (!edit)
        return;
    double number = 0.0;
    value = KitReadNumber(KitTextBack(edit->text()), number) == 1 ? static_cast<float>(number) : g_realBlank;
}

// Only records the range. It takes effect when typed text is judged by KitDialogValueAcceptable.
void WDialogRangeReal(int id, float lo, float hi)
{
    if (DialogField* field = Field(id))
        field->res.Range(lo, hi);
}

// A value outside the field's range is dropped silently and no widget changes.
void WDialogPutInteger(int id, int value)
{
    DialogField* field = Field(id);
    if (!field || !InRange(*field, value))
        return;
    KitProgramPut quiet;
    if (auto* spin = As<QSpinBox>(field))
        spin->setValue(value);
    else if (auto* edit = As<QLineEdit>(field))
        SetEditText(*field, *edit, std::to_string(value));
}

// A fraction, or text beyond int range, gives the integer blank, the same as empty text.
void WDialogGetInteger(int id, int& value)
{
    DialogField* field = Field(id);
    if (auto* spin = As<QSpinBox>(field)) {
        value = spin->value();
        return;
    }
    auto* edit = As<QLineEdit>(field);
    if (!edit)
        return;
    int number = 0;
    bool empty = false;
    value = ReadInteger(KitTextBack(edit->text()), number, empty) ? number : g_integerBlank;
}

// An inverted range is ignored. The spin's own range follows the recorded one, so the widget and
// the acceptability check agree.
void WDialogRangeInteger(int id, int lo, int hi)
{
    DialogField* field = Field(id);
    if (!field || lo > hi)
        return;
    field->res.Range(lo, hi);
    KitProgramPut quiet;
    if (auto* spin = As<QSpinBox>(field))
        spin->setRange(lo, hi);
}

// Any state of 1 or more checks the box, and 0 or a negative value unchecks it.
void WDialogPutCheckBox(int id, int state)
{
    auto* check = As<QAbstractButton>(Field(id));
    if (!check || !check->isCheckable())
        return;
    KitProgramPut quiet;
    check->setChecked(state >= 1);
}

// A widget that cannot be checked leaves state as it was.
void WDialogGetCheckBox(int id, int& state)
{
    if (auto* check = As<QAbstractButton>(Field(id)); check && check->isCheckable())
        state = check->isChecked() ? 1 : 0;
}

void WDialogPutRadioButton(int id)
{
    if (LoadedDialog* dialog = KitCurrentDialog())
        KitCheckRadio(*dialog, id);
}

// Gives the 1-based position of the checked radio within its group, or 0 when none is checked. If
// several are checked, the last one wins.
void WDialogGetRadioButton(int id, int& position)
{
    LoadedDialog* dialog = KitCurrentDialog();
    DialogField* field = KitDialogFieldOf(dialog, id);
    if (!field || field->radioGroup < 0)
        return;
    position = 0;
    const std::vector<int>& group = dialog->radioGroups[static_cast<size_t>(field->radioGroup)];
    for (size_t i = 0; i < group.size(); ++i)
        if (auto* radio = As<QRadioButton>(KitDialogFieldOf(dialog, group[i])); radio && radio->isChecked())
            position = static_cast<int>(i) + 1;
}

// A value outside the slider's range is ignored rather than clamped, unlike WDialogPutProgressBar.
void WDialogPutTrackBar(int id, int value)
{
    auto* slider = As<QSlider>(Field(id));
    if (!slider || value < slider->minimum() || value > slider->maximum())
        return;
    KitProgramPut quiet;
    slider->setValue(value);
}

void WDialogGetTrackBar(int id, int& value)
{
    if (auto* slider = As<QSlider>(Field(id)))
        value = slider->value();
}

// Equal ends are allowed here, while WDialogRangeProgressBar needs lo below hi.
void WDialogRangeTrackBar(int id, int lo, int hi)
{
    auto* slider = As<QSlider>(Field(id));
    if (!slider || lo > hi)
        return;
    KitProgramPut quiet;
    slider->setRange(lo, hi);
}

void WDialogRangeProgressBar(int id, int lo, int hi)
{
    if (auto* bar = As<QProgressBar>(Field(id)); bar && lo < hi)
        bar->setRange(lo, hi);
}

// The value is clamped to the bar's range: with 0 to 100, a put of 150 shows 100.
void WDialogPutProgressBar(int id, int value)
{
    if (auto* bar = As<QProgressBar>(Field(id)))
        bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

// An empty options list keeps the current items. The position is 1-based, and one outside 1 to
// count clears the selection: with 3 items, position 4 gives index -1.
void WDialogPutOption(int id, int position, const std::vector<std::string>& options)
{
    auto* list = As<QComboBox>(Field(id));
    if (!list)
        return;
    KitProgramPut quiet;
    if (!options.empty()) {
        list->clear();
        for (const std::string& option : options)
            list->addItem(KitText(option));
    }
    list->setCurrentIndex(position >= 1 && position <= list->count() ? position - 1 : -1);
}

// With no selection the index is -1, so the position comes back as 0.
void WDialogGetOption(int id, int& position)
{
    if (auto* list = As<QComboBox>(Field(id)))
        position = list->currentIndex() + 1;
}

// The page is a page-dialog id read from each tab's kitPage property, not a tab index. An unknown
// id changes nothing.
void WDialogSetTab(int id, int page)
{
    auto* tabs = As<QTabWidget>(Field(id));
    if (!tabs)
        return;
    KitProgramPut quiet;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->property("kitPage").toInt() == page)
            tabs->setCurrentIndex(i);
}

// Gives the page-dialog id of the shown tab, not its index.
void WDialogGetTab(int id, int& page)
{
    if (auto* tabs = As<QTabWidget>(Field(id)); tabs && tabs->currentWidget())
        page = tabs->currentWidget()->property("kitPage").toInt();
}
