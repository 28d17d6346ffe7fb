// The built program run as a child process on an event script, as a user's session runs
// it, with its transcript read back.
#pragma once
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "shell/main_state.h"
#include "support/graph_frame.h"

struct ProgramOutcome {
    int code = -1;                       // the exit code; -1 when the program did not exit
    std::vector<std::string> transcript; // the transcript's lines
    std::string raw;                     // the transcript file as written
};

// The script's lines go to folder/script.txt, the transcript to folder/transcript.txt and
// the settings to folder/Kestrail.INI, never into the user's own. args: the command line
// after the program's name. startInFolder: the program starts in folder, else in this
// process's working folder. fileSizeLimit: above 0, the largest file in bytes the program
// may write (as `ulimit -f` sets it).
ProgramOutcome RunProgram(const std::string& folder, const std::vector<std::string>& script,
                          const std::vector<std::string>& args = {}, bool startInFolder = false,
                          long fileSizeLimit = 0);

// Another identity for the program, as a second user of a shared machine has: its user,
// group, further groups and the mask its login sets (none: this process's), and the
// folder of the user database the program sees (written by WriteUserDatabase,
// user_database.h; blank: the machine's own). Only root may take one.
struct ProgramUser {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
    std::optional<mode_t> mask = std::nullopt;
    std::string userDatabase = {};
};

// RunProgram as user, with its home in folder (which the user must be able to write,
// like the transcript); false in code -1 when the identity cannot be taken, code 124
// when the user's database cannot be put in place.
ProgramOutcome RunProgramAs(const ProgramUser& user, const std::string& folder,
                            const std::vector<std::string>& script, const std::vector<std::string>& args = {},
                            bool startInFolder = false);

// RunProgramAs where the program finds no open-file links under /proc (its /proc/self/fd
// is an empty folder), as where /proc is not mounted; the rest of /proc, which the
// sanitizers' runtime reads, stays. Needs root; code 124 where it cannot be arranged.
ProgramOutcome RunProgramAsWithoutProc(const ProgramUser& user, const std::string& folder,
                                       const std::vector<std::string>& script,
                                       const std::vector<std::string>& args = {});

// Lays a project out in process as the program does with fresh settings (kept in iniFile),
// so that a test knows where the program will draw what; false when the project cannot be
// loaded. The current folder is kept.
bool LayOutProject(MainState& state, const std::string& project, const std::string& iniFile);

// Saves at path a project of one shot whose traces are the 24-trace SEG-2 record
// shotFile, stations 5 m apart, named name; false when the save fails.
bool SaveOneShotProject(const std::string& path, const std::string& shotFile, const std::string& name);

// A place in a window as a script line names it, in window units.
struct ScriptPoint {
    int x, y;
    std::string Text() const { return std::to_string(x) + " " + std::to_string(y); }
};

// Where world point (x, y) of frame f lies in its window.
ScriptPoint ScriptPointAt(float x, float y, const GraphFrame& f);
