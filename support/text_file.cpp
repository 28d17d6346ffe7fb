// Line files over the kit's file handles, buffered in both directions.
#include "support/text_file.h"

#include "kit/kit_files.h"
#include "kit/kit_os.h"

namespace {

// Read size per IFileRead call and the buffered size at which WriteLine stores its lines. A read
// shorter than this marks the end of the file.
constexpr std::size_t kChunk = 64 * 1024;

} // namespace

LineFile::~LineFile()
{
    // Keeps the file. Buffered written lines are stored first, but their status is lost.
    Close(true);
}

int LineFile::Open(const std::string& path, Mode mode)
{
    // Reopening an open object first stores and keeps the earlier file. A failure in that is not
    // reported here.
    Close(true);
    int handle = -1;
    // The kit is given 0 for Mode::Existing and 1 for Mode::Replace.
    IFileOpen(path, mode == Mode::Existing ? 0 : 1, handle);
    if (handle < 0)
        return -1;
    Opened(handle, path, mode);
    return 0;
}

int LineFile::OpenOwn(const std::string& path)
{
    return OpenChecked(path, IFileOpenOwn);
}

int LineFile::OpenTrusted(const std::string& path)
{
    return OpenChecked(path, IFileOpenTrusted);
}

// Files opened this way are always in Existing mode, so they can only be read.
int LineFile::OpenChecked(const std::string& path, void (*open)(const std::string&, int&))
{
    Close(true);
    int handle = -1;
    open(path, handle);
    if (handle < 0)
        return -1;
    Opened(handle, path, Mode::Existing);
    return 0;
}

// Resets the buffer, read position, end flag and failure flag, so that nothing from a previous
// file carries over.
void LineFile::Opened(int handle, const std::string& path, Mode mode)
{
    handle_ = handle;
    mode_ = mode;
    path_ = path;
    buffer_.clear();
    taken_ = 0;
    atEnd_ = false;
    failed_ = false;
}

// With no open file this returns 0 and deletes nothing. The status comes from Flush, so an earlier
// failed store also makes it -1.
int LineFile::Close(bool keep)
{
    if (handle_ < 0)
        return 0;
    int status = Flush();
    IFileCloseHandle(handle_);
    handle_ = -1;
    buffer_.clear();
    if (!keep && IOsDeleteFile(path_) != 0)
        status = -1;
    return status;
}

int LineFile::Rewind()
{
    // Flushes first so that pending written lines reach the file before the seek.
    if (handle_ < 0 || Flush() != 0)
        return -1;
    std::int64_t position = -1;
    IFileSeek(handle_, 0, 0, position);
    buffer_.clear();
    taken_ = 0;
    atEnd_ = false;
    return position == 0 ? 0 : -1;
}

// The file is read in chunks of kChunk. For a 5-byte file "ab\ncd", the first call reads all 5
// bytes, sets atEnd_ and returns "ab". The second returns "cd". The third finds nothing and
// returns -1.
int LineFile::ReadLine(std::string& line)
{
    if (handle_ < 0 || mode_ != Mode::Existing)
        return -1;
    line.clear();
    bool partial = false; // bytes of a last line that has no line end
    for (;;) {
        if (taken_ == buffer_.size()) {
            if (atEnd_)
                break;
            buffer_.resize(kChunk);
            std::int64_t done = 0;
            IFileRead(handle_, buffer_.data(), static_cast<std::int64_t>(kChunk), done);
            buffer_.resize(static_cast<std::size_t>(done));
            taken_ = 0;
            atEnd_ = done < static_cast<std::int64_t>(kChunk);
            continue;
        }
        const std::size_t end = buffer_.find('\n', taken_);
        if (end == std::string::npos) {
            line.append(buffer_, taken_, std::string::npos);
            taken_ = buffer_.size();
            partial = true;
            continue;
        }
        line.append(buffer_, taken_, end - taken_);
        taken_ = end + 1;
        partial = true;
        break;
    }
    // partial stays false only when the buffer was empty at the end of the file.
    if (!partial)
        return -1;
    // The CR is removed only after the whole line is assembled, so a CR LF end split across two
    // chunks is still handled.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return 0;
}

int LineFile::WriteLine(std::string_view line)
{
    if (handle_ < 0 || mode_ != Mode::Replace)
        return -1;
    buffer_.append(line);
    buffer_.push_back('\n');
    // Lines are stored only once the buffer reaches kChunk. Otherwise a failure from an earlier
    // store is still reported here.
    return buffer_.size() >= kChunk ? Flush() : (failed_ ? -1 : 0);
}

int LineFile::Flush()
{
    if (mode_ != Mode::Replace || buffer_.empty())
        return failed_ ? -1 : 0;
    std::int64_t done = 0;
    IFileWrite(handle_, buffer_.data(), static_cast<std::int64_t>(buffer_.size()), done);
    // A short write sets the failure flag. The buffer is cleared either way.
    if (done != static_cast<std::int64_t>(buffer_.size()))
        failed_ = true;
    buffer_.clear();
    return failed_ ? -1 : 0;
}

int LineFile::ReadFormatted(std::string_view format, std::span<const FormatTarget> targets)
{
    // The lambda reports false at the end of the file, which ends ReadRecords' supply of lines.
    return ReadRecords([this](std::string& record) { return ReadLine(record) == 0; }, format, targets);
}

int LineFile::ReadFormatted(std::string_view format, std::initializer_list<FormatTarget> targets)
{
    return ReadFormatted(format, std::span<const FormatTarget>(targets.begin(), targets.size()));
}

int LineFile::WriteFormatted(std::string_view format, std::span<const FormatValue> values)
{
    std::vector<std::string> records;
    // Every record is formatted before any is written, so a format error writes nothing.
    if (FormatRecords(records, format, values) != 0)
        return -1;
    for (const std::string& record : records)
        if (WriteLine(record) != 0)
            return -1;
    return 0;
}

int LineFile::WriteFormatted(std::string_view format, std::initializer_list<FormatValue> values)
{
    return WriteFormatted(format, std::span<const FormatValue>(values.begin(), values.size()));
}

bool InquireFile(const std::string& path)
{
    return IOsPathPresent(path);
}
