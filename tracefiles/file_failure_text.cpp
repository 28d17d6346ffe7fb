/*
 * Builds failure text from a message, a line break, the file name with trailing blanks dropped and
 * an optional reason. The two-argument form takes that reason from the file layer's last error.
 */
#include "tracefiles/file_failure_text.h"

#include <cstring>

#include "kit/kit_files.h"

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

std::string SystemReason(int errorNumber)
{
    // Zero or negative numbers give empty text, which FileFailureText treats as no reason at all.
    return errorNumber > 0 ? std::string(std::strerror(errorNumber)) : std::string();
}
