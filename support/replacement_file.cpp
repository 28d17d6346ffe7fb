// Output through a working file renamed over the final one.
#include "support/replacement_file.h"

#include <cerrno>

#include "kit/kit_files.h"
#include "kit/kit_os.h"
#include "support/binary_file.h"

ReplacementFile::~ReplacementFile()
{
    Discard();
}

int ReplacementFile::Open(const std::string& fileName)
{
    const auto end = fileName.find_last_not_of(' ');
    // Through a link, the file it names is replaced and the link stays.
    final_ = end == std::string::npos ? std::string() : IOsReplacedFile(fileName.substr(0, end + 1));
    // A folder, a named pipe or a device of that name is refused, not replaced.
    if (IFileNotRegular(final_)) {
        error_ = -1;
        return -1;
    }
    if (IOsPathPresent(final_)) {
        // Renaming would replace a read-only file too: ask the file itself first.
        int h = BinOpenUpdate(final_);
        if (h < 0) {
            h = BinOpenRead(final_);
            if (h >= 0) {
                BinClose(h);
                return kReadOnly;
            }
        } else {
            BinClose(h);
        }
    }
    working_ = final_ + ".kestrail-tmp";
    errno = 0;
    handle_ = BinOpenNew(working_, final_); // with the permissions of the file it replaces
    if (handle_ < 0) {
        error_ = errno != 0 ? errno : -1;
        working_.clear();
        return -1;
    }
    return 0;
}

int ReplacementFile::Commit()
{
    if (handle_ < 0)
        return -1;
    BinClose(handle_);
    handle_ = -1;
    // Where the platform's rename does not replace, the complete new file is there
    // before the old one goes.
    if (IOsRenameFile(working_, final_) != 0 &&
        (!IOsPathPresent(final_) || IOsDeleteFile(final_) != 0 || IOsRenameFile(working_, final_) != 0)) {
        Discard();
        return -1;
    }
    working_.clear();
    return 0;
}

void ReplacementFile::Discard()
{
    if (handle_ >= 0) {
        BinClose(handle_);
        handle_ = -1;
    }
    if (!working_.empty()) {
        IOsDeleteFile(working_);
        working_.clear();
    }
}

int ReplacementTextFile::WriteLine(std::string_view line)
{
    buffer_.append(line);
    if (crlf_)
        buffer_.push_back('\r');
    buffer_.push_back('\n');
    if (buffer_.size() >= 64 * 1024)
        Flush();
    return failed_ ? -1 : 0;
}

int ReplacementTextFile::Flush()
{
    if (buffer_.empty() || failed_)
        return failed_ ? -1 : 0;
    const auto n = static_cast<std::int64_t>(buffer_.size());
    if (file_.Handle() < 0 || BinWriteChars(file_.Handle(), buffer_.data(), n) != 0)
        failed_ = true;
    buffer_.clear();
    return failed_ ? -1 : 0;
}

int ReplacementTextFile::Commit()
{
    if (Flush() != 0)
        return -1;
    return file_.Commit();
}
