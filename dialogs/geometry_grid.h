// The part the shot header editor and the travel-time editor share: header fields over a
// grid of geophone positions, the cell the user works in, Add To and Multiply By from
// that cell down, Create Geometry through the layout dialog, and geometry files.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/geometry_file.h"
#include "dialogs/shown_values.h"
#include "kit/kit_events.h"

// What an editor keeps from one call to the next (or for one call).
struct GeometryMemory {
    float add = 0;
    float multiply = 1;
    float spacing = 0;
    int kind = 1;
};

struct GeometryGridSetup {
    int dialog = 0;
    int grid = 0;
    int rows = 0;
    int inlineColumn = 2;
    int offlineColumn = 3;
    int elevationColumn = 4;         // 0 when the file does not carry it
    std::set<int> arithmeticColumns; // Add To and Multiply By change these
    std::set<int> addRefusedColumns; // Add To there gives the message
    GeometryLayout layout = GeometryLayout::Receivers;
    std::string format;          // of the real columns; empty = the grid's own
    std::function<void()> asked; // after every Add To or Multiply By prompt
};

class GeometryGrid {
  public:
    GeometryGrid(GeometryGridSetup setup, GeometryMemory& memory);

    // Puts a real column; untouched cells read back exactly these values.
    void PutColumn(int column, const std::vector<float>& values);
    std::vector<float> GetColumn(int column) const;

    // Shows the dialog semi-modelessly with field-change events on and the cell cleared.
    void Show();
    // Takes an event of the dialog: field changes track the cell, the shared buttons act.
    // True when the event was the dialog's and handled here.
    bool Handle(int type, const EventRecord& event);
    // Field-change events off, the dialog hidden (not unloaded).
    void Close();

  private:
    // Inline, offline and elevation (zeros without that column) as the grid shows them.
    struct Geophones {
        std::vector<float> x, y, z;
    };
    Geophones ShownGeophones() const;
    void Reselect() const;
    bool AskFileName(int flags);
    void AddOrMultiply(bool add);
    void CreateGeometry();
    void OpenGeometry();
    void SaveGeometry(bool askName);

    GeometryGridSetup setup_;
    GeometryMemory& memory_;
    std::map<int, ShownColumn> columns_;
    int cellColumn_ = 0;
    int cellRow_ = 0;
    std::string fileName_;
};
