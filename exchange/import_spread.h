// Spread import: a new Spread, or more shots for the current one, from the files the user
// chooses: trace files (one shot each, with first breaks from the file or an automatic
// picker), a GRM travel-time file or a flat ASCII travel-time file.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "exchange/import_columns.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "tracefiles/trace_file_prompts.h"

// The import kinds, in the order of the wizard page's radio group.
enum ImportKind : int {
    kImportTraceFiles = 1,
    kImportZtdFiles = 2,
    kImportGrmFile = 3,
    kImportAsciiPerShot = 4, // offered by no page: there is no such import
    kImportFlatFile = 5,
    kImportSegyFiles = 6,
};

// The file dialog's filter for trace files of every format the readers identify.
inline constexpr char kTraceFileFilter[] =
    "Seismic Trace Data Files|*.DAT;*.ABM;*.BSN;*.EGG;*.ORG;*.OYO;*.SG2;*.SGY;*.SEG2;*.SEGY;*.FPX|All Files|*.*|";

// What the import needs from the dialogs and the pickers above it; the shell fills it.
struct ImportSpreadServices {
    // The wizard page: kind, step counter (raised by Next) and unit caption in and out;
    // status 0 after Next, -1 after Cancel.
    std::function<void(int& kind, int& step, std::string& unitCaption, int& status)> askImportFormat;
    // The automatic picker: the onset's sample (1-based) in one trace, 0 for none. Without
    // it every trace without a pick of its own gets the fallback pick.
    std::function<int(std::span<const float> trace, float scale, float stepFraction, float levelFraction,
                      int window)>
        simplePick;
    // Questions of the trace-file readers.
    TraceFilePrompts prompts;
};

// The fixed settings of the automatic picks and the pick of a trace where no onset is
// found, in sample intervals after the delay.
inline constexpr float kImportStepFraction = 0.043f;
inline constexpr float kImportLevelFraction = 0.033f;
inline constexpr float kImportPulseMs = 3.0f;
inline constexpr int kImportFallbackPick = 5;

// The picker's window in samples: round(3 ms / dt), at least 3.
int ImportPickWindow(float dt);

// The whole operation: the wizard page, then the kind's import. create: a new Spread,
// else shots appended (the GRM and flat files replace the Spread either way, after a
// question when appending). status 0 unless cancelled or failed; the Spread's saved flag
// is cleared once the page is left with Next, and it and the unit chosen on the page are
// put back when the import is cancelled or fails. columns.formatColumn keeps the kind.
// Returns true when the Spread received data (an offered kind without an import leaves
// status 0 and returns false).
bool ImportSpread(Spread& spread, LayeredModel& model, bool create, int& status, ImportColumns& columns,
                  const ImportSpreadServices& services);

// The trace-file import without the page and the file dialog: one shot per readable file
// of paths, in their order (kind 1, 2 or 6). Missing and unreadable files are left out
// with a message; a create needs two files that exist. The Spread changes only when at
// least one shot was imported: a create replaces its shots and names it "new *", an
// append adds the shots after the others; every shot's per-pick arrays then hold the
// largest pick count. The station table is rebuilt (create) or extended. 0, or -1 when
// nothing was imported. Progress dialog 137 shows the passes; its Cancel keeps the
// files read so far.
int ImportTraceFiles(Spread& spread, LayeredModel& model, const std::vector<std::string>& paths, int kind,
                     bool create, const ImportSpreadServices& services);
