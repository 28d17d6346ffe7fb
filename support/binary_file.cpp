// Binary files over the kit's handles; data move exactly as they lie in memory.
#include "support/binary_file.h"

#include "kit/kit_files.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Buffered handles are numbered from here, far above any descriptor the kit hands out.
constexpr int kBufferedBase = 1 << 30;
// One buffer a handle: large enough that a system call moves a good run of bytes, small
// enough to stay in the processor's cache while the records are filled from it or into it.
constexpr std::int64_t kBufferBytes = std::int64_t{256} << 10;
// Longest piece BinReadView takes: far below the buffer, so that a refill always holds it.
constexpr std::int64_t kViewBytes = std::int64_t{64} << 10;

// A buffer of kBufferBytes, not cleared: the one a closed handle gave back when there is
// one, so that opening file after file does not fault in fresh pages each time.
std::unique_ptr<char[]>& SpareBuffer()
{
    static std::unique_ptr<char[]> spare;
    return spare;
}

std::unique_ptr<char[]> TakeBuffer()
{
    if (std::unique_ptr<char[]> kept = std::move(SpareBuffer()))
        return kept;
    return std::unique_ptr<char[]>(new char[kBufferBytes]);
}

// A file read or written through one fixed buffer. The buffer holds the run of the file's
// bytes from runStart: for a read, bytes as the file gave them; for a write, bytes not yet
// in the file.
struct BufferedFile {
    int handle = -1; // the kit's; -1 once a written file is flushed and closed
    bool writing = false;
    bool broken = false; // a write of the file came up short: nothing more is written
    std::unique_ptr<char[]> buffer = TakeBuffer();
    std::int64_t runStart = 0;
    std::int64_t runLength = 0;
    std::int64_t position = 0;
    std::int64_t handlePosition = 0; // where the kit's handle stands
    std::int64_t size = 0;           // read: the file's size when opened; write: the bytes the file holds
    std::int64_t lost = 0;           // bytes written to the handle that did not reach the file
    bool owned = true;               // the kit's handle is closed with this one

    ~BufferedFile()
    {
        if (buffer)
            SpareBuffer() = std::move(buffer);
    }
};

std::vector<std::unique_ptr<BufferedFile>>& BufferedFiles()
{
    static std::vector<std::unique_ptr<BufferedFile>> files;
    return files;
}

BufferedFile* FindBuffered(int handle)
{
    if (handle < kBufferedBase)
        return nullptr;
    const std::size_t k = static_cast<std::size_t>(handle - kBufferedBase);
    return k < BufferedFiles().size() ? BufferedFiles()[k].get() : nullptr;
}

int AddBuffered(std::unique_ptr<BufferedFile> file)
{
    auto& files = BufferedFiles();
    std::size_t k = 0;
    while (k < files.size() && files[k])
        ++k;
    if (k == files.size())
        files.emplace_back();
    files[k] = std::move(file);
    return kBufferedBase + static_cast<int>(k);
}

bool MoveHandleTo(BufferedFile& f, std::int64_t target)
{
    if (f.handlePosition != target)
        IFileSeek(f.handle, target, 0, f.handlePosition);
    return f.handlePosition == target;
}

// Writes the pending run to the file. false after a short write, which leaves the handle
// where the file's write stopped.
bool WriteRun(BufferedFile& f)
{
    if (f.runLength == 0 || f.broken)
        return !f.broken;
    std::int64_t done = 0;
    if (MoveHandleTo(f, f.runStart))
        IFileWrite(f.handle, f.buffer.get(), f.runLength, done);
    done = std::max<std::int64_t>(done, 0);
    f.handlePosition = f.runStart + done;
    f.size = std::max(f.size, f.handlePosition);
    if (done < f.runLength) {
        f.broken = true;
        f.lost = f.runLength - done;
        f.position = f.handlePosition;
    }
    f.runStart += done;
    f.runLength = 0;
    return !f.broken;
}

// The file's size as its own handle would give it: a written file's includes the bytes
// still in the buffer.
std::int64_t SizeOf(const BufferedFile& f)
{
    return f.writing ? std::max(f.size, f.runStart + f.runLength) : f.size;
}

// Reads the buffer's length from the position on (the handle standing there) as the
// run; the bytes it holds.
std::int64_t FillRun(BufferedFile& f)
{
    std::int64_t got = 0;
    IFileRead(f.handle, f.buffer.get(), kBufferBytes, got);
    got = std::max<std::int64_t>(got, 0);
    f.handlePosition += got;
    f.runStart = f.position;
    f.runLength = got;
    return got;
}

// As the system's read: what the file still holds from the position, at most n.
std::int64_t ReadBuffered(BufferedFile& f, void* buffer, std::int64_t n)
{
    if (f.writing && !WriteRun(f))
        return 0;
    auto* out = static_cast<char*>(buffer);
    std::int64_t done = 0;
    while (done < n) {
        const std::int64_t inRun = f.runStart + f.runLength - f.position;
        if (!f.writing && f.position >= f.runStart && inRun > 0) {
            const std::int64_t k = std::min(n - done, inRun);
            std::memcpy(out + done, f.buffer.get() + (f.position - f.runStart), static_cast<std::size_t>(k));
            f.position += k;
            done += k;
            continue;
        }
        if (!MoveHandleTo(f, f.position))
            break;
        std::int64_t got = 0;
        const std::int64_t wanted = n - done;
        if (f.writing || wanted >= kBufferBytes) {
            // Past the buffer's use: straight into the caller's memory.
            IFileRead(f.handle, out + done, wanted, got);
            got = std::max<std::int64_t>(got, 0);
            f.position += got;
            done += got;
            f.handlePosition += got;
            break;
        }
        if (FillRun(f) == 0)
            break;
    }
    return done;
}

const char* ReadView(BufferedFile& f, std::int64_t n)
{
    if (f.writing || n <= 0 || n > kViewBytes)
        return nullptr;
    if (f.position < f.runStart || f.position + n > f.runStart + f.runLength) {
        if (!MoveHandleTo(f, f.position) || FillRun(f) < n)
            return nullptr;
    }
    const char* in = f.buffer.get() + (f.position - f.runStart);
    f.position += n;
    return in;
}

// As the system's write: a file grows (with zeros over any gap) to take the bytes.
std::int64_t WriteBuffered(BufferedFile& f, const void* buffer, std::int64_t n)
{
    const auto* in = static_cast<const char*>(buffer);
    std::int64_t done = 0;
    while (done < n && !f.broken) {
        if (f.runLength == 0)
            f.runStart = f.position;
        const std::int64_t runEnd = f.runStart + f.runLength;
        const std::int64_t offset = f.position - f.runStart;
        if (f.position > runEnd && runEnd >= f.size && offset < kBufferBytes) {
            // A gap past everything the file holds: zeros, as the system would give it.
            std::memset(f.buffer.get() + f.runLength, 0, static_cast<std::size_t>(offset - f.runLength));
            f.runLength = offset;
        }
        if (f.position < f.runStart || f.position > f.runStart + f.runLength || offset >= kBufferBytes) {
            WriteRun(f);
            continue;
        }
        const std::int64_t k = std::min(n - done, kBufferBytes - offset);
        std::memcpy(f.buffer.get() + offset, in + done, static_cast<std::size_t>(k));
        f.position += k;
        done += k;
        f.runLength = std::max(f.runLength, offset + k);
    }
    return done;
}

// As the system's seek: from the start (0) or the position (1); never before the start.
std::int64_t SeekBuffered(BufferedFile& f, std::int64_t offset, int method)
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
    if (BufferedFile* f = FindBuffered(handle))
        return ReadBuffered(*f, chars, n);
    return CharsChunked(chars, n, [handle](char* p, int part, std::int64_t& done) {
        IFileReadChar(handle, p, 1, part, done);
    });
}

std::int64_t WriteCharsChunked(int handle, const char* chars, std::int64_t n)
{
    if (BufferedFile* f = FindBuffered(handle))
        return WriteBuffered(*f, chars, n);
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

// A buffered write handle over the kit's handle; -1 for a bad one.
int WriteBuffered(int handle, bool owned)
{
    if (handle < 0)
        return -1;
    auto f = std::make_unique<BufferedFile>();
    f->handle = handle;
    f->owned = owned;
    f->writing = true;
    return AddBuffered(std::move(f));
}

} // namespace

int BinOpenRead(const std::string& name)
{
    int handle = -1;
    IFileOpen(name, 0, handle);
    return handle;
}

int BinOpenRead(const std::string& name, std::int64_t& size)
{
    int handle = -1;
    IFileOpen(name, 0, handle, size);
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
    if (BufferedFile* f = FindBuffered(handle)) {
        BinFlush(handle);
        if (f->handle >= 0 && f->owned)
            IFileCloseHandle(f->handle);
        BufferedFiles()[static_cast<std::size_t>(handle - kBufferedBase)].reset();
        return 0;
    }
    IFileCloseHandle(handle);
    return 0;
}

int BinOpenReadBuffered(const std::string& name)
{
    auto f = std::make_unique<BufferedFile>();
    f->handle = BinOpenRead(name);
    if (f->handle < 0)
        return -1;
    f->size = std::max<std::int64_t>(IFileSize(f->handle), 0);
    return AddBuffered(std::move(f));
}

int BinOpenNewBuffered(const std::string& name)
{
    return WriteBuffered(BinOpenNew(name), true);
}

int BinOpenBufferedOn(int handle)
{
    return WriteBuffered(handle, false);
}

std::int64_t BinFlush(int handle)
{
    BufferedFile* f = FindBuffered(handle);
    if (!f || !f->writing || f->handle < 0)
        return 0;
    WriteRun(*f);
    if (f->owned)
        IFileCloseHandle(f->handle);
    f->handle = -1;
    return f->lost;
}

std::int64_t BinSize(int handle)
{
    if (BufferedFile* f = FindBuffered(handle))
        return SizeOf(*f);
    return IFileSize(handle);
}

std::int64_t BinRemaining(int handle)
{
    if (BufferedFile* f = FindBuffered(handle))
        return std::max<std::int64_t>(SizeOf(*f) - f->position, 0);
    std::int64_t position = 0;
    const std::int64_t size = BinSize(handle);
    if (size < 0 || BinSkip(handle, 0, position) != 0)
        return -1;
    return std::max<std::int64_t>(size - position, 0);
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
    const std::int64_t remaining = BinRemaining(handle);
    if (remaining < 0) {
        text.clear();
        return n;
    }
    text.assign(static_cast<std::size_t>(std::min(n, remaining)), ' ');
    const std::int64_t done = ReadCharsChunked(handle, text.data(), static_cast<std::int64_t>(text.size()));
    text.resize(static_cast<std::size_t>(done));
    return n - done;
}

std::int64_t BinRead(int handle, void* buffer, std::int64_t nbytes)
{
    if (nbytes <= 0)
        return 0;
    if (BufferedFile* f = FindBuffered(handle))
        return nbytes - ReadBuffered(*f, buffer, nbytes);
    std::int64_t done = 0;
    IFileRead(handle, buffer, nbytes, done);
    return nbytes - done;
}

const char* BinReadView(int handle, std::int64_t n)
{
    BufferedFile* f = FindBuffered(handle);
    return f ? ReadView(*f, n) : nullptr;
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
    if (BufferedFile* f = FindBuffered(handle))
        return nbytes - WriteBuffered(*f, buffer, nbytes);
    std::int64_t done = 0;
    IFileWrite(handle, buffer, nbytes, done);
    return nbytes - done;
}

int BinSeek(int handle, std::int64_t offset)
{
    std::int64_t position = -1;
    if (BufferedFile* f = FindBuffered(handle))
        position = SeekBuffered(*f, offset, 0);
    else
        IFileSeek(handle, offset, 0, position);
    return position <= 0 ? static_cast<int>(std::max<std::int64_t>(position, INT_MIN)) : 0;
}

int BinSkip(int handle, std::int64_t delta, std::int64_t& newPosition)
{
    if (BufferedFile* f = FindBuffered(handle))
        newPosition = SeekBuffered(*f, delta, 1);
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
