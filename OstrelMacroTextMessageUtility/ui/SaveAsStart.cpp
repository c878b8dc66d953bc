/*
 * Picks where Save As starts: the last file used, else an existing documents folder, else the home
 * folder.
 */
#include "SaveAsStart.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace OstrelMacroTextMessageUtility {

QString SaveAsStart::path() const
{
    if (!m_lastFile.isEmpty())
        return m_lastFile;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location may be empty or not yet exist, so both are checked.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace OstrelMacroTextMessageUtility
