// Widgets of a dialog from its resource, laid out automatically.
#include "kit/detail/kit_dialog_format.h"
#include "kit/detail/kit_dialog_state.h"
#include "kit/detail/kit_qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

QString Q(const std::string& s)
{
    return KitText(s);
}

int SpinBound(double v)
{
    // Clamping before the cast keeps out-of-range doubles, such as 1e12, within int, since
    // converting them directly is undefined.
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Editors of the spin and drop-down columns of a grid.
class GridDelegate : public QStyledItemDelegate {
  public:
    // The delegate reads the column kinds through field, so that DialogField must stay in place as
    // long as the table lives.
    GridDelegate(DialogField& field, QObject* parent) : QStyledItemDelegate(parent), field_(field) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const GridColumnResource& c = field_.columns[static_cast<size_t>(index.column())];
        if (c.kind == ColumnKind::Spin) {
            auto* spin = new QSpinBox(parent);
            // An unranged spin column allows the whole int range.
            spin->setRange(c.ranged ? SpinBound(c.lo) : INT_MIN, c.ranged ? SpinBound(c.hi) : INT_MAX);
            return spin;
        }
        if (c.kind == ColumnKind::DropDown) {
            auto* list = new QComboBox(parent);
            for (const std::string& choice : c.options)
                list->addItem(Q(choice));
            return list;
        }
        // Other columns get Qt's default text editor.
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->setValue(index.data().toString().toInt());
        else if (auto* list = qobject_cast<QComboBox*>(editor))
            list->setCurrentText(index.data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            model->setData(index, QString::number(spin->value()));
        else if (auto* list = qobject_cast<QComboBox*>(editor))
            model->setData(index, list->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

  private:
    DialogField& field_;
};

// Builds the widgets of one dialog, registering each field with an id in dialog_.fields and each
// radio in dialog_.radioGroups.
class Builder {
  public:
    Builder(LoadedDialog& dialog, QWidget* window) : dialog_(dialog), window_(window) {}

    // Lays out the fields of one resource (the dialog or a tab page) into layout.
    void Build(const DialogResource& res, QVBoxLayout* layout, QHBoxLayout* buttons)
    {
        size_t i = 0;
        // Consecutive fields with the same box name share one grid; a later run with the same name
        // gets another grid and group box.
        while (i < res.fields.size()) {
            const std::string& box = res.fields[i].box;
            QGridLayout* grid = new QGridLayout;
            // Column 1, the field column, takes the spare width.
            grid->setColumnStretch(1, 1);
            if (box.empty()) {
                layout->addLayout(grid);
            } else {
                auto* group = new QGroupBox(Q(box));
                group->setLayout(grid);
                layout->addWidget(group);
            }
            int row = 0;
            // Reset for each grid, so a run of radios in a new box always opens a new group.
            bool previousRadio = false;
            for (; i < res.fields.size() && res.fields[i].box == box; ++i) {
                const FieldResource& f = res.fields[i];
                // Outside boxes, buttons go to the bottom row when there is one; on tab pages,
                // where buttons is null, they become grid rows.
                if (f.kind == FieldKind::Button && box.empty() && buttons) {
                    AddButton(f, buttons);
                    previousRadio = false;
                    continue;
                }
                // A radio opens a new group after any non-radio field or when marked newGroup:
                // Radio, Radio, Check, Radio gives groups {1, 2} and {4}.
                if (f.kind == FieldKind::Radio && (!previousRadio || f.newGroup))
                    dialog_.radioGroups.emplace_back();
                AddRow(f, grid, row++);
                previousRadio = f.kind == FieldKind::Radio;
            }
        }
    }

  private:
    DialogField& Register(const FieldResource& f, QWidget* widget)
    {
        // These properties let focus handling walk from any widget up to its dialog and field.
        widget->setProperty("kitDialog", dialog_.id);
        widget->setProperty("kitField", f.id);
        // A field id of 0 lands in scratch_, overwritten by each such field; an id given twice
        // keeps only the later widget.
        DialogField& field = f.id != 0 ? dialog_.fields[f.id] : scratch_;
        field = DialogField{};
        field.res = f;
        field.widget = widget;
        return field;
    }

    QLabel* Label(const std::string& text)
    {
        auto* label = new QLabel(Q(text));
        return label;
    }

    void AddButton(const FieldResource& f, QHBoxLayout* row)
    {
        auto* button = new QPushButton(Q(f.label));
        // No button becomes the default merely by taking focus; only the one marked default, or
        // OK, answers Return.
        button->setAutoDefault(false);
        if (f.isDefault)
            button->setDefault(true);
        Register(f, button);
        row->addWidget(button);
        LoadedDialog* d = &dialog_;
        int id = f.id;
        // A click posts a push-button event with the field id as the button number.
        QObject::connect(button, &QPushButton::clicked, button, [d, id] { KitDialogUserPressed(*d, id); });
    }

    // A label in column 0 (when there is one), the field, and the unit text after it.
    void LabelledRow(const FieldResource& f, QWidget* widget, QGridLayout* grid, int row, int span = 1)
    {
        DialogField& field = Register(f, widget);
        // With a label, the label takes column 0 and the widget starts in column 1; without one,
        // the widget starts in column 0 and spans one more column.
        if (!f.label.empty()) {
            QLabel* label = Label(f.label);
            label->setBuddy(widget);
            grid->addWidget(label, row, 0);
            // The label is kept with the field's companions.
            field.companions.push_back(label);
            grid->addWidget(widget, row, 1, 1, span);
        } else {
            grid->addWidget(widget, row, 0, 1, 1 + span);
        }
        // The unit goes in column 2, so only one-column fields get one.
        if (!f.unit.empty() && span == 1) {
            QLabel* unit = Label(f.unit);
            grid->addWidget(unit, row, 2);
            field.companions.push_back(unit);
        }
    }

    void AddRow(const FieldResource& f, QGridLayout* grid, int row)
    {
        LoadedDialog* d = &dialog_;
        int id = f.id;
        switch (f.kind) {
        case FieldKind::Static: {
            QLabel* label = Label(f.label);
            // Only long texts wrap, so short labels keep their natural width.
            label->setWordWrap(f.label.size() > 60);
            Register(f, label);
            grid->addWidget(label, row, 0, 1, 3);
            break;
        }
        case FieldKind::Text:
            if (f.lines > 1) {
                auto* edit = new QPlainTextEdit(Q(f.text));
                // Tall enough for the requested lines plus 12 pixels; it spans two columns, so it
                // has no unit.
                edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * f.lines + 12);
                LabelledRow(f, edit, grid, row, 2);
            } else {
                auto* edit = new QLineEdit(Q(f.text));
                edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 24);
                LabelledRow(f, edit, grid, row);
            }
            break;
        case FieldKind::Real:
        case FieldKind::Integer: {
            auto* edit = new QLineEdit(Q(f.text));
            edit->setAlignment(Qt::AlignRight);
            edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * 18);
            LabelledRow(f, edit, grid, row);
            // Numeric fields report when editing ends, through KitDialogUserChecked.
            QObject::connect(edit, &QLineEdit::editingFinished, edit,
                             [d, id] { KitDialogUserChecked(*d, id); });
            break;
        }
        case FieldKind::Spin: {
            auto* spin = new QSpinBox;
            spin->setRange(SpinBound(f.lo), SpinBound(f.hi));
            // The resource value is clamped into the spin's range; no signal is connected, so
            // spins post no change events.
            spin->setValue(std::clamp(f.value, spin->minimum(), spin->maximum()));
            spin->setMaximumWidth(spin->fontMetrics().averageCharWidth() * 18);
            LabelledRow(f, spin, grid, row);
            break;
        }
        case FieldKind::Check: {
            auto* check = new QCheckBox(Q(f.label));
            check->setChecked(f.value != 0);
            Register(f, check);
            grid->addWidget(check, row, 0, 1, 3);
            // clicked fires only for the user, not for setChecked, so program changes post
            // nothing.
            QObject::connect(check, &QCheckBox::clicked, check, [d, id] { KitDialogUserChanged(*d, id, 0); });
            break;
        }
        case FieldKind::Radio: {
            auto* radio = new QRadioButton(Q(f.label));
            radio->setAutoExclusive(false); // exclusive by the kit, so that none may be checked
            radio->setChecked(f.value != 0);
            DialogField& field = Register(f, radio);
            // Build opened this radio's group just before it, so back() is its group and the index
            // is that group's position.
            field.radioGroup = static_cast<int>(dialog_.radioGroups.size()) - 1;
            dialog_.radioGroups.back().push_back(f.id);
            grid->addWidget(radio, row, 0, 1, 3);
            QObject::connect(radio, &QRadioButton::clicked, radio, [d, id] {
                // Exclusivity in the group is enforced before the change is reported.
                KitCheckRadio(*d, id);
                KitDialogUserChanged(*d, id, 0);
            });
            break;
        }
        case FieldKind::Button: {
            auto* button = new QPushButton(Q(f.label));
            button->setAutoDefault(false);
            Register(f, button);
            grid->addWidget(button, row, 1, Qt::AlignLeft);
            QObject::connect(button, &QPushButton::clicked, button,
                             [d, id] { KitDialogUserPressed(*d, id); });
            break;
        }
        case FieldKind::Progress: {
            auto* bar = new QProgressBar;
            // Without a range the bar runs from 0 to 100.
            bar->setRange(f.ranged ? static_cast<int>(f.lo) : 0, f.ranged ? static_cast<int>(f.hi) : 100);
            bar->setValue(f.value);
            bar->setMinimumWidth(240);
            LabelledRow(f, bar, grid, row, 2);
            break;
        }
        case FieldKind::TrackBar: {
            auto* slider = new QSlider(Qt::Horizontal);
            slider->setRange(static_cast<int>(f.lo), static_cast<int>(f.hi));
            slider->setSingleStep(f.line);
            slider->setPageStep(f.page);
            if (f.tick > 0) {
                slider->setTickInterval(f.tick);
                slider->setTickPosition(QSlider::TicksBelow);
            }
            slider->setValue(f.value);
            slider->setMinimumWidth(160);
            LabelledRow(f, slider, grid, row);
            // valueChanged also fires for the program's setValue, so it is reported only outside a
            // program put; the initial setValue above runs under the builder's quiet guard.
            QObject::connect(slider, &QSlider::valueChanged, slider, [d, id] {
                if (!KitInProgramPut())
                    KitDialogUserChanged(*d, id, 0);
            });
            break;
        }
        case FieldKind::DropDown: {
            auto* list = new QComboBox;
            for (const std::string& option : f.options)
                list->addItem(Q(option));
            // The resource value is 1-based; 0 gives index -1, with no choice shown.
            list->setCurrentIndex(f.value - 1);
            list->setMaximumWidth(list->fontMetrics().averageCharWidth() * 30);
            LabelledRow(f, list, grid, row);
            // activated fires only for the user's choice, not for setCurrentIndex.
            QObject::connect(list, &QComboBox::activated, list, [d, id] { KitDialogUserChanged(*d, id, 0); });
            break;
        }
        case FieldKind::Tab: {
            auto* tabs = new QTabWidget;
            DialogField& field = Register(f, tabs);
            std::vector<int> pages = f.pages;
            for (int page : pages) {
                auto* sheet = new QWidget;
                sheet->setProperty("kitPage", page);
                auto* layout = new QVBoxLayout(sheet);
                const DialogResource* res = KitDialogResourceOf(page);
                if (res) {
                    // Each page is built for the same dialog, so its fields join the dialog's
                    // field map and radio groups; with no button row, its buttons become rows.
                    Builder(dialog_, window_).Build(*res, layout, nullptr);
                    tabs->addTab(sheet, Q(res->caption));
                } else {
                    // A page without a resource stays empty, titled with its number.
                    tabs->addTab(sheet, QString::number(page));
                }
                layout->addStretch(1);
                if (page == f.value) // the page the resource shows first
                    tabs->setCurrentIndex(tabs->count() - 1);
            }
            (void)field;
            grid->addWidget(tabs, row, 0, 1, 3);
            // Switching tabs is reported only when the user does it.
            QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [d, id] {
                if (!KitInProgramPut())
                    KitDialogUserChanged(*d, id, 0);
            });
            break;
        }
        case FieldKind::Grid:
            AddGrid(f, grid, row);
            break;
        }
    }

    void AddGrid(const FieldResource& f, QGridLayout* layout, int row)
    {
        auto* table = new QTableWidget(0, static_cast<int>(f.columns.size()));
        DialogField& field = Register(f, table);
        field.columns = f.columns;
        // Every column starts in state 1; read-only columns get state 2.
        field.columnStates.assign(f.columns.size(), 1);
        QStringList titles;
        int width = 0;
        int charWidth = table->fontMetrics().averageCharWidth();
        for (size_t c = 0; c < f.columns.size(); ++c) {
            titles << Q(f.columns[c].title);
            if (f.columns[c].readOnly)
                field.columnStates[c] = 2;
        }
        table->setHorizontalHeaderLabels(titles);
        table->horizontalHeader()->setStretchLastSection(true);
        for (size_t c = 0; c < f.columns.size(); ++c) {
            // A column is its resource width in average characters plus 12, or its title plus 16,
            // whichever is larger: width 10 at 7 pixels a character gives 82.
            int w = std::max(f.columns[c].width * charWidth + 12,
                             table->fontMetrics().horizontalAdvance(titles[static_cast<int>(c)]) + 16);
            table->setColumnWidth(static_cast<int>(c), w);
            width += w;
        }
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
        table->setItemDelegate(new GridDelegate(field, table));
        // The table asks for its columns plus 60 pixels, capped at 900, and six rows of height.
        table->setMinimumWidth(std::min(width + 60, 900));
        table->setMinimumHeight(table->verticalHeader()->defaultSectionSize() * 6 + 30);
        // The rows are filled under the builder's quiet guard, so itemChanged posts nothing for
        // them.
        KitGridSetRows(field, f.rows);
        layout->addWidget(table, row, 0, 1, 3);
        LoadedDialog* d = &dialog_;
        int id = f.id;
        // Row and column become 1-based before packing; -1, meaning no current cell, is ignored.
        QObject::connect(table, &QTableWidget::currentCellChanged, table, [d, id](int r, int c) {
            if (!KitInProgramPut() && r >= 0 && c >= 0)
                KitDialogUserEntered(*d, id, KitGridPack(c + 1, r + 1));
        });
        QObject::connect(table, &QTableWidget::itemChanged, table, [d, id](QTableWidgetItem* item) {
            if (!KitInProgramPut())
                KitGridUserEdited(*d, id, item->column() + 1, item->row() + 1);
        });
    }

    LoadedDialog& dialog_;
    QWidget* window_;
    DialogField scratch_; // fields without an id are not addressable
};

} // namespace

void KitBuildDialog(LoadedDialog& dialog, const DialogResource& res, QWidget* parent)
{
    // The dialog owns its window through dialog.widget.
    dialog.widget = std::make_unique<KitDialogWidget>(dialog, parent);
    KitDialogWidget* window = dialog.widget.get();
    window->setWindowTitle(Q(res.caption));
    auto* layout = new QVBoxLayout(window);
    auto* buttons = new QHBoxLayout;
    Builder builder(dialog, window);
    // Everything set while building happens inside a program put, so signals fired by the initial
    // values post no events.
    KitProgramPut quiet;
    builder.Build(res, layout, buttons);
    if (buttons->count() > 0) {
        // The stretch in front pushes the buttons to the right.
        buttons->insertStretch(0, 1);
        layout->addSpacing(6);
        layout->addLayout(buttons);
    } else {
        delete buttons; // tab pages and grid windows have no button row
    }
    // Return presses the default button: the one the resource marks, else OK.
    DialogField* ok = KitDialogFieldOf(&dialog, 1);
    bool anyDefault =
        std::any_of(res.fields.begin(), res.fields.end(), [](const FieldResource& f) { return f.isDefault; });
    if (!anyDefault && ok && ok->res.kind == FieldKind::Button)
        static_cast<QPushButton*>(ok->widget)->setDefault(true);
    // At least 280 pixels wide; adjustSize then fits the window to its layout.
    window->setMinimumWidth(std::max(res.minWidth, 280));
    window->adjustSize();
    // Only fields whose resource state is not 1 go through KitApplyFieldState, once all widgets
    // are laid out.
    for (auto& [id, field] : dialog.fields)
        if (field.res.state != 1)
            KitApplyFieldState(field, field.res.state);
}
