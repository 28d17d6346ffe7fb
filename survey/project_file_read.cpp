// The read loop of the project file and the reset at the start of a project.
#include <cstring>
#include <vector>

#include "support/binary_file.h"
#include "support/fixed_text.h"
#include "support/fortran_edit.h"
#include "support/message_boxes.h"
#include "support/tagged_block_file.h"
#include "survey/project_blocks.h"
#include "survey/result_reset.h"

namespace {

constexpr char kMagic[] = "Kestrail";
constexpr std::uint64_t kEndFileKey = TagKey(kEndFileTag);
constexpr std::uint64_t kMainHeadKey = TagKey("MAINHEAD");
constexpr std::uint64_t kCalcFlagKey = TagKey("CALCFLAG");
constexpr char kXyChanged[] =
    "The way XY values were estimated and stored has been changed since these data were intperpreted. It is "
    "suggested that you re-estimate reciprocal times to include the new XY value estimates.";

// A tag from the file in a message: eight characters as the file holds them, any byte
// that is no printable character shown as \xNN.
std::string Tag8(std::string tag)
{
    tag.resize(8, ' ');
    return ShownTag(tag);
}

// The block a tag names, in words.
std::string BlockName(const std::string& tag)
{
    return TrimmedRight(ShownTag(tag));
}

std::int64_t Position(int handle)
{
    std::int64_t position = 0;
    BinSkip(handle, 0, position);
    return position;
}

// One box for a load that is refused part-way: the failure as the position and the tag
// field give it, the file, what is wrong in words, and the notes on blocks skipped before.
class Refusal {
  public:
    Refusal(int handle, const std::string& path) : handle_(handle), path_(path) {}

    // A short read or failed skip, or data that cannot be what they claim to be, in a
    // block of nbytes; words say what is wrong where the position alone does not.
    void ReadError(const std::string& tag, std::int64_t nbytes, const std::string& notes,
                   const std::string& words = "") const
    {
        const std::int64_t at = Position(handle_);
        Show("READ ERROR OR END OF FILE;AT BYTE ", at, tag, words.empty() ? Damage(at, tag, nbytes) : words,
             notes);
    }
    // A file read to its end block without any survey in it.
    void NoSurvey(const std::string& tag, const std::string& notes) const
    {
        ReadError(tag, 0, notes, "The file holds no survey: it has no MAINHEAD block.");
    }
    void AllocationError(const std::string& tag, const std::string& notes) const
    {
        const std::int64_t at = Position(handle_);
        Show("UNABLE TO ALLOCATE ARRAYS;AT BYTE ", at, tag,
             "The arrays of block " + BlockName(tag) + " at byte " + std::to_string(at) +
                 " cannot be made: the file is damaged, or too large for the memory.",
             notes);
    }

  private:
    std::string Damage(std::int64_t at, const std::string& tag, std::int64_t nbytes) const
    {
        const std::int64_t size = BinSize(handle_);
        if (size == 0)
            return "The file is empty.";
        if (size > 0 && at >= size)
            return "The file is cut short at byte " + std::to_string(size) + ".";
        // A block that claims more than the file holds after it: a cut in its data looks
        // the same as a damaged byte count.
        if (size > 0 && nbytes > size - at)
            return "The file is cut short at byte " + std::to_string(size) + " inside block " +
                   BlockName(tag) + ", or the block's byte count (" + std::to_string(nbytes) +
                   ") is damaged.";
        return "The file is damaged at byte " + std::to_string(at) + " while reading block " +
               BlockName(tag) + ".";
    }
    void Show(const std::string& failure, std::int64_t at, const std::string& tag, const std::string& words,
              const std::string& notes) const
    {
        ShowInfo(failure + PositionText(at) + "\r\nWHILE READING " + Tag8(tag) + "\r\n" + path_ + "\r\n" +
                 words + (notes.empty() ? std::string() : "\r\n" + notes));
    }
    int handle_;
    const std::string& path_;
};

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
// were and the first few, each with its byte and the shot whose data it held, so that a
// file full of them does not bring a box for each.
class UnknownBlocks {
  public:
    // shot: the shot whose data the block held, 0 when it held no shot's data.
    void Note(const std::string& tag, const std::string& lastGood, std::int64_t at, std::int32_t shot)
    {
        if (count_++ == 0)
            lastGood_ = lastGood;
        if (blocks_.size() < kNamed)
            blocks_.push_back({ShownTag(tag), at, shot});
    }
    // The warning's first line, what the blocks were, empty when no block was unknown.
    std::string Text() const
    {
        if (count_ == 0)
            return {};
        std::string what = blocks_.front().tag;
        if (count_ > 1) {
            what = std::to_string(count_) + " BLOCKS: ";
            for (std::size_t i = 0; i < blocks_.size(); ++i)
                what += (i > 0 ? ", " : "") + TrimmedRight(blocks_[i].tag);
            if (count_ > static_cast<std::int64_t>(blocks_.size()))
                what += ", ...";
        }
        return "DON'T KNOW HOW TO READ " + what + ";;LAST SUCCESSFUL READ WAS " + lastGood_;
    }
    // Where the blocks lay and what was lost with them, in words; empty as Text is.
    std::string Details() const
    {
        if (count_ == 0)
            return {};
        const Skipped& first = blocks_.front();
        if (count_ == 1)
            return "The block at byte " + std::to_string(first.at) +
                   " has a damaged or unknown tag and was left out" +
                   (first.shot > 0 ? ": shot " + std::to_string(first.shot) + " is missing the data it held."
                                   : ".");
        std::string text = "The blocks at bytes ";
        bool shots = false;
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            text += (i > 0 ? ", " : "") + std::to_string(blocks_[i].at);
            if (blocks_[i].shot > 0)
                text += " (shot " + std::to_string(blocks_[i].shot) + ")";
            shots = shots || blocks_[i].shot > 0;
        }
        if (count_ > static_cast<std::int64_t>(blocks_.size()))
            text += ", ...";
        return text + " have damaged or unknown tags and were left out" +
               (shots ? "; the shots named are missing the data those blocks held." : ".");
    }
    // For a refused load's box, which names the file itself.
    std::string Notes() const { return count_ == 0 ? std::string() : Text() + "\r\n" + Details(); }
    // A load that goes on shows the warning on its own, naming the file.
    void Report(const std::string& path) const
    {
        if (count_ > 0)
            ShowWarning(Text() + "\r\n" + path + "\r\n" + Details());
    }

  private:
    struct Skipped {
        std::string tag; // as ShownTag shows it
        std::int64_t at; // the byte its header starts at
        std::int32_t shot;
    };
    static constexpr std::size_t kNamed = 5;
    std::int64_t count_ = 0;
    std::vector<Skipped> blocks_;
    std::string lastGood_;
};

// The shot whose data a block lying where the shots' blocks lie holds: the one its index
// names, when that is a shot of the file; else 0.
std::int32_t ShotOfBlock(const ProjectLoad& load, bool amongShots)
{
    const Spread& spread = load.objects.spread;
    const std::int32_t i = load.header.index;
    const bool shot = amongShots && spread.shots.Allocated() && i >= 1 && i <= spread.shotCount &&
                      i <= spread.shots.Extent();
    return shot ? i : 0;
}

} // namespace

std::string PositionText(std::int64_t position)
{
    return EditInteger(position, 8); // I8: asterisks when wider
}

LoadEnd ReadProjectBlocks(int handle, ProjectData& objects, const ProjectFileServices& services,
                          const std::string& fileTitle, const std::string& path)
{
    const Refusal refuse(handle, path);
    char magic[8];
    std::memset(magic, ' ', sizeof magic);
    if (BinReadChars(handle, magic, sizeof magic) != 0) {
        refuse.ReadError(std::string(magic, sizeof magic), 0, "");
        return LoadEnd::Failed;
    }
    if (std::memcmp(magic, kMagic, sizeof magic) != 0)
        return LoadEnd::NotProject; // the caller says so, naming the file

    ProjectLoad load(handle, BinSize(handle), objects, services, fileTitle);
    load.header.tag = std::string(magic, sizeof magic);
    std::string lastGood = "NOTHING ";
    UnknownBlocks unknown;
    // Blocks of newer versions, skipped: told after a load that goes on, else in its refusal.
    std::vector<std::string> newer;
    const auto notes = [&newer, &unknown] {
        std::string text;
        for (const std::string& line : newer)
            text += line + "\r\n";
        text += unknown.Notes();
        text.erase(text.find_last_not_of("\r\n") + 1);
        return text;
    };
    BlockActionFinder rows;
    // The last block read was the survey's head, its flags or one of a shot's: the blocks
    // of the shots follow or go on.
    bool amongShots = false;
    for (;;) {
        if (ReadBlockHeader(handle, load.header) != 0) {
            refuse.ReadError(load.header.tag, load.header.nbytes, notes());
            return LoadEnd::Failed;
        }
        const std::uint64_t key = TagKey(load.header.tag);
        if (key == kEndFileKey)
            break;

        const BlockAction* action = rows.Find(key);
        if (!action) {
            unknown.Note(load.header.tag, lastGood, Position(handle) - kBlockHeaderBytes,
                         ShotOfBlock(load, amongShots));
            if (load.Skip() != BlockResult::Ok) {
                refuse.ReadError(load.header.tag, load.header.nbytes, notes());
                return LoadEnd::Failed;
            }
            continue;
        }

        const bool mainHead = key == kMainHeadKey;
        if (mainHead)
            ResetResultsAndLabels(objects);
        BlockResult result = BlockResult::Ok;
        if (action->versionOneOnly && load.header.version != 1) {
            newer.push_back("SKIPPING NEW VERSION: " + ShownTag(load.header.tag));
            result = load.Skip();
            // After a skipped "MAINHEAD" the file's shots have no Spread to go into.
            if (result == BlockResult::Ok && mainHead) {
                refuse.ReadError(
                    load.header.tag, 0, notes(),
                    "The survey is stored in a version of block MAINHEAD this program does not read.");
                return LoadEnd::Failed;
            }
        } else if (!load.mainHeadRead && !mainHead && !action->frame) {
            // Before its "MAINHEAD" a file's data have no project of their own to go into.
            result = BlockResult::ReadError;
        } else {
            result = action->read(load);
            if (result == BlockResult::Ok)
                lastGood = load.header.tag;
            amongShots = action->perShot || mainHead || key == kCalcFlagKey;
        }
        if (result != BlockResult::Ok) {
            if (result == BlockResult::ReadError)
                refuse.ReadError(load.header.tag, load.header.nbytes, notes());
            else
                refuse.AllocationError(load.header.tag, notes());
            return LoadEnd::Failed;
        }
    }

    ClearUnsetPickArrays(load);
    if (!load.mainHeadRead) {
        refuse.NoSurvey(load.header.tag, notes()); // a file without a survey holds no project
        return LoadEnd::Failed;
    }
    if (services.checkModelLayout) {
        const std::string fault = services.checkModelLayout(objects.model);
        if (!fault.empty()) {
            ShowInfo("MODEL CANNOT BE USED: " + fault + "\r\n" + path +
                     (notes().empty() ? std::string() : "\r\n" + notes()));
            return LoadEnd::Failed;
        }
    }
    for (const std::string& line : newer)
        ShowInfo(line);
    unknown.Report(path);
    Spread& spread = objects.spread;
    spread.saved = true;
    if (objects.model.NTOPO <= 0 && services.buildStationTable)
        services.buildStationTable(spread, objects.model);
    // The file holds no flag: the project's stations say whether they carry map
    // coordinates, whatever the project open before said.
    objects.model.mapCoordinates = StationsCarryMapCoordinates(objects.model);
    if (!load.xyValuesRead && spread.recipCubesInUse)
        ShowInfo(kXyChanged);
    return LoadEnd::Complete;
}
