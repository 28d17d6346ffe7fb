// Flat ASCII travel-time import and export.
#include "exchange/flat_times.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "exchange/exchange_state.h"
#include "exchange/exchange_words.h"
#include "exchange/file_preview.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_files.h"
#include "model/station_table.h"
#include "resources/dialog_ids.h"
#include "support/array_stats.h"
#include "support/field_helpers.h"
#include "support/file_failure.h"
#include "support/file_names.h"
#include "support/fortran_format.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "support/text_edit.h"
#include "support/text_file.h"
#include "support/value_checks.h"
#include "survey/spread_storage.h"

namespace {

constexpr char kImportFilter[] = "Flat ASCII Traveltime Data File|*.DAT;*.ASC;*.LST;*.FBP|Comma-Separated "
                                 "Value|*.CSV|Text Files|*.TXT|All Files|*.*|Listing File|*.LST|";
constexpr char kImportTitle[] = "ASCII Traveltime Data File";
constexpr char kExportFilter[] =
    "Flat ASCII Travel Time Data File|*.DAT|Comma-Separated Value|*.CSV|Text Files|*.TXT|All Files|*.*|";
// The export's dialog carries the trace table's title.
constexpr char kExportTitle[] = "ASCII Trace Data File";
// Only the first 256 characters of a line are split into words.
constexpr std::size_t kLineChars = 256;
// kBlank marks a missing value. Anything at or above kLargest counts as blank when positions are
// widened or turned into shot IDs.
constexpr float kBlank = 1e20f;
constexpr float kLargest = 1e10f;
// The project name keeps at most this many characters of the file title.
constexpr std::size_t kProjectNameChars = 32;

// One shot as the file gives it.
struct FlatShot {
    int id = 0;
    float position = kBlank;
    std::vector<float> receivers;
    std::vector<float> times;
    std::vector<bool> masked;
};

// The words of a line: unprintable characters, commas, double quotes, semicolons and
// backspaces separate words like blanks.
std::vector<std::string> FlatWords(const std::string& text)
{
    // After the cut, the extra separators become blanks so LineWords splits on them too.
    std::string line = text.substr(0, std::min(text.size(), kLineChars));
    CleanTextRaw(line.data(), static_cast<int>(line.size()));
    for (char& c : line)
        if (c == ',' || c == '"' || c == ';' || c == '\b')
            c = ' ';
    return LineWords(line);
}

// An identifier as an I20 field: digits only, blanks ignored.
bool WordIdentifier(const std::string& word, int& value)
{
    // Blanks inside the word are ignored; a word the I20 read refuses skips the line.
    return ReadFormatted(word, "(BN,I20)", {&value}) == 0;
}

std::int64_t FileBytes(const std::string& path)
{
    int handle = -1;
    IFileOpen(path, 0, handle);
    // A file that cannot be opened gives 0 bytes, which keeps the progress bar at 0.
    if (handle < 0)
        return 0;
    const std::int64_t size = IFileSize(handle);
    IFileCloseHandle(handle);
    return std::max<std::int64_t>(size, 0);
}

// The values of one accepted line.
struct FlatLine {
    int id = 0;
    float position = kBlank;
    float receiver = kBlank;
    float time = kBlank;
};

// false when the line is skipped: a word that is no number, an excluded time, no shot.
// unfit: skipped for a number no float can hold, which the import reports.
bool ParseFlatLine(const std::vector<std::string>& words, const FlatImportChoices& c, FlatLine& out,
                   bool& unfit)
{
    unfit = false;
    const auto real = [&unfit](const std::string& word, float& value) {
        const WordKind kind = ReadWordReal(word, value);
        unfit = kind == WordKind::Unfit;
        return kind == WordKind::Number;
    };
    // The index in this array picks the switch case: 0 shot, 1 position, 2 receiver, 3 time. A
    // column below 1 matches no word.
    const int columns[4] = {c.shotColumn, c.posColumn, c.gpColumn, c.timeColumn};
    // Words past the highest chosen column are never looked at.
    const int last = std::max({columns[0], columns[1], columns[2], columns[3], 0});
    bool haveId = false;
    out = FlatLine{};
    for (int i = 1; i <= last && i <= static_cast<int>(words.size()); ++i) {
        const std::string& word = words[static_cast<std::size_t>(i) - 1];
        // Of two choices naming one word, the first takes it.
        const int* which = std::find(std::begin(columns), std::end(columns), i);
        switch (which - columns) {
        case 0:
            if (!WordIdentifier(word, out.id))
                return false;
            haveId = true;
            break;
        case 1:
            if (!real(word, out.position))
                return false;
            break;
        case 2:
            if (!real(word, out.receiver))
                return false;
            break;
        case 3:
            if (!real(word, out.time))
                return false;
            break;
        // A word no choice names gives find's end, index 4, and is ignored.
        default:
            break;
        }
    }
    // With exclude on, a time of zero or less drops the line. Otherwise the line is kept and its
    // pick is masked below.
    if (c.exclude && out.time <= 0.0f)
        return false;
    // With a shot column, the line needs a readable, non-negative ID; a line too short to hold
    // that column is skipped.
    if (c.shotColumn >= 1)
        return haveId && out.id >= 0;
    // Shots told apart by position; a blank position, or one whose hundredths do not fit
    // an identifier, gives no shot.
    const double hundredths = std::round(static_cast<double>(out.position) * 100.0);
    // Rejects a blank position (1e20) and any position whose hundredths exceed the int range.
    if (!(out.position < kLargest) || std::fabs(hundredths) > 2147483647.0)
        return false;
    out.id = static_cast<int>(hundredths);
    return true;
}

// One value written by the format, with trailing blanks dropped.
std::string TrimmedField(const std::string& format, FormatValue value)
{
    std::string text;
    WriteFormatted(text, format, std::span<const FormatValue>(&value, 1));
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The message is shown for each conflicting line; the shot keeps its first position.
void ReportInconsistent(int id, float first, float later)
{
    ShowInfo("Inconsistent positions for shot " + TrimmedField("(I12)", id) + ": " + TrimmedField("(F12.2)", first) +
             ", " + TrimmedField("(F12.2)", later));
}

// The path's title, with trailing blanks dropped, cut to kProjectNameChars.
std::string ProjectTitle(const std::string& path)
{
    std::string title = path;
    FileTitle(title);
    const auto end = title.find_last_not_of(' ');
    title = end == std::string::npos ? std::string() : title.substr(0, end + 1);
    if (title.size() > kProjectNameChars)
        title.resize(kProjectNameChars);
    return title;
}

// The new shots with their arrays, all with room for capacity picks.
bool MakeShots(const std::vector<FlatShot>& read, int capacity, FArray<SpreadShot>& shots)
{
    if (!shots.Allocate(static_cast<int>(read.size())))
        return false;
    for (std::size_t s = 0; s < read.size(); ++s) {
        const FlatShot& f = read[s];
        SpreadShot& shot = shots(static_cast<int>(s) + 1);
        int status = 0;
        AllocShotArrays(shot, capacity, status);
        // A failure returns at once; the shots already made are in the caller's local array and
        // are dropped with it.
        if (status != 0)
            return false;
        const int n = static_cast<int>(f.receivers.size());
        for (int k = 1; k <= n; ++k) {
            shot.OFFSETS(k) = f.receivers[static_cast<std::size_t>(k) - 1];
            shot.TRTIMES(k) = f.times[static_cast<std::size_t>(k) - 1];
            // A masked pick is stored as -1, others as 0.
            shot.LMASK(k) = f.masked[static_cast<std::size_t>(k) - 1] ? -1 : 0;
        }
        shot.pickCount = n;
        shot.shotNumber = f.id;
        shot.shotInline = f.position;
        shot.importFormat = 5;
        // Seeded with the blank extremes before WidenMinMax runs over the receiver positions.
        shot.smallestPick = kBlank;
        shot.largestPick = -kBlank;
        WidenMinMax(shot.OFFSETS.data(), n, shot.smallestPick, shot.largestPick);
    }
    return true;
}

} // namespace

int ImportFlatTimesFile(const std::string& path, const FlatImportChoices& choices, Spread& spread,
                        LayeredModel& model, const FlatProgress& progress)
{
    LineFile file;
    if (file.Open(path, LineFile::Mode::Existing) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return -1;
    }
    // The file's size is only needed for progress.
    const std::int64_t total = progress ? FileBytes(path) : 0;
    std::int64_t done = 0;

    std::vector<FlatShot> read;
    // Shots keep the order in which their IDs first appear.
    std::unordered_map<int, std::size_t> shotOf; // identifier -> index in read
    // The range of all positions and receivers read, blanks excluded, which gives the two ends of
    // the new station table.
    float lowest = kBlank;
    float highest = -kBlank;
    auto widen = [&](float x) {
        if (x < kLargest) {
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
    };

    std::string text;
    int row = 0;
    FlatLine line;
    RefusedRows refused;
    while (file.ReadLine(text) == 0) {
        ++row;
        // One extra byte per line stands for its line end. The min below keeps done from passing
        // total, so the bar stops at 100.
        done += static_cast<std::int64_t>(text.size()) + 1;
        // Cancelled from the progress callback, the import returns -1 before anything outside this
        // function has changed.
        if (progress && progress(std::min(done, total), total))
            return -1;
        if (choices.startRow >= 1 && row < choices.startRow)
            continue;
        if (choices.stopRow >= 1 && row > choices.stopRow)
            break;
        const std::vector<std::string> words = FlatWords(text);
        bool unfit = false;
        // An unfit number records the row; other skipped lines are passed over silently.
        if (words.empty() || !ParseFlatLine(words, choices, line, unfit)) {
            if (unfit)
                refused.Note(row, text);
            continue;
        }

        // try_emplace gives a new ID the next index in read and returns the existing index for a
        // known ID.
        const auto [it, added] = shotOf.try_emplace(line.id, read.size());
        if (added) {
            read.push_back({});
            read.back().id = line.id;
            read.back().position = line.position;
        }
        FlatShot& shot = read[it->second];
        // A differing position is reported, but the line still joins the shot.
        if (!added && !NearlyEqual(shot.position, line.position))
            ReportInconsistent(line.id, shot.position, line.position);
        shot.receivers.push_back(line.receiver);
        // Times are kept in milliseconds: 0.125 seconds becomes 125.
        shot.times.push_back(choices.seconds ? line.time * 1000.0f : line.time);
        // A time of zero or less reaches here only when exclude is off.
        shot.masked.push_back(line.time <= 0.0f);
        widen(line.position);
        widen(line.receiver);
    }
    file.Close();
    // No accepted line: spread and model are unchanged.
    if (read.empty()) {
        ShowInfo(refused.After("No data found", path));
        return -1;
    }

    // Everything new is made aside first, so that a failure changes nothing.
    std::size_t capacity = 0;
    for (const FlatShot& s : read)
        capacity = std::max(capacity, s.receivers.size());
    FArray<SpreadShot> shots;
    LayeredModel table;
    // The station table spans the lowest and highest position read.
    const StationPoint ends[2] = {{lowest, 0.0f}, {highest, 0.0f}};
    // If every position and receiver was blank, an empty span is merged.
    const bool haveEnds = lowest < kLargest;
    if (!MakeShots(read, static_cast<int>(capacity), shots) ||
        MergeStations(table, std::span(ends, haveEnds ? 2 : 0), StationMerge::KeepFirst) != 0) {
        ShowInfo("Cannot allocate arrays in ImportFlatTimes");
        return -1;
    }

    int status = 0;
    // The old shots are released only now, after every new one has been made.
    FreeSpread(spread, status);
    const int n = static_cast<int>(read.size());
    AllocSpread(spread, n, status);
    for (int k = 1; k <= n; ++k)
        spread.shots(k) = std::move(shots(k));
    spread.shotCount = n;
    spread.pickCapacity = static_cast<std::int32_t>(capacity);
    spread.projectName = ProjectTitle(path);

    // The model's station columns are all taken from the new table.
    model.NTOPO = table.NTOPO;
    model.XTOPO = std::move(table.XTOPO);
    model.ZTOPO = std::move(table.ZTOPO);
    model.XEAST = std::move(table.XEAST);
    model.YNORTH = std::move(table.YNORTH);
    model.mapCoordinates = false;
    // Refused rows are reported even when the import succeeded.
    if (refused.count > 0)
        ShowInfo(refused.Message(path));
    return 0;
}

void GTCOLSFAF(int& shotColumn, int& posColumn, int& gpColumn, int& timeColumn, int& startRow, int& stopRow,
               bool& exclude, bool& seconds, const std::string& file, int& status)
{
    using namespace ImportColumnField;
    // status stays -1 until an OK with a shot or position column, so a cancel and an unreadable
    // file both report failure.
    status = -1;
    std::string preview;
    // An empty or unreadable file has no columns to choose: no dialog.
    if (FilePreview(file, preview) != 0)
        return;
    WDialogLoad(kDlgAsciiTimeColumns);
    WDialogPutString(kFilePreview, preview);
    WDialogPutInteger(kColumnForShotId, shotColumn);
    WDialogPutInteger(kColumnForShotStation, posColumn);
    WDialogPutInteger(kColumnForGeophoneStation, gpColumn);
    WDialogPutInteger(kColumnForTravelTime, timeColumn);
    PutRowLimits(startRow, stopRow);
    WDialogPutRadioButton(exclude ? kExclude : kMask);
    WDialogPutRadioButton(seconds ? kSeconds : kMillisec);
    // Each try reads only the two columns it checks; the others are read once the try is accepted.
    int shot = 0, position = 0;
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk)
            return;
        WDialogGetInteger(kColumnForShotId, shot);
        WDialogGetInteger(kColumnForShotStation, position);
        // Without either column a line has no shot.
        if (shot >= 1 || position >= 1)
            break;
        ShowInfo("Choose a column for the shot ID or for the shot station");
    }
    // The caller's choices change only after an accepted OK.
    shotColumn = shot;
    posColumn = position;
    WDialogGetInteger(kColumnForGeophoneStation, gpColumn);
    WDialogGetInteger(kColumnForTravelTime, timeColumn);
    GetRowLimits(startRow, stopRow);
    int choice = 1;
    // choice is the pressed button's place in the group that starts at kMask; 2, the second
    // button, means exclude.
    WDialogGetRadioButton(kMask, choice);
    exclude = choice == 2;
    choice = 1;
    // Likewise, 2 in the group starting at kMillisec means seconds.
    WDialogGetRadioButton(kMillisec, choice);
    seconds = choice == 2;
    status = 0;
}

void ImportFlatTimes(Spread& spread, LayeredModel& model, int& status, ImportColumns& columns)
{
    status = -1;
    std::string file;
    if (!AskFileName(false, kImportFilter, kImportTitle, file))
        return;
    if (!InquireFile(file)) {
        ShowInfo(NotFoundMessage("FILE NOT FOUND: " + file, file));
        return;
    }
    ExchangeRunState& state = ExchangeState();
    // Columns come from the caller's ImportColumns, and row limits and the time unit from the run
    // state, so the next import proposes them again.
    GTCOLSFAF(columns.shotColumn, columns.posColumn, columns.gpColumn, columns.timeColumn, state.flatStartRow,
              state.flatStopRow, columns.LExclude, state.flatSeconds, file, status);
    if (status != 0)
        return;
    // status goes back to -1 after the dialog's 0, so a failed read reports failure.
    status = -1;
    const FlatImportChoices choices{columns.shotColumn, columns.posColumn, columns.gpColumn, columns.timeColumn,
                                    columns.LExclude,   state.flatStartRow, state.flatStopRow, state.flatSeconds};

    WDialogLoad(kDlgAsciiImportProgress);
    WDialogSelect(kDlgAsciiImportProgress);
    // The bar runs from 0 to 100 because the callback gives a percent.
    WDialogRangeProgressBar(RunProgressField::kImportProgress, 0, 100);
    WDialogPutProgressBar(RunProgressField::kImportProgress, 0);
    WDialogShow(-1, -1, 0, 3);
    PollInterrupt(true);
    int shown = 0;
    // Progress by bytes: a file without line feeds still moves the bar.
    auto progress = [&](std::int64_t done, std::int64_t total) {
        const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 0;
        // The bar is redrawn only when the whole percent changes.
        if (percent != shown) {
            shown = percent;
            WDialogSelect(kDlgAsciiImportProgress);
            WDialogPutProgressBar(RunProgressField::kImportProgress, percent);
        }
        // A true from the poll cancels the import.
        return PollInterrupt(false);
    };
    const int result = ImportFlatTimesFile(file, choices, spread, model, progress);
    PollInterrupt(true);
    WDialogSelect(kDlgAsciiImportProgress);
    WDialogHide();
    // 0, or -1 when the file could not be read or the import was cancelled.
    status = result;
}

std::string FlatTimeLine(int shot, float shotPosition, float receiver, float time, bool seconds)
{
    std::string line;
    // Each field is ten columns wide. The time gets six decimals in seconds and three in
    // milliseconds, e.g. 125 ms is written as 0.125000 seconds.
    WriteFormatted(line, seconds ? "(I10,F10.2,F10.2,F10.6)" : "(I10,F10.2,F10.2,F10.3)",
                   {shot, shotPosition, receiver, time});
    return line;
}

int WriteFlatTimes(const std::string& path, const Spread& spread, bool synthetic, bool seconds)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return -1;
    }
    // Shot numbers identify the shots only when each is 1 or more and none repeats.
    std::vector<int> numbers;
    for (int s = 1; s <= spread.shotCount; ++s)
        numbers.push_back(spread.shots(s).shotNumber);
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    // e.g. numbers 3, 1, 3 repeat and 0, 5 holds a 0, so those shots are written as 1, 2, 3 by
    // their place. An empty spread counts as numbered but writes no line.
    const bool byNumber = (sorted.empty() || sorted.front() >= 1) &&
                          std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();

    file.WriteLine(seconds ? "  Shot Nr.;Shot Station;Receiver Station;First Break (seconds)"
                           : "  Shot Nr.;Shot Station;Receiver Station;First Break (millisec)");
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        // synthetic picks the computed times instead of the picked ones.
        const FArray<float>& times = synthetic ? shot.SYNTIMES : shot.TRTIMES;
        // Never more picks are written than either array holds.
        const int picks = std::min({shot.pickCount, shot.OFFSETS.Extent(), times.Extent()});
        const int id = byNumber ? numbers[static_cast<std::size_t>(s) - 1] : s;
        for (int k = 1; k <= picks; ++k) {
            // Times are stored in milliseconds, so they are divided for seconds.
            const float time = seconds ? times(k) / 1000.0f : times(k);
            file.WriteLine(FlatTimeLine(id, shot.shotInline, shot.OFFSETS(k), time, seconds));
        }
    }
    if (file.Commit() != 0) {
        ShowInfo(FileFailureMessage("Error writing to file " + path, path));
        return -1;
    }
    return 0;
}

int ExportFlatTimes(const Spread& spread, bool synthetic)
{
    std::string file = spread.projectName;
    const auto point = file.find('.');
    // The name is cut at its first point unless that point leads: "SITE.DAT" proposes "SITE",
    // while ".DAT" stays whole.
    if (point != std::string::npos && point >= 1)
        file.resize(point);
    WSelectFileDialog(kFileSaveStandard, kExportFilter, file, kExportTitle);
    const auto end = file.find_last_not_of(' ');
    file = end == std::string::npos ? std::string() : file.substr(0, end + 1);
    if (WDialogQuery(4) != 1 || file.empty())
        return -1;

    using namespace TravelTimeExportField;
    // A reference into the run state, so the chosen unit is kept for the next export even if the
    // write fails.
    bool& seconds = ExchangeState().flatExportSeconds;
    WDialogLoad(kDlgAsciiFileParameters);
    WDialogPutRadioButton(seconds ? kSeconds : kMillisec);
    WDialogShow(-1, -1, 0, 1);
    // Cancel returns -1 with nothing written.
    if (WDialogQuery(1) != kButtonOk)
        return -1;
    int choice = 1;
    WDialogGetRadioButton(kMillisec, choice);
    seconds = choice == 2;
    return WriteFlatTimes(file, spread, synthetic, seconds);
}
