// The program's dialogs as data, one family per file.
#pragma once
#include "kit/kit_dialog_resources.h"

#include <vector>

std::vector<DialogResource> ProgressDialogs();
std::vector<DialogResource> PromptDialogs();
std::vector<DialogResource> ModelDialogs();

// Every dialog of the program.
std::vector<DialogResource> ProgramDialogs();
// Hands every dialog to the kit.
void RegisterProgramDialogs();
