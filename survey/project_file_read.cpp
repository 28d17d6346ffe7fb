// The read loop of the project file and the reset at the start of a project.
#include <cstring>

#include "kit/kit_files.h"
#include "support/binary_file.h"
#include "support/fortran_edit.h"
#include "support/message_boxes.h"
#include "support/text_edit.h"
#include "survey/project_blocks.h"
#include "survey/result_reset.h"

namespace {

constexpr char kMagic[] = "Kestrail";
constexpr char kNotProject[] = "File is not Soldanet Refraction file";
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
void ResetResultsAndLabels(ProjectObjects& o)
{
    ReleaseTimeIntercepts(o.timeIntercepts);
    ReleaseCompositeSection(o.composite);
    ReleaseCompositeSection(o.averaged);
    ReleaseBoreholes(o.spread);
    o.labels.LabelCount = 0;
}

const BlockAction* FindAction(const std::string& tag)
{
    for (auto find : {FindSurveyBlock, FindModelBlock, FindFrameBlock, FindResultBlock})
        if (const BlockAction* a = find(tag))
            return a;
    return nullptr;
}

bool IsFrameTag(const std::string& tag)
{
    const BlockAction* a = FindFrameBlock(tag);
    return a && a->versionOneOnly;
}

} // namespace

std::string PositionText(std::int64_t position)
{
    return EditInteger(position, 8); // I8: asterisks when wider
}

LoadEnd ReadProjectBlocks(int handle, ProjectObjects& objects, const std::string& fileTitle)
{
    char magic[8];
    std::memset(magic, ' ', sizeof magic);
    if (BinReadChars(handle, magic, sizeof magic) != 0) {
        ShowReadError(handle, std::string(magic, sizeof magic));
        return LoadEnd::Failed;
    }
    if (std::memcmp(magic, kMagic, sizeof magic) != 0) {
        ShowInfo(kNotProject);
        return LoadEnd::NotProject;
    }

    ProjectLoad load(handle, IFileSize(handle), objects, fileTitle);
    load.header.tag = std::string(magic, sizeof magic);
    std::string lastGood = "NOTHING ";
    for (;;) {
        if (ReadBlockHeader(handle, load.header) != 0) {
            ShowReadError(handle, load.header.tag);
            return LoadEnd::Failed;
        }
        std::string& tag = load.tag;
        tag = load.header.tag;
        tag.erase(tag.find_last_not_of(' ') + 1);
        if (tag == "ENDFILE")
            break;

        const BlockAction* action = FindAction(tag);
        if (!action) {
            std::string shown = load.header.tag;
            CleanText(shown, static_cast<int>(shown.size()));
            ShowWarning("DON'T KNOW HOW TO READ " + shown + ";;LAST SUCCESSFUL READ WAS " + lastGood);
            if (load.Skip() != BlockResult::Ok) {
                ShowReadError(handle, load.header.tag);
                return LoadEnd::Failed;
            }
            continue;
        }

        if (tag == "MAINHEAD")
            ResetResultsAndLabels(objects);
        BlockResult result = BlockResult::Ok;
        if (action->versionOneOnly && load.header.version != 1) {
            ShowInfo("SKIPPING NEW VERSION: " + load.header.tag);
            result = load.Skip();
            // After a skipped "MAINHEAD" the file's shots have no Spread to go into.
            if (result == BlockResult::Ok && tag == "MAINHEAD")
                result = BlockResult::ReadError;
        } else if (!load.mainHeadRead && tag != "MAINHEAD" && !IsFrameTag(tag)) {
            // Before its "MAINHEAD" a file's data have no project of their own to go into.
            result = BlockResult::ReadError;
        } else {
            result = action->read(load);
            if (result == BlockResult::Ok)
                lastGood = load.header.tag;
        }
        if (result == BlockResult::ReadError) {
            ShowReadError(handle, load.header.tag);
            return LoadEnd::Failed;
        }
        if (result == BlockResult::AllocError) {
            ShowAllocError(handle, load.header.tag);
            return LoadEnd::Failed;
        }
    }

    if (!load.mainHeadRead) {
        ShowReadError(handle, load.header.tag); // a file without a survey holds no project
        return LoadEnd::Failed;
    }
    if (objects.services.checkModelLayout) {
        const std::string fault = objects.services.checkModelLayout(objects.model);
        if (!fault.empty()) {
            ShowInfo("MODEL CANNOT BE USED: " + fault);
            return LoadEnd::Failed;
        }
    }
    Spread& spread = objects.spread;
    spread.saved = true;
    if (objects.model.NTOPO <= 0 && objects.services.buildStationTable)
        objects.services.buildStationTable(spread, objects.model);
    if (!load.xyValuesRead && spread.recipCubesInUse)
        ShowInfo(kXyChanged);
    return LoadEnd::Complete;
}
