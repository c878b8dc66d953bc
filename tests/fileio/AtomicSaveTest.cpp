// Save As writes through a temporary file and puts it in the target's place in one step: what was
// there before is kept as it was until then, and a node that is not a regular file is never
// replaced, even when it is swapped in while the bytes are written.
#include "TestDocuments.h"
#include "TestFiles.h"

#include "fileio/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace OstrelMacroTextMessageUtility;

namespace {

TEST(AtomicSave, ReplacesTheContentsAndKeepsTheEarlierPermissions)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows keeps no owner, group and other permissions: only a read-only flag";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("macros.txt"));
    ASSERT_TRUE(writeFile(path, "earlier"));
    const QFileDevice::Permissions kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, kept));
    EXPECT_EQ(saveFileAtomically(path, "1,00000004,x\r\n"), QString());
    EXPECT_EQ(readFile(path), QByteArray("1,00000004,x\r\n"));
    // The owner's, group's and others' permissions; the "user" ones repeat the owner's for us.
    const QFileDevice::Permissions notUser
        = ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(QFile::permissions(path) & notUser, kept);
    EXPECT_EQ(entriesOf(dir.path()), QStringList {QStringLiteral("macros.txt")});
}

TEST(AtomicSave, MakesANewFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.txt"));
    EXPECT_EQ(saveFileAtomically(path, "1,00000004,x\r\n"), QString());
    EXPECT_EQ(readFile(path), QByteArray("1,00000004,x\r\n"));
    EXPECT_EQ(entriesOf(dir.path()), QStringList {QStringLiteral("new.txt")});
}

// A save that fails because of where the file was to go names that folder.
TEST(AtomicSave, AFailureOfTheFolderNamesTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("plain.txt")), "x"));
    const QString missing = QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing")));
    const QString underAFile = QDir::toNativeSeparators(dir.filePath(QStringLiteral("plain.txt")));
    EXPECT_EQ(
        saveFileAtomically(dir.filePath(QStringLiteral("missing/new.txt")), "x"),
        QStringLiteral("Could not save \"new.txt\": there is no folder \"%1\".").arg(missing));
    EXPECT_EQ(
        saveFileAtomically(dir.filePath(QStringLiteral("plain.txt/new.txt")), "x"),
        QStringLiteral("Could not save \"new.txt\": there is no folder \"%1\".").arg(underAFile));
#ifdef Q_OS_LINUX
    // The process file system holds no files of ours, and says only "No such file or directory".
    if (QFileInfo(QStringLiteral("/proc/self")).isDir()) {
        EXPECT_EQ(saveFileAtomically(QStringLiteral("/proc/new.txt"), "x"),
                  QStringLiteral("Could not save \"new.txt\" in the folder \"/proc\": No such "
                                 "file or directory."));
    }
#endif
    EXPECT_EQ(entriesOf(dir.path()), QStringList {QStringLiteral("plain.txt")});
}

#ifdef Q_OS_LINUX

struct NodeState
{
    bool fifo = false;
    ino_t inode = 0;
};

NodeState nodeAt(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {S_ISFIFO(status.st_mode), status.st_ino};
}

// Each try saves over a regular file while another thread renames a FIFO over it at a random
// moment around the save. Whichever comes last, the FIFO must be at the name afterwards: either
// it replaced the saved file, or the save found it and refused, leaving it where it was. A save
// that replaced the FIFO leaves a regular file. Bounded: a few seconds at most.
TEST(AtomicSave, AFifoSwappedInWhileSavingIsNeverReplaced)
{
    using Clock = std::chrono::steady_clock;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("macros.txt"));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    const std::string bytes = Testing::fullFile();

    // The swaps are spread over about one and a half saves, measured here.
    ASSERT_TRUE(writeFile(target, "earlier"));
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(saveFileAtomically(target, bytes), QString());
    const auto saveTime = (Clock::now() - start) / 5;
    const auto spread = std::max<Clock::duration>(saveTime * 3 / 2, std::chrono::microseconds(50));

    std::mt19937 random(21);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(4);
    int tries = 0;
    int refused = 0;
    while (tries < 300 && Clock::now() < deadline) {
        ++tries;
        ASSERT_TRUE(writeFile(target, "earlier"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const ino_t fifo = nodeAt(pipe).inode;
        const auto delay
            = Clock::duration(std::uniform_int_distribution<Clock::rep>(0, spread.count())(random));
        std::atomic<bool> go = false;
        std::thread swapper([&] {
            while (!go.load())
                std::this_thread::yield();
            const Clock::time_point at = Clock::now() + delay;
            while (Clock::now() < at)
                std::this_thread::yield();
            ::rename(QFile::encodeName(pipe).constData(), QFile::encodeName(target).constData());
        });
        go = true;
        const QString error = saveFileAtomically(target, bytes);
        swapper.join();

        const NodeState after = nodeAt(target);
        ASSERT_TRUE(after.fifo && after.inode == fifo)
            << "try " << tries << ": the FIFO was replaced; the save said \"" << error.toStdString()
            << '"';
        if (!error.isEmpty()) {
            ++refused;
            EXPECT_EQ(error.toStdString(),
                      "Could not save \"macros.txt\": it is not a regular file.");
        }
        ASSERT_EQ(entriesOf(dir.path()), QStringList {QStringLiteral("macros.txt")})
            << "try " << tries << ": a temporary file was left behind";
        ASSERT_EQ(::unlink(QFile::encodeName(target).constData()), 0);
    }
    EXPECT_GE(tries, 20);
    RecordProperty("tries", tries);
    RecordProperty("refused", refused);
}

#endif

} // namespace
