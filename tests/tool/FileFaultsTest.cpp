/*
 * Runs the tool's write command into targets that fail or redirect, and checks what the tool
 * leaves on disk. SetUp writes a large document into its own temporary folder before each test,
 * and every test plants m_earlier in the target first. The two mount tests skip when no small file
 * system can be mounted. Each failing write must exit 1, give one line on stderr and leave the
 * planted file byte for byte.
 */
#include "ScratchMount.h"
#include "TestFiles.h"
#include "ToolRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A document whose macro file is about 13 KB: every record with a full content.
QByteArray fullDocumentJson()
{
    QByteArray records;
    for (int i = 0; i < 50; ++i) {
        // A comma goes before every record but the first, so 50 records are joined by 49 commas.
        records += i ? "," : "";
        records += R"({"label": "LABEL", "key": 4, "content": ")" + QByteArray(93, 'x') + "\"}";
    }
    // The same 50 records fill both lists, so the document holds 100 full records in all.
    return R"({"macros": [)" + records + R"(], "textMessages": [)" + records + "]}";
}

class FileFaults : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeFile(m_doc.filePath(QStringLiteral("doc.json")), fullDocumentJson()));
    }
    QString docPath() const { return m_doc.filePath(QStringLiteral("doc.json")); }

    QTemporaryDir m_doc;
    // Planted in the target before each run, so a failed write can be shown to have left the
    // earlier content in place.
    const QByteArray m_earlier = "1,00000004,earlier\r\n";
};

TEST_F(FileFaults, FullDiskLeavesTheEarlierFileAndNoTemporaryFile)
{
    // Holding about 13 KB of records, the document cannot fit on this small mount, so the write
    // runs out of space.
    ScratchMount disk(QStringLiteral("8k"));
    if (!disk.isMounted())
        GTEST_SKIP() << "no right to mount a small file system here";
    const QString target = disk.path(QStringLiteral("macros.txt"));
    ASSERT_TRUE(writeFile(target, m_earlier));
    const ToolResult result = runTool({QStringLiteral("write"), docPath(), target});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_EQ(readFile(target), m_earlier);
    // Only the planted file may remain, which shows that no temporary file was left behind.
    EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("macros.txt")});
}

TEST_F(FileFaults, ReadOnlyFileSystemLeavesTheEarlierFile)
{
    ScratchMount disk(QStringLiteral("1m"));
    if (!disk.isMounted())
        GTEST_SKIP() << "no right to mount a small file system here";
    const QString target = disk.path(QStringLiteral("macros.txt"));
    ASSERT_TRUE(writeFile(target, m_earlier));
    // The mount becomes read-only after the target is planted, so the tool finds an existing file
    // it cannot replace.
    ASSERT_TRUE(disk.remountReadOnly());
    const ToolResult result = runTool({QStringLiteral("write"), docPath(), target});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.count('\n'), 1);
    EXPECT_EQ(readFile(target), m_earlier);
}

TEST_F(FileFaults, SymlinkedTargetIsReplacedBehindTheLinkWhichStays)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(writeFile(real, m_earlier));
    ASSERT_TRUE(QFile::link(real, link));
    const ToolResult result = runTool({QStringLiteral("write"), docPath(), link});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    // The same document is written to a plain file, so the file behind the link can be compared
    // with a known-good result.
    ASSERT_EQ(runTool({QStringLiteral("write"), docPath(), plain}).exitCode, 0);
    EXPECT_EQ(readFile(real), readFile(plain));
}

} // namespace
