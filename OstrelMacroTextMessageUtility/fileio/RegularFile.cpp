#include "RegularFile.h"

#include "FileFailure.h"

#include <QFileInfo>

#include <array>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace OstrelMacroTextMessageUtility {

bool isWindowsDeviceName(QStringView fileName)
{
    // Windows looks at the name up to its first dot, without the spaces at its end.
    QStringView base = fileName.left(fileName.indexOf(u'.'));
    while (base.endsWith(u' '))
        base.chop(1);
    static constexpr std::array<QStringView, 4> kPlain = {u"CON", u"PRN", u"AUX", u"NUL"};
    for (const QStringView name : kPlain) {
        if (base.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return base.size() == 4
        && (base.left(3).compare(u"COM", Qt::CaseInsensitive) == 0
            || base.left(3).compare(u"LPT", Qt::CaseInsensitive) == 0)
        && base.at(3) >= u'1' && base.at(3) <= u'9';
}

QString notARegularFile(const QString &path)
{
    const QFileInfo info(path); // through links to what they point at
#ifdef Q_OS_WIN
    if (isWindowsDeviceName(info.fileName()))
        return FileFailure::isAWindowsDeviceName();
#endif
    if (!info.exists())
        return {};
    if (info.isDir())
        return FileFailure::isAFolder();
    if (!info.isFile())
        return FileFailure::notARegularFile();
    return {};
}

QString openRegularFile(QFile &file, const QString &path)
{
    // Checked on the name first, so that a device is not even opened (opening some has effects).
    if (const QString reason = notARegularFile(path); !reason.isEmpty())
        return reason;
#ifdef Q_OS_UNIX
    // Then on what was opened: a FIFO swapped in since then opens at once without a writer, and
    // is let go of.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileFailure::reason(qt_error_string(errno));
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return folder ? FileFailure::isAFolder() : FileFailure::notARegularFile();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return FileFailure::reasonOf(file);
    return {};
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileFailure::reasonOf(file);
    return {};
#endif
}

} // namespace OstrelMacroTextMessageUtility
