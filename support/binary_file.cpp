// Binary files over the kit's handles; data move exactly as they lie in memory.
#include "support/binary_file.h"

#include "kit/kit_files.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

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
    return CharsChunked(chars, n, [handle](char* p, int part, std::int64_t& done) {
        IFileReadChar(handle, p, 1, part, done);
    });
}

std::int64_t WriteCharsChunked(int handle, const char* chars, std::int64_t n)
{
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
    IFileCloseHandle(handle);
    return 0;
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
    const std::int64_t size = IFileSize(handle);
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
    std::int64_t done = 0;
    IFileWrite(handle, buffer, nbytes, done);
    return nbytes - done;
}

int BinSeek(int handle, std::int64_t offset)
{
    std::int64_t position = -1;
    IFileSeek(handle, offset, 0, position);
    return position <= 0 ? static_cast<int>(std::max<std::int64_t>(position, INT_MIN)) : 0;
}

int BinSkip(int handle, std::int64_t delta, std::int64_t& newPosition)
{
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
