// File and folder selection, by a person or from the queued answers.
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

struct FileFilter {
    QString description;
    QStringList patterns; // as given, "*.EXT"
};

// "Desc|*.EXT;*.EX2|Desc2|*.E3|" into its filters.
std::vector<FileFilter> ParseFilter(const std::string& filter)
{
    std::vector<FileFilter> filters;
    QStringList parts = KitText(filter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.description = parts[i].trimmed();
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            f.patterns << p.trimmed();
        if (!f.patterns.isEmpty())
            filters.push_back(f);
    }
    return filters;
}

// Qt's filters; the program's patterns are upper case ("*.DAT"), files on Linux often are not.
QStringList QtFilters(const std::vector<FileFilter>& filters)
{
    QStringList list;
    for (const FileFilter& f : filters) {
        QStringList patterns;
        for (const QString& p : f.patterns) {
            patterns << p;
            if (p.toLower() != p)
                patterns << p.toLower();
        }
        list << f.description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return list;
}

// The first filter (1-based) whose patterns match a name, else 1.
int MatchingFilter(const std::vector<FileFilter>& filters, const QString& name)
{
    for (std::size_t i = 0; i < filters.size(); ++i)
        for (const QString& p : filters[i].patterns)
            if (QDir::match(p, name) || QDir::match(p.toLower(), name.toLower()))
                return static_cast<int>(i) + 1;
    return 1;
}

// Flag 32: a name without an extension gets the chosen filter's first one.
QString WithExtension(const QString& path, const std::vector<FileFilter>& filters, int index)
{
    if (!QFileInfo(path).suffix().isEmpty() || index < 1 || index > static_cast<int>(filters.size()))
        return path;
    QString pattern = filters[static_cast<std::size_t>(index - 1)].patterns.front();
    QString extension = pattern.mid(2);
    if (!pattern.startsWith(QStringLiteral("*.")) || extension.contains(QLatin1Char('*')) ||
        extension.contains(QLatin1Char('?')))
        return path;
    return path + QLatin1Char('.') + extension;
}

// Whether a typed name's last part names a folder: empty ("V/private/"), "." or "..".
bool NamesAFolder(const QString& typed)
{
    const QString last = typed.section(QLatin1Char('/'), -1);
    return last.isEmpty() || last == QStringLiteral(".") || last == QStringLiteral("..");
}

// The path a typed name gives. A name whose last part names a folder is kept as typed
// (made absolute), so that what opens or writes it refuses it as a folder: cleaned, it
// would name a file beside the folder or one level up.
QString TypedPath(const QString& typed)
{
    if (!NamesAFolder(typed))
        return QFileInfo(typed).absoluteFilePath();
    return QDir::isAbsolutePath(typed) ? typed : QDir::currentPath() + QLatin1Char('/') + typed;
}

// The queued answer for a dialog; false, with the answer 0 (cancelled), when none is
// queued or the answer is cancel.
bool TakeScripted(const std::string& kind, const std::string& dialog, std::string& value)
{
    if (!KitTakeAnswer(kind, value)) {
        KitUnanswered(dialog);
        KitSetCommonDialogAnswer(0);
        return false;
    }
    KitTranscript(dialog + " -> " + value);
    if (value == "cancel") {
        KitSetCommonDialogAnswer(0);
        return false;
    }
    return true;
}

void ChangeFolderTo(const QString& file)
{
    QDir::setCurrent(QFileInfo(file).absolutePath());
}

} // namespace

void WSelectFileDialog(int flags, const std::string& filter, std::string& file, const std::string& title,
                       int* filterIndex)
{
    std::vector<FileFilter> filters = ParseFilter(filter);
    bool save = flags & kFileSave;
    QString chosen;
    int index = 1;
    if (KitAnswersScripted()) {
        std::string value;
        if (!TakeScripted("file", "file-dialog " + title, value))
            return;
        chosen = TypedPath(KitPath(value));
        index = MatchingFilter(filters, QFileInfo(chosen).fileName());
    } else {
        QStringList qtFilters = QtFilters(filters);
        QString selected = qtFilters.isEmpty() ? QString() : qtFilters.front();
        QFileDialog::Options options;
        if (!(flags & kFilePrompt))
            options |= QFileDialog::DontConfirmOverwrite;
        QString start = KitPath(file.substr(0, file.find_last_not_of(' ') + 1));
        QString filterText = qtFilters.join(QStringLiteral(";;"));
        chosen = save ? QFileDialog::getSaveFileName(KitMainWidget(), KitText(title), start, filterText,
                                                     &selected, options)
                      : QFileDialog::getOpenFileName(KitMainWidget(), KitText(title), start, filterText,
                                                     &selected, options);
        index = std::max(1, static_cast<int>(qtFilters.indexOf(selected)) + 1);
        KitTranscript("file-dialog " + title + " -> " + (chosen.isEmpty() ? "cancel" : KitPathBack(chosen)));
        if (chosen.isEmpty()) {
            KitSetCommonDialogAnswer(0);
            return;
        }
    }
    // A folder's name gets no extension, which would make it a hidden file in the folder,
    // and leaves the current folder as it was: what opens or writes it refuses it.
    const bool folderName = NamesAFolder(chosen);
    if ((flags & kFileAddExtension) && !folderName)
        chosen = WithExtension(chosen, filters, index);
    if ((flags & kFileChangeFolder) && !folderName)
        ChangeFolderTo(chosen);
    file = KitPathBack(chosen);
    if (filterIndex)
        *filterIndex = index;
    KitSetCommonDialogAnswer(1);
}

void WSelectFileDialogMulti(const std::string& filter, std::vector<std::string>& files,
                            const std::string& title)
{
    std::vector<FileFilter> filters = ParseFilter(filter);
    QStringList chosen;
    if (KitAnswersScripted()) {
        std::string value;
        if (!TakeScripted("file", "file-dialog " + title, value))
            return;
        // Several files in one answer are separated by "|".
        for (const QString& path : KitPath(value).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            chosen << QFileInfo(path.trimmed()).absoluteFilePath();
    } else {
        chosen = QFileDialog::getOpenFileNames(KitMainWidget(), KitText(title), QString(),
                                               QtFilters(filters).join(QStringLiteral(";;")));
        KitTranscript(
            "file-dialog " + title + " -> " +
            (chosen.isEmpty() ? std::string("cancel") : KitPathBack(chosen.join(QLatin1Char('|')))));
    }
    if (chosen.isEmpty()) {
        KitSetCommonDialogAnswer(0);
        return;
    }
    files.clear();
    for (const QString& c : chosen)
        files.push_back(KitPathBack(c));
    KitSetCommonDialogAnswer(1);
}

void WSelectDir(int flags, std::string& folder, const std::string& title)
{
    QString chosen;
    if (KitAnswersScripted()) {
        std::string value;
        if (!TakeScripted("folder", "folder-dialog " + title, value))
            return;
        chosen = QFileInfo(KitPath(value)).absoluteFilePath();
    } else {
        QString start = KitPath(folder.substr(0, folder.find_last_not_of(' ') + 1));
        chosen = QFileDialog::getExistingDirectory(KitMainWidget(), KitText(title), start);
        KitTranscript("folder-dialog " + title + " -> " +
                      (chosen.isEmpty() ? "cancel" : KitPathBack(chosen)));
    }
    if (chosen.isEmpty()) {
        KitSetCommonDialogAnswer(0);
        return;
    }
    if (flags & kFileChangeFolder)
        QDir::setCurrent(chosen);
    folder = KitPathBack(chosen);
    KitSetCommonDialogAnswer(1);
}
