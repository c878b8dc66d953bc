#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace OstrelMacroTextMessageUtility {

// What a file was like when the window opened or saved it: its size, its modification time and a
// hash of its bytes. A save by another program changes at least one of them, even one that keeps
// the size and the time.
struct FileFingerprint
{
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;
    friend bool operator==(const FileFingerprint &, const FileFingerprint &) = default;
};

// The fingerprint of the regular file at path; nullopt when there is none (missing, not a regular
// file, unreadable).
std::optional<FileFingerprint> fingerprintOf(const QString &path);

// Whether two paths name the same file: the same file through any link or spelling of the path,
// or the same absolute path when neither exists.
bool isSameFile(const QString &path, const QString &other);

} // namespace OstrelMacroTextMessageUtility
