// Help through the desktop's browser.
#include "kit/kit_help.h"

#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_common_dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The document in a folder whose name, without its extension, matches the help file's
// in any case: the program's help names are upper-cased on the way here.
QString FindDocument(const QString& folder, const QString& base)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return QString();
    for (const QFileInfo& entry :
         dir.entryInfoList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files))
        if (entry.completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
            return entry.absoluteFilePath();
    return QString();
}

} // namespace

void WHelpShowTopic(const std::string& file, int)
{
    const std::string name = file.substr(0, file.find_last_not_of(' ') + 1);
    const QFileInfo given(KitPath(name));
    const QString base = given.completeBaseName();
    QString document = FindDocument(QCoreApplication::applicationDirPath(), base);
    if (document.isEmpty() && given.path() != QStringLiteral("."))
        document = FindDocument(given.absolutePath(), base);
    if (document.isEmpty()) {
        WMessageBox(kButtonsOk, kIconInformation, kDefaultFirst, "HELP FILE NOT FOUND:\r\n" + name, "Help");
        return;
    }
    KitTranscript("help " + KitPathBack(document));
    if (!KitAnswersScripted())
        QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}
