#include "survey/project_blocks.h"

#include "support/binary_file.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// Room a load may allocate from the counts its file gives: generous for any real project
// (whose arrays are mostly filled from the file itself), but a damaged count cannot ask
// for gigabytes.
constexpr std::int64_t kAllowanceBase = std::int64_t{16} << 20;
constexpr std::int64_t kAllowancePerFileByte = 64;

} // namespace

ProjectLoad::ProjectLoad(int handle, std::int64_t fileSize, ProjectData& into,
                         const ProjectFileServices& given, std::string title)
    : objects(into), services(given), fileTitle(std::move(title)), handle_(handle),
      allowance_(kAllowanceBase + SaturatingProduct(fileSize > 0 ? fileSize : 0, kAllowancePerFileByte))
{
}

BlockResult ProjectLoad::Read(void* destination, std::int64_t capacity)
{
    return ReadBlockData(handle_, destination, capacity, header.nbytes) == 0 ? BlockResult::Ok
                                                                             : BlockResult::ReadError;
}

BlockResult ProjectLoad::Skip()
{
    return SkipBlockData(handle_, header.nbytes) == 0 ? BlockResult::Ok : BlockResult::ReadError;
}

bool ProjectLoad::Reserve(std::int64_t bytes)
{
    if (bytes < 0 || bytes > allowance_)
        return false;
    allowance_ -= bytes;
    return true;
}

bool ProjectSave::Write(const char* blockTag, std::int32_t version, std::int32_t index, const void* data,
                        std::int64_t nbytes)
{
    if (failed_)
        return false;
    tag = blockTag;
    if (nbytes < 0 || nbytes > std::numeric_limits<std::int32_t>::max())
        return Fail(blockTag); // the block header cannot state such a size
    NoteStart(blockTag);
    return WriteBlock(handle_, blockTag, version, index, data, static_cast<std::int32_t>(nbytes)) == 0 ||
           FailShort();
}

bool ProjectSave::WriteEnd()
{
    if (failed_)
        return false;
    tag = kEndFileTag;
    NoteStart(kEndFileTag);
    return WriteEndBlock(handle_) == 0 || FailShort();
}

void ProjectSave::NoteStart(const char* blockTag)
{
    std::int64_t position = 0;
    BinSkip(handle_, 0, position);
    starts_.emplace_back(position, blockTag);
}

bool ProjectSave::Flush()
{
    if (failed_)
        return false;
    return BinFlush(handle_) == 0 || FailShort();
}

bool ProjectSave::FailShort()
{
    failed_ = shortWrite_ = true;
    std::int64_t stopped = 0;
    BinSkip(handle_, 0, stopped);
    // The block the write stopped in, as a write of block after block would have named it.
    tag = "Kestrail";
    for (const auto& [start, blockTag] : starts_)
        if (start <= stopped)
            tag = blockTag;
    return false;
}

bool ProjectSave::Fail(const char* blockTag)
{
    tag = blockTag;
    failed_ = true;
    return false;
}

std::array<BlockTable, 5> ProjectBlockTables()
{
    return {SurveyBlocks(), ModelBlocks(), FrameAndBoreholeBlocks(), ResultBlocks(), LabelBlocks()};
}

namespace {

// The rows in file order, each tag once (its first row, as a scan finds it), and an open
// table of their tag keys (see TagKey): a lookup is a multiplication and a comparison or
// two.
class BlockRows {
  public:
    BlockRows()
    {
        for (const BlockTable table : ProjectBlockTables())
            for (const BlockAction& a : table) {
                const std::uint64_t key = TagKey(a.tag);
                std::size_t k = Slot(key);
                while (slots_[k].row && slots_[k].key != key)
                    k = (k + 1) % kSlots;
                if (slots_[k].row)
                    continue;
                slots_[k] = {key, &a, order_.size()};
                order_.push_back(slots_[k]);
            }
    }
    // The row of key and its place in file order; nullptr when there is none.
    const BlockAction* Find(std::uint64_t key, std::size_t& place) const
    {
        for (std::size_t k = Slot(key); slots_[k].row; k = (k + 1) % kSlots)
            if (slots_[k].key == key) {
                place = slots_[k].place;
                return slots_[k].row;
            }
        return nullptr;
    }
    // The row at a place in file order when its key is key, else nullptr.
    const BlockAction* At(std::size_t place, std::uint64_t key) const
    {
        return place < order_.size() && order_[place].key == key ? order_[place].row : nullptr;
    }

  private:
    static constexpr std::size_t kSlots = 256; // well over the rows, so that chains stay short
    // The tags differ mostly in their last characters: the bits are mixed before the top
    // byte picks the slot.
    static std::size_t Slot(std::uint64_t key)
    {
        key ^= key >> 33;
        key *= 0xFF51AFD7ED558CCDu;
        key ^= key >> 33;
        return (key * 0x9E3779B97F4A7C15u) >> 56;
    }
    struct Entry {
        std::uint64_t key = 0;
        const BlockAction* row = nullptr;
        std::size_t place = 0;
    };
    std::array<Entry, kSlots> slots_{};
    std::vector<Entry> order_;
};

const BlockRows& Rows()
{
    static const BlockRows rows;
    return rows;
}

} // namespace

const BlockAction* FindBlockAction(std::string_view tag)
{
    const std::uint64_t key = TagKey(tag);
    std::size_t place = 0;
    return key == 0 ? nullptr : Rows().Find(key, place);
}

const BlockAction* BlockActionFinder::Find(std::uint64_t key)
{
    const BlockRows& rows = Rows();
    const BlockAction* row = rows.At(next_, key);
    if (row)
        ++next_;
    else if ((row = rows.Find(key, next_)))
        ++next_;
    return row;
}

bool WriteBlockTable(ProjectSave& save, const ProjectData& project, BlockTable table)
{
    std::size_t k = 0;
    while (k < table.size()) {
        std::size_t end = k + 1;
        if (!table[k].perShot) {
            if (table[k].write && !table[k].write(save, project, table[k].tag, 0))
                return false;
        } else {
            while (end < table.size() && table[end].perShot)
                ++end;
            for (std::int32_t shot = 1; shot <= project.spread.shotCount; ++shot)
                for (std::size_t j = k; j < end; ++j)
                    if (table[j].write && !table[j].write(save, project, table[j].tag, shot))
                        return false;
        }
        k = end;
    }
    return true;
}
