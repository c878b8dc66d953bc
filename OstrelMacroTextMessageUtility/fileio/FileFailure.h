#pragma once

#include <QFileDevice>
#include <QFileInfo>
#include <QString>

// The sentences Open and Save As tell the user when a file lets them down.
namespace OstrelMacroTextMessageUtility::FileFailure {

// Could not save "macros.txt": it is a folder.
inline QString sentence(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("Could not %1 \"%2\": %3").arg(what, QFileInfo(path).fileName(), reason);
}

inline QString isAFolder()
{
    return QStringLiteral("it is a folder.");
}

// The system's reason for the file's last error.
inline QString reasonOf(const QFileDevice &file)
{
    return file.errorString() + u'.';
}

} // namespace OstrelMacroTextMessageUtility::FileFailure
