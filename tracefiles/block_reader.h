// BlockReader: reads a trace file forward in large blocks and hands out byte runs, so
// that a file of many traces costs a few hundred reads, not two per trace.
#pragma once

#include <cstdint>
#include <vector>

class BlockReader {
  public:
    // Reads handle from its present position on, blockBytes at a time.
    explicit BlockReader(int handle, std::int64_t blockBytes = kDefaultBlockBytes);
    // A file just opened, at its start, and its size as the open found it.
    struct OpenedFile {
        std::int64_t bytes;
    };
    // Reads such a file whole in one read when it is at most kWholeFileBytes (every seek
    // is then inside the block), else in blocks of kDefaultBlockBytes; each read asks for
    // no more than the size says is left, so that the end costs no read of its own.
    BlockReader(int handle, OpenedFile file);
    // Keeps the block for the next reader: see block_reader.cpp.
    ~BlockReader();
    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;

    // Copies the next n bytes to dst. Returns how many of them the file did not hold
    // (0 when all were there); the bytes that were there are in dst all the same.
    std::int64_t Read(void* dst, std::int64_t n);

    // The next run of at most n bytes where it lies in the block, for a caller that
    // converts the bytes on their way out: a whole number of items of unit bytes (n is one
    // too), an item cut by the block's end moved to the start of the next block. Returns
    // the run's length, 0 when the file holds no whole item more; run stays valid until
    // the next call.
    std::int64_t NextRun(const unsigned char*& run, std::int64_t n, std::int64_t unit)
    {
        // Inline for the common case, one small item that lies whole in the block: the
        // descriptor strings of a trace file are taken so, a few dozen bytes at a time.
        if (n == unit && unit > 0 && end_ - pos_ >= unit) {
            run = block_.data() + pos_;
            pos_ += unit;
            return unit;
        }
        return NextRunRefilling(run, n, unit);
    }

    // Moves to offset from the file's start: inside the block at no cost, else by a seek
    // (its status returned, 0 when done).
    int Seek(std::int64_t offset);
    // The file offset of the next byte to hand out.
    std::int64_t Position() const { return blockStart_ + pos_; }

    // Small enough to stay in the cache between the read and the copy out of it.
    static constexpr std::int64_t kDefaultBlockBytes = 256 * 1024;
    // Files up to this size are read whole: a shot record costs one read, not a few.
    static constexpr std::int64_t kWholeFileBytes = 8 * 1024 * 1024;

  private:
    // Moves the bytes not handed out to the block's start and fills the rest of it; false
    // when the file has no more bytes.
    bool Refill();
    // NextRun when the block must be refilled first, or the run holds several items.
    std::int64_t NextRunRefilling(const unsigned char*& run, std::int64_t n, std::int64_t unit);

    int handle_;
    bool whole_ = false; // the block is the whole-file readers' one
    std::int64_t blockStart_ = 0; // the file offset of the block's first byte
    std::vector<unsigned char> block_;
    std::int64_t pos_ = 0; // next byte to hand out
    std::int64_t end_ = 0; // bytes of the block that hold file data
    bool atEnd_ = false;   // the file has no more bytes
    std::int64_t fileBytes_ = -1; // the size found at the open; -1 when not known
};

// Reads n samples of itemBytes each into out straight from the reader's blocks, through
// convert(const unsigned char* in, float* out, int count, float& mn, float& mx), which
// converts them and widens mn and mx by them as WidenMinMax does: one pass over each trace.
// False after a short read.
template <typename Convert>
bool ReadConvertedSamples(BlockReader& file, float* out, std::int64_t n, int itemBytes, Convert convert,
                          float& mn, float& mx)
{
    std::int64_t done = 0;
    while (done < n) {
        const unsigned char* run = nullptr;
        const std::int64_t got = file.NextRun(run, itemBytes * (n - done), itemBytes);
        if (got == 0)
            return false;
        const auto count = static_cast<int>(got / itemBytes);
        convert(run, out + done, count, mn, mx);
        done += count;
    }
    return true;
}
