// FileFailureMessage.
#include "support/file_failure.h"

#include "kit/kit_files.h"

std::string FileFailureMessage(const std::string& text, const std::string& path)
{
    const std::string reason = IFileLastError();
    const bool named = !path.empty() && text.size() >= path.size() &&
                       text.compare(text.size() - path.size(), path.size(), path) == 0;
    if (named)
        return reason.empty() ? text : text + "\r\n" + reason;
    return text + "\r\n" + path + (reason.empty() ? std::string() : ": " + reason);
}
