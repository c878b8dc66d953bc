#include "ExchangeSave.h"

#ifdef Q_OS_LINUX

#include "FileFailure.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OstrelMacroTextMessageUtility {

namespace {

QString systemReason(int error)
{
    return FileFailure::reason(qt_error_string(error));
}

// The file a save of path writes: links are followed to the name they give, so that the link
// stays and the file behind it is replaced. A loop of links is saved over as it is.
QString finalPathOf(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// A new file beside the target, with the target's permissions when it exists (the new file
// takes its place) and the usual ones for a new file otherwise. Its descriptor, or -1 with errno.
int createTemporaryFile(const QByteArray &target, QByteArray &temporary)
{
    struct stat earlier = {};
    const bool exists = ::stat(target.constData(), &earlier) == 0;
    const mode_t mode = exists ? earlier.st_mode & 07777 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            if (exists)
                ::fchmod(fd, mode); // past the umask: the earlier file's permissions exactly
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Which file a descriptor or a name is, to remove only the file this save made.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
};

FileIdentity identityOf(int fd)
{
    struct stat status = {};
    ::fstat(fd, &status);
    return {status.st_dev, status.st_ino};
}

// Removes the file under the temporary name if it is still the one this save wrote: after a
// failed put-back the name could hold the user's node, which must stay.
void removeIfOurs(const QByteArray &temporary, FileIdentity ours)
{
    struct stat status = {};
    if (::lstat(temporary.constData(), &status) == 0 && status.st_dev == ours.device
        && status.st_ino == ours.inode)
        ::unlink(temporary.constData());
}

// Writes every byte and flushes it to disk; empty on success, otherwise the reason.
QString writeAll(int fd, std::string_view bytes)
{
    QFile file;
    // Unbuffered, so that a short write (a full disk) shows in write() instead of vanishing in a
    // buffered flush that reports success.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileFailure::reasonOf(file);
    }
    const qint64 written = file.write(bytes.data(), qint64(bytes.size()));
    if (written != qint64(bytes.size())) {
        // A short write sets no error of its own: the disk is full.
        return written < 0 || file.error() != QFileDevice::NoError
            ? FileFailure::reasonOf(file)
            : QStringLiteral("only %1 of %2 bytes could be written; the disk may be full.")
                  .arg(qMax<qint64>(written, 0))
                  .arg(bytes.size());
    }
    if (::fsync(fd) != 0)
        return systemReason(errno);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return FileFailure::reasonOf(file);
    return {};
}

// Why the node at path may not be replaced; empty for a regular file or a link to one.
QString refusalOf(const QByteArray &path)
{
    struct stat node = {};
    if (::stat(path.constData(), &node) != 0) {
        // A dangling link, or a link loop: not a file's contents either.
        return FileFailure::notARegularFile();
    }
    if (S_ISREG(node.st_mode))
        return {};
    return S_ISDIR(node.st_mode) ? FileFailure::isAFolder() : FileFailure::notARegularFile();
}

// After the exchange the temporary name holds what was at the target. A regular file is the
// earlier file and goes; anything else is exchanged back into its place and the save fails (the
// caller removes the new file, back under the temporary name).
QString keepOrPutBack(const QByteArray &temporary, const QByteArray &target)
{
    const QString refusal = refusalOf(temporary);
    if (refusal.isEmpty()) {
        ::unlink(temporary.constData());
        return {};
    }
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE)
        != 0) {
        // The node must not stay under a name of ours: put it back over the new file.
        ::rename(temporary.constData(), target.constData());
    }
    return refusal;
}

// Where the file system cannot exchange: check the name once more, then rename. A node swapped in
// between the two is replaced; this is the window an exchange closes.
QString renameAfterCheck(const QByteArray &temporary, const QByteArray &target)
{
    if (const QString refusal = notARegularFile(QFile::decodeName(target)); !refusal.isEmpty())
        return refusal;
    if (::rename(temporary.constData(), target.constData()) != 0)
        return systemReason(errno);
    return {};
}

// Puts the written temporary file in the target's place; empty on success, otherwise the reason
// (the temporary file may still exist then).
QString putInPlace(const QByteArray &temporary, const QByteArray &target)
{
    // Each round either exchanges with what is there or takes a free name; a node that comes and
    // goes between the two calls only costs a round.
    for (int round = 0; round < 16; ++round) {
        if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                        RENAME_EXCHANGE)
            == 0)
            return keepOrPutBack(temporary, target);
        if (errno == ENOENT) {
            // Nothing there yet: take the name, but only while it is still free.
            if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                            RENAME_NOREPLACE)
                == 0)
                return {};
            if (errno == EEXIST)
                continue;
        }
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            return renameAfterCheck(temporary, target);
        return systemReason(errno);
    }
    return QStringLiteral("it kept being replaced while it was saved.");
}

} // namespace

QString saveByExchange(const QString &path, std::string_view bytes)
{
    const QByteArray target = QFile::encodeName(finalPathOf(path));
    QByteArray temporary;
    const int fd = createTemporaryFile(target, temporary);
    if (fd < 0)
        return systemReason(errno);
    const FileIdentity ours = identityOf(fd);
    QString reason = writeAll(fd, bytes);
    if (reason.isEmpty())
        reason = putInPlace(temporary, target);
    if (!reason.isEmpty())
        removeIfOurs(temporary, ours);
    return reason;
}

} // namespace OstrelMacroTextMessageUtility

#endif
