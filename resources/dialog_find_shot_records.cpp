// Repairs the folder of moved shot trace files, for one shot or for all of them.
#include "resources/dialogs.h"

std::vector<DialogResource> FindShotRecordsDialogs()
{
    // The present folder and file name are shown read-only: only the new folder is taken
    // back, so an edit there would be silently lost. The file-name label is ours.
    const std::string redirect = "Redirect to";
    return {{224,
             "Common Offset file directories",
             {TextField(1381, "Current path for shot:").State(2), TextField(1093, "File name:").State(2),
              TextField(1382, "New path:").Box(redirect), ButtonField(1380, "Browse...").Box(redirect),
              RadioButton(1379, "Use new path for this file only", 1).Box(redirect),
              RadioButton(1221, "Use this path for All files").Box(redirect), ButtonField(1, "OK").Default(),
              ButtonField(2, "Cancel")},
             520}};
}
