#include "FileFingerprint.h"

#include "RegularFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace OstrelMacroTextMessageUtility {

std::optional<FileFingerprint> fingerprintOf(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path).isEmpty())
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    // Of the file read, which may be open by its descriptor alone.
    return FileFingerprint {file.size(), file.fileTime(QFileDevice::FileModificationTime).toUTC(),
                            hash.result()};
}

bool isSameFile(const QString &path, const QString &other)
{
    if (path.isEmpty() || other.isEmpty())
        return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString otherCanonical = QFileInfo(other).canonicalFilePath();
    if (!canonical.isEmpty() || !otherCanonical.isEmpty())
        return canonical == otherCanonical;
    return QFileInfo(path).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

} // namespace OstrelMacroTextMessageUtility
