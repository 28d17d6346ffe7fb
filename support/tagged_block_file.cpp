// Reading and writing the container of the program's own binary files.
#include "support/tagged_block_file.h"

#include "support/binary_file.h"

#include <algorithm>

bool ReadFileMagic(int handle, const std::string& magic)
{
    char got[8];
    if (BinReadChars(handle, got, sizeof got) != 0)
        return false;
    return magic.size() == sizeof got && magic.compare(0, sizeof got, got, sizeof got) == 0;
}

int ReadBlockHeader(int handle, BlockHeader& header)
{
    char tag[8];
    if (BinReadChars(handle, tag, sizeof tag) != 0)
        return -1;
    header.tag.assign(tag, sizeof tag);
    for (std::int32_t* field : {&header.version, &header.index, &header.nbytes})
        if (BinRead(handle, field, sizeof *field) != 0)
            return -1;
    if (header.nbytes < 0)
        return -1;
    std::int64_t position = 0;
    const std::int64_t size = BinSize(handle);
    if (size < 0 || BinSkip(handle, 0, position) != 0 || header.nbytes > size - position)
        return -1;
    return 0;
}

int ReadBlockData(int handle, void* destination, std::int64_t capacity, std::int32_t nbytes)
{
    if (nbytes < 0)
        return -1;
    const std::int64_t taken = std::clamp<std::int64_t>(capacity, 0, nbytes);
    if (BinRead(handle, destination, taken) != 0)
        return -1;
    return SkipBlockData(handle, static_cast<std::int32_t>(nbytes - taken));
}

int SkipBlockData(int handle, std::int32_t nbytes)
{
    if (nbytes < 0)
        return -1;
    if (nbytes == 0)
        return 0;
    std::int64_t position = 0;
    return BinSkip(handle, nbytes, position) == 0 ? 0 : -1;
}

std::int64_t WriteBlock(int handle, const std::string& tag, std::int32_t version, std::int32_t index,
                        const void* data, std::int32_t nbytes)
{
    if (std::int64_t shortfall = BinWriteTag(handle, tag, version, index, nbytes))
        return shortfall;
    return BinWrite(handle, data, nbytes);
}

std::int64_t WriteEndBlock(int handle)
{
    return BinWriteTag(handle, kEndFileTag, 1, 0, 0);
}
