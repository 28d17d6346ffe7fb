#include "kit/kit_app.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Qt wants a private runtime folder; root without a login session has none.
void EnsureRuntimeDir()
{
    if (std::getenv("XDG_RUNTIME_DIR"))
        return;
    std::string dir = "/tmp/kestrail-runtime-" + std::to_string(::getuid());
    QDir().mkpath(QString::fromStdString(dir));
    QFile::setPermissions(QString::fromStdString(dir),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

} // namespace

int KitRun(int argc, char** argv, const std::function<int()>& body)
{
    EnsureRuntimeDir();
    QApplication app(argc, argv);
    return body();
}

int KitRunHeadless(int argc, char** argv, const std::function<int()>& body)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return KitRun(argc, argv, body);
}
