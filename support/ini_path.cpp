// The settings path rule.
#include "support/ini_path.h"

#include "kit/kit_files.h"
#include "kit/kit_os.h"

#include <cstdlib>

namespace {

constexpr char kIniName[] = "Kestrail.INI";
constexpr char kMakerFolder[] = "Soldanet";

std::string FolderOf(const std::string& file)
{
    const std::size_t slash = file.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // A name without a slash lies in the current folder. A name whose only slash comes first lies
    // in the root, so "/prog" gives "/".
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::string MakerFolder(const IniLocations& where)
{
    return where.configHome.empty() ? std::string() : where.configHome + "/" + kMakerFolder;
}

bool CanOpen(const std::string& file)
{
    int handle = -1;
    // Only whether a handle came back matters, and the handle is closed again at once.
    IFileOpen(file, 0, handle);
    if (handle < 0)
        return false;
    IFileCloseHandle(handle);
    return true;
}

IniLocations FromEnvironment()
{
    IniLocations where;
    where.programPath = IOsCommandArg(0);
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is passed over. With neither variable usable, configHome stays
    // empty and the settings file is placed beside the program.
    if (xdg && xdg[0] == '/')
        where.configHome = xdg;
    else if (home && home[0] != '\0')
        where.configHome = std::string(home) + "/.config";
    return where;
}

} // namespace

void IniFilePathIn(const IniLocations& where, bool create, std::string& path)
{
    const std::string beside = FolderOf(where.programPath) + "/" + kIniName;
    const std::string folder = MakerFolder(where);
    if (folder.empty()) {
        path = beside;
        return;
    }
    const std::string inFolder = folder + "/" + kIniName;
    // An existing per-user folder always wins, whether or not the settings file inside it exists
    // yet.
    if (IOsPathPresent(folder)) {
        path = inFolder;
    } else if (create) {
        IOsDirMake(folder); // a failure shows when the writer opens the file
        path = inFolder;
    } else {
        // When reading without the folder, a file beside the program is preferred; otherwise the
        // per-user name is given even though it does not exist.
        path = CanOpen(beside) ? beside : inFolder;
    }
}

void UserDataFolderIn(const IniLocations& where, std::string& path)
{
    const std::string folder = MakerFolder(where);
    // The folder is used when it exists or is made now; otherwise the program's own folder is
    // used.
    if (!folder.empty() && (IOsPathPresent(folder) || IOsDirMake(folder) == 0))
        path = folder;
    else
        path = FolderOf(where.programPath);
}

void IniFilePath(std::string& path, bool create)
{
    const char* over = std::getenv("KESTRAIL_INI");
    // An empty KESTRAIL_INI counts as unset.
    if (over && over[0] != '\0') {
        path = over;
        return;
    }
    IniFilePathIn(FromEnvironment(), create, path);
}

void UserDataFolder(std::string& path)
{
    UserDataFolderIn(FromEnvironment(), path);
}
