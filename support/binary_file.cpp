// Binary files over the kit's handles; data move exactly as they lie in memory.
#include "support/binary_file.h"

#include "kit/kit_files.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <vector>

namespace {

// Whole-file handles are numbered from here, far above any descriptor the kit hands out.
constexpr int kWholeBase = 1 << 30;

struct WholeFile {
    int handle = -1; // the kit's, for a file being written; -1 once flushed or for a read
    std::vector<char> bytes;
    std::int64_t position = 0;
};

std::map<int, WholeFile>& WholeFiles()
{
    static std::map<int, WholeFile> files;
    return files;
}

WholeFile* FindWhole(int handle)
{
    if (handle < kWholeBase)
        return nullptr;
    auto it = WholeFiles().find(handle);
    return it == WholeFiles().end() ? nullptr : &it->second;
}

int AddWhole(WholeFile file)
{
    int handle = kWholeBase;
    while (WholeFiles().count(handle))
        ++handle;
    WholeFiles().emplace(handle, std::move(file));
    return handle;
}

// As the system's read: what the file still holds from the position, at most n.
std::int64_t ReadWhole(WholeFile& f, void* buffer, std::int64_t n)
{
    const std::int64_t size = static_cast<std::int64_t>(f.bytes.size());
    const std::int64_t done = std::clamp<std::int64_t>(size - f.position, 0, std::max<std::int64_t>(n, 0));
    if (done > 0)
        std::memcpy(buffer, f.bytes.data() + f.position, static_cast<std::size_t>(done));
    f.position += done;
    return done;
}

// As the system's write: a file grows (with zeros over any gap) to take the bytes.
std::int64_t WriteWhole(WholeFile& f, const void* buffer, std::int64_t n)
{
    if (n <= 0)
        return 0;
    const std::int64_t end = f.position + n;
    if (end > static_cast<std::int64_t>(f.bytes.size()))
        f.bytes.resize(static_cast<std::size_t>(end), 0);
    std::memcpy(f.bytes.data() + f.position, buffer, static_cast<std::size_t>(n));
    f.position = end;
    return n;
}

// As the system's seek: from the start (0) or the position (1); never before the start.
std::int64_t SeekWhole(WholeFile& f, std::int64_t offset, int method)
{
    if (method != 0 && method != 1)
        return -1;
    const std::int64_t target = method == 0 ? offset : f.position + offset;
    if (target < 0)
        return -1;
    f.position = target;
    return target;
}

// The kit's character calls count in int; longer runs go through in pieces. call moves
// one piece and reports the bytes done.
template <typename Char, typename Call> std::int64_t CharsChunked(Char* chars, std::int64_t n, Call call)
{
    std::int64_t total = 0;
    while (total < n) {
        const int part = static_cast<int>(std::min<std::int64_t>(n - total, INT_MAX));
        std::int64_t done = 0;
        call(chars + total, part, done);
        total += done;
        if (done < part)
            break;
    }
    return total;
}

std::int64_t ReadCharsChunked(int handle, char* chars, std::int64_t n)
{
    if (WholeFile* f = FindWhole(handle))
        return ReadWhole(*f, chars, n);
    return CharsChunked(chars, n, [handle](char* p, int part, std::int64_t& done) {
        IFileReadChar(handle, p, 1, part, done);
    });
}

std::int64_t WriteCharsChunked(int handle, const char* chars, std::int64_t n)
{
    if (WholeFile* f = FindWhole(handle))
        return WriteWhole(*f, chars, n);
    return CharsChunked(chars, n, [handle](const char* p, int part, std::int64_t& done) {
        IFileWriteChar(handle, p, 1, part, done);
    });
}

template <std::size_t Size> void ReverseItems(void* items, std::int64_t n)
{
    auto* p = static_cast<unsigned char*>(items);
    for (std::int64_t i = 0; i < n; ++i, p += Size)
        std::reverse(p, p + Size);
}

} // namespace

int BinOpenRead(const std::string& name)
{
    int handle = -1;
    IFileOpen(name, 0, handle);
    return handle;
}

int BinOpenNew(const std::string& name)
{
    int handle = -1;
    IFileOpen(name, 1, handle);
    return handle;
}

int BinOpenUpdate(const std::string& name)
{
    int handle = -1;
    IFileOpen(name, 2, handle);
    return handle;
}

int BinClose(int handle)
{
    if (FindWhole(handle)) {
        BinFlush(handle);
        WholeFiles().erase(handle);
        return 0;
    }
    IFileCloseHandle(handle);
    return 0;
}

int BinOpenReadWhole(const std::string& name)
{
    const int handle = BinOpenRead(name);
    if (handle < 0)
        return -1;
    WholeFile f;
    const std::int64_t size = IFileSize(handle);
    if (size > 0) {
        f.bytes.resize(static_cast<std::size_t>(size));
        std::int64_t done = 0;
        IFileRead(handle, f.bytes.data(), size, done);
        // A file cut short while read ends where the read did, as it would have.
        f.bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(done, 0)));
    }
    IFileCloseHandle(handle);
    return AddWhole(std::move(f));
}

int BinOpenNewWhole(const std::string& name)
{
    WholeFile f;
    f.handle = BinOpenNew(name);
    if (f.handle < 0)
        return -1;
    return AddWhole(std::move(f));
}

std::int64_t BinFlush(int handle)
{
    WholeFile* f = FindWhole(handle);
    if (!f || f->handle < 0)
        return 0;
    const std::int64_t n = static_cast<std::int64_t>(f->bytes.size());
    std::int64_t done = 0;
    if (n > 0)
        IFileWrite(f->handle, f->bytes.data(), n, done);
    IFileCloseHandle(f->handle);
    f->handle = -1;
    f->position = done;
    return n - done;
}

std::int64_t BinSize(int handle)
{
    if (WholeFile* f = FindWhole(handle))
        return static_cast<std::int64_t>(f->bytes.size());
    return IFileSize(handle);
}

std::int64_t BinReadChars(int handle, char* chars, std::int64_t n)
{
    if (n <= 0)
        return 0;
    return n - ReadCharsChunked(handle, chars, n);
}

std::int64_t BinReadText(int handle, std::string& text, std::int64_t n)
{
    if (n <= 0) {
        text.clear();
        return 0;
    }
    // n may come from the file itself: never allocate more than the file still holds.
    std::int64_t position = 0;
    const std::int64_t size = BinSize(handle);
    if (size < 0 || BinSkip(handle, 0, position) != 0) {
        text.clear();
        return n;
    }
    const std::int64_t available = std::max<std::int64_t>(size - position, 0);
    text.assign(static_cast<std::size_t>(std::min(n, available)), ' ');
    const std::int64_t done = ReadCharsChunked(handle, text.data(), static_cast<std::int64_t>(text.size()));
    text.resize(static_cast<std::size_t>(done));
    return n - done;
}

std::int64_t BinRead(int handle, void* buffer, std::int64_t nbytes)
{
    if (nbytes <= 0)
        return 0;
    if (WholeFile* f = FindWhole(handle))
        return nbytes - ReadWhole(*f, buffer, nbytes);
    std::int64_t done = 0;
    IFileRead(handle, buffer, nbytes, done);
    return nbytes - done;
}

std::int64_t BinWriteChars(int handle, const char* chars, std::int64_t n)
{
    if (n <= 0)
        return 0;
    return n - WriteCharsChunked(handle, chars, n);
}

std::int64_t BinWrite(int handle, const void* buffer, std::int64_t nbytes)
{
    if (nbytes <= 0)
        return 0;
    if (WholeFile* f = FindWhole(handle))
        return nbytes - WriteWhole(*f, buffer, nbytes);
    std::int64_t done = 0;
    IFileWrite(handle, buffer, nbytes, done);
    return nbytes - done;
}

int BinSeek(int handle, std::int64_t offset)
{
    std::int64_t position = -1;
    if (WholeFile* f = FindWhole(handle))
        position = SeekWhole(*f, offset, 0);
    else
        IFileSeek(handle, offset, 0, position);
    return position <= 0 ? static_cast<int>(std::max<std::int64_t>(position, INT_MIN)) : 0;
}

int BinSkip(int handle, std::int64_t delta, std::int64_t& newPosition)
{
    if (WholeFile* f = FindWhole(handle))
        newPosition = SeekWhole(*f, delta, 1);
    else
        IFileSeek(handle, delta, 1, newPosition);
    return newPosition < 0 ? static_cast<int>(std::max<std::int64_t>(newPosition, INT_MIN)) : 0;
}

std::int64_t BinWriteTag(int handle, const std::string& tag, std::int32_t version, std::int32_t index,
                         std::int32_t nbytes)
{
    char padded[8];
    std::memset(padded, ' ', sizeof padded);
    std::memcpy(padded, tag.data(), std::min<std::size_t>(tag.size(), sizeof padded));
    if (std::int64_t shortfall = BinWriteChars(handle, padded, sizeof padded))
        return shortfall;
    for (std::int32_t value : {version, index, nbytes})
        if (std::int64_t shortfall = BinWrite(handle, &value, sizeof value))
            return shortfall;
    return 0;
}

void SwapBytes2(void* items, std::int64_t n)
{
    ReverseItems<2>(items, n);
}

void SwapBytes4(void* items, std::int64_t n)
{
    ReverseItems<4>(items, n);
}

void SwapBytes8(void* items, std::int64_t n)
{
    ReverseItems<8>(items, n);
}

void SplitNibbles(const unsigned char bytes[2], int out[4])
{
    auto signedNibble = [](unsigned v) { return v >= 8 ? static_cast<int>(v) - 16 : static_cast<int>(v); };
    out[0] = signedNibble(bytes[0] & 0x0Fu);
    out[1] = signedNibble(bytes[0] >> 4);
    out[2] = signedNibble(bytes[1] & 0x0Fu);
    out[3] = signedNibble(bytes[1] >> 4);
}
