// macrofile-tool against inputs that are too big, random or not files at all.
#include "TestDocuments.h"
#include "TestFiles.h"
#include "ToolRunner.h"
#include "documentjson/DocumentJson.h"

#include "macrofile/MacroFileReader.h"
#include "macrofile/MacroFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define OMTMU_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OMTMU_ASAN 1
#endif
#endif

using namespace OstrelMacroTextMessageUtility;

namespace {

// The document that `read` printed.
Document printedDocument(const ToolResult &result)
{
    // Uses EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a
    // value, so a parse failure is recorded and the caller's comparison still runs.
    Document document;
    QString error;
    EXPECT_TRUE(documentFromJson(result.out, document, error)) << error.toStdString();
    return document;
}

// Builds a file of at least 1 GiB from repeated copies of one written macro file, has the tool
// read it, and bounds the tool's peak memory at 128 MiB, so the tool cannot be holding the whole
// file.
TEST(OpenFaults, GigabyteFileIsReadWithoutHoldingIt)
{
#ifdef OMTMU_ASAN
    GTEST_SKIP() << "AddressSanitizer's shadow memory makes the peak size meaningless";
#endif
    const Document document = Testing::fullDocument();
    const std::string written = writeMacroFile(document);
    // Appends whole copies until the block reaches 1 MiB (1 << 20 bytes), so the block only ever
    // holds complete macro files and the last copy may go past that size.
    QByteArray block;
    while (block.size() < (1 << 20))
        block.append(written.data(), qsizetype(written.size()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 1024 blocks of at least 1 MiB each give at least 1 GiB, which the size check below
        // confirms after the flush.
        for (int i = 0; i < 1024; ++i)
            ASSERT_EQ(file.write(block), block.size());
        ASSERT_TRUE(file.flush());
        ASSERT_GE(file.size(), qint64(1) << 30);
    }
    const ToolResult result = runTool({QStringLiteral("read"), path});
    QFile::remove(path);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Every copy repeats the same records, so the document read back is expected to equal the one
    // written.
    EXPECT_TRUE(printedDocument(result) == document);

    // RUSAGE_CHILDREN covers terminated children that the test process has waited for, the tool's
    // run among them; ru_maxrss is the largest of their peaks in KiB on Linux, so 128 * 1024 means
    // 128 MiB.
    rusage usage {};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 128 * 1024) << "peak resident size of the tool in KiB";
}

// One parameter of RandomFiles: a test name and the alphabet the random bytes are drawn from.
// PrintTo makes gtest show the name rather than the bytes.
struct RandomFile
{
    const char *name;
    std::string alphabet; // empty: any byte
    friend void PrintTo(const RandomFile &file, std::ostream *out) { *out << file.name; }
};

class RandomFiles : public testing::TestWithParam<RandomFile>
{
};

// Whatever the bytes, the tool reads them as Open would: exit 0 and the document the reader
// makes of them in memory.
TEST_P(RandomFiles, ReadAsOpenReadsThem)
{
    // A fixed seed makes the 1 MiB of bytes the same on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    const std::string &alphabet = GetParam().alphabet;
    std::string bytes(1 << 20, '\0');
    for (char &byte : bytes) {
        const auto value = random();
        // With no alphabet, char(value) keeps the low byte of each 32-bit draw. Otherwise value %
        // size picks a character, so a character listed several times in the alphabet is drawn
        // more often.
        byte = alphabet.empty() ? char(value) : alphabet[value % alphabet.size()];
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("random.txt"));
    ASSERT_TRUE(writeFile(path, QByteArray::fromStdString(bytes)));

    const ToolResult result = runTool({QStringLiteral("read"), path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The run may add at most one note line on stderr, as read does for cut labels or contents.
    EXPECT_LE(result.err.count('\n'), 1) << result.err.toStdString();
    Document expected;
    // The expected document comes from the in-memory reader on the same bytes, so the test checks
    // that the two agree rather than checking any particular parse.
    openMacroFile(expected, bytes);
    EXPECT_TRUE(printedDocument(result) == expected);
}

// All 127 seven-bit bytes from 0x01 to 0x7F, with NUL left out.
std::string sevenBitBytes()
{
    std::string bytes;
    for (int c = 1; c < 0x80; ++c)
        bytes += char(c);
    return bytes;
}

// The third alphabet lists ',', '#' and CR LF several times, which makes them more frequent, so
// the random lines look more like records, comments and labels.
INSTANTIATE_TEST_SUITE_P(OpenFaults, RandomFiles,
                         testing::Values(RandomFile {"AnyBytes", ""},
                                         RandomFile {"SevenBitBytes", sevenBitBytes()},
                                         RandomFile {"MacroFileCharacters",
                                                     "0123456789ABCDEFabcdef,,,###<LABEL> "
                                                     "\r\n\r\n\r\n\txyz"}),
                         [](const testing::TestParamInfo<RandomFile> &info) {
                             return std::string(info.param.name);
                         });

// A DOC.json or clipboard file that is a folder, or that opens and then fails to read, is an I/O
// error on one line: nothing printed, nothing written, the earlier file kept.
class UnreadableInput : public testing::TestWithParam<const char *>
{
protected:
    // The "folder" parameter becomes a real subfolder of the scratch folder. Any other parameter
    // is a path used as it is, and the test is skipped where that path does not exist. The valid
    // doc.json is the document that the clipboard case pastes into.
    void SetUp() override
    {
        if (GetParam() == QByteArray("folder")) {
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
            m_input = m_dir.filePath(QStringLiteral("folder"));
        } else {
            m_input = QString::fromLatin1(GetParam());
            if (!QFile::exists(m_input))
                GTEST_SKIP() << "no such file here";
        }
        ASSERT_TRUE(writeFile(docPath(), R"({"macros": [{"key": 4, "content": "x"}]})"));
    }
    QString docPath() const { return m_dir.filePath(QStringLiteral("doc.json")); }

    // An I/O error means exit code 1, exactly one line on stderr and nothing on stdout.
    static void expectIoError(const ToolResult &result)
    {
        EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    }

    QTemporaryDir m_dir;
    QString m_input;
};

TEST_P(UnreadableInput, AsTheDocumentOfWrite)
{
    const QString target = m_dir.filePath(QStringLiteral("macros.txt"));
    // The target already holds a file, so the test can check that its bytes survive the failed
    // write.
    ASSERT_TRUE(writeFile(target, "1,00000004,earlier\r\n"));
    expectIoError(runTool({QStringLiteral("write"), m_input, target}));
    EXPECT_EQ(readFile(target), QByteArray("1,00000004,earlier\r\n"));
}

TEST_P(UnreadableInput, AsTheDocumentOfCopyAndPaste)
{
    const QStringList grid = {QStringLiteral("--grid"), QStringLiteral("macros"),
                              QStringLiteral("--select"), QStringLiteral("0,8")};
    // Both copy and paste must fail while loading the document, with the same grid and selection
    // that the clipboard case uses.
    expectIoError(runTool(QStringList {QStringLiteral("copy"), m_input} + grid));
    expectIoError(runTool(QStringList {QStringLiteral("paste"), m_input} + grid
                          + QStringList {QStringLiteral("--no-text")}));
}

TEST_P(UnreadableInput, AsTheClipboardOfPaste)
{
    // Here the document is valid and only the clipboard file is unreadable.
    expectIoError(runTool({QStringLiteral("paste"), docPath(), QStringLiteral("--grid"),
                           QStringLiteral("macros"), QStringLiteral("--select"),
                           QStringLiteral("0,8"), QStringLiteral("--clipboard"), m_input}));
}

// /proc/self/mem opens, then fails at the first read.
INSTANTIATE_TEST_SUITE_P(OpenFaults, UnreadableInput, testing::Values("folder", "/proc/self/mem"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             // Names follow the order of testing::Values: index 0 is the folder
                             // and index 1 is the failing read.
                             return std::string(info.index == 0 ? "Folder" : "FailingRead");
                         });

} // namespace
