// Gathers the dialog families and registers them with the kit.
#include "resources/dialogs.h"

std::vector<DialogResource> ProgramDialogs()
{
    std::vector<DialogResource> all;
    for (auto family : {ProgressDialogs, PromptDialogs, ModelDialogs})
        for (DialogResource& dialog : family())
            all.push_back(std::move(dialog));
    return all;
}

void RegisterProgramDialogs()
{
    for (const DialogResource& dialog : ProgramDialogs())
        KitRegisterDialog(dialog);
}
