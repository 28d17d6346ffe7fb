// Operating-system helpers over POSIX and std::filesystem.
#include "kit/kit_os.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The argument is converted to the local 8-bit encoding; an index out of range gives an empty
// string.
std::string IOsCommandArg(int n)
{
    QStringList args = QCoreApplication::arguments();
    if (n < 0 || n >= args.size())
        return std::string();
    return args[n].toLocal8Bit().toStdString();
}

std::string IOsUserName()
{
    // Tries the password entry of the real user id first, then the USER variable, and returns
    // empty when both fail.
    if (const passwd* pw = ::getpwuid(::getuid()))
        return pw->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

bool IOsPathPresent(const std::string& path)
{
    std::error_code error;
    // An empty path is never present, and an error such as a denied lookup also counts as absent.
    return !path.empty() && fs::exists(path, error);
}

int IOsDirMake(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    // A folder that already exists counts as success. The final folder check makes a path held by
    // a non-folder fail.
    return !error && fs::is_directory(path, error) ? 0 : -1;
}

std::string IOsDirName()
{
    std::error_code error;
    fs::path current = fs::current_path(error);
    // Empty when the current folder cannot be read.
    return error ? std::string() : current.string();
}

int IOsDirChange(const std::string& path)
{
    std::error_code error;
    fs::current_path(path, error);
    return error ? -1 : 0;
}

int IOsDeleteFile(const std::string& path)
{
    std::error_code error;
    // Only a regular file is removed; a folder or a missing path gives -1.
    return fs::is_regular_file(path, error) && fs::remove(path, error) ? 0 : -1;
}

int IOsRenameFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return error ? -1 : 0;
}

// Each round reads one link, joining a relative target to the link's folder. For example, /a/b
// linking to ../c leads to /a/../c. A read error stops at the link itself.
std::string IOsReplacedFile(const std::string& path)
{
    // As many links as the system follows before it gives up on a loop.
    constexpr int kMostLinks = 40;
    fs::path file(path);
    for (int link = 0; link < kMostLinks; ++link) {
        std::error_code error;
        if (!fs::is_symlink(file, error))
            return file.string();
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            return file.string();
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return path; // a loop of links names no file: the name itself is replaced
}
