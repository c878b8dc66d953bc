#pragma once

#include "TestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

// A small tmpfs of its own, for faults that a plain folder cannot show: a full disk, a read-only
// file system. Needs the right to mount (root, as in CI); isMounted() says whether it worked.
class ScratchMount
{
public:
    explicit ScratchMount(const QString &sizeOption)
    {
        m_mounted
            = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                   QStringLiteral("size=") + sizeOption, QStringLiteral("tmpfs"), m_dir.path()});
    }
    ~ScratchMount()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool remountReadOnly() const
    {
        return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()});
    }
    QStringList entries() const { return entriesOf(m_dir.path()); }

private:
    static bool run(const QStringList &args)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), args);
        return mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit
            && mount.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
};
