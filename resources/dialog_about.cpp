// Help > About. Every text here is ours; keep the version in step with the project version.
#include "resources/dialogs.h"

std::vector<DialogResource> AboutDialogs()
{
    return {{kDlgAbout,
             "About Kestrail",
             {StaticText("Kestrail"), StaticText("Seismic Refraction Interpretation"),
              StaticText("Version 0.1"), ButtonField(kButtonOk, "OK").Default()},
             300}};
}
