#pragma once

#include "TestFiles.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Whether taking the owner's read or write permission away keeps the test's own files from the
// tool: not for root, who reads and writes any file, and not on Windows, where the read-only flag
// neither hides a file nor keeps a folder from being written into.
inline bool ownerPermissionsHold()
{
#ifdef Q_OS_UNIX
    return ::geteuid() != 0;
#else
    return false;
#endif
}

// A test with a scratch folder of its own for the files it hands to the tool.
class ScratchFolderTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString file = m_dir.filePath(name);
        EXPECT_TRUE(::writeFile(file, bytes));
        return file;
    }

    QStringList entries() const { return entriesOf(m_dir.path()); }

    QTemporaryDir m_dir;
};
