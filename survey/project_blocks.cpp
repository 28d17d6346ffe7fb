#include "survey/project_blocks.h"

#include "support/binary_file.h"

#include <algorithm>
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

// A row of the block table with its tag's key (see TagKey).
struct KeyedRow {
    std::uint64_t key = 0;
    const BlockAction* row = nullptr;
};

// The rows in file order, each tag once (its first row, as a scan finds it).
const std::vector<KeyedRow>& Rows()
{
    static const std::vector<KeyedRow> rows = [] {
        std::vector<KeyedRow> made;
        for (const BlockTable table : ProjectBlockTables())
            for (const BlockAction& a : table) {
                const std::uint64_t key = TagKey(a.tag);
                if (std::none_of(made.begin(), made.end(), [key](const KeyedRow& r) { return r.key == key; }))
                    made.push_back({key, &a});
            }
        return made;
    }();
    return rows;
}

} // namespace

const BlockAction* FindBlockAction(std::string_view tag)
{
    return BlockActionFinder().Find(TagKey(tag));
}

const BlockAction* BlockActionFinder::Find(std::uint64_t key)
{
    // From the row after the last one found, round to it again: mostly the first row
    // looked at, and a few dozen comparisons at worst.
    const std::vector<KeyedRow>& rows = Rows();
    const std::size_t start = std::min(next_, rows.size());
    for (std::size_t place = start; place < rows.size(); ++place)
        if (rows[place].key == key) {
            next_ = place + 1;
            return rows[place].row;
        }
    for (std::size_t place = 0; place < start; ++place)
        if (rows[place].key == key) {
            next_ = place + 1;
            return rows[place].row;
        }
    return nullptr;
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
