// Companion pick files: text lines of receiver positions and first-break times.
#include "tracefiles/seg2_pick_files.h"

#include <algorithm>
#include <cctype>

#include "kit/kit_os.h"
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

// Tries the extension in capitals, then in small letters.
bool ReadCompanion(TraceRecord& rec, const std::string& traceFile, const std::string& ext, bool vs,
                   PendingPicks* pending)
{
    std::string lower = ext;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const std::string& e : {ext, lower}) {
        const std::string name = WithExtension(traceFile, e);
        if (!IOsPathPresent(name))
            continue;
        const int handle = BinOpenRead(name);
        if (handle >= 0) {
            if (vs)
                ReadVsFile(rec, handle, pending);
            else
                ReadPikFile(rec, handle, pending);
            BinClose(handle);
        }
        return true;
    }
    return false;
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
    if (!ReadCompanion(rec, traceFile, ".VS", true, pending))
        ReadCompanion(rec, traceFile, ".PIK", false, pending);
}
