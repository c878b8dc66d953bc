/*
 * Checks how Open and Save As treat paths that are not plain files: Windows device names, Unix
 * special nodes, symbolic links, a read-only file and an empty name. Then it pins the status line
 * and notes Open gives after reading. For the special-node tests, SetUp makes each node in a fresh
 * temporary directory and records the node and the directory's entries, so each test can check
 * that both are unchanged afterwards. Calls that could block on a FIFO run through
 * withinTimeLimit, so a hang becomes a failure instead of a stuck run.
 */
#include "SpecialNodes.h"
#include "TestFiles.h"

#include "fileio/AtomicSave.h"
#include "fileio/MacroFileOpen.h"
#include "fileio/OpenNotes.h"
#include "fileio/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace OstrelMacroTextMessageUtility;

namespace {

// One file name and whether isWindowsDeviceName must call it a device.
struct NameCase
{
    const char *name;
    bool device;
};

// Windows keeps these names for devices in every folder, whatever the extension and letter case.
const NameCase kNames[] = {
    {"CON", true},         {"con", true},       {"Con.txt", true},    {"PRN", true},
    {"aux.json", true},    {"NUL", true},       {"nul.tar.gz", true}, {"NUL .txt", true},
    {"nul.", true},        {"COM1", true},      {"com9.txt", true},   {"LPT1", true},
    {"Lpt9.log", true},    {"CONSOLE", false},  {"CON1", false},      {"ACON", false},
    {"NULL", false},       {"nul_.txt", false}, {"COM0", false},      {"COM10", false},
    {"LPT0.txt", false},   {"LPT", false},      {"COM", false},       {"COMA", false},
    {"macros.txt", false}, {".con", false},     {"x.nul", false},     {"", false},
};

// In these cases only the part before the first dot counts. Spaces before the dot ("NUL .txt") and
// a lone trailing dot ("nul.") still give a device. COM and LPT need exactly one digit from 1 to
// 9, so COM0, COM10 and LPT0.txt are ordinary names, as are ".con" and "x.nul".
TEST(WindowsDeviceName, IsTheNameUpToTheFirstDot)
{
    for (const NameCase &c : kNames) {
        // Streaming c.name adds the failing name to the message, since all names share one test.
        EXPECT_EQ(isWindowsDeviceName(QString::fromLatin1(c.name)), c.device) << c.name;
    }
}

#ifdef Q_OS_UNIX

// Parameterised over kSpecialNodes; each case gives a node kind, a name and the reason sentence
// Open and Save As must give for it.
class SpecialNode : public testing::TestWithParam<SpecialNodeCase>
{
protected:
    void SetUp() override
    {
        // makeSpecialNode may report NeedsRoot for kinds an ordinary user cannot create, and those
        // cases are skipped rather than failed.
        const Made made = makeSpecialNode(GetParam().kind, specialPath());
        if (made == Made::NeedsRoot)
            GTEST_SKIP() << "making a device node needs root; these tests do not run as root";
        ASSERT_EQ(made, Made::Yes);
        // Snapshots taken before the test acts, so the tests can show that nothing was replaced or
        // added.
        m_nodeBefore = nodeOf(specialPath());
        m_entriesBefore = entries();
    }

    QString specialPath() const { return m_dir.filePath(QStringLiteral("special.txt")); }
    QStringList entries() const { return entriesOf(m_dir.path()); }

    // Runs work on another thread. Should it block on the FIFO (that is, the check regressed),
    // a writer opens the FIFO after a few seconds to release it, and the test fails.
    template<typename Work> auto withinTimeLimit(Work work)
    {
        // std::launch::async forces a new thread, so wait_for can time out instead of the work
        // running lazily inside get.
        auto result = std::async(std::launch::async, work);
        if (result.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "blocked on " << GetParam().name;
            // On a FIFO, opening for writing waits for a reader, and the blocked work is that
            // reader, so both opens then complete.
            const int fd = ::open(QFile::encodeName(specialPath()).constData(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
        }
        // get waits for the work to end and returns its result, so the test still checks what the
        // work returned even after a timeout.
        return result.get();
    }

    QTemporaryDir m_dir;
    QString m_nodeBefore;
    QStringList m_entriesBefore;
};

TEST_P(SpecialNode, OpenRefusesItAndKeepsTheDocument)
{
    Document document;
    document.macrosDataTable.setLabel(0, u"keep");
    // The whole document is copied for comparison: a refused Open must leave every field as it
    // was, not only this label.
    const Document before = document;
    const OpenOutcome outcome
        = withinTimeLimit([&] { return openMacroFileAt(specialPath(), document); });
    EXPECT_FALSE(outcome.opened);
    EXPECT_EQ(outcome.error.toStdString(),
              std::string("Could not open \"special.txt\": ") + GetParam().reason);
    EXPECT_TRUE(document == before);
    // The node is still the one SetUp made, so Open neither replaced nor removed it.
    EXPECT_EQ(nodeOf(specialPath()), m_nodeBefore);
}

TEST_P(SpecialNode, SaveAsRefusesItAndLeavesItAsItWas)
{
    const QString error
        = withinTimeLimit([&] { return saveFileAtomically(specialPath(), "1,00000004,x\r\n"); });
    EXPECT_EQ(error.toStdString(),
              std::string("Could not save \"special.txt\": ") + GetParam().reason);
    // The node is unchanged, so Save As did not write over it or replace it.
    EXPECT_EQ(nodeOf(specialPath()), m_nodeBefore);
    EXPECT_EQ(entries(), m_entriesBefore); // no temporary file left behind
}

TEST_P(SpecialNode, IsNotARegularFile)
{
    // notARegularFile returns the bare reason, the same text Open and Save As put after their
    // "Could not ..." prefix.
    EXPECT_EQ(notARegularFile(specialPath()).toStdString(), GetParam().reason);
    QFile file;
    EXPECT_EQ(withinTimeLimit([&] { return openRegularFile(file, specialPath()); }).toStdString(),
              GetParam().reason);
    // After a refusal the QFile stays closed, so the caller holds no handle to the node.
    EXPECT_FALSE(file.isOpen());
}

INSTANTIATE_TEST_SUITE_P(FileEdges, SpecialNode, testing::ValuesIn(kSpecialNodes),
                         [](const testing::TestParamInfo<SpecialNodeCase> &info) {
                             return std::string(info.param.name);
                         });

#endif

// A link to a regular file is the file: Open reads it, Save As writes through the link.
TEST(RegularFile, LinkToARegularFileOpensAndSavesThroughTheLink)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Qt makes a shortcut (.lnk) on Windows, which the file system does not follow";
#endif
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    // real.txt must exist before QFile::link, so that the link points at a regular file.
    ASSERT_TRUE(saveFileAtomically(real, "earlier").isEmpty());
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_EQ(notARegularFile(link), QString());
    EXPECT_EQ(saveFileAtomically(link, "3,0000013A,x\r\n"), QString());
    // After Save As through the link, link.txt is still a symbolic link, so the save did not
    // replace the link with a file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    Document document;
    const OpenOutcome outcome = openMacroFileAt(link, document);
    EXPECT_TRUE(outcome.opened);
    EXPECT_EQ(outcome.error, QString());
    // The saved line's record number 3 is held at index 2.
    EXPECT_TRUE(document.macrosDataTable.record(2).content == u"x");
}

// The device names are Windows' own: elsewhere they are ordinary file names.
TEST(RegularFile, WindowsDeviceNamesAreRefusedOnWindowsOnly)
{
    QTemporaryDir dir;
    for (const char *name : {"nul.txt", "CON", "com1.txt"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // On Windows both calls refuse by the name alone; elsewhere the save creates an ordinary
        // file and Open reads it back.
        const QString saved = saveFileAtomically(path, "3,0000013A,x\r\n");
        Document document;
        const OpenOutcome outcome = openMacroFileAt(path, document);
#ifdef Q_OS_WIN
        const std::string refused = std::string("\"") + name
            + "\": it is not a regular file: Windows keeps this name for a device.";
        EXPECT_EQ(saved.toStdString(), "Could not save " + refused);
        EXPECT_EQ(outcome.error.toStdString(), "Could not open " + refused);
        EXPECT_FALSE(outcome.opened);
#else
        EXPECT_EQ(saved, QString()) << name;
        EXPECT_EQ(outcome.error, QString()) << name;
        EXPECT_TRUE(document.macrosDataTable.record(2).content == u"x") << name;
#endif
    }
}

TEST(RegularFile, SaveAsOfAnExistingFileThatIsNotWritableSaysSoInItsOwnWords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.txt"));
    ASSERT_TRUE(saveFileAtomically(path, "earlier").isEmpty());
    // Only the owner may read; root can still write, hence the skip below.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    if (QFileInfo(path).isWritable())
        GTEST_SKIP() << "root may write to any file";
    EXPECT_EQ(saveFileAtomically(path, "new"),
              QStringLiteral("Could not save \"locked.txt\": it is not writable."));
}

TEST(RegularFile, SaveAsWithoutAFileNameSavesNothing)
{
    // A non-empty return is an error message: with no name, nothing is saved.
    EXPECT_FALSE(saveFileAtomically(QString(), "x").isEmpty());
}

// One file's bytes, the notes Open gives for it, and the single status line built from them.
struct StatusCase
{
    const char *name;
    std::string bytes;
    QStringList notes;
    QString status;
    friend void PrintTo(const StatusCase &c, std::ostream *out) { *out << c.name; }
};

class OpenStatus : public testing::TestWithParam<StatusCase>
{
};

// What Open says after reading: where it stopped, what it cut, or that it opened the file.
TEST_P(OpenStatus, TellsWhatOpenDidNotTakeIn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("macros.txt"));
    ASSERT_TRUE(writeFile(path, GetParam().bytes));
    Document document;
    const OpenOutcome outcome = openMacroFileAt(path, document);
    EXPECT_EQ(openNotes(outcome), GetParam().notes);
    EXPECT_EQ(openStatusMessage(path, outcome), GetParam().status);
}

// A record whose content is 100 characters long, 7 over the 93 kept; the whole line is 4 + 100 + 2
// = 106 bytes.
const std::string kLong = "1,4," + std::string(100, 'z') + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    FileEdges, OpenStatus,
    testing::Values(
        StatusCase {"WholeFile", "1,4,x\r\n", {}, QStringLiteral("Opened macros.txt.")},
        StatusCase {"Empty", "", {}, QStringLiteral("Opened macros.txt.")},
        StatusCase {"ByteOrderMark",
                    "\xEF\xBB\xBF"
                    "1,4,x\r\n",
                    {QStringLiteral("The UTF-8 byte-order mark at the start of the file was "
                                    "skipped.")},
                    QStringLiteral("Opened macros.txt. The UTF-8 byte-order mark at the start of "
                                   "the file was skipped.")},
        StatusCase {"ByteOrderMarkThenStop",
                    "\xEF\xBB\xBF"
                    "1,4,x\r\n\xE9",
                    {QStringLiteral("The UTF-8 byte-order mark at the start of the file was "
                                    "skipped."),
                     QStringLiteral("Open stopped at byte 10 (0xE9) on line 2: the rest of the "
                                    "file (1 byte) was not read.")},
                    QStringLiteral("Opened macros.txt. The UTF-8 byte-order mark at the start of "
                                   "the file was skipped. Open stopped at byte 10 (0xE9) on line "
                                   "2: the rest of the file (1 byte) was not read.")},
        StatusCase {"StopByte",
                    "1,4,x\r\n2,4,\xE9t\xE9\r\n",
                    {QStringLiteral("Open stopped at byte 11 (0xE9) on line 2: the rest of the "
                                    "file (5 bytes) was not read.")},
                    QStringLiteral("Open stopped at byte 11 (0xE9) on line 2: the rest of the "
                                   "file (5 bytes) was not read.")},
        StatusCase {
            "ContentCut",
            kLong,
            {QStringLiteral("1 content longer than 93 characters was cut to the first 93.")},
            QStringLiteral("macros.txt: 1 content longer than 93 characters was cut to "
                           "the first 93.")},
        StatusCase {
            "LabelCut",
            "# <LABEL> ABCDEFGHIJKL\r\n1,4,x\r\n",
            {QStringLiteral("1 label longer than 9 characters was cut to the first 9.")},
            QStringLiteral("macros.txt: 1 label longer than 9 characters was cut to the first 9.")},
        StatusCase {
            "LabelAndContentCut",
            "# <LABEL> ABCDEFGHIJKL\r\n" + kLong,
            {QStringLiteral("1 label longer than 9 characters was cut to the first 9, 1 content "
                            "longer than 93 characters was cut to the first 93.")},
            QStringLiteral("macros.txt: 1 label longer than 9 characters was cut to the first 9, "
                           "1 content longer than 93 characters was cut to the first 93.")},
        StatusCase {
            "CutThenStop",
            kLong + kLong + std::string(1, '\0'),
            {QStringLiteral("Open stopped at byte 212 (0x00) on line 3: the rest of the "
                            "file (1 byte) was not read."),
             QStringLiteral("2 contents longer than 93 characters were cut to the first 93.")},
            QStringLiteral("Open stopped at byte 212 (0x00) on line 3: the rest of the "
                           "file (1 byte) was not read. macros.txt: 2 contents longer "
                           "than 93 characters were cut to the first 93.")}),
    [](const testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

// A file Open cannot open gives an error, but neither notes nor a status line.
TEST(OpenStatusOf, FileThatCannotBeOpenedHasNoStatusAndNoNotes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.txt"));
    Document document;
    const OpenOutcome outcome = openMacroFileAt(path, document);
#ifdef Q_OS_WIN
    // The reason is the system's own sentence, in the system's language.
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("Could not open \"missing.txt\": ")))
        << outcome.error.toStdString();
#else
    EXPECT_EQ(outcome.error,
              QStringLiteral("Could not open \"missing.txt\": No such file or directory."));
#endif
    EXPECT_EQ(openNotes(outcome), QStringList());
    EXPECT_EQ(openStatusMessage(path, outcome), QString());
}

} // namespace
