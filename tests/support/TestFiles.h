#pragma once

// Files that tests write, read back and look at: the bytes, the folder's entries and the kind of
// node a path is.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <string>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The bytes of a file, or "<missing>" when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A file name that rich text would read as markup: "<b>bold.txt". Windows names cannot hold "<"
// or ">", but there "&lt;" makes Qt take a text for rich text all the same.
inline QString markupFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("&lt;b&gt;bold.txt");
#else
    return QStringLiteral("<b>bold.txt");
#endif
}

// The core's bytes (a written macro file) as Qt holds them.
inline QByteArray bytesOf(const std::string &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

inline bool writeFile(const QString &path, const std::string &bytes)
{
    return writeFile(path, bytesOf(bytes));
}

inline bool writeFile(const QString &path, const char *bytes)
{
    return writeFile(path, QByteArray(bytes));
}

// Everything in a folder, hidden files and special nodes (FIFOs, devices) too: what a failed
// write may have left behind.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                  | QDir::System);
}

// The type and device number of a path itself (a link is not followed), to see that a special
// file was left as it was.
inline QString nodeOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("<missing>");
    return QStringLiteral("%1/%2").arg(status.st_mode & S_IFMT).arg(status.st_rdev);
#else
    return QFileInfo(path).isDir() ? QStringLiteral("folder") : QStringLiteral("other");
#endif
}
