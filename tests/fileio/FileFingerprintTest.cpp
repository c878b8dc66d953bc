/*
 * Checks the fingerprint fingerprintOf takes of a file on disk. Its size, its modification time
 * and its content must each change it. Open and Save As must take the same fingerprint that a
 * later fingerprintOf finds. Paths that are not regular files must give none, and isSameFile must
 * match one file under different spellings. Each test works in its own QTemporaryDir, so its files
 * go when the test ends.
 */
#include "TestFiles.h"

#include "fileio/AtomicSave.h"
#include "fileio/FileFingerprint.h"
#include "fileio/MacroFileOpen.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace OstrelMacroTextMessageUtility;

namespace {

// Every kind of change another program's save makes shows in the fingerprint.
TEST(FileFingerprint, SizeTimeAndContentEachShow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("macros.txt"));
    ASSERT_TRUE(writeFile(path, "1,4,one\r\n"));
    const std::optional<FileFingerprint> first = fingerprintOf(path);
    ASSERT_TRUE(first);
    // 9 is the byte count of "1,4,one\r\n": seven visible characters plus CR and LF.
    EXPECT_EQ(first->size, 9);
    // Taking it again of an unchanged file gives an equal value, and comparing two std::optional
    // compares the fingerprints inside.
    EXPECT_EQ(fingerprintOf(path), first);

    const QDateTime modified = first->modified;
    // This is the same length as the first content, so only the bytes differ; the block below then
    // puts the first modification time back.
    ASSERT_TRUE(writeFile(path, "1,4,two\r\n")); // same size
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // With the old time restored, size and time match the first fingerprint again, so any
        // difference left can come only from the content.
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const std::optional<FileFingerprint> sameSizeAndTime = fingerprintOf(path);
    ASSERT_TRUE(sameSizeAndTime);
    EXPECT_EQ(sameSizeAndTime->size, first->size);
    EXPECT_EQ(sameSizeAndTime->modified, first->modified);
    // Size and time are equal yet the fingerprints differ, so the fingerprint also holds something
    // drawn from the bytes themselves.
    EXPECT_NE(sameSizeAndTime, first);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Five seconds later with the content untouched: the time alone must make the fingerprint
        // differ.
        ASSERT_TRUE(file.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_NE(fingerprintOf(path)->modified, sameSizeAndTime->modified);
}

// Open and Save As take the fingerprint from the bytes they read or write, once: it is the one a
// later look at the file finds while nobody changed it, also where the reader stopped early.
TEST(FileFingerprint, OpenAndSaveTakeTheFingerprintALaterLookFinds)
{
    struct Case
    {
        const char *name;
        std::string bytes;
    };
    // The middle case has 200000 bytes after the point where the reader stops, yet the fingerprint
    // Open returns must still be the one a look at the whole file finds.
    const Case cases[] = {
        {"a macro file", "1,4,one\r\n2,5,two\r\n"},
        {"a file the reader stops in at once", "\x89PNG\r\n\x1a\n" + std::string(200000, 'x')},
        {"an empty file", ""},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("macros.txt"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty string from saveFileAtomically means the save succeeded; every case overwrites
        // the same path in turn.
        ASSERT_TRUE(saveFileAtomically(path, c.bytes).isEmpty());
        // The fingerprint is built from the path and the bytes just written, and must equal one
        // taken afresh from disk.
        const std::optional<FileFingerprint> written = fingerprintOfWritten(path, c.bytes);
        ASSERT_TRUE(written);
        EXPECT_EQ(written, fingerprintOf(path));
        Document document;
        // TakeFingerprint::Yes asks Open for a fingerprint; the call without it, just below, must
        // return none.
        const OpenOutcome opened = openMacroFileAt(path, document, {}, TakeFingerprint::Yes);
        EXPECT_EQ(opened.fingerprint, fingerprintOf(path));
        EXPECT_EQ(openMacroFileAt(path, document).fingerprint, std::nullopt);
    }
}

// A missing path, a directory and, on Unix, a FIFO each give no fingerprint.
TEST(FileFingerprint, NoneForWhatIsNotARegularFile)
{
    QTemporaryDir dir;
    EXPECT_EQ(fingerprintOf(dir.filePath(QStringLiteral("missing.txt"))), std::nullopt);
    EXPECT_EQ(fingerprintOf(dir.path()), std::nullopt);
#ifdef Q_OS_UNIX
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for reading waits for a writer, so getting a result here at all shows that
    // fingerprintOf returned without one.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(fingerprintOf(fifo), std::nullopt); // and it does not wait for a writer
#endif
}

// isSameFile must see through "." and ".." segments and symbolic links, and must match nothing
// against an empty path. Two spellings of a file that does not exist still match.
TEST(FileFingerprint, SameFileThroughAnySpellingOrLink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("macros.txt"));
    ASSERT_TRUE(writeFile(path, "x"));
    EXPECT_TRUE(isSameFile(path, dir.path() + QStringLiteral("/./macros.txt")));
    EXPECT_FALSE(isSameFile(path, dir.filePath(QStringLiteral("other.txt"))));
    EXPECT_FALSE(isSameFile(path, QString()));
    EXPECT_TRUE(isSameFile(dir.filePath(QStringLiteral("gone.txt")),
                           dir.filePath(QStringLiteral("sub/../gone.txt"))));
#ifdef Q_OS_UNIX
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_TRUE(isSameFile(link, path));
#endif
}

} // namespace
