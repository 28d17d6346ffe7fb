// Texts at the kit's boundary with Qt: the program's texts are single-byte
// (Windows-1252 read as Latin-1), file paths are the system's own encoding.
#pragma once
#include <QString>
#include <string>

inline QString KitText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string KitTextBack(const QString& text)
{
    return text.toLatin1().toStdString();
}

inline QString KitPath(const std::string& path)
{
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

inline std::string KitPathBack(const QString& path)
{
    return path.toLocal8Bit().toStdString();
}
