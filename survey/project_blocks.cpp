#include "survey/project_blocks.h"

#include "support/binary_file.h"

#include <string_view>
#include <unordered_map>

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

std::int64_t ProjectLoad::SaturatingProduct(std::int64_t a, std::int64_t b)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (a <= 0 || b <= 0)
        return 0;
    return a > kMax / b ? kMax : a * b;
}

std::int64_t ProjectLoad::SaturatingSum(std::int64_t a, std::int64_t b)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    return a > kMax - b ? kMax : a + b;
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

const BlockAction* FindBlockAction(const std::string& tag)
{
    // Looked up once for every block of a file: by hash, not by a scan of the tables.
    static const std::unordered_map<std::string_view, const BlockAction*> rows = [] {
        std::unordered_map<std::string_view, const BlockAction*> made;
        for (const BlockTable table : ProjectBlockTables())
            for (const BlockAction& a : table)
                made.emplace(a.tag, &a); // the first row of a tag, as a scan finds it
        return made;
    }();
    const auto found = rows.find(tag);
    return found == rows.end() ? nullptr : found->second;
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
