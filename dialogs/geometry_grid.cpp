/*
 * Gives the shot header editor and the travel-time editor one grid of geophone positions with the
 * shared buttons. Handle takes the editor's events: field changes record the cell last changed,
 * and pushed buttons run Add To, Multiply By, Create Geometry, Open and Save. Columns go in and
 * out through ShownColumn objects kept per column in columns_, so a column once put reads back
 * what was put. Each step that opens another dialog or message calls Reselect afterwards, so the
 * editor's dialog is current and its field changes are reported before the next event.
 */
#include "dialogs/geometry_grid.h"

#include <algorithm>
#include <utility>

#include "dialogs/ask_real_number.h"
#include "dialogs/geophone_layout.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/message_boxes.h"

// The shared buttons have the same ids in both editors' dialogs.
using namespace TravelTimeField;

namespace {

// Only trailing spaces go. An all-blank name gives npos, and npos + 1 wraps to 0, so the whole
// string is erased and an empty string comes back.
std::string Trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

GeometryGrid::GeometryGrid(GeometryGridSetup setup, GeometryMemory& memory)
    : setup_(std::move(setup)), memory_(memory)
{
}

void GeometryGrid::PutColumn(int column, const std::vector<float>& values)
{
    // The ShownColumn for a column is made on its first put only; later puts reuse it, so what it
    // records of the shown values lasts for the grid's life.
    auto [at, fresh] = columns_.try_emplace(column, setup_.grid, column);
    // At most setup_.rows values are put: a 120-entry vector on a 100-row grid leaves entries 101
    // to 120 out, and a shorter one fills only its own length.
    at->second.Put(values.data(), std::min(static_cast<int>(values.size()), setup_.rows), setup_.format);
}

std::vector<float> GeometryGrid::GetColumn(int column) const
{
    // A column never put is read through a temporary ShownColumn, which has no record of earlier
    // values.
    auto at = columns_.find(column);
    if (at != columns_.end())
        return at->second.Get(setup_.rows);
    return ShownColumn(setup_.grid, column).Get(setup_.rows);
}

void GeometryGrid::Show()
{
    WDialogShow(-1, -1, 0, 3);
    // With the cell at 0, Add To and Multiply By refuse until the user changes a grid cell.
    cellColumn_ = 0;
    cellRow_ = 0;
    WEventTypeEnable(FieldChanged, true);
}

void GeometryGrid::Close()
{
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(setup_.dialog);
    WDialogHide();
}

// After a nested dialog: the editor's dialog current again, its field changes reported.
void GeometryGrid::Reselect() const
{
    WDialogSelect(setup_.dialog);
    WEventTypeEnable(FieldChanged, true);
}

bool GeometryGrid::Handle(int type, const EventRecord& e)
{
    // Events of other windows go back to the caller unhandled.
    if (e.win != setup_.dialog)
        return false;
    if (type == FieldChanged) {
        // A change in the grid records its column and row. A change in any other field clears the
        // cell, except one reported for the Add To or Multiply By button itself, so pressing it
        // still finds the cell.
        if (e.value2 == setup_.grid) {
            WGridCellSplit(e.value3, cellColumn_, cellRow_);
        } else if (e.value2 != kAddTo && e.value2 != kMultiplyBy) {
            cellColumn_ = 0;
            cellRow_ = 0;
        }
        return true;
    }
    if (type != PushButton)
        return false;
    switch (e.value1) {
    case kAddTo:
        AddOrMultiply(true);
        return true;
    case kMultiplyBy:
        AddOrMultiply(false);
        return true;
    case kCreateGeometry:
        CreateGeometry();
        return true;
    case kOpenGeometry:
        OpenGeometry();
        return true;
    case kSaveGeometry:
        // Save asks for a name only while none is remembered; otherwise it writes to the
        // remembered file.
        SaveGeometry(Trimmed(fileName_).empty());
        return true;
    case kSaveGeometryAs:
        SaveGeometry(true);
        return true;
    default:
        return false;
    }
}

void GeometryGrid::AddOrMultiply(bool add)
{
    // Row or column 0 means no cell is recorded. Columns in addRefusedColumns refuse Add To only;
    // Multiply By still runs there.
    if (cellColumn_ <= 0 || cellRow_ <= 0 || (add && setup_.addRefusedColumns.count(cellColumn_))) {
        ShowInfo("Must be inside geometry grid to add or multiply");
        return;
    }
    // number is a reference into the caller's memory, so the value used below is the one held
    // there across calls.
    float& number = add ? memory_.add : memory_.multiply;
    int status = 0;
    AskRealNumber(add ? "Please enter number to add:" : "Please enter number to multiply:", number, status);
    Reselect();
    // Status 0 means the prompt was accepted; a column outside arithmeticColumns is left as shown.
    // Rows run 1-based from the cell's row to the last, so with 5 rows, the cell in row 3 and 2 to
    // add, entries 2 to 4 of values each gain 2.
    if (status == 0 && setup_.arithmeticColumns.count(cellColumn_)) {
        std::vector<float> values = GetColumn(cellColumn_);
        for (int r = cellRow_; r <= setup_.rows; ++r) {
            float& v = values[static_cast<std::size_t>(r) - 1];
            v = add ? v + number : v * number;
        }
        PutColumn(cellColumn_, values);
    }
    // The callback runs after every prompt, also a cancelled one or one on a column that was not
    // changed.
    if (setup_.asked)
        setup_.asked();
}

void GeometryGrid::CreateGeometry()
{
    // The layout dialog rewrites positions 2 onwards from the first; after Cancel they come back
    // unchanged, so putting them back leaves the column as it was.
    std::vector<float> positions = GetColumn(setup_.inlineColumn);
    const std::vector<float> offline = GetColumn(setup_.offlineColumn);
    CreateGeophoneLayout(setup_.rows, positions.data(), offline.data(), memory_.spacing, memory_.kind);
    Reselect();
    PutColumn(setup_.inlineColumn, positions);
}

GeometryGrid::Geophones GeometryGrid::ShownGeophones() const
{
    Geophones g;
    g.x = GetColumn(setup_.inlineColumn);
    g.y = GetColumn(setup_.offlineColumn);
    // Without an elevation column a zero-filled vector of the same length is used, so the file
    // calls always get three arrays of the grid's rows.
    g.z = setup_.elevationColumn ? GetColumn(setup_.elevationColumn) : std::vector<float>(g.x.size());
    return g;
}

// The file dialog on the remembered name; a confirmed, non-blank choice is remembered.
bool GeometryGrid::AskFileName(int flags)
{
    std::string file = fileName_;
    WSelectFileDialog(flags, kGeometryFilter, file, kGeometryTitle);
    const bool chosen = WDialogQuery(4) == 1;
    Reselect();
    file = Trimmed(file);
    if (!chosen || file.empty())
        return false;
    fileName_ = file;
    return true;
}

void GeometryGrid::OpenGeometry()
{
    if (!AskFileName(kFileOpenStandard))
        return;
    const std::string& file = fileName_;
    // Rows the file does not reach keep what they show.
    Geophones g = ShownGeophones();
    std::string why;
    const int read =
        ReadGeometryFile(file, setup_.layout, setup_.rows, g.x.data(), g.y.data(), g.z.data(), why);
    // Zero values read means an empty file or a first field that is not a number. Either way, as
    // with a file that cannot be opened, nothing is put and the grid keeps its values.
    if (read <= 0) {
        ShowInfo(read < 0 ? "Cannot open the geometry file\r\n" + file + ": " + why
                          : "The geometry file\r\n" + file + "\r\n" +
                                (why.empty() ? "holds no geophone positions" : "was not read: " + why) +
                                "; the grid was not changed");
        Reselect();
        return;
    }
    // The columns are put from arrays that began as the shown values, so rows the file did not
    // reach are put back unchanged.
    PutColumn(setup_.inlineColumn, g.x);
    PutColumn(setup_.offlineColumn, g.y);
    if (setup_.elevationColumn)
        PutColumn(setup_.elevationColumn, g.z);
    // A non-blank why after some values means the reading stopped at a bad field; the values
    // before it are already in the grid.
    if (!why.empty()) {
        ShowInfo("The geometry file\r\n" + file + "\r\nwas read only in part: " + why +
                 "; the geophones after it keep their values");
        Reselect();
    }
}

void GeometryGrid::SaveGeometry(bool askName)
{
    if (askName && !AskFileName(kFileSaveStandard))
        return;
    const std::string& file = fileName_;
    const Geophones g = ShownGeophones();
    std::string error;
    // A write error is shown in every case. The Saved message is shown only for a plain Save to a
    // remembered name, not after a name was asked.
    if (WriteGeometryFile(file, setup_.layout, setup_.rows, g.x.data(), g.y.data(), g.z.data(), error) != 0)
        ShowInfo(error);
    else if (!askName)
        ShowInfo(file + " Saved");
    Reselect();
}
