// The settings file: the user's working state between runs, read once at start-up and
// rewritten once at exit.
#pragma once
#include <string>

#include "dialogs/grm_parameters.h"
#include "shell/program_settings.h"
#include "views/trparms.h"

// Reads the settings file into the records and the last project (its full path, or a bare
// name from older files; blank unless the file names one; untouched when there is no
// file) and changes to the saved current folder. A value that cannot be read stops
// reading with a message; the values read before it stay. Lines too long to be a setting
// are skipped, with one message naming the first one's key. Without a settings file, the
// temporary file a cut write left is read in its place, only where the writer makes it and
// only when it is the user's own regular file.
void ReadSettings(std::string& lastFile, TRPARMS& trparms, GRMParameters& grm, ProgramSettings& settings);

// Writes every kept setting and the current project's full path into a fresh temporary file
// that then takes the settings file's place; the old file stays when writing fails, and
// so does one that ReadSettings would not read (another user's, not root's, root's run
// too): settings written there would never come back.
void WriteSettings(const TRPARMS& trparms, const GRMParameters& grm, const ProgramSettings& settings,
                   const std::string& projectPath);

// The temporary file beside the settings file: its ".INI" extension (any case) becomes
// ".INW", or ".INW" is added.
std::string SettingsTemporaryName(const std::string& settingsPath);
