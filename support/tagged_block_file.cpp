// Reading and writing the container of the program's own binary files.
#include "support/tagged_block_file.h"

#include "support/binary_file.h"

#include <algorithm>
#include <cstring>

bool ReadFileMagic(int handle, const std::string& magic)
{
    char got[8];
    if (BinReadChars(handle, got, sizeof got) != 0)
        return false;
    // Reads the 8 bytes even when the expected magic is not 8 characters, which then gives false;
    // a failed read gives false too.
    return magic.size() == sizeof got && magic.compare(0, sizeof got, got, sizeof got) == 0;
}

std::string ShownTag(std::string_view tag)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(tag.size());
    for (const char c : tag) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code <= 126) {
            shown.push_back(c);
        } else {
            // For example, byte 200 shows as \xC8 and byte 7 as \x07.
            shown += "\\x";
            shown.push_back(kHex[code >> 4]);
            shown.push_back(kHex[code & 15]);
        }
    }
    return shown;
}

int ReadBlockHeader(int handle, BlockHeader& header)
{
    // One read for the 20 bytes; a header the file cuts short sets what it holds whole,
    // as reading field by field would.
    char copy[kBlockHeaderBytes];
    const char* bytes = BinReadView(handle, sizeof copy); // in place where the handle can
    // BinRead returns the shortfall, so done ends up as the bytes actually read. For example, with
    // 14 bytes left the tag and version are set, index and nbytes keep their old values, and the
    // result is -1.
    std::int64_t done = sizeof copy;
    if (!bytes) {
        done -= BinRead(handle, copy, sizeof copy);
        bytes = copy;
    }
    if (done >= 8)
        header.tag.assign(bytes, 8);
    std::int32_t* const fields[] = {&header.version, &header.index, &header.nbytes};
    for (int k = 0; k < 3; ++k)
        if (done >= 12 + 4 * k)
            std::memcpy(fields[k], bytes + 8 + 4 * k, sizeof(std::int32_t));
    // A negative count is rejected before it is compared with the bytes remaining.
    if (done < static_cast<std::int64_t>(sizeof copy) || header.nbytes < 0)
        return -1;
    const std::int64_t remaining = BinRemaining(handle);
    // A negative BinRemaining (size unknown) also gives -1.
    return remaining >= 0 && header.nbytes <= remaining ? 0 : -1;
}

int ReadBlockData(int handle, void* destination, std::int64_t capacity, std::int32_t nbytes)
{
    if (nbytes < 0)
        return -1;
    // For example, capacity 16 with nbytes 40 copies 16 bytes and skips 24; capacity 100 copies 40
    // and skips nothing; a negative capacity copies nothing and skips all 40.
    const std::int64_t taken = std::clamp<std::int64_t>(capacity, 0, nbytes);
    if (const char* in = taken > 0 ? BinReadView(handle, taken) : nullptr)
        std::memcpy(destination, in, static_cast<std::size_t>(taken)); // straight from the buffer
    else if (BinRead(handle, destination, taken) != 0)
        return -1;
    // nbytes - taken lies between 0 and nbytes, so it fits the 32-bit argument.
    return SkipBlockData(handle, static_cast<std::int32_t>(nbytes - taken));
}

int SkipBlockData(int handle, std::int32_t nbytes)
{
    if (nbytes < 0)
        return -1;
    // A zero count returns without calling BinSkip.
    if (nbytes == 0)
        return 0;
    std::int64_t position = 0;
    return BinSkip(handle, nbytes, position) == 0 ? 0 : -1;
}

std::int64_t WriteBlock(int handle, const std::string& tag, std::int32_t version, std::int32_t index,
                        const void* data, std::int32_t nbytes)
{
    // A shortfall in the header stops the payload from being written.
    if (std::int64_t shortfall = BinWriteTag(handle, tag, version, index, nbytes))
        return shortfall;
    return BinWrite(handle, data, nbytes);
}

std::int64_t WriteEndBlock(int handle)
{
    return BinWriteTag(handle, kEndFileTag, 1, 0, 0);
}
