/*
 * Runs a program body inside a Qt application: it prepares a runtime folder, filters Qt's
 * messages, opens a transcript and loads a script when the environment names them, then resets the
 * kit and logs the exit code before the application goes. KitRunHeadless forces the offscreen
 * platform first.
 */
#include "kit/kit_app.h"

#include "kit/detail/kit_internal.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Qt wants a private runtime folder; root without a login session has none.
void EnsureRuntimeDir()
{
    if (std::getenv("XDG_RUNTIME_DIR"))
        return;
    // One folder per user id, so different users never share it.
    std::string dir = "/tmp/kestrail-runtime-" + std::to_string(::getuid());
    QDir().mkpath(QString::fromStdString(dir));
    // Owner-only access, as a private runtime folder needs.
    QFile::setPermissions(QString::fromStdString(dir),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

// The offscreen platform complains about window-manager calls it cannot make.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    // Replacing Qt's handler drops its abort, so fatal messages must still end the program here.
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int KitRun(int argc, char** argv, const std::function<int()>& body)
{
    EnsureRuntimeDir();
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    if (const char* transcript = std::getenv("KESTRAIL_TRANSCRIPT")) {
        std::string reason;
        // An empty value means no transcript; failing to open one only warns, whereas a script
        // that fails to load ends the run with code 2.
        if (*transcript && !KitTranscriptOpen(transcript, reason))
            std::fprintf(stderr, "cannot write the transcript %s: %s\n", transcript, reason.c_str());
    }
    if (const char* script = std::getenv("KESTRAIL_SCRIPT")) {
        if (*script && !KitScriptLoad(script))
            return 2;
    }
    int code = body();
    // The kit's Qt objects go while the application still lives.
    KitReset();
    KitTranscript("exit " + std::to_string(code));
    return code;
}

int KitRunHeadless(int argc, char** argv, const std::function<int()>& body)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return KitRun(argc, argv, body);
}
