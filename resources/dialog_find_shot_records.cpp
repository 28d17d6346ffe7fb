// Repairs the folder of moved shot trace files, for one shot or for all of them.
#include "resources/dialogs.h"

using namespace FindShotRecordsField;

std::vector<DialogResource> FindShotRecordsDialogs()
{
    // The present folder and file name are shown read-only: only the new folder is taken
    // back, so an edit there would be silently lost. The file-name label is ours.
    const std::string redirect = "Redirect to";
    return {{kDlgCommonOffsetDirectories,
             "Common Offset file directories",
             {TextField(kCurrentPathForShot, "Current path for shot:").State(2),
              TextField(kFileName, "File name:").State(2), TextField(kNewPath, "New path:").Box(redirect),
              ButtonField(kBrowse, "Browse...").Box(redirect),
              RadioButton(kUseNewPathForThisFileOnly, "Use new path for this file only", 1).Box(redirect),
              RadioButton(kUseThisPathForAllFiles, "Use this path for All files").Box(redirect),
              ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
             520}};
}
