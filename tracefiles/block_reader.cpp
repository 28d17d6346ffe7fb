// The block reader of the trace files.
#include "tracefiles/block_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "support/binary_file.h"

namespace {

// The blocks of readers that have finished, kept for the next ones. Files are read one
// after another (shot after shot); a new block each time would have the system hand out,
// and clear, fresh pages for every file, which costs more than reading a small record.
constexpr std::size_t kSpareBlocks = 2;

std::vector<std::vector<unsigned char>>& SpareBlocks()
{
    thread_local std::vector<std::vector<unsigned char>> spare;
    return spare;
}

std::vector<unsigned char> TakeBlock(std::int64_t blockBytes)
{
    const auto bytes = static_cast<std::size_t>(std::max<std::int64_t>(blockBytes, 1));
    auto& spare = SpareBlocks();
    for (auto it = spare.begin(); it != spare.end(); ++it) {
        if (it->size() == bytes) {
            std::vector<unsigned char> block = std::move(*it);
            spare.erase(it);
            return block;
        }
    }
    return std::vector<unsigned char>(bytes);
}

// The block of the whole-file readers, kept as large as the largest file read so far:
// records of different sizes read in turn share it instead of each taking fresh pages.
std::vector<unsigned char>& WholeFileBlock()
{
    thread_local std::vector<unsigned char> block;
    return block;
}

std::vector<unsigned char> TakeWholeFileBlock(std::int64_t fileBytes)
{
    const auto bytes = static_cast<std::size_t>(std::max<std::int64_t>(fileBytes, 1));
    std::vector<unsigned char> block = std::move(WholeFileBlock());
    if (block.size() < bytes)
        block = std::vector<unsigned char>(bytes);
    return block;
}

} // namespace

BlockReader::BlockReader(int handle, std::int64_t blockBytes) : handle_(handle), block_(TakeBlock(blockBytes))
{
    BinSkip(handle_, 0, blockStart_);
}

BlockReader::BlockReader(int handle, OpenedFile file)
    : handle_(handle),
      whole_(file.bytes >= 0 && file.bytes <= kWholeFileBytes),
      block_(whole_ ? TakeWholeFileBlock(file.bytes) : TakeBlock(kDefaultBlockBytes)),
      fileBytes_(file.bytes)
{
}

BlockReader::~BlockReader()
{
    if (whole_) {
        if (block_.size() > WholeFileBlock().size())
            WholeFileBlock() = std::move(block_);
        return;
    }
    auto& spare = SpareBlocks();
    if (!block_.empty() && spare.size() < kSpareBlocks)
        spare.push_back(std::move(block_));
}

int BlockReader::Seek(std::int64_t offset)
{
    if (offset >= blockStart_ && offset <= blockStart_ + end_) {
        pos_ = offset - blockStart_;
        return 0;
    }
    if (const int status = BinSeek(handle_, offset); status != 0)
        return status;
    blockStart_ = offset;
    pos_ = 0;
    end_ = 0;
    atEnd_ = false;
    return 0;
}

bool BlockReader::Refill()
{
    if (atEnd_)
        return false;
    const std::int64_t left = end_ - pos_;
    if (left > 0)
        std::memmove(block_.data(), block_.data() + pos_, static_cast<std::size_t>(left));
    blockStart_ += pos_;
    std::int64_t room = static_cast<std::int64_t>(block_.size()) - left;
    // No more than the size says is left; once that is read, a read of the full room finds
    // the end (or what was added since the open).
    if (const std::int64_t rest = fileBytes_ - (blockStart_ + left); rest > 0)
        room = std::min(room, rest);
    const std::int64_t missing = BinRead(handle_, block_.data() + left, room);
    pos_ = 0;
    end_ = left + room - missing;
    atEnd_ = missing > 0;
    return missing < room;
}

std::int64_t BlockReader::NextRunRefilling(const unsigned char*& run, std::int64_t n, std::int64_t unit)
{
    if (n < unit || unit > static_cast<std::int64_t>(block_.size()))
        return 0;
    while (end_ - pos_ < unit)
        if (!Refill())
            return 0;
    std::int64_t take = std::min(n, end_ - pos_);
    take -= take % unit;
    run = block_.data() + pos_;
    pos_ += take;
    return take;
}

std::int64_t BlockReader::Read(void* dst, std::int64_t n)
{
    auto* out = static_cast<unsigned char*>(dst);
    const auto capacity = static_cast<std::int64_t>(block_.size());
    while (n > 0) {
        if (pos_ == end_) {
            if (atEnd_)
                return n;
            if (n >= capacity) {
                // A run as large as a block goes straight to its place.
                const std::int64_t missing = BinRead(handle_, out, n);
                blockStart_ += end_ + n - missing;
                pos_ = 0;
                end_ = 0;
                atEnd_ = missing > 0;
                return missing;
            }
            if (!Refill())
                return n;
            continue;
        }
        const std::int64_t take = std::min(n, end_ - pos_);
        std::memcpy(out, block_.data() + pos_, static_cast<std::size_t>(take));
        pos_ += take;
        out += take;
        n -= take;
    }
    return 0;
}
