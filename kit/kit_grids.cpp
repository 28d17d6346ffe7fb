// Grid fields: rows, column templates and states, whole-column and cell values.
#include "kit/kit_grids.h"

#include "kit/detail/kit_dialog_format.h"
#include "kit/detail/kit_dialog_state.h"
#include "kit/detail/kit_qt_text.h"

#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace {

// Written by SetCellText and by an accepted user edit. KitGridUserEdited reads it back to undo an
// edit it refuses.
constexpr int kGoodText = Qt::UserRole; // a cell's last accepted text

// These kinds are the ones NewItem right-aligns.
bool Numeric(ColumnKind kind)
{
    return kind == ColumnKind::Integer || kind == ColumnKind::Real || kind == ColumnKind::Spin;
}

// Here column is 0-based, and columns and columnStates must both have an entry for it. State 1
// adds user-checkable to Check columns and editable to all other kinds. Any other state leaves the
// cell selectable and enabled only, which is how read-only state 2 is shown.
Qt::ItemFlags Flags(const DialogField& grid, int column)
{
    const GridColumnResource& c = grid.columns[static_cast<size_t>(column)];
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (c.kind == ColumnKind::Check)
        return grid.columnStates[static_cast<size_t>(column)] == 1 ? flags | Qt::ItemIsUserCheckable : flags;
    return grid.columnStates[static_cast<size_t>(column)] == 1 ? flags | Qt::ItemIsEditable : flags;
}

// The table takes the item through setItem. Check cells start unchecked, so WGridGetCellCheckBox
// reads 0 until something sets them.
QTableWidgetItem* NewItem(const DialogField& grid, int column)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Flags(grid, column));
    const GridColumnResource& c = grid.columns[static_cast<size_t>(column)];
    if (c.kind == ColumnKind::Check)
        item->setCheckState(Qt::Unchecked);
    if (Numeric(c.kind))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// setItem replaces whatever item was in each slot. After a row increase the call starts at the old
// row count, so only new rows are filled; WGridColumns passes 0 to rebuild every row.
void FillItems(DialogField& grid, QTableWidget& table, int firstRow)
{
    for (int r = firstRow; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setItem(r, c, NewItem(grid, c));
}

// The cell at 1-based (column, row), nullptr outside the grid.
QTableWidgetItem* Cell(int gridId, int column, int row, DialogField** grid = nullptr)
{
    // The 1-based bounds are checked against the live table, so rows past rowCount count as
    // missing even when the resource allows more.
    DialogField* field = nullptr;
    QTableWidget* table = KitGridOf(gridId, &field);
    if (!table || column < 1 || row < 1 || column > table->columnCount() || row > table->rowCount())
        return nullptr;
    if (grid)
        *grid = field;
    return table->item(row - 1, column - 1);
}

void SetCellText(QTableWidgetItem* item, const std::string& text)
{
    // The same guard wraps every item change this file makes.
    KitProgramPut quiet;
    QString shown = KitText(text);
    // Text and kGoodText get the same value, so a later refused user edit falls back to what the
    // program put.
    item->setText(shown);
    item->setData(kGoodText, shown);
}

// 0 when the grid has the column and rows 1..n (any n < 1), else -1.
int ColumnHoldsRows(int gridId, int column, int n)
{
    // This returns 0 before the grid is looked up, so n = 0 gives 0 even when there is no such
    // grid.
    if (n < 1)
        return 0;
    // Checking row n alone is enough, since Cell bounds by rowCount. For example, with 5 rows and
    // n = 7 the put loops wrote rows 1..5, Cell(column, 7) is nullptr, and the result is -1.
    return Cell(gridId, column, n) ? 0 : -1;
}

const std::string& ColumnFormat(const DialogField& grid, int column)
{
    // Unlike Flags, this takes a 1-based column.
    return grid.columns[static_cast<size_t>(column - 1)].format;
}

bool InRange(const GridColumnResource& c, double value)
{
    // Both bounds are inclusive, and a column with no range accepts any value.
    return !c.ranged || (value >= c.lo && value <= c.hi);
}

// Whether a typed text suits a cell of the column.
bool Acceptable(const GridColumnResource& c, const std::string& text)
{
    double value = 0.0;
    // A read result of 0 is accepted with no value check. A result of 1 must also pass the value
    // checks below, and any other result is refused for numeric kinds.
    int read = KitReadNumber(text, value);
    switch (c.kind) {
    case ColumnKind::Real:
        return read == 0 || (read == 1 && InRange(c, value));
    case ColumnKind::Integer:
    case ColumnKind::Spin:
        // For example, 3.5 is refused because it is not whole, and 2147483648 is refused because
        // it lies beyond the int range.
        return read == 0 || (read == 1 && value == std::floor(value) && std::fabs(value) <= 2147483647.0 &&
                             InRange(c, value));
    case ColumnKind::DropDown:
        // The text must equal an option exactly; the user-edit path trims it before this point.
        return text.empty() || std::find(c.options.begin(), c.options.end(), text) != c.options.end();
    default:
        // Check and the other kinds take any text.
        return true;
    }
}

} // namespace

int KitGridPack(int column, int row)
{
    // For example, column 3 and row 5 pack to 786437, and WGridCellSplit gives back 3 and 5 as
    // long as the row stays below 262144.
    return column * 262144 + row;
}

QTableWidget* KitGridOf(int grid, DialogField** field)
{
    // The lookup uses the current dialog. field is written only when the field's widget is a
    // QTableWidget, so non-grid fields give nullptr.
    DialogField* f = KitDialogFieldOf(KitCurrentDialog(), grid);
    auto* table = f ? qobject_cast<QTableWidget*>(f->widget) : nullptr;
    if (table && field)
        *field = f;
    return table;
}

bool KitGridSetRows(DialogField& grid, int rows)
{
    auto* table = qobject_cast<QTableWidget*>(grid.widget);
    if (!table)
        return false;
    // Negative counts become 0. A maxRows of 0 or less means no limit. With maxRows 10 and a
    // request for 15, the table holds 10 rows and the function returns false.
    rows = std::max(rows, 0);
    const bool fits = grid.res.maxRows <= 0 || rows <= grid.res.maxRows;
    if (!fits)
        rows = grid.res.maxRows;
    KitProgramPut quiet;
    int before = table->rowCount();
    table->setRowCount(rows);
    // When rows shrink, min(before, rows) equals the new row count, so nothing is filled.
    FillItems(grid, *table, std::min(before, rows));
    return fits;
}

void KitGridUserEdited(LoadedDialog& dialog, int gridId, int column, int row)
{
    DialogField* grid = KitDialogFieldOf(&dialog, gridId);
    auto* table = grid ? qobject_cast<QTableWidget*>(grid->widget) : nullptr;
    // table->item returns nullptr for indices outside the table, which covers a bad column or row
    // here.
    QTableWidgetItem* item = table ? table->item(row - 1, column - 1) : nullptr;
    if (!item)
        return;
    const GridColumnResource& c = grid->columns[static_cast<size_t>(column - 1)];
    // Check cells are not validated; a toggle goes straight to the change event.
    if (c.kind != ColumnKind::Check) {
        QString text = item->text().trimmed();
        if (!Acceptable(c, KitTextBack(text))) {
            KitProgramPut quiet;
            // A refused edit is undone and raises no field-changed event.
            item->setText(item->data(kGoodText).toString());
            return;
        }
        KitProgramPut quiet;
        // The trimmed text becomes the fallback value, while the cell keeps showing what was
        // typed.
        item->setData(kGoodText, text);
    }
    // The event carries the cell packed by KitGridPack.
    KitDialogUserChanged(dialog, gridId, KitGridPack(column, row));
}

int WGridRows(int grid, int rows)
{
    DialogField* field = nullptr;
    // The result is 0 only when the grid exists and the requested count fit under its maximum.
    return KitGridOf(grid, &field) && KitGridSetRows(*field, rows) ? 0 : -1;
}

void WGridColumns(int grid, int n, const int* templateColumns)
{
    DialogField* field = nullptr;
    QTableWidget* table = KitGridOf(grid, &field);
    // templateColumns must hold n entries.
    if (!table || n < 1 || field->res.columns.empty())
        return;
    KitProgramPut quiet;
    field->columns.clear();
    QStringList titles;
    for (int c = 0; c < n; ++c) {
        int from = templateColumns[c];
        // A template index outside the resource's columns falls back to the resource's first
        // column.
        if (from < 1 || from > static_cast<int>(field->res.columns.size()))
            from = 1;
        field->columns.push_back(field->res.columns[static_cast<size_t>(from - 1)]);
        titles << KitText(field->columns.back().title);
    }
    // Every column starts editable (1), and the template's readOnly flag turns it to 2.
    field->columnStates.assign(static_cast<size_t>(n), 1);
    for (int c = 0; c < n; ++c)
        if (field->columns[static_cast<size_t>(c)].readOnly)
            field->columnStates[static_cast<size_t>(c)] = 2;
    // clearContents keeps the rows but deletes their items, so every cell value is lost; FillItems
    // then gives each cell a fresh item.
    table->clearContents();
    table->setColumnCount(n);
    table->setHorizontalHeaderLabels(titles);
    int charWidth = table->fontMetrics().averageCharWidth();
    for (int c = 0; c < n; ++c)
        table->setColumnWidth(c, field->columns[static_cast<size_t>(c)].width * charWidth + 12);
    FillItems(*field, *table, 0);
}

void WGridStateColumn(int grid, int column, int state)
{
    DialogField* field = nullptr;
    QTableWidget* table = KitGridOf(grid, &field);
    if (!table || column < 1 || column > table->columnCount() || state < 0 || state > 2)
        return;
    // States 0 and 2 are both stored as read-only, and values outside 0..2 were rejected above.
    field->columnStates[static_cast<size_t>(column - 1)] = state == 1 ? 1 : 2;
    KitProgramPut quiet;
    for (int r = 0; r < table->rowCount(); ++r)
        if (QTableWidgetItem* item = table->item(r, column - 1))
            item->setFlags(Flags(*field, column - 1));
}

void WGridRangeColumn(int grid, int column, double lo, double hi)
{
    DialogField* field = nullptr;
    QTableWidget* table = KitGridOf(grid, &field);
    if (!table || column < 1 || column > table->columnCount() || lo > hi)
        return;
    // The range applies only to user edits checked by Acceptable, not to program puts. It lasts
    // until WGridColumns copies the columns again from the resource. lo equal to hi is allowed.
    GridColumnResource& c = field->columns[static_cast<size_t>(column - 1)];
    c.ranged = true;
    c.lo = lo;
    c.hi = hi;
}

int WGridPutInteger(int grid, int column, const int* values, int n)
{
    // values must hold n entries. Rows the grid lacks are skipped by the cell call, and the result
    // reports them afterwards.
    for (int r = 1; r <= n; ++r)
        WGridPutCellInteger(grid, column, r, values[r - 1]);
    return ColumnHoldsRows(grid, column, n);
}

int WGridPutReal(int grid, int column, const float* values, int n, const std::string& format)
{
    for (int r = 1; r <= n; ++r)
        WGridPutCellReal(grid, column, r, values[r - 1], format);
    return ColumnHoldsRows(grid, column, n);
}

int WGridGetInteger(int grid, int column, int* values, int n)
{
    for (int r = 1; r <= n; ++r)
        WGridGetCellInteger(grid, column, r, values[r - 1]);
    return ColumnHoldsRows(grid, column, n);
}

int WGridGetReal(int grid, int column, float* values, int n)
{
    for (int r = 1; r <= n; ++r)
        WGridGetCellReal(grid, column, r, values[r - 1]);
    return ColumnHoldsRows(grid, column, n);
}

void WGridPutCellInteger(int grid, int column, int row, int value)
{
    if (QTableWidgetItem* item = Cell(grid, column, row))
        SetCellText(item, std::to_string(value));
}

// A missing cell leaves value unchanged.
void WGridGetCellInteger(int grid, int column, int row, int& value)
{
    QTableWidgetItem* item = Cell(grid, column, row);
    if (!item)
        return;
    double number = 0.0;
    // The number is rounded to the nearest int, so "2.5" gives 3. Text that does not read as a
    // number, or lies beyond the int range, gives KitIntegerBlank.
    if (KitReadNumber(KitTextBack(item->text()), number) == 1 && std::fabs(number) <= 2147483647.0)
        value = static_cast<int>(std::lround(number));
    else
        value = KitIntegerBlank();
}

void WGridPutCellReal(int grid, int column, int row, float value, const std::string& format)
{
    DialogField* field = nullptr;
    if (QTableWidgetItem* item = Cell(grid, column, row, &field))
        SetCellText(item, KitFormatReal(value, format.empty() ? ColumnFormat(*field, column) : format));
}

void WGridGetCellReal(int grid, int column, int row, float& value)
{
    QTableWidgetItem* item = Cell(grid, column, row);
    if (!item)
        return;
    double number = 0.0;
    // The double is narrowed to float, and unreadable text gives KitRealBlank.
    value =
        KitReadNumber(KitTextBack(item->text()), number) == 1 ? static_cast<float>(number) : KitRealBlank();
}

void WGridPutCellString(int grid, int column, int row, const std::string& text)
{
    if (QTableWidgetItem* item = Cell(grid, column, row))
        SetCellText(item, text);
}

void WGridGetCellString(int grid, int column, int row, std::string& text)
{
    if (QTableWidgetItem* item = Cell(grid, column, row))
        text = KitTextBack(item->text());
}

void WGridPutCellCheckBox(int grid, int column, int row, int state)
{
    QTableWidgetItem* item = Cell(grid, column, row);
    if (!item)
        return;
    KitProgramPut quiet;
    // Any state of 1 or more checks the box; 0 and negative states uncheck it.
    item->setCheckState(state >= 1 ? Qt::Checked : Qt::Unchecked);
}

void WGridGetCellCheckBox(int grid, int column, int row, int& state)
{
    if (QTableWidgetItem* item = Cell(grid, column, row))
        state = item->checkState() == Qt::Checked ? 1 : 0;
}

void WGridPutCellOption(int grid, int column, int row, int position)
{
    DialogField* field = nullptr;
    QTableWidgetItem* item = Cell(grid, column, row, &field);
    if (!item)
        return;
    // The column's kind is not checked; only its option list is used.
    const std::vector<std::string>& options = field->columns[static_cast<size_t>(column - 1)].options;
    // A position outside 1..size writes an empty cell.
    SetCellText(item, position >= 1 && position <= static_cast<int>(options.size())
                          ? options[static_cast<size_t>(position - 1)]
                          : "");
}

void WGridGetCellOption(int grid, int column, int row, int& position)
{
    DialogField* field = nullptr;
    QTableWidgetItem* item = Cell(grid, column, row, &field);
    if (!item)
        return;
    const std::vector<std::string>& options = field->columns[static_cast<size_t>(column - 1)].options;
    auto it = std::find(options.begin(), options.end(), KitTextBack(item->text()));
    // The first matching option wins when names repeat. An empty or unmatched cell gives 0.
    position = it == options.end() ? 0 : static_cast<int>(it - options.begin()) + 1;
}

void WGridClearCell(int grid, int column, int row)
{
    DialogField* field = nullptr;
    QTableWidgetItem* item = Cell(grid, column, row, &field);
    if (!item)
        return;
    // Clearing the text also clears the fallback value kept in kGoodText.
    SetCellText(item, "");
    if (field->columns[static_cast<size_t>(column - 1)].kind == ColumnKind::Check)
        WGridPutCellCheckBox(grid, column, row, 0);
}

int WInfoGridCell(int grid, int column, int row, int code)
{
    DialogField* field = nullptr;
    QTableWidgetItem* item = Cell(grid, column, row, &field);
    if (!item || code != 1)
        return 0;
    // A Check cell always counts as holding a value, whether it is checked or not.
    if (field->columns[static_cast<size_t>(column - 1)].kind == ColumnKind::Check)
        return 1;
    // Any code other than 1 already returned 0. Whitespace-only text counts as empty.
    return item->text().trimmed().isEmpty() ? 0 : 1;
}

void WGridSetCell(int grid, int column, int row)
{
    QTableWidget* table = KitGridOf(grid);
    if (!table || !Cell(grid, column, row))
        return;
    KitProgramPut quiet;
    table->setCurrentCell(row - 1, column - 1);
    LoadedDialog* dialog = KitCurrentDialog();
    // currentCell is updated only when this grid is the dialog's current field.
    if (dialog->currentField == grid)
        dialog->currentCell = KitGridPack(column, row);
}

void WGridCellSplit(int packed, int& column, int& row)
{
    // This reverses KitGridPack.
    column = packed / 262144;
    row = packed % 262144;
}

bool KitGridCellAcceptable(const GridColumnResource& column, const std::string& text)
{
    // Callers outside this file use the same rules as the user-edit check.
    return Acceptable(column, text);
}
