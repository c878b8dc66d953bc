#pragma once

#include "TestFiles.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
