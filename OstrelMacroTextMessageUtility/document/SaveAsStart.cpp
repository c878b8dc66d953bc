#include "SaveAsStart.h"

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
    return isWritableFolder(candidate) ? candidate : documentsFolder();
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
