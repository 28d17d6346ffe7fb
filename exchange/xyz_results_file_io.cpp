// XyzResultsFileIO and the XYZ results file's writer and reader.
#include "exchange/xyz_results_file_io.h"

#include <algorithm>
#include <vector>

#include "exchange/exchange_words.h"
#include "exchange/file_preview.h"
#include "exchange/grm_layout.h"
#include "support/file_failure.h"
#include "support/keyword_match.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "support/text_file.h"

namespace {

constexpr char kFilter[] = "Sorvel XYZ RESULTS|*.XYZ|";
constexpr char kTitle[] = "Sorvel XYZ Results File";
constexpr std::size_t kHeaderChars = 150;
constexpr std::size_t kNameChars = 32;
constexpr float kBlank = 1e20f;
// Grid values (velocities and elevations) one file may fill: a few long lines must not
// make the reader ask for more memory than the user has.
constexpr long long kMaxGridValues = 16'000'000;

// text from column col (1-based) of line; what lies past the line's end is cut.
void Put(std::string& line, std::size_t col, const std::string& text)
{
    for (std::size_t i = 0; i < text.size() && col - 1 + i < line.size(); ++i)
        line[col - 1 + i] = text[i];
}

std::string HeaderLine(std::string_view projectName, int bodies)
{
    std::string name(projectName.substr(0, kNameChars));
    name.erase(name.find_last_not_of(' ') + 1);
    const std::size_t t = name.size();
    std::string line(kHeaderChars, ' ');
    Put(line, 1, "LINE:");
    Put(line, 7, name);
    Put(line, t + 9, "STATION");
    for (int n = 0; n <= bodies; ++n) {
        // The file's titles number the bodies by one character: ':' and on from 10.
        const std::string digit(1, static_cast<char>('0' + std::min(n, 200)));
        Put(line, t + 18 + 10 * static_cast<std::size_t>(n), "VELOC " + digit);
        Put(line, t + 18 + 10 * static_cast<std::size_t>(bodies + 1 + n), " ELEV " + digit);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The number of boundary points every body's outline holds, or -1 when the model's
// vertex lists do not hold them.
int BoundaryPoints(const LayeredModel& m)
{
    if (m.NBOD < 1 || !m.IV1.Contains(m.NBOD) || !m.IV2.Contains(1) || !m.VBOD.Contains(m.NBOD))
        return -1;
    const long long n = static_cast<long long>(m.IV2(1)) - m.IV1(1) - 3;
    if (n < 1 || !m.XVRT.Contains(static_cast<int>(n)))
        return -1;
    for (int k = 1; k <= m.NBOD; ++k) {
        const long long first = m.IV1(k);
        if (first < 1 || first + n - 1 > m.ZVRT.Upper() || !m.ZVRT.Contains(static_cast<int>(first)))
            return -1;
    }
    return static_cast<int>(n);
}

std::string Record(const LayeredModel& m, int i)
{
    const float x = m.XVRT(i + 1);
    std::string line = WideRealField(x, 12, 1) + WideRealField(m.VBKG, 12, 1);
    for (int k = 1; k <= m.NBOD; ++k)
        line += " " + WideRealField(m.VBOD(k), 9, 2);
    line += " " + WideRealField(SurfaceElevation(m, x), 9, 2);
    for (int k = 1; k <= m.NBOD; ++k)
        line += " " + WideRealField(m.ZVRT(m.IV1(k) + i), 9, 2);
    return line;
}

// A line's leading words that are numbers.
std::vector<float> LeadingNumbers(const std::string& line)
{
    std::vector<float> numbers;
    float value = 0;
    for (const std::string& word : LineWords(line)) {
        if (!WordReal(word, value))
            break;
        numbers.push_back(value);
    }
    return numbers;
}

} // namespace

int WriteXyzResultsFile(const std::string& path, std::string_view projectName, const LayeredModel& model)
{
    // Without bodies there are no boundary points (and no vertex list to take them from).
    const int points = BoundaryPoints(model);
    if (points < 1) {
        ShowInfo("NO MODEL TO WRITE.;" + path);
        return -1;
    }
    ReplacementTextFile file;
    if (file.Open(path) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE.;" + path, path));
        return -1;
    }
    // One record per line whatever the body count, so that the reader, which takes a
    // line for a record, reads every model back.
    bool ok = file.WriteLine(HeaderLine(projectName, model.NBOD)) == 0;
    for (int i = 0; ok && i < points; ++i)
        ok = file.WriteLine(Record(model, i)) == 0;
    if (!ok || file.Commit() != 0) {
        ShowInfo(FileFailureMessage("ERROR WRITING FILE.;" + path, path));
        return -1;
    }
    return 0;
}

int ReadXyzResultsFile(const std::string& path, GrmSectionGrid& grid)
{
    if (!InquireFile(path)) {
        ShowInfo(NotFoundMessage("FILE NOT FOUND: " + path, path));
        return -1;
    }
    LineFile file;
    if (file.Open(path, LineFile::Mode::Existing) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE.;" + path, path));
        return -1;
    }
    // Whole lines: a record of many bodies is longer than 80 columns.
    std::vector<std::vector<float>> rows;
    std::size_t longest = 0;
    std::string line;
    while (file.ReadLine(line) == 0) {
        std::vector<float> numbers = LeadingNumbers(line);
        if (numbers.empty())
            continue;
        longest = std::max(longest, numbers.size());
        rows.push_back(std::move(numbers));
    }
    file.Close();
    const int nx = static_cast<int>(rows.size());
    const int nl = static_cast<int>(longest / 2);
    if (2LL * nx * nl > kMaxGridValues) {
        ShowInfo("TOO MANY VALUES IN FILE.;" + path);
        return -1;
    }
    GrmSectionGrid fresh;
    fresh.NXGRM = nx;
    fresh.NLGRM = nl;
    if (!fresh.XGRM.Allocate(nx) || !fresh.ZGRM.Allocate(nx, nl) || !fresh.VGRM.Allocate(nx, nl)) {
        ShowInfo("NOT ENOUGH MEMORY FOR FILE.;" + path);
        return -1;
    }
    for (int r = 1; r <= nx; ++r) {
        const std::vector<float>& numbers = rows[static_cast<std::size_t>(r) - 1];
        // Values a short line lacks are blank rather than left unset.
        const auto value = [&](std::size_t k) { return k < numbers.size() ? numbers[k] : kBlank; };
        fresh.XGRM(r) = numbers[0];
        for (int l = 1; l <= nl; ++l) {
            fresh.VGRM(r, l) = value(static_cast<std::size_t>(l));
            fresh.ZGRM(r, l) = value(static_cast<std::size_t>(nl + l));
        }
    }
    grid = std::move(fresh);
    return 0;
}

void XyzResultsFileIO(std::string_view projectName, const LayeredModel& model, GrmSectionGrid& grid,
                      std::string_view mode, int& layerCount)
{
    const bool read = MatchKeyword(mode, "Read", 10);
    std::string file;
    if (!AskFileName(!read, kFilter, kTitle, file))
        return;
    if (read) {
        if (ReadXyzResultsFile(file, grid) == 0)
            layerCount = grid.NLGRM;
        return;
    }
    WriteXyzResultsFile(file, projectName, model);
}
