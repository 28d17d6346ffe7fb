// FileFailureText, FileFailureMessage, NotFoundMessage and SystemReason.
#include "support/file_failure.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "kit/kit_files.h"

// Trailing blanks are cut from fileName, and an empty or all-blank name leaves nothing after the
// line break. The reason is added only when it is non-empty: "Cannot open", "a.dat  ", "denied"
// gives "Cannot open\r\na.dat: denied".
std::string FileFailureText(const std::string& message, const std::string& fileName,
                            const std::string& reason)
{
    const auto end = fileName.find_last_not_of(' ');
    std::string text =
        message + "\r\n" + (end == std::string::npos ? std::string() : fileName.substr(0, end + 1));
    if (!reason.empty())
        text += ": " + reason;
    return text;
}

std::string FileFailureText(const std::string& message, const std::string& fileName)
{
    return FileFailureText(message, fileName, IFileLastError());
}

std::string FileFailureMessage(const std::string& text, const std::string& path)
{
    const std::string reason = IFileLastError();
    // When text already ends with path, the path is not repeated. The kit's last error then goes
    // on its own line, or text is returned unchanged when that error is empty.
    const bool named = !path.empty() && text.size() >= path.size() &&
                       text.compare(text.size() - path.size(), path.size(), path) == 0;
    if (named)
        return reason.empty() ? text : text + "\r\n" + reason;
    return FileFailureText(text, path, reason);
}

std::string NotFoundMessage(const std::string& text, const std::string& path)
{
    std::error_code error;
    // status reports failure through error instead of throwing. A status it could not read does
    // not count as existing, so such a path falls through to the checks below.
    if (path.empty() || std::filesystem::exists(std::filesystem::status(path, error)))
        return text;
    // Absent, or a folder on the way absent: "not found" says it all.
    if (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return text;
    // Other failures of status add the system's text for their error number.
    return text + "\r\n" + SystemReason(error.value());
}

std::string SystemReason(int errorNumber)
{
    // A zero or negative number gives an empty reason.
    return errorNumber > 0 ? std::string(std::strerror(errorNumber)) : std::string();
}
