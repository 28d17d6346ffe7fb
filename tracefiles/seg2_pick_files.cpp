// Companion pick files: text lines of receiver positions and first-break times.
#include "tracefiles/seg2_pick_files.h"

#include <array>

#include "kit/kit_folder_names.h"
#include "support/array_stats.h"
#include "support/binary_file.h"
#include "support/number_text.h"
#include "support/text_words.h"

namespace {

constexpr int kLineLength = 256;
constexpr int kWordLength = 20;
constexpr int kNumberLength = 14;

// Lines of a text file read through a binary handle: LF or CR LF ends a line, and a
// line longer than 256 characters keeps its first 256.
class TextLines {
  public:
    explicit TextLines(int handle) : handle_(handle) {}

    bool Next(std::string& line)
    {
        line.clear();
        bool any = false;
        for (;;) {
            if (pos_ == end_ && !Fill())
                return any;
            any = true;
            const char c = buffer_[pos_++];
            if (c == '\n')
                break;
            if (static_cast<int>(line.size()) < kLineLength)
                line.push_back(c);
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }

  private:
    bool Fill()
    {
        const std::int64_t shortfall = BinRead(handle_, buffer_, sizeof buffer_);
        end_ = static_cast<int>(sizeof buffer_ - shortfall);
        pos_ = 0;
        return end_ > 0;
    }

    int handle_;
    char buffer_[4096];
    int pos_ = 0;
    int end_ = 0;
};

bool ReadNumber(const std::string& word, float& value)
{
    return !ReadRealText(word.substr(0, kNumberLength), value, kNumberLength);
}

// Both files: skip the header lines, then per line the position in word positionWord
// and the time in the word after it.
void ReadPickLines(TraceRecord& rec, int handle, int headerLines, int positionWord, PendingPicks* pending)
{
    TextLines lines(handle);
    std::string line;
    for (int k = 0; k < headerLines; ++k)
        if (!lines.Next(line))
            return;
    const int n = rec.NTRACE;
    for (int k = 0; k < n; ++k) {
        if (!lines.Next(line))
            return;
        int pos = 1;
        std::string word;
        for (int w = 0; w < positionWord; ++w)
            NextWord(line, static_cast<int>(line.size()), pos, word, kWordLength);
        float position = 0.0f;
        const bool positionRead = ReadNumber(word, position);
        NextWord(line, static_cast<int>(line.size()), pos, word, kWordLength);
        float time = 0.0f;
        if (!ReadNumber(word, time))
            return;
        // A line without a readable position has no receiver to go to.
        if (!positionRead)
            continue;
        const int j = NearestIndex(rec.GEOLOC.data(), n, position);
        if (j < 1)
            continue;
        SetPickFromTime(rec, j, time, pending);
        rec.LPICKS = kTrue32;
    }
}

// The trace file's name with its extension (from the last point of the file name on)
// replaced.
std::string WithExtension(const std::string& file, const std::string& ext)
{
    std::string name = file.substr(0, file.find_last_not_of(' ') + 1);
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        name.erase(dot);
    return name + ext;
}

} // namespace

void ReadVsFile(TraceRecord& rec, int handle, PendingPicks* pending)
{
    ReadPickLines(rec, handle, 3, 1, pending);
}

void ReadPikFile(TraceRecord& rec, int handle, PendingPicks* pending)
{
    ReadPickLines(rec, handle, 1, 3, pending);
}

void ReadCompanionPicks(TraceRecord& rec, const std::string& traceFile, PendingPicks* pending)
{
    // Each extension in capitals, then in small letters: the first present is read, even
    // when it cannot be opened. Looked for in one go, as shot after shot of a folder is.
    const std::string vs = WithExtension(traceFile, ".VS");
    const std::size_t slash = vs.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : vs.substr(0, slash + 1);
    const std::string base = vs.substr(folder.size(), vs.size() - folder.size() - 3);
    const std::array<std::string, 4> names = {base + ".VS", base + ".vs", base + ".PIK", base + ".pik"};
    const int found = IOsFirstPresentIn(folder, names);
    if (found < 0)
        return;
    const int handle = BinOpenRead(folder + names[static_cast<std::size_t>(found)]);
    if (handle < 0)
        return;
    if (found < 2)
        ReadVsFile(rec, handle, pending);
    else
        ReadPikFile(rec, handle, pending);
    BinClose(handle);
}
