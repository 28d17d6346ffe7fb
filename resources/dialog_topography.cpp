// The station table of the model's topography, with or without east and north, and the
// question asked when it is out of order or holds duplicates.
#include "resources/dialogs.h"

namespace {

DialogResource TopographyGrid(int id, const std::vector<std::string>& titles)
{
    GridColumnResource number = Column(ColumnKind::Integer, "No.", 5, "");
    number.readOnly = true; // row numbers only; the editor never reads them
    std::vector<GridColumnResource> columns = {number};
    for (const std::string& title : titles)
        columns.push_back(Column(ColumnKind::Real, title, 11, title == "Inline" ? "(F11.1)" : "(1PG10.1)"));
    return {id,
            "Topgraphy Specification",
            {GridField(1368, columns, 5000, 5000), ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
            360};
}

} // namespace

std::vector<DialogResource> TopographyDialogs()
{
    std::vector<DialogResource> d;
    d.push_back(TopographyGrid(220, {"Inline", "Elev"}));
    d.push_back(TopographyGrid(211, {"Inline", "East", "North", "Elev"}));
    d.push_back({218,
                 "Out of Order/Duplicates",
                 {StaticText("Out of Order:", 1018), RadioButton(1370, "Sort Values", 1),
                  RadioButton(1369, "Continue Editing"), StaticText("Duplicate Values:", 1019),
                  RadioButton(1371, "Remove Duplicates", 1), RadioButton(1372, "Continue Editing"),
                  ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
                 300});
    return d;
}
