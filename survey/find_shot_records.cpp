/*
 * Lets the user point one shot's trace file, or every shot's, at a new folder through a dialog.
 * FindShotRecords splits the shot's path at its last separator and fills the dialog with the
 * folder, the file name, and the remembered new folder and scope. It then waits for push buttons:
 * Browse fills the folder field, Cancel sets status -1, and OK reads the field and the radio
 * choice back into choice and applies them through ApplyNewFolder and Rehome. choice is kept by
 * the caller, so each dialog starts with the last folder and scope. Rehome checks every new path
 * against kTracePathBytes before it changes any.
 */
#include "survey/find_shot_records.h"

#include <vector>

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "resources/dialog_ids.h"
#include "support/fixed_text.h"
#include "support/message_boxes.h"

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Puts the new folder in place of the folder part of each listed shot's path. Every new
// path must fit the project file whole, or none is changed.
void Rehome(Spread& spread, const std::vector<int>& shots, const std::string& folder)
{
    std::vector<std::string> paths;
    for (int j : shots) {
        const std::string& old = spread.shots(j).tracePath;
        // Keeps everything after the old folder part. When ShotFolderEnd finds no separator and
        // returns 0, the whole old path is kept.
        std::string path = folder + old.substr(ShotFolderEnd(old));
        if (path.size() > kTracePathBytes) {
            ShowInfo("The new path of shot " + std::to_string(j) +
                     " would be longer than 256 characters: " + path);
            return;
        }
        paths.push_back(std::move(path));
    }
    // Paths are written only once every one has been checked, so a too-long path leaves all shots
    // unchanged.
    for (std::size_t i = 0; i < shots.size(); ++i)
        spread.shots(shots[i]).tracePath = paths[i];
}

void ApplyNewFolder(Spread& spread, int k, const ShotFolderChoice& choice)
{
    std::string folder = choice.newFolder;
    if (folder.empty())
        return; // nothing to move the files to
    // The separator added matches the folder's style, so "D:\data" becomes "D:\data\".
    if (!IsSeparator(folder.back()))
        folder += folder.find('/') != std::string::npos ? '/' : '\\';
    std::vector<int> shots;
    if (choice.scope == 2) {
        for (int j = 1; j <= spread.shotCount; ++j) {
            const std::string& path = spread.shots(j).tracePath;
            // The same tests FindShotRecords applies, so shots without a folder part are left
            // alone.
            if (TrimmedRight(path).size() >= 2 && ShotFolderEnd(path) >= 2)
                shots.push_back(j);
        }
    } else {
        shots.push_back(k);
    }
    Rehome(spread, shots, folder);
}

} // namespace

// Returns the length of the folder part, separator included. For "C:\a\b.sgy" this is 5. Positions
// 1 and the last are never tested, so a leading or trailing separator does not count.
int ShotFolderEnd(const std::string& path)
{
    const int length = static_cast<int>(TrimmedRight(path).size());
    for (int i = length - 1; i >= 2; --i)
        if (IsSeparator(path[i - 1]))
            return i;
    return 0;
}

void FindShotRecords(Spread& spread, int k, ShotFolderChoice& choice, int& status)
{
    // Returns without showing the dialog and leaves status unset when k is outside the spread or
    // the path has no folder part.
    if (k < 1 || k > spread.shotCount || !spread.shots.Contains(k))
        return;
    const std::string path = TrimmedRight(spread.shots(k).tracePath);
    if (path.size() < 2)
        return;
    const int f = ShotFolderEnd(path);
    if (f == 0)
        return;
    const std::string fileName = path.substr(f);

    WDialogLoad(kDlgCommonOffsetDirectories);
    WDialogSelect(kDlgCommonOffsetDirectories);
    WDialogPutString(FindShotRecordsField::kCurrentPathForShot, path.substr(0, f));
    WDialogPutString(FindShotRecordsField::kFileName, fileName);
    WDialogPutString(FindShotRecordsField::kNewPath, choice.newFolder);
    WDialogPutRadioButton(choice.scope == 2 ? FindShotRecordsField::kUseThisPathForAllFiles
                                            : FindShotRecordsField::kUseNewPathForThisFileOnly);
    WDialogShow(-1, -1, 0, 3);

    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        // Events other than this dialog's push buttons are ignored.
        if (type != PushButton || event.value2 != kDlgCommonOffsetDirectories)
            continue;
        if (event.value1 == FindShotRecordsField::kBrowse) {
            WSelectDir(kFileChangeFolder, choice.newFolder, "New Path for " + fileName);
            WDialogSelect(kDlgCommonOffsetDirectories);
            WDialogPutString(FindShotRecordsField::kNewPath, choice.newFolder);
        } else if (event.value1 == kButtonOk) {
            WDialogSelect(kDlgCommonOffsetDirectories);
            WDialogGetString(FindShotRecordsField::kNewPath, choice.newFolder);
            // A blank field trims to empty, and ApplyNewFolder then changes nothing.
            choice.newFolder = TrimmedRight(choice.newFolder);
            int position = 1;
            WDialogGetRadioButton(FindShotRecordsField::kUseNewPathForThisFileOnly, position);
            // A position of 2 selects the all-files button and gives scope 2. Any other position
            // gives 1.
            choice.scope = position == 2 ? 2 : 1;
            ApplyNewFolder(spread, k, choice);
            // Set to 0 even when ApplyNewFolder changed nothing.
            status = 0;
            break;
        } else if (event.value1 == kButtonCancel) {
            status = -1;
            break;
        }
    }
    // Reached after both OK and Cancel.
    WDialogSelect(kDlgCommonOffsetDirectories);
    WDialogHide();
}
