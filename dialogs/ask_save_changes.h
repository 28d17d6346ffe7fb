// AskSaveChanges: the Yes/No/Cancel question before unsaved work would be lost.
#pragma once
#include <string>

// Shows "Save Changes To" with the project name (at most 32 characters). Yes: save true,
// status 0. No: save false, status 0. Cancel or the close box: save false, status -1.
void AskSaveChanges(const std::string& projectName, bool& save, int& status);
