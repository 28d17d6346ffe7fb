// Output through a working file renamed over the final one.
#include "support/replacement_file.h"

#include "support/binary_file.h"

ReplacementFile::~ReplacementFile()
{
    IFileReplaceDiscard(file_);
}

int ReplacementFile::Open(const std::string& fileName)
{
    // Only the read-only refusal is requested here, so kUntrusted never comes back from Open.
    // Every other result that is not kReplaceOpened becomes -1.
    const int opened = IFileReplaceOpen(fileName, file_, kReplaceRefuseReadOnly);
    if (opened == kReplaceReadOnly)
        return kReadOnly;
    return opened == kReplaceOpened ? 0 : -1;
}

int ReplacementFile::OpenAs(const std::string& fileName, const std::string& workingName)
{
    const int opened =
        IFileReplaceOpen(fileName, file_, kReplaceRefuseReadOnly | kReplaceRefuseUntrusted, workingName);
    if (opened == kReplaceReadOnly)
        return kReadOnly;
    if (opened == kReplaceUntrusted)
        return kUntrusted;
    return opened == kReplaceOpened ? 0 : -1;
}

int ReplacementFile::Commit()
{
    // Any nonzero result from the kit becomes -1.
    return IFileReplaceCommit(file_) == 0 ? 0 : -1;
}

int ReplacementTextFile::WriteLine(std::string_view line)
{
    // After a failed write nothing more is kept: the file will not be put in place.
    if (failed_)
        return -1;
    buffer_.append(line);
    if (crlf_)
        buffer_.push_back('\r');
    buffer_.push_back('\n');
    // Lines collect until 64 KiB and go out in one write; a failure shows through failed_, set by
    // Flush.
    if (buffer_.size() >= 64 * 1024)
        Flush();
    return failed_ ? -1 : 0;
}

int ReplacementTextFile::Flush()
{
    // An empty buffer writes nothing and reports 0, unless an earlier write already failed.
    if (buffer_.empty() || failed_)
        return failed_ ? -1 : 0;
    const auto n = static_cast<std::int64_t>(buffer_.size());
    // A negative handle, from a file never opened or one that failed to open, counts as a failed
    // write, so Commit then returns -1.
    if (file_.Handle() < 0 || BinWriteChars(file_.Handle(), buffer_.data(), n) != 0)
        failed_ = true;
    buffer_.clear();
    if (failed_)
        buffer_.shrink_to_fit();
    return failed_ ? -1 : 0;
}

int ReplacementTextFile::Commit()
{
    // A failed flush returns before the kit commit, so the working file is left to the
    // destructor's discard.
    if (Flush() != 0)
        return -1;
    return file_.Commit();
}
