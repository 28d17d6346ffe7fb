// ImportTopography, GTColsTopo and the topography file's reading.
#include "exchange/topography_import.h"

#include <algorithm>

#include "exchange/exchange_state.h"
#include "exchange/exchange_words.h"
#include "exchange/file_preview.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"
#include "support/file_failure.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"
#include "support/text_file.h"

namespace {

constexpr char kFilter[] =
    "Flat ASCII Topography Data File|*.DAT;*.TOP;*.TXT;*.CSV;*.ASC|All Files|*.*|";
constexpr char kTitle[] = "Flat ASCII Topography Data File";
// Only the first 256 characters of each line are examined.
constexpr std::size_t kLineChars = 256;
// Values whose column was not chosen stay at kBlank; because it exceeds kLargest, a line whose
// inline or elevation value stays blank is dropped.
constexpr float kBlank = 1e20f;
constexpr float kLargest = 1e10f;

// The surface elevation at x; 0 without stations.
float Surface(const LayeredModel& m, float x)
{
    // The surface is interpolated linearly over the model's NTOPO stations.
    return m.NTOPO >= 1 ? InterpLinear(m.XTOPO.data(), m.ZTOPO.data(), m.NTOPO, x) : 0.0f;
}

// A copy of the table's arrays, to merge into without touching the model.
LayeredModel TableCopy(const LayeredModel& model)
{
    // Only the five station fields are copied, so a failed merge can never alter the model.
    LayeredModel copy;
    copy.NTOPO = model.NTOPO;
    copy.XTOPO = model.XTOPO;
    copy.ZTOPO = model.ZTOPO;
    copy.XEAST = model.XEAST;
    copy.YNORTH = model.YNORTH;
    return copy;
}

} // namespace

int ReadTopographyPoints(const std::string& path, const ImportColumns& columns, int startRow, int stopRow,
                         std::vector<StationPoint>& points)
{
    points.clear();
    LineFile file;
    if (file.Open(path, LineFile::Mode::Existing) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return -1;
    }
    // The choices follow the order of values (inline, easting, northing, elevation), and wordCount
    // is the highest chosen column, which is the fewest words a line must have.
    const int choices[4] = {columns.xTopoColumn, columns.eTopoColumn, columns.nTopoColumn, columns.zTopoColumn};
    const int wordCount = std::max({choices[0], choices[1], choices[2], choices[3], 0});
    std::string text;
    int row = 0;
    RefusedRows refused;
    while (file.ReadLine(text) == 0) {
        ++row;
        const std::string line = text.substr(0, std::min(text.size(), kLineChars));
        if (BlankLine(line))
            continue;
        // Row numbers count blank lines too, and a start or stop row of 0 or below sets no limit.
        if (startRow >= 1 && row < startRow)
            continue;
        if (stopRow >= 1 && row > stopRow)
            break;
        const std::vector<std::string> words = LineWords(line);
        // inline, easting, northing, elevation
        float values[4] = {kBlank, kBlank, kBlank, kBlank};
        // A line with fewer words than the highest chosen column is handled like a line with text
        // where a number belongs.
        bool bad = words.size() < static_cast<std::size_t>(wordCount);
        bool unfit = false;
        // Each word position is read into the first choice that names it, so when two choices
        // share a column only the earlier one gets the value; unchosen columns are 0 and never
        // match. For example, inline 1 and elevation 3 read words 1 and 3 and ignore word 2.
        for (int i = 1; !bad && i <= wordCount; ++i) {
            for (int c = 0; c < 4; ++c) {
                if (choices[c] != i)
                    continue;
                const WordKind kind = ReadWordReal(words[static_cast<std::size_t>(i) - 1], values[c]);
                unfit = kind == WordKind::Unfit;
                bad = kind != WordKind::Number;
                break;
            }
        }
        // A row whose word is unfit as a number is noted for the message and skipped, and reading
        // goes on.
        if (unfit) {
            refused.Note(row, text);
            continue;
        }
        if (bad) {
            // Header lines before the numbers pass; text after them ends the table.
            if (points.size() < 2)
                continue;
            break;
        }
        if (values[3] > kLargest || values[0] > kLargest)
            continue;
        // A StationPoint is stored as inline, elevation, easting, northing, so it does not follow
        // the read order.
        points.push_back({values[0], values[3], values[1], values[2]});
    }
    // Nothing left to import: one message says so and why.
    if (points.empty() && refused.count > 0) {
        ShowInfo(refused.After("No topography values found", path));
        return -1;
    }
    // Refused rows are reported, but the points that were read still count as a success.
    if (refused.count > 0)
        ShowInfo(refused.Message(path));
    return 0;
}

int StoreTopography(LayeredModel& model, bool replace, const ImportColumns& columns,
                    const std::vector<StationPoint>& points)
{
    // A replace merges into an empty table, while an append merges into a copy of the current one;
    // either way the model stays untouched until the merge succeeds.
    LayeredModel surface = replace ? LayeredModel{} : TableCopy(model);
    // No points, a failed merge or a merged table without stations all end with the same message
    // and leave the model unchanged.
    if (points.empty() || MergeStations(surface, points, StationMerge::KeepFirst) != 0 || surface.NTOPO < 1) {
        ShowInfo("No topography values found");
        return -1;
    }
    // Vertices follow the surface's change at their position.
    if (model.NBOD >= 1 && model.IV2.Contains(model.NBOD)) {
        // This must run before the new arrays are moved in, because it needs both the old surface
        // and the new one. Each vertex up to IV2(NBOD), within the XVRT and ZVRT extents, moves by
        // the new minus the old elevation at its x, so old 100 and new 103 raise it by 3.
        const int last = std::min(model.IV2(model.NBOD), std::min(model.XVRT.Extent(), model.ZVRT.Extent()));
        for (int j = 1; j <= last; ++j)
            model.ZVRT(j) += Surface(surface, model.XVRT(j)) - Surface(model, model.XVRT(j));
    }
    model.NTOPO = surface.NTOPO;
    model.XTOPO = std::move(surface.XTOPO);
    model.ZTOPO = std::move(surface.ZTOPO);
    model.XEAST = std::move(surface.XEAST);
    model.YNORTH = std::move(surface.YNORTH);
    // An append keeps the coordinates the stations had and may add some: the flag says
    // what the table holds, as it does for a project opened with this table.
    model.mapCoordinates =
        replace ? columns.eTopoColumn >= 1 && columns.nTopoColumn >= 1 : StationsCarryMapCoordinates(model);
    return 0;
}

void GTColsTopo(int& inlineColumn, int& eastColumn, int& northColumn, int& elevationColumn, int& startRow,
                int& stopRow, const std::string& file, int& status)
{
    // status stays -1 on a preview failure or any button other than OK, and then the caller's
    // columns and row limits are left unchanged.
    status = -1;
    std::string preview;
    if (FilePreview(file, preview) != 0)
        return;
    WDialogLoad(kDlgFlatFileColumns);
    WDialogPutString(ImportColumnField::kFilePreview, preview);
    WDialogPutInteger(ImportColumnField::kColumnForInline, inlineColumn);
    WDialogPutInteger(ImportColumnField::kColumnForEasting, eastColumn);
    WDialogPutInteger(ImportColumnField::kColumnForNorthing, northColumn);
    WDialogPutInteger(ImportColumnField::kColumnForTopography, elevationColumn);
    PutRowLimits(startRow, stopRow);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk)
        return;
    // The values are read back only after OK.
    WDialogGetInteger(ImportColumnField::kColumnForInline, inlineColumn);
    WDialogGetInteger(ImportColumnField::kColumnForEasting, eastColumn);
    WDialogGetInteger(ImportColumnField::kColumnForNorthing, northColumn);
    WDialogGetInteger(ImportColumnField::kColumnForTopography, elevationColumn);
    GetRowLimits(startRow, stopRow);
    status = 0;
}

void ImportTopography(LayeredModel& model, bool replace, int& status, ImportColumns& columns)
{
    std::string file;
    // On these early returns status is not written.
    if (!AskFileName(false, kFilter, kTitle, file))
        return;
    if (!InquireFile(file)) {
        ShowInfo(NotFoundMessage("FILE NOT FOUND: " + file, file));
        return;
    }
    ExchangeRunState& state = ExchangeState();
    // The column choices are edited in place in columns, and the row limits are edited in the run
    // state, so both carry over to the next import.
    GTColsTopo(columns.xTopoColumn, columns.eTopoColumn, columns.nTopoColumn, columns.zTopoColumn,
               state.topographyStartRow, state.topographyStopRow, file, status);
    if (status != 0)
        return;
    std::vector<StationPoint> points;
    // A failure in either step sets status to -1, and only a successful StoreTopography changes
    // the model.
    if (ReadTopographyPoints(file, columns, state.topographyStartRow, state.topographyStopRow, points) != 0 ||
        StoreTopography(model, replace, columns, points) != 0)
        status = -1;
}
