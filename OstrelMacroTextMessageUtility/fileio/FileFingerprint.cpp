/*
 * Fingerprints a regular file by its size, its modification time in UTC and a hash of its
 * contents. FingerprintTaker takes the size and time from the open file when it is built, and the
 * hash from whatever bytes are added. fingerprintOf adds the file's own contents;
 * fingerprintOfWritten adds bytes just saved instead of reading them back. isSameFile compares two
 * paths.
 */
#include "FileFingerprint.h"

#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace OstrelMacroTextMessageUtility {

// Of the file open, which may be open by its descriptor alone.
FingerprintTaker::FingerprintTaker(const QFileDevice &file)
    : m_size(file.size()), m_modified(file.fileTime(QFileDevice::FileModificationTime).toUTC())
{ }

void FingerprintTaker::add(std::string_view bytes)
{
    m_hash.addData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

FileFingerprint FingerprintTaker::result() const
{
    return {m_size, m_modified, m_hash.result()};
}

std::optional<FileFingerprint> fingerprintOf(const QString &path)
{
    QFile file;
    // Any refusal from openRegularFile gives no fingerprint.
    if (!openRegularFile(file, path).isEmpty())
        return std::nullopt;
    FingerprintTaker taker(file);
    char chunk[64 * 1024];
    // read returns 0 at the end of the file; a negative count is a read error and gives no
    // fingerprint.
    for (qint64 count; (count = file.read(chunk, sizeof chunk)) != 0;) {
        if (count < 0)
            return std::nullopt;
        taker.add(std::string_view(chunk, std::size_t(count)));
    }
    return taker.result();
}

std::optional<FileFingerprint> fingerprintOfWritten(const QString &path, std::string_view bytes)
{
    QFile file;
    if (!openRegularFile(file, path).isEmpty())
        return std::nullopt;
    FingerprintTaker taker(file);
    taker.add(bytes);
    return taker.result();
}

bool isSameFile(const QString &path, const QString &other)
{
    if (path.isEmpty() || other.isEmpty())
        return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString otherCanonical = QFileInfo(other).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist. If either path resolves, both
    // must resolve to the same file; only when neither exists are the absolute paths compared.
    if (!canonical.isEmpty() || !otherCanonical.isEmpty())
        return canonical == otherCanonical;
    return QFileInfo(path).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

} // namespace OstrelMacroTextMessageUtility
