#include "SaveAsStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace OstrelMacroTextMessageUtility {

namespace {

bool isWritableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

// The program's own folder, where it and its sample live, or a folder inside it: an installer
// replaces or removes what lies there, so the user's work is never proposed to go there, whether
// the folder is writable (a per-user install, a portable copy) or not.
bool isProgramFolder(const QString &folder)
{
    if (!QCoreApplication::instance())
        return false;
    const QString program = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString candidate = QDir(folder).canonicalPath();
    return !program.isEmpty() && !candidate.isEmpty()
        && (candidate == program || candidate.startsWith(program + u'/'));
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

void SaveAsStart::fileUsed(const QString &path)
{
    m_lastFolder = QFileInfo(path).absolutePath();
}

QString SaveAsStart::folder(const QString &file) const
{
    const QString candidate = file.isEmpty() ? m_lastFolder : QFileInfo(file).absolutePath();
    return isWritableFolder(candidate) && !isProgramFolder(candidate) ? candidate
                                                                      : documentsFolder();
}

QString SaveAsStart::path(const QString &file) const
{
    const QString start = folder(file);
    return file.isEmpty() ? start : QDir(start).filePath(QFileInfo(file).fileName());
}

QString SaveAsStart::pdfPath(const QString &file) const
{
    const QString name
        = file.isEmpty() ? QStringLiteral("Key Card") : QFileInfo(file).completeBaseName();
    return QDir(folder(file)).filePath(name + QStringLiteral(".pdf"));
}

} // namespace OstrelMacroTextMessageUtility
