// Editors of one shot's picks: positions and travel times (165), and the refractor each
// arrival belongs to (200).
#include "resources/dialogs.h"

namespace {

constexpr double kLargestReal = 3.4028e38;
constexpr double kMaxInt = 2147483647.0;

GridColumnResource RowNumber()
{
    GridColumnResource c = Column(ColumnKind::Integer, "No.", 6, "");
    c.readOnly = true;
    return c;
}

// Read-only columns are shown for orientation only: the editor keeps no edit of them.
GridColumnResource Real(std::string title, bool readOnly = false)
{
    GridColumnResource c = Column(ColumnKind::Real, std::move(title), 10, "(F9.1)");
    c.readOnly = readOnly;
    return c;
}

} // namespace

std::vector<DialogResource> TravelTimeDialogs()
{
    std::vector<DialogResource> d;
    d.push_back(
        {165,
         "Travel Time Editor",
         {IntegerField(1102, "Shot Number:").Range(0, kMaxInt),
          RealField(1101, "Uphole Time (ms):", "(F9.3)").Range(0, kLargestReal),
          RealField(1103, "Shot Position Inline:", "(F9.1)"),
          RealField(1208, "Shot Position Offline:", "(F9.1)"), RealField(1111, "Shot Depth:", "(F9.1)"),
          RealField(1104, "Shot Elevation:", "(F9.1)"),
          GridField(1238,
                    {RowNumber(), Real("Inline"), Real("Offline"), Real("Elevation", true),
                     Column(ColumnKind::Real, "TTime", 10, "(F9.2)")},
                    10000)
              .Box("Travel Time (ms) and Position Data"),
          ButtonField(1209, "Create Geometry").Box("Geometry:"),
          ButtonField(1112, "Open Geometry").Box("Geometry:"),
          ButtonField(1113, "Save Geometry").Box("Geometry:"),
          ButtonField(1114, "Save Geometry As").Box("Geometry:"),
          ButtonField(1115, "Add To").Box("Geometry:"), ButtonField(1116, "Multiply By").Box("Geometry:"),
          ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
         560});

    GridColumnResource refractor = Column(ColumnKind::Spin, "Refractor", 9, "");
    refractor.ranged = true;
    refractor.lo = 0;
    refractor.hi = kMaxInt; // the editor narrows it to the model's layers
    const std::string data = "Travel Time (ms), Position and Layer Assignment Data";
    d.push_back({200,
                 "Layer Assignment Editor",
                 {IntegerField(1102, "Shot Number:").Range(0, kMaxInt).State(2),
                  GridField(1238,
                            {RowNumber(), Real("Inline", true), Real("Elevation", true),
                             Column(ColumnKind::Real, "TTime", 10, "(F9.2)"), refractor},
                            10000)
                      .Box(data),
                  StaticText("Refractor \"0\" means direct arrival").Box(data),
                  ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
                 480});
    d.back().fields[1].columns[3].readOnly = true; // only the refractors are kept
    return d;
}
