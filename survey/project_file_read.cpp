// The read loop of the project file and the reset at the start of a project.
#include <cstring>
#include <vector>

#include "support/binary_file.h"
#include "support/fortran_edit.h"
#include "support/message_boxes.h"
#include "support/text_edit.h"
#include "survey/project_blocks.h"
#include "survey/result_reset.h"

namespace {

constexpr char kMagic[] = "Kestrail";
constexpr std::uint64_t kEndFileKey = TagKey(kEndFileTag);
constexpr std::uint64_t kMainHeadKey = TagKey("MAINHEAD");
constexpr char kXyChanged[] =
    "The way XY values were estimated and stored has been changed since these data were intperpreted. It is "
    "suggested that you re-estimate reciprocal times to include the new XY value estimates.";

std::string Tag8(std::string tag)
{
    tag.resize(8, ' ');
    return tag;
}

std::int64_t Position(int handle)
{
    std::int64_t position = 0;
    BinSkip(handle, 0, position);
    return position;
}

void ShowReadError(int handle, const std::string& tag)
{
    ShowInfo("READ ERROR OR END OF FILE;AT BYTE " + PositionText(Position(handle)) + "\r\nWHILE READING " +
             Tag8(tag));
}

void ShowAllocError(int handle, const std::string& tag)
{
    ShowInfo("UNABLE TO ALLOCATE ARRAYS;AT BYTE " + PositionText(Position(handle)) + "\r\nWHILE READING " +
             Tag8(tag));
}

// First part of the reset a "MAINHEAD" block makes, done before its version is tested.
void ResetResultsAndLabels(ProjectData& o)
{
    ReleaseTimeIntercepts(o.timeIntercepts);
    ReleaseCompositeSection(o.composite);
    ReleaseCompositeSection(o.averaged);
    ReleaseBoreholes(o.spread);
    o.labels.LabelCount = 0;
}

// Unknown blocks are skipped; one warning at the end of the read names how many there
// were and the first few, so that a file full of them does not bring a box for each.
class UnknownBlocks {
  public:
    void Note(std::string tag, const std::string& lastGood)
    {
        if (count_++ == 0)
            lastGood_ = lastGood;
        if (tags_.size() < kNamed) {
            CleanText(tag, static_cast<int>(tag.size()));
            tags_.push_back(tag);
        }
    }
    void Report() const
    {
        if (count_ == 0)
            return;
        std::string what = tags_.front();
        if (count_ > 1) {
            what = std::to_string(count_) + " BLOCKS: ";
            for (std::size_t i = 0; i < tags_.size(); ++i)
                what += (i > 0 ? ", " : "") + Trimmed(tags_[i]);
            if (count_ > static_cast<std::int64_t>(tags_.size()))
                what += ", ...";
        }
        ShowWarning("DON'T KNOW HOW TO READ " + what + ";;LAST SUCCESSFUL READ WAS " + lastGood_);
    }

  private:
    static constexpr std::size_t kNamed = 5;
    static std::string Trimmed(std::string s)
    {
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    std::int64_t count_ = 0;
    std::vector<std::string> tags_;
    std::string lastGood_;
};

} // namespace

std::string PositionText(std::int64_t position)
{
    return EditInteger(position, 8); // I8: asterisks when wider
}

LoadEnd ReadProjectBlocks(int handle, ProjectData& objects, const ProjectFileServices& services,
                          const std::string& fileTitle)
{
    char magic[8];
    std::memset(magic, ' ', sizeof magic);
    if (BinReadChars(handle, magic, sizeof magic) != 0) {
        ShowReadError(handle, std::string(magic, sizeof magic));
        return LoadEnd::Failed;
    }
    if (std::memcmp(magic, kMagic, sizeof magic) != 0)
        return LoadEnd::NotProject; // the caller says so, naming the file

    ProjectLoad load(handle, BinSize(handle), objects, services, fileTitle);
    load.header.tag = std::string(magic, sizeof magic);
    std::string lastGood = "NOTHING ";
    UnknownBlocks unknown;
    BlockActionFinder rows;
    for (;;) {
        if (ReadBlockHeader(handle, load.header) != 0) {
            unknown.Report();
            ShowReadError(handle, load.header.tag);
            return LoadEnd::Failed;
        }
        const std::uint64_t key = TagKey(load.header.tag);
        if (key == kEndFileKey)
            break;

        const BlockAction* action = rows.Find(key);
        if (!action) {
            unknown.Note(load.header.tag, lastGood);
            if (load.Skip() != BlockResult::Ok) {
                unknown.Report();
                ShowReadError(handle, load.header.tag);
                return LoadEnd::Failed;
            }
            continue;
        }

        const bool mainHead = key == kMainHeadKey;
        if (mainHead)
            ResetResultsAndLabels(objects);
        BlockResult result = BlockResult::Ok;
        if (action->versionOneOnly && load.header.version != 1) {
            ShowInfo("SKIPPING NEW VERSION: " + load.header.tag);
            result = load.Skip();
            // After a skipped "MAINHEAD" the file's shots have no Spread to go into.
            if (result == BlockResult::Ok && mainHead)
                result = BlockResult::ReadError;
        } else if (!load.mainHeadRead && !mainHead && !action->frame) {
            // Before its "MAINHEAD" a file's data have no project of their own to go into.
            result = BlockResult::ReadError;
        } else {
            result = action->read(load);
            if (result == BlockResult::Ok)
                lastGood = load.header.tag;
        }
        if (result != BlockResult::Ok) {
            unknown.Report();
            if (result == BlockResult::ReadError)
                ShowReadError(handle, load.header.tag);
            else
                ShowAllocError(handle, load.header.tag);
            return LoadEnd::Failed;
        }
    }

    ClearUnsetPickArrays(load);
    unknown.Report();
    if (!load.mainHeadRead) {
        ShowReadError(handle, load.header.tag); // a file without a survey holds no project
        return LoadEnd::Failed;
    }
    if (services.checkModelLayout) {
        const std::string fault = services.checkModelLayout(objects.model);
        if (!fault.empty()) {
            ShowInfo("MODEL CANNOT BE USED: " + fault);
            return LoadEnd::Failed;
        }
    }
    Spread& spread = objects.spread;
    spread.saved = true;
    if (objects.model.NTOPO <= 0 && services.buildStationTable)
        services.buildStationTable(spread, objects.model);
    if (!load.xyValuesRead && spread.recipCubesInUse)
        ShowInfo(kXyChanged);
    return LoadEnd::Complete;
}
