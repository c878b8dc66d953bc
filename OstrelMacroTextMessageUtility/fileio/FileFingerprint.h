#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileDevice>
#include <QString>

#include <optional>
#include <string_view>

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

// Takes the fingerprint of an open file as its bytes pass by once, while it is read or right
// after they were written: the size and time the file has when taking starts, and the hash of
// every byte it is given.
class FingerprintTaker
{
public:
    explicit FingerprintTaker(const QFileDevice &file);
    void add(std::string_view bytes);
    FileFingerprint result() const;

private:
    qint64 m_size = -1;
    QDateTime m_modified;
    QCryptographicHash m_hash {QCryptographicHash::Sha256};
};

// The fingerprint of the regular file at path; nullopt when there is none (missing, not a regular
// file, unreadable).
std::optional<FileFingerprint> fingerprintOf(const QString &path);

// The fingerprint of the regular file at path that was just written with bytes: they are hashed
// as they are, not read back. nullopt when there is no regular file at path.
std::optional<FileFingerprint> fingerprintOfWritten(const QString &path, std::string_view bytes);

// Whether two paths name the same file: the same file through any link or spelling of the path,
// or the same absolute path when neither exists.
bool isSameFile(const QString &path, const QString &other);

} // namespace OstrelMacroTextMessageUtility
