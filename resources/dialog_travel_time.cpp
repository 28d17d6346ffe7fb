// Editors of one shot's picks: positions and travel times, and the refractor each
// arrival belongs to.
#include "resources/dialogs.h"

using namespace TravelTimeField;

namespace {

// Upper bound for real fields that have only a lower limit.
constexpr double kLargestReal = 3.4028e38;
constexpr double kMaxInt = 2147483647.0;

// Row-number column: integer, width 6, read-only; it is built fresh on each call, one per grid.
GridColumnResource RowNumber()
{
    GridColumnResource c = Column(ColumnKind::Integer, "No.", 6, "");
    c.readOnly = true;
    return c;
}

// Read-only columns are shown for orientation only: the editor keeps no edit of them.
GridColumnResource Real(std::string title, bool readOnly = false)
{
    // Real column of width 10 shown as (F9.1); it stays editable unless readOnly is passed.
    GridColumnResource c = Column(ColumnKind::Real, std::move(title), 10, "(F9.1)");
    c.readOnly = readOnly;
    return c;
}

} // namespace

std::vector<DialogResource> TravelTimeDialogs()
{
    std::vector<DialogResource> d;
    // Among the data columns of the time grid only Elevation is read-only. TTime uses (F9.2), one
    // more decimal than the position columns.
    d.push_back({kDlgTravelTimeEditor,
                 "Travel Time Editor",
                 {IntegerField(kShotNumber, "Shot Number:").Range(0, kMaxInt),
                  RealField(kUpholeTimeMs, "Uphole Time (ms):", "(F9.3)").Range(0, kLargestReal),
                  RealField(kShotPositionInline, "Shot Position Inline:", "(F9.1)"),
                  RealField(kShotPositionOffline, "Shot Position Offline:", "(F9.1)"),
                  RealField(kShotDepth, "Shot Depth:", "(F9.1)"),
                  RealField(kShotElevation, "Shot Elevation:", "(F9.1)"),
                  GridField(kTimeGrid,
                            {RowNumber(), Real("Inline"), Real("Offline"), Real("Elevation", true),
                             Column(ColumnKind::Real, "TTime", 10, "(F9.2)")},
                            10000)
                      .Box("Travel Time (ms) and Position Data"),
                  ButtonField(kCreateGeometry, "Create Geometry").Box("Geometry:"),
                  ButtonField(kOpenGeometry, "Open Geometry").Box("Geometry:"),
                  ButtonField(kSaveGeometry, "Save Geometry").Box("Geometry:"),
                  ButtonField(kSaveGeometryAs, "Save Geometry As").Box("Geometry:"),
                  ButtonField(kAddTo, "Add To").Box("Geometry:"),
                  ButtonField(kMultiplyBy, "Multiply By").Box("Geometry:"),
                  ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
                 560});

    // Refractor spin column bounded 0 to kMaxInt; per the note in this dialog, 0 marks a direct
    // arrival.
    GridColumnResource refractor = Column(ColumnKind::Spin, "Refractor", 9, "");
    refractor.ranged = true;
    refractor.lo = 0;
    refractor.hi = kMaxInt; // the editor narrows it to the model's layers
    const std::string data = "Travel Time (ms), Position and Layer Assignment Data";
    // The grid and the note share this box label, so both are drawn in one box.
    d.push_back({kDlgLayerAssignmentEditor,
                 "Layer Assignment Editor",
                 {IntegerField(kShotNumber, "Shot Number:").Range(0, kMaxInt).State(2),
                  GridField(kAssignmentGrid,
                            {RowNumber(), Real("Inline", true), Real("Elevation", true),
                             Column(ColumnKind::Real, "TTime", 10, "(F9.2)"), refractor},
                            10000)
                      .Box(data),
                  StaticText("Refractor \"0\" means direct arrival").Box(data),
                  ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
                 480});
    // d.back() is the layer assignment dialog, and fields[1] is its grid, after the shot number.
    // columns[3] is TTime, after the row number at 0, Inline at 1 and Elevation at 2, so
    // reordering either list moves this patch.
    d.back().fields[1].columns[3].readOnly = true; // only the refractors are kept
    return d;
}
