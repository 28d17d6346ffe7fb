// GrmFileIO: entry and file choice, the writer and the two-pass reader.
#include "exchange/grm_file_io.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "exchange/exchange_state.h"
#include "exchange/exchange_words.h"
#include "exchange/file_preview.h"
#include "exchange/grm_layout.h"
#include "kit/kit_dialogs.h"
#include "model/station_table.h"
#include "resources/dialog_ids.h"
#include "support/file_failure.h"
#include "support/keyword_match.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "survey/spread_storage.h"

namespace {

constexpr float kBlank = 1e10f;
constexpr double kMostPickSlots = 16e6;

bool HasShotLabel(const std::string& line)
{
    return line.find("SHOT:") != std::string::npos;
}

// The shot line's words 2, 4, 6 and 8: number, location, elevation and depth. A value
// that filled its field is glued to its label's colon ("LOCATION:-1000.00"); such a word
// counts as two.
bool ReadShotLine(const std::string& line, int& number, float& location, float& elevation, float& depth)
{
    std::vector<std::string> words;
    for (const std::string& w : LineWords(line)) {
        const std::size_t colon = w.find(':');
        if (colon != std::string::npos && colon + 1 < w.size() && colon > 0) {
            words.push_back(w.substr(0, colon + 1));
            words.push_back(w.substr(colon + 1));
        } else {
            words.push_back(w);
        }
    }
    float values[4] = {0, 0, 0, 0};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t w = 2 * k + 1;
        if (w < words.size() && !WordReal(words[w], values[k]))
            return false;
    }
    if (!(values[0] > -2.1e9f && values[0] < 2.1e9f))
        return false;
    number = static_cast<int>(values[0]);
    location = values[1];
    elevation = values[2];
    depth = values[3];
    return true;
}

void ReadHeaderLine(const std::string& line, std::string& title, std::string& unit, float& factor)
{
    float unused[4] = {0, 0, 0, 0};
    std::string rest;
    ReadFormatted(line, kGrmHeaderLayout,
                  {&title, &unit, &factor, &unused[0], &unused[1], &unused[2], &unused[3], &rest});
}

void FailWrite(int line, const std::string& path)
{
    ShowInfo(FileFailureMessage("WRITE ERROR AT LINE " + I5(line), path));
}

void FailOpen(const std::string& path)
{
    ShowInfo(FileFailureMessage("CANNOT OPEN FILE.;" + path, path));
}

void FailPlace(const std::string& path)
{
    ShowInfo(FileFailureMessage("CANNOT PUT THE FILE IN PLACE.;" + path, path));
}

// The file's name without its folder and from its first "." on, at most 32 characters.
std::string NameFromPath(const std::string& path)
{
    std::size_t start = path.find_last_of("/\\");
    start = start == std::string::npos ? 0 : start + 1;
    std::string name = path.substr(start);
    name = name.substr(0, name.find('.'));
    return name.substr(0, 32);
}

std::string CleanTitle(std::string title)
{
    for (char& c : title)
        if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 127)
            c = ' ';
    const auto end = title.find_last_not_of(' ');
    if (end == std::string::npos)
        return {};
    const auto begin = title.find_first_not_of(' ');
    return title.substr(begin, end + 1 - begin);
}

} // namespace

ExchangeRunState& ExchangeState()
{
    static ExchangeRunState state;
    return state;
}

void ResetExchangeState()
{
    ExchangeState() = ExchangeRunState{};
}

namespace {

// The picks kept: all, or those from lower to upper inclusive.
struct PickRange {
    bool trimmed = false;
    float lower = 0;
    float upper = 0;
    bool Keeps(float x) const { return !trimmed || (lower <= x && x <= upper); }
};

int WriteBlock(ReplacementTextFile& file, const LayeredModel& model, const float* positions, const float* times,
               int n, int& lineCounter, const PickRange& range)
{
    for (int j = 0; j < n; ++j) {
        // A blank time would be asterisks that no reader takes back.
        if (!(times[j] <= kBlank && times[j] >= -kBlank) || !range.Keeps(positions[j]))
            continue;
        ++lineCounter;
        if (file.WriteLine(GrmDataLine(positions[j], times[j], SurfaceElevation(model, positions[j]))) != 0)
            return -1;
    }
    ++lineCounter;
    return file.WriteLine("");
}

// The header, the five empty lines and a block per shot written (all shots, or the hidden
// ones of a trimmed export); each shot keeps its Spread position as its number.
int WriteShots(const std::string& path, const Spread& spread, const LayeredModel& model, bool synthetic,
               const PickRange& range)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0) {
        FailOpen(path);
        return -1;
    }
    int line = 1;
    bool ok = file.WriteLine(GrmHeaderLine(spread)) == 0;
    for (int i = 0; ok && i < 5; ++i) {
        ++line;
        ok = file.WriteLine("") == 0;
    }
    for (int i = 1; ok && i <= spread.shotCount; ++i) {
        const SpreadShot& shot = spread.shots(i);
        if (range.trimmed && !shot.hidden)
            continue;
        ++line;
        ok = file.WriteLine(GrmShotLine(i, shot.shotInline, SurfaceElevation(model, shot.shotInline))) == 0;
        ++line;
        ok = ok && file.WriteLine(kGrmColumnHeader) == 0;
        const FArray<float>& times = synthetic ? shot.SYNTIMES : shot.TRTIMES;
        const int n = shot.pickCount > 0 && shot.OFFSETS.Allocated() && times.Allocated() ? shot.pickCount : 0;
        const float* x = n ? shot.OFFSETS.data() : nullptr;
        const float* t = n ? times.data() : nullptr;
        ok = ok && (range.trimmed ? WriteTrimmedGrmBlock(file, model, x, t, n, line, range.lower, range.upper)
                                  : WriteGrmBlock(file, model, x, t, n, line)) == 0;
    }
    if (!ok || file.Commit() != 0) {
        // Every line written and stored, only the rename refused: no line failed.
        if (ok && file.Stored())
            FailPlace(path);
        else
            FailWrite(line, path);
        return -1;
    }
    return 0;
}

} // namespace

int WriteGrmBlock(ReplacementTextFile& file, const LayeredModel& model, const float* positions,
                  const float* times, int n, int& lineCounter)
{
    return WriteBlock(file, model, positions, times, n, lineCounter, PickRange{});
}

int WriteTrimmedGrmBlock(ReplacementTextFile& file, const LayeredModel& model, const float* positions,
                         const float* times, int n, int& lineCounter, float lower, float upper)
{
    return WriteBlock(file, model, positions, times, n, lineCounter, PickRange{true, lower, upper});
}

int WriteGrmFile(const std::string& path, const Spread& spread, const LayeredModel& model, bool synthetic)
{
    return WriteShots(path, spread, model, synthetic, PickRange{});
}

int WriteTrimmedGrmFile(const std::string& path, const Spread& spread, const LayeredModel& model, float lower,
                        float upper)
{
    return WriteShots(path, spread, model, false, PickRange{true, lower, upper});
}

void ReadGrmBlock(LineFile& file, float* positions, float* times, float* elevations, int& count, int& state,
                  int& badLine, std::string& badWord)
{
    const int capacity = count;
    int lineCounter = state;
    int index = 0;
    std::string line;
    for (;;) {
        ++lineCounter;
        if (file.ReadLine(line) != 0) {
            // The end of the file closes the last block however few picks it has.
            count = index;
            state = 0;
            return;
        }
        if (BlankLine(line)) {
            count = index;
            state = lineCounter;
            return;
        }
        const std::vector<std::string> words = LineWords(line);
        for (std::size_t w = 0; w < words.size(); w += 3) {
            float v[3] = {0, 0, 0};
            bool good = true;
            for (std::size_t k = 0; k < 3 && w + k < words.size(); ++k) {
                if (!WordReal(words[w + k], v[k])) {
                    if (badLine == 0) {
                        badLine = lineCounter;
                        badWord = words[w + k];
                    }
                    good = false;
                }
            }
            if (!good)
                continue;
            if (v[1] > 0) {
                if (index >= capacity) {
                    ShowInfo(" DATA ARRAY FULL AT LINE " + I5(lineCounter));
                    state = -1;
                    return;
                }
                positions[index] = v[0];
                times[index] = v[1];
                elevations[index] = v[2];
                ++index;
            } else if (v[0] == 0) {
                break;
            }
        }
    }
}

int ReadGrmFile(const std::string& path, Spread& spread, LayeredModel& model, SurveyPlan& plan)
{
    LineFile file;
    if (file.Open(path, LineFile::Mode::Existing) != 0) {
        FailOpen(path);
        return -1;
    }
    std::string line;
    std::string title;
    std::string unit;
    float factor = 0;
    int lineCounter = 1;
    if (file.ReadLine(line) == 0)
        ReadHeaderLine(line, title, unit, factor);
    if (factor <= 0)
        factor = 1.0f;

    // Scan pass: the shots and the room their blocks need.
    int shots = 0;
    int capacity = 0;
    int lastShotLine = 0;
    while (file.ReadLine(line) == 0) {
        ++lineCounter;
        if (!HasShotLabel(line))
            continue;
        if (shots > 0) {
            const int d = lineCounter - lastShotLine - 3;
            if (d > capacity)
                capacity = 4 * d; // room for up to four picks per line
        }
        ++shots;
        lastShotLine = lineCounter;
    }
    // The last block reaches to the end of the file; counting it lets a single-shot file
    // or one whose first block is empty be read.
    const int lastSpan = shots > 0 ? lineCounter + 1 - lastShotLine : 0;
    capacity = std::max(capacity, 4 * lastSpan);
    if (shots == 0 || capacity <= 0) {
        ShowInfo("NO DATA FOUND");
        return -1;
    }
    // Every shot gets room for the longest block: many shot lines and one long block
    // would ask for more memory than any survey needs.
    if (static_cast<double>(shots) * capacity > kMostPickSlots) {
        ShowInfo("TOO MANY PICKS:" + I5(shots) + " SHOTS OF " + std::to_string(capacity) + " PICKS");
        return -1;
    }

    // Load pass, into a new Spread and a new station table.
    Spread fresh;
    // The reciprocal-time cubes are sized by the shots: made anew, as for any new set of shots.
    fresh.layerCount = spread.layerCount;
    fresh.recipCubesInUse = spread.recipCubesInUse;
    int status = 0;
    AllocSpread(fresh, shots, status);
    if (status != 0) {
        ShowInfo("NO DATA FOUND");
        return -1;
    }
    std::vector<float> elevations(static_cast<std::size_t>(capacity));
    std::vector<StationPoint> points;
    file.Rewind();
    lineCounter = 0;
    int index = 0;
    int badLine = 0;
    std::string badWord;
    bool failed = false;
    file.ReadLine(line); // the header line
    lineCounter = 1;
    while (!failed && badLine == 0 && index < shots && file.ReadLine(line) == 0) {
        ++lineCounter;
        if (!HasShotLabel(line))
            continue;
        SpreadShot& shot = fresh.shots(index + 1);
        AllocShotArrays(shot, capacity, status);
        if (status != 0) {
            ShowInfo("NOT ENOUGH MEMORY FOR THE SHOT AT LINE " + I5(lineCounter));
            failed = true;
            break;
        }
        int number = 0;
        float location = 0, elevation = 0, depth = 0;
        if (!ReadShotLine(line, number, location, elevation, depth)) {
            ShowInfo("READ ERROR AT LINE " + I5(lineCounter) + "   ");
            failed = true;
            break;
        }
        ++index;
        shot.shotNumber = number;
        shot.shotInline = location * factor;
        shot.fileShotInline = shot.shotInline;
        shot.shotElevation = elevation;
        shot.shotDepth = depth;
        points.push_back({shot.shotInline, elevation});
        int count = 0;
        if (file.ReadLine(line) == 0) { // the column header line
            ++lineCounter;
            count = capacity;
            int state = lineCounter;
            ReadGrmBlock(file, shot.OFFSETS.data(), shot.TRTIMES.data(), elevations.data(), count, state, badLine,
                         badWord);
            if (state == -1) {
                failed = true;
                break;
            }
            lineCounter = state > 0 ? state : lineCounter + count + 1;
        }
        shot.pickCount = count;
        shot.smallestPick = 1e20f;
        shot.largestPick = -1e20f;
        for (int j = 1; j <= count; ++j) {
            shot.OFFSETS(j) *= factor;
            shot.GEOLOCZ(j) = elevations[static_cast<std::size_t>(j) - 1];
            shot.GEOLOCE(j) = shot.OFFSETS(j);
            shot.smallestPick = std::min(shot.smallestPick, shot.OFFSETS(j));
            shot.largestPick = std::max(shot.largestPick, shot.OFFSETS(j));
            points.push_back({shot.OFFSETS(j), shot.GEOLOCZ(j)});
        }
        shot.firstReceiverInline = count > 0 ? shot.OFFSETS(1) : 0;
        shot.lastReceiverInline = count > 0 ? shot.OFFSETS(count) : 0;
        fresh.shotCount = index;
    }
    file.Close();
    if (failed)
        return -1;
    // A file with a word that is no number is refused whole: what was read around it is
    // no survey the user would want to save over the one on screen.
    if (badLine != 0) {
        ShowInfo(" INVALID LINE: " + I5(badLine) + "\r\n" + badWord + "\r\n" + path +
                 "\r\nTHE FILE WAS NOT IMPORTED");
        return -1;
    }

    // The surface the shots and picks give; a single station gets a second 5 units on.
    LayeredModel surface;
    if (MergeStations(surface, points, StationMerge::KeepLater) == 0 && surface.NTOPO <= 1) {
        const std::vector<StationPoint> more =
            surface.NTOPO == 0 ? std::vector<StationPoint>{{0, 0}, {5, 0}}
                               : std::vector<StationPoint>{{surface.XTOPO(1) + 5.0f, surface.ZTOPO(1)}};
        MergeStations(surface, more, StationMerge::KeepLater);
    }
    if (surface.NTOPO < 1) {
        ShowInfo("NO DATA FOUND");
        return -1;
    }

    FreeSpread(spread, status);
    spread.shots = std::move(fresh.shots);
    spread.CALCFLAG = std::move(fresh.CALCFLAG);
    spread.RECIP = std::move(fresh.RECIP);
    spread.XYVALUES = std::move(fresh.XYVALUES);
    spread.KOLOR = std::move(fresh.KOLOR);
    spread.shotCount = fresh.shotCount;
    spread.pickCapacity = capacity;
    const std::string name = CleanTitle(title);
    spread.projectName = name.empty() ? NameFromPath(path) : name;
    if (unit.find_first_of("Ff") != std::string::npos)
        spread.unitCaption = "(ft)";
    else if (unit.find_first_of("Mm") != std::string::npos)
        spread.unitCaption = "(m)";
    model.NTOPO = surface.NTOPO;
    model.XTOPO = std::move(surface.XTOPO);
    model.ZTOPO = std::move(surface.ZTOPO);
    model.XEAST = std::move(surface.XEAST);
    model.YNORTH = std::move(surface.YNORTH);
    model.NFAULTS = 0;
    plan.GeophoneCount = lastSpan;
    return 0;
}

void GrmFileIO(Spread& spread, LayeredModel& model, std::string_view mode, int& status, bool synthetic,
               SurveyPlan* plan)
{
    status = 0;
    const bool read = MatchKeyword(mode, "Read", 10);
    const bool write = !read && MatchKeyword(mode, "Write", 10);
    std::string file;
    if (!AskFileName(!read, "Sorvel ASCII|*.GRM|", "Sorvel ASCII File", file)) {
        status = -1;
        return;
    }
    if (read) {
        if (!InquireFile(file)) {
            ShowInfo(NotFoundMessage("FILE NOT FOUND: " + file, file));
            status = -1;
            return;
        }
        SurveyPlan unused;
        status = ReadGrmFile(file, spread, model, plan ? *plan : unused);
        return;
    }
    if (!write) {
        std::printf("\aILLEGAL OPERAND \"%.*s\".\n", static_cast<int>(mode.size()), mode.data());
        return;
    }
    if (!MayOverwrite(file, ExchangeState().grmOverwrite))
        return;
    status = WriteGrmFile(file, spread, model, synthetic);
}

void ExportTrimmedGrm(const Spread& spread, const LayeredModel& model, int& status)
{
    status = -1;
    WDialogLoad(kDlgTrimParameters);
    WDialogShow(-1, -1, 0, 1);
    const bool ok = WDialogQuery(1) == kButtonOk;
    float lower = 0;
    float upper = 0;
    if (ok) {
        WDialogGetReal(TravelTimeExportField::kTrimGeophonesBeforeDistance, lower);
        WDialogGetReal(TravelTimeExportField::kAndAfterDistance, upper);
    }
    WDialogHide();
    if (!ok)
        return;
    // Both fields start at 0 each time: OK without typing would otherwise end silently.
    if (!(lower < upper)) {
        ShowInfo("The first distance must be smaller than the second");
        return;
    }
    std::string file;
    if (!AskFileName(true, "Sorvel ASCII|*.GRM|", "Sorvel ASCII File", file))
        return;
    // The save dialog has confirmed the replacement of an existing file.
    status = WriteTrimmedGrmFile(file, spread, model, lower, upper);
}
