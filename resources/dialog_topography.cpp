// The station table of the model's topography, with or without east and north, and the
// question asked when it is out of order or holds duplicates.
#include "resources/dialogs.h"

using namespace TopographyField;

namespace {

// The grid shows 5000 rows and grows for longer tables, so that no station is dropped.
constexpr int kMaxStations = 50000;

DialogResource TopographyGrid(int id, const std::vector<std::string>& titles)
{
    GridColumnResource number = Column(ColumnKind::Integer, "No.", 5, "");
    number.readOnly = true; // row numbers only; the editor never reads them
    std::vector<GridColumnResource> columns = {number};
    for (const std::string& title : titles)
        columns.push_back(Column(ColumnKind::Real, title, 11, title == "Inline" ? "(F11.1)" : "(1PG10.1)"));
    return {id,
            "Topgraphy Specification",
            {GridField(kStationGrid, columns, kMaxStations, 5000), ButtonField(kButtonOk, "OK").Default(),
             ButtonField(kButtonCancel, "Cancel")},
            360};
}

} // namespace

std::vector<DialogResource> TopographyDialogs()
{
    std::vector<DialogResource> d;
    d.push_back(TopographyGrid(kDlgTopography, {"Inline", "Elev"}));
    d.push_back(TopographyGrid(kDlgTopographyNorthingEasting, {"Inline", "East", "North", "Elev"}));
    d.push_back({kDlgOutOfOrderDuplicates,
                 "Out of Order/Duplicates",
                 {StaticText("Out of Order:", kOutOfOrder), RadioButton(kSortValues, "Sort Values", 1),
                  RadioButton(kContinueEditingOutOfOrder, "Continue Editing"),
                  StaticText("Duplicate Values:", kDuplicateValues),
                  RadioButton(kRemoveDuplicates, "Remove Duplicates", 1),
                  RadioButton(kContinueEditingDuplicates, "Continue Editing"),
                  ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
                 300});
    return d;
}
