// BoreholeFileIO, BHCOL and the borehole file's reader and writer.
#include "exchange/borehole_file_io.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "exchange/exchange_state.h"
#include "exchange/exchange_words.h"
#include "exchange/file_preview.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/file_failure.h"
#include "support/fortran_format.h"
#include "support/keyword_match.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "support/text_file.h"

namespace {

constexpr char kFilter[] = "Bore Hole Data|*.BHD;*.TXT;*.CSV|All Files|*.*|";
constexpr char kTitle[] = "ASCII Bore Hole File";
// Column titles in the order the writer's format puts the values: distance, well number, depth.
// The default BoreholeColumns (distance 1, ID 2, depth 3) match this order, so a written file
// reads back with the default choices.
constexpr char kHeader[] = "     DISTANCE    WELL NUMBER    DEPTH";
// Only the first 80 characters of a line are split into words; a value that starts beyond them is
// not read.
constexpr std::size_t kLineChars = 80;

// Right-aligned in five characters, e.g. 42 gives "   42"; a longer number takes the room it
// needs.
std::string I5(int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "%5d", n);
    return text;
}

// One line's values; a field whose column is not chosen stays 0.
struct Borehole {
    float distance = 0;
    float depth = 0;
    int id = 0;
};

// One line's borehole; false when a chosen word does not read or the line is blank.
// unfit: false for a number no float can hold, which the import reports.
bool ReadBorehole(const std::string& text, const BoreholeColumns& c, Borehole& b, bool& unfit)
{
    // The lambda sets unfit at each real it reads, so after a failed read unfit tells whether the
    // failing word was a number too large for a float rather than text.
    unfit = false;
    const auto real = [&unfit](const std::string& word, float& value) {
        const WordKind kind = ReadWordReal(word, value);
        unfit = kind == WordKind::Unfit;
        return kind == WordKind::Number;
    };
    const std::string line = text.substr(0, std::min(text.size(), kLineChars));
    // A blank line returns with unfit false, so it is skipped without being counted as refused.
    if (BlankLine(line))
        return false;
    const std::vector<std::string> words = LineWords(line);
    // A column past the line's last word gives an empty word.
    const auto word = [&](int column) {
        return column >= 1 && static_cast<std::size_t>(column) <= words.size()
                   ? words[static_cast<std::size_t>(column) - 1]
                   : std::string();
    };
    b = Borehole{};
    if (c.distance >= 1 && !real(word(c.distance), b.distance))
        return false;
    if (c.depth >= 1 && !real(word(c.depth), b.depth))
        return false;
    // Only the word's first five characters are read as an I5 with blanks ignored, e.g. "1234567"
    // gives 12345. Both reals above read as numbers here, so unfit is false and a failure skips
    // the line without a report.
    if (c.wellId >= 1)
        return ReadFormatted(word(c.wellId).substr(0, 5), "(BN,I5)", {&b.id}) == 0;
    return true;
}

} // namespace

int ReadBoreholeFile(const std::string& path, const BoreholeColumns& columns, Spread& spread)
{
    LineFile file;
    if (file.Open(path, LineFile::Mode::Existing) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return -1;
    }
    // One pass into a list: the count and the values cannot disagree.
    std::vector<Borehole> found;
    std::string line;
    Borehole b;
    RefusedRows refused;
    // Every line counts as a row, blank or not, so a refused row's number is its line number in
    // the file.
    for (int row = 1; file.ReadLine(line) == 0; ++row) {
        bool unfit = false;
        // Lines whose chosen words are text, such as a title line, fail without unfit and are
        // passed over silently.
        if (ReadBorehole(line, columns, b, unfit))
            found.push_back(b);
        else if (unfit)
            refused.Note(row, line);
    }
    file.Close();
    // When no borehole was read the Spread is left as it was, and any refused rows are told in the
    // same message box.
    if (found.empty()) {
        ShowInfo(refused.After("No data found", path));
        return -1;
    }
    // The sort is stable, so boreholes at one distance keep the file's order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Borehole& x, const Borehole& y) { return x.distance < y.distance; });
    const int n = static_cast<int>(found.size());
    FArray<float> positions(n);
    FArray<float> depths(n);
    FArray<std::int32_t> ids(n);
    // Allocation is checked before the Spread is touched, so a failure leaves its old boreholes in
    // place.
    if (!positions.Allocated() || !depths.Allocated() || !ids.Allocated()) {
        ShowInfo("Cannot allocate BoreHole data arrays");
        return -1;
    }
    for (int k = 1; k <= n; ++k) {
        positions(k) = found[static_cast<std::size_t>(k) - 1].distance;
        depths(k) = found[static_cast<std::size_t>(k) - 1].depth;
        ids(k) = found[static_cast<std::size_t>(k) - 1].id;
    }
    spread.BHPOS = std::move(positions);
    spread.BHDEPTH = std::move(depths);
    spread.NUMBERBH = std::move(ids);
    spread.NBH = n;
    // Refused rows are reported after a successful read as well.
    if (refused.count > 0)
        ShowInfo(refused.Message(path));
    return 0;
}

int WriteBoreholeFile(const std::string& path, const Spread& spread)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return -1;
    }
    // line is the file line being written: the header is 1 and borehole i is i + 1. If only Commit
    // fails, line stays at NBH + 1, e.g. 4 for three boreholes.
    int line = 1;
    bool ok = file.WriteLine(kHeader) == 0;
    for (int i = 1; ok && i <= spread.NBH; ++i) {
        ++line;
        std::string text;
        // Distance with one decimal in 11 columns, the ID in 5, then depth with two decimals in
        // 11.
        WriteFormatted(text, "(F11.1,I5,F11.2)", {spread.BHPOS(i), static_cast<int>(spread.NUMBERBH(i)),
                                                  spread.BHDEPTH(i)});
        ok = file.WriteLine(text) == 0;
    }
    if (!ok || file.Commit() != 0) {
        ShowInfo(FileFailureMessage("WRITE ERROR AT LINE " + I5(line), path));
        return -1;
    }
    return 0;
}

void BHCOL(const std::string& file, int& distance, int& depth, int& wellId, int& status)
{
    // status stays -1 until an accepted OK, so each early return reports failure.
    status = -1;
    std::string preview;
    // FilePreview has already shown why.
    if (FilePreview(file, preview) != 0)
        return;
    WDialogLoad(kDlgBoreholeColumns);
    WDialogPutString(ImportColumnField::kFilePreview, preview);
    WDialogPutInteger(ImportColumnField::kColumnForProfileDistance, distance);
    WDialogPutInteger(ImportColumnField::kColumnForDepthToBedrock, depth);
    WDialogPutInteger(ImportColumnField::kColumnForWellIdNumber, wellId);
    // A borehole needs its distance and its depth: without either column every line
    // would count as a borehole with nothing read into it, so OK waits for both.
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk)
            return;
        // Choices go to locals first, so a refused or cancelled try leaves the caller's columns at
        // their last accepted values.
        int chosenDistance = distance, chosenDepth = depth, chosenWellId = wellId;
        WDialogGetInteger(ImportColumnField::kColumnForProfileDistance, chosenDistance);
        WDialogGetInteger(ImportColumnField::kColumnForDepthToBedrock, chosenDepth);
        WDialogGetInteger(ImportColumnField::kColumnForWellIdNumber, chosenWellId);
        // The well ID column may be 0 or less; then every ID is read as 0.
        if (chosenDistance < 1 || chosenDepth < 1) {
            ShowWarning("The distance and depth columns must be 1 or more");
            continue;
        }
        distance = chosenDistance;
        depth = chosenDepth;
        wellId = chosenWellId;
        status = 0;
        return;
    }
}

bool BoreholeFileIO(std::string_view mode, Spread& spread)
{
    const bool read = MatchKeyword(mode, "Read", 10);
    std::string file;
    // A save dialog is used for writing and an open dialog for reading.
    if (!AskFileName(!read, kFilter, kTitle, file))
        return false;
    ExchangeRunState& state = ExchangeState();
    if (read) {
        if (!InquireFile(file)) {
            ShowInfo(NotFoundMessage("FILE NOT FOUND: " + file, file));
            return false;
        }
        // The columns live in the run state, so the next import proposes the last accepted choice.
        BoreholeColumns& c = state.boreholeColumns;
        int status = 0;
        BHCOL(file, c.distance, c.depth, c.wellId, status);
        return status == 0 && ReadBoreholeFile(file, c, spread) == 0;
    }
    if (!MayOverwrite(file, state.boreholeOverwrite))
        return false;
    // The result is false even after a successful write, because true means boreholes were read
    // into the Spread. WriteBoreholeFile shows its own failure.
    WriteBoreholeFile(file, spread);
    return false;
}
