// Flat ASCII travel-time files: one pick per line with a shot identifier, the shot's
// position, the geophone's position and the time, in columns the user chooses on import.
// The file carries no hidden flag and no masks: a masked pick survives an export and an
// import only as a time of 0 or less imported with "Mask". Round trips keep picks,
// receiver positions and shot positions.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "exchange/import_columns.h"
#include "survey/layered_model.h"
#include "survey/spread.h"

// What one import reads: the ImportColumns choices and the run's row limits and unit.
struct FlatImportChoices {
    int shotColumn = 1; // 0 or less: shots told apart by their position to 0.01
    int posColumn = 2;
    int gpColumn = 3;
    int timeColumn = 4;
    bool exclude = false; // times of 0 or less: line skipped (true) or pick masked
    int startRow = 0;     // in force when 1 or more
    int stopRow = 0;
    bool seconds = false; // times in seconds, stored in ms
};

// Bytes read and the file's size; returns true to cancel.
using FlatProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// The headless import: reads the file and, when it gave at least one pick, replaces the
// Spread's shots (boreholes and header settings stay), names the project after the
// file's title and sets the station table to the two extreme positions. 0; -1 after
// "CANNOT OPEN FILE: " or "No data found", or when progress cancelled: the Spread and
// the model are then unchanged.
int ImportFlatTimesFile(const std::string& path, const FlatImportChoices& choices, Spread& spread,
                        LayeredModel& model, const FlatProgress& progress = {});

// The import with its dialogs: the file, the columns (dialog 134) and the progress
// (dialog 135). status 0 after an import, else -1.
void ImportFlatTimes(Spread& spread, LayeredModel& model, int& status, ImportColumns& columns);

// Dialog 134 over the file's start. Row limits come back positive when in force,
// negative when kept but not in force. OK is refused until a shot or a shot-station
// column is chosen. status 0 on OK; -1 on Cancel or when the file is empty or unreadable
// (then no dialog).
void GTCOLSFAF(int& shotColumn, int& posColumn, int& gpColumn, int& timeColumn, int& startRow, int& stopRow,
               bool& exclude, bool& seconds, const std::string& file, int& status);

// One line of the flat file: I10, F10.2, F10.2 and F10.3 (ms) or F10.6 (s).
std::string FlatTimeLine(int shot, float shotPosition, float receiver, float time, bool seconds);

// Writes the file: the header line, then every pick of every shot (hidden shots and
// masked picks included); the old file is replaced only after a complete write. 0, or -1
// after "CANNOT OPEN FILE: " or "Error writing to file ".
int WriteFlatTimes(const std::string& path, const Spread& spread, bool synthetic, bool seconds);

// The export with its file dialog and dialog 196 (time unit). 0 after a written file,
// -1 when cancelled or failed.
int ExportFlatTimes(const Spread& spread, bool synthetic);
