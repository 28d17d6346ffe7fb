#include "dialogs/topography_editor.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "dialogs/pick_columns.h"
#include "dialogs/shown_values.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "resources/dialog_ids.h"
#include "support/message_boxes.h"
#include "support/value_checks.h"
#include "survey/station_closure.h"

using namespace TopographyField;

namespace {

constexpr char kFormat[] = "(F11.1)";
constexpr int kGridRows = 5000;  // the rows a short table gets to grow into
constexpr int kRoomToAdd = 1000; // beyond a long table
constexpr float kBlank = 1e20f;
constexpr float kCoordinateLimit = 1e8f; // larger coordinates show as 0

// The last answer of the order question, preselected for the rest of the run.
bool gContinueEditing = false;

struct Stations {
    std::vector<float> x, z, east, north;
    int size() const { return static_cast<int>(x.size()); }
};

float At(const FArray<float>& a, int i)
{
    return a.Contains(i) ? a(i) : kBlank;
}

Stations StationsOf(const LayeredModel& model)
{
    Stations s;
    const int n = std::max(0, std::min({model.NTOPO, model.XTOPO.Extent(), model.ZTOPO.Extent()}));
    for (int i = 1; i <= n; ++i) {
        s.x.push_back(model.XTOPO(i));
        s.z.push_back(model.ZTOPO(i));
        s.east.push_back(At(model.XEAST, i));
        s.north.push_back(At(model.YNORTH, i));
    }
    return s;
}

// The grid shows blank or far-off coordinates as 0 so that every used row can be
// complete; an untouched cell still gives the stored value back.
std::vector<float> Cleaned(std::vector<float> values)
{
    for (float& v : values)
        if (std::fabs(v) > kCoordinateLimit)
            v = 0;
    return values;
}

struct Grid {
    int columns = 3;
    ShownColumn x, east, north, z;
    int rows = 0;
};

// The highest row with a value in any data column; 0 when all are empty.
int LastUsedRow(const Grid& g)
{
    for (int row = g.rows; row >= 1; --row)
        for (int c = 2; c <= g.columns; ++c)
            if (WInfoGridCell(kStationGrid, c, row, 1))
                return row;
    return 0;
}

// Row and column of the first empty data cell of rows 1..R; column 0 when complete.
void FirstEmptyCell(const Grid& g, int lastRow, int& column, int& row)
{
    for (row = 1; row <= lastRow; ++row)
        for (column = 2; column <= g.columns; ++column)
            if (!WInfoGridCell(kStationGrid, column, row, 1))
                return;
    column = 0;
}

// Of two neighbours nearly equal (in the sorted order, judged before any removal) the
// later goes, so each run of nearly equal positions keeps its first station.
std::vector<int> SortedKept(const std::vector<float>& x)
{
    std::vector<int> order(x.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return x[a] < x[b]; });
    std::vector<int> kept;
    for (std::size_t k = 0; k < order.size(); ++k)
        if (k == 0 || !NearlyEqual(x[order[k - 1]], x[order[k]]))
            kept.push_back(order[k]);
    return kept;
}

// The old station at an inline position (nearly equal), -1 for none.
class OldPositions {
  public:
    explicit OldPositions(const Stations& old) : x_(old.x), order_(old.x.size())
    {
        std::iota(order_.begin(), order_.end(), 0);
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return x_[a] < x_[b]; });
    }
    int Find(float x) const
    {
        auto it =
            std::lower_bound(order_.begin(), order_.end(), x, [&](int i, float v) { return x_[i] < v; });
        // Nearly equal positions lie next to the place x takes.
        for (auto back = it; back != order_.begin() && NearlyEqual(x_[*(back - 1)], x); --back)
            it = back - 1;
        return it != order_.end() && NearlyEqual(x_[*it], x) ? *it : -1;
    }

  private:
    const std::vector<float>& x_;
    std::vector<int> order_;
};

// Builds the new table and swaps it in only when all of it could be had.
bool WriteStations(LayeredModel& model, const Stations& rows, const std::vector<int>& kept)
{
    const int n = static_cast<int>(kept.size());
    FArray<float> x, z, east, north;
    if (!x.Allocate(n + 4) || !z.Allocate(n + 4) || !east.Allocate(n + 4) || !north.Allocate(n + 4))
        return false;
    east.Fill(kBlank);
    north.Fill(kBlank);
    for (int i = 1; i <= n; ++i) {
        const int from = kept[static_cast<std::size_t>(i) - 1];
        x(i) = rows.x[from];
        z(i) = rows.z[from];
        east(i) = rows.east[from];
        north(i) = rows.north[from];
    }
    model.XTOPO = std::move(x);
    model.ZTOPO = std::move(z);
    model.XEAST = std::move(east);
    model.YNORTH = std::move(north);
    model.NTOPO = n;
    // Eastings and northings typed in or deleted count as an import's would.
    model.mapCoordinates = StationsCarryMapCoordinates(model);
    WriteStationClosure(model);
    return true;
}

} // namespace

void AskOrderFix(bool outOfOrder, bool duplicates, bool& continueEditing, int& status)
{
    WDialogLoad(kDlgOutOfOrderDuplicates);
    WDialogSelect(kDlgOutOfOrderDuplicates);
    const int orderState = outOfOrder ? 1 : 0;
    WDialogFieldState(kSortValues, orderState);
    WDialogFieldState(kContinueEditingOutOfOrder, orderState);
    if (outOfOrder)
        WDialogPutRadioButton(continueEditing ? kContinueEditingOutOfOrder : kSortValues);
    const int duplicatesState = duplicates ? 1 : 0;
    WDialogFieldState(kRemoveDuplicates, duplicatesState);
    WDialogFieldState(kContinueEditingDuplicates, duplicatesState);
    if (duplicates)
        WDialogPutRadioButton(continueEditing ? kContinueEditingDuplicates : kRemoveDuplicates);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        status = -1;
        WDialogUnload();
        return;
    }
    int order = 1;
    int duplicate = 1;
    if (outOfOrder)
        WDialogGetRadioButton(kSortValues, order);
    if (duplicates)
        WDialogGetRadioButton(kRemoveDuplicates, duplicate);
    continueEditing = order > 1 || duplicate > 1;
    status = 0;
    WDialogUnload();
}

void TopographyEditor(LayeredModel& model, bool coordinates, int& status)
{
    const int dialog = coordinates ? kDlgTopographyNorthingEasting : kDlgTopography;
    const Stations old = StationsOf(model);
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    Grid g;
    g.columns = coordinates ? 5 : 3;
    g.rows = std::max(kGridRows, old.size() + kRoomToAdd);
    if (WGridRows(kStationGrid, g.rows) != 0) {
        ShowInfo("Too many stations for the topography grid");
        WDialogUnload();
        status = -1;
        return;
    }
    PutRowNumbers(kStationGrid, g.rows);
    g.x = ShownColumn(kStationGrid, 2);
    g.x.Put(old.x, kFormat);
    if (coordinates) {
        g.east = ShownColumn(kStationGrid, 3);
        g.east.PutShowing(old.east, Cleaned(old.east), kFormat);
        g.north = ShownColumn(kStationGrid, 4);
        g.north.PutShowing(old.north, Cleaned(old.north), kFormat);
    }
    g.z = ShownColumn(kStationGrid, g.columns);
    g.z.Put(old.z, kFormat);

    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        const int button = WDialogQuery(1);
        WGridSetCell(kStationGrid, 2, 1);
        if (button != kButtonOk) {
            status = -1;
            WDialogUnload();
            return;
        }
        const int lastRow = LastUsedRow(g);
        int column = 0;
        int row = 0;
        FirstEmptyCell(g, lastRow, column, row);
        if (column != 0) {
            ShowInfo("Not all cells contain valid values");
            WGridSetCell(kStationGrid, column, row);
            continue;
        }
        Stations rows;
        rows.x = g.x.Get(lastRow);
        rows.z = g.z.Get(lastRow);
        if (coordinates) {
            rows.east = g.east.Get(lastRow);
            rows.north = g.north.Get(lastRow);
        } else {
            // Each station keeps the coordinates of the old station at its position.
            const OldPositions places(old);
            for (float x : rows.x) {
                const int from = places.Find(x);
                rows.east.push_back(from < 0 ? kBlank : old.east[static_cast<std::size_t>(from)]);
                rows.north.push_back(from < 0 ? kBlank : old.north[static_cast<std::size_t>(from)]);
            }
        }
        bool outOfOrder = false;
        for (int i = 1; i < lastRow; ++i)
            outOfOrder =
                outOfOrder || rows.x[static_cast<std::size_t>(i) - 1] > rows.x[static_cast<std::size_t>(i)];
        const std::vector<int> kept = SortedKept(rows.x);
        const bool duplicates = static_cast<int>(kept.size()) < lastRow;
        if (outOfOrder || duplicates) {
            int asked = 0;
            AskOrderFix(outOfOrder, duplicates, gContinueEditing, asked);
            WDialogSelect(dialog);
            if (asked & 1) {
                status = -1;
                WDialogUnload();
                return;
            }
            if (gContinueEditing)
                continue;
        }
        WDialogUnload();
        if (!WriteStations(model, rows, kept)) {
            ShowInfo("Cannot allocate the station arrays; the topography is unchanged");
            status = -1;
            return;
        }
        status = 0;
        return;
    }
}
