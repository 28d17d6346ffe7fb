/*
 * Starts the built program as a child process whose environment variables point it at a script, a
 * transcript and a settings file in a given folder, optionally under another identity, user
 * database and mount namespace. It waits for the child and reads the transcript back. The three
 * public run functions differ only in the arguments they hand to Run. The child reports where
 * setup stopped through its exit code: 126 for the folder or the file limit, 124 for the database
 * or the hidden links, 125 for the identity and 127 when exec fails. The remaining functions run
 * parts of the program in this process: laying a project out, saving a one-shot project and
 * turning world points into script coordinates.
 */
#include "program_run.h"

#include "kit/kit_testing.h"
#include "shell/main_display.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"
#include "support/plot_frames.h"

#include "mount_namespace.h"
#include "seg2_shot_spread.h"
#include "user_database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Hides this process's open-file links (/proc/<pid>/fd, which stays its own across exec)
// behind an empty folder in a mount namespace of its own.
bool HideDescriptorLinks()
{
    // The tmpfs is mounted only after OwnMountNamespace succeeds, so it covers the folder in this
    // process's own namespace alone.
    const std::string links = "/proc/" + std::to_string(::getpid()) + "/fd";
    return OwnMountNamespace() && ::mount("none", links.c_str(), "tmpfs", 0, nullptr) == 0;
}

ProgramOutcome Run(const ProgramUser* user, const std::string& folder, const std::vector<std::string>& script,
                   const std::vector<std::string>& args, bool startInFolder, long fileSizeLimit,
                   bool withoutDescriptorLinks = false)
{
    const std::filesystem::path dir(folder);
    const std::string scriptFile = (dir / "script.txt").string();
    const std::string transcript = (dir / "transcript.txt").string();
    const std::string ini = (dir / "Kestrail.INI").string();
    {
        // The stream closes at the end of this block, so the script is written before the child
        // starts.
        std::ofstream out(scriptFile);
        for (const std::string& line : script)
            out << line << '\n';
    }
    std::filesystem::remove(transcript); // a stale one would be read as this run's
    // argv's pointers refer to the strings in args, which stay alive until exec; execv needs the
    // list to end in a null pointer.
    std::vector<char*> argv{const_cast<char*>(KESTRAIL_EXE)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child uses _exit rather than exit, so the parent's stdio buffers and exit handlers
        // do not run a second time.
        if (startInFolder && ::chdir(folder.c_str()) != 0)
            ::_exit(126);
        // Both the soft and the hard limit are set; a value of 0 or less keeps the inherited
        // limit.
        const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
        if (fileSizeLimit > 0 && ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(126);
        // The database first: hiding the links makes a namespace of its own, which keeps
        // the files bound in the one before.
        if (user && !user->userDatabase.empty() && !UseUserDatabase(user->userDatabase))
            ::_exit(124);
        if (withoutDescriptorLinks && !HideDescriptorLinks())
            ::_exit(124);
        ::setenv("KESTRAIL_SCRIPT", scriptFile.c_str(), 1);
        ::setenv("KESTRAIL_TRANSCRIPT", transcript.c_str(), 1);
        ::setenv("KESTRAIL_INI", ini.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (user) {
            ::setenv("HOME", folder.c_str(), 1);
            ::unsetenv("XDG_RUNTIME_DIR"); // the kit makes one of the user's own
            // Groups first, then group, then user: once the user is changed, the process may no
            // longer change its groups.
            if (::setgroups(user->groups.size(), user->groups.data()) != 0 || ::setgid(user->gid) != 0 ||
                ::setuid(user->uid) != 0)
                ::_exit(125);
            if (user->mask)
                ::umask(*user->mask);
        }
        ::execv(KESTRAIL_EXE, argv.data());
        ::_exit(127);
    }
    ProgramOutcome outcome;
    int status = 0;
    // code stays -1 when fork or waitpid fails or the child ends by a signal.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        outcome.code = WEXITSTATUS(status);
    // The transcript is read whatever the outcome; when none was written, raw and transcript stay
    // empty.
    std::ifstream in(transcript);
    outcome.raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::istringstream rows(outcome.raw);
    for (std::string line; std::getline(rows, line);)
        outcome.transcript.push_back(line);
    return outcome;
}

} // namespace

ProgramOutcome RunProgram(const std::string& folder, const std::vector<std::string>& script,
                          const std::vector<std::string>& args, bool startInFolder, long fileSizeLimit)
{
    return Run(nullptr, folder, script, args, startInFolder, fileSizeLimit);
}

ProgramOutcome RunProgramAs(const ProgramUser& user, const std::string& folder,
                            const std::vector<std::string>& script, const std::vector<std::string>& args,
                            bool startInFolder)
{
    return Run(&user, folder, script, args, startInFolder, 0);
}

ProgramOutcome RunProgramAsWithoutProc(const ProgramUser& user, const std::string& folder,
                                       const std::vector<std::string>& script,
                                       const std::vector<std::string>& args)
{
    return Run(&user, folder, script, args, false, 0, true);
}

// Resets the kit's test state, starts the state fresh and loads the project, drawing the display
// only after a successful load; KESTRAIL_INI is unset and the folder restored on both paths.
bool LayOutProject(MainState& state, const std::string& project, const std::string& iniFile)
{
    // The settings reader changes the current folder.
    const std::filesystem::path folder = std::filesystem::current_path();
    ::setenv("KESTRAIL_INI", iniFile.c_str(), 1);
    KitTestReset();
    StartUp(state);
    state.ProjectPath = project;
    const bool loaded = RunProjectFile(state, "LOAD") == ProjectFileOutcome::Ok;
    if (loaded) {
        state.app.DataLoaded = true;
        DrawMainDisplay(state);
    }
    ::unsetenv("KESTRAIL_INI");
    std::filesystem::current_path(folder);
    return loaded;
}

bool SaveOneShotProject(const std::string& path, const std::string& shotFile, const std::string& name)
{
    MainState state;
    MakeSeg2ShotSpread(state.project.spread, {shotFile}, 24, name);
    state.project.spread.stationSpacing = 5.0f;
    state.ProjectPath = path;
    return RunProjectFile(state, "SAVE") == ProjectFileOutcome::Ok;
}

ScriptPoint ScriptPointAt(float x, float y, const GraphFrame& f)
{
    // World coordinates become page units, are shifted by the frame's origin on the page, and then
    // become window units.
    return {PageToWindowX(WorldToPageX(x, f) + f.XORIG), PageToWindowY(WorldToPageY(y, f) + f.YORIG)};
}
