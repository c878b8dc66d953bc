#pragma once

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>

// The sentences Open, Save As and the tool tell the user when a file lets them down, all of one
// form: Could not <verb> "<file name>": <reason>.
namespace OstrelMacroTextMessageUtility::FileFailure {

// Could not save "macros.txt": it is a folder.
inline QString sentence(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("Could not %1 \"%2\": %3").arg(what, QFileInfo(path).fileName(), reason);
}

// Could not save "macros.txt" in the folder "/proc": No such file or directory. For a reason that
// concerns where the file goes rather than the file itself, so that the user sees which folder.
inline QString sentenceInFolder(const QString &what, const QString &path, const QString &reason)
{
    const QFileInfo file(path);
    return QStringLiteral("Could not %1 \"%2\" in the folder \"%3\": %4")
        .arg(what, file.fileName(), QDir::toNativeSeparators(file.absolutePath()), reason);
}

// The folder a file was to go in is missing: there is no folder "/home/a/typo".
inline QString noSuchFolder(const QString &path)
{
    return QStringLiteral("there is no folder \"%1\".")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

inline QString isAFolder()
{
    return QStringLiteral("it is a folder.");
}

// A FIFO, a device or a socket: reading one could wait for ever, replacing one would destroy it.
inline QString notARegularFile()
{
    return QStringLiteral("it is not a regular file.");
}

inline QString isAWindowsDeviceName()
{
    return QStringLiteral("it is not a regular file: Windows keeps this name for a device.");
}

inline QString notWritable()
{
    return QStringLiteral("it is not writable.");
}

// A system reason ("No such file or directory") as the end of a sentence.
inline QString reason(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("unknown error.");
    return text.endsWith(u'.') ? text : text + u'.';
}

// The system's reason for the file's last error.
inline QString reasonOf(const QFileDevice &file)
{
    return reason(file.errorString());
}

} // namespace OstrelMacroTextMessageUtility::FileFailure
