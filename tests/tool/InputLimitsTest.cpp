// macrofile-tool at the edges of its input: files over the size limit, file names the system
// cannot carry, empty names, and a file that Open reads only in part.
#include "ScratchFolderTest.h"
#include "ToolRunner.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kGiB = 1024 * kMiB;

const QByteArray kDocument = R"({"macros": [{"key": 4, "content": "x"}]})";
const QByteArray kEarlier = "1,00000004,earlier\r\n";

// A file of the given size that takes no disk space past its first bytes.
bool makeSparseFile(const QString &path, const QByteArray &start, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(start) == start.size()
        && file.resize(size);
}

enum class Input { Document, Clipboard };

struct SizeCase
{
    const char *name;
    Input input;
    qint64 size;
    bool tooBig;
    friend void PrintTo(const SizeCase &c, std::ostream *out) { *out << c.name; }
};

const SizeCase kSizes[] = {
    // The JSON parser of this Qt takes a size over 2 GiB for a much smaller one.
    {"DocumentOf2GiBAnd13Bytes", Input::Document, 2 * kGiB + 13, true},
    {"DocumentOf4GiBAnd13Bytes", Input::Document, 4 * kGiB + 13, true},
    {"DocumentOneByteOverTheLimit", Input::Document, 64 * kMiB + 1, true},
    // At the limit the document is read, and rejected for what it holds.
    {"DocumentAtTheLimit", Input::Document, 64 * kMiB, false},
    {"ClipboardOf4GiBAnd13Bytes", Input::Clipboard, 4 * kGiB + 13, true},
    {"ClipboardOneByteOverTheLimit", Input::Clipboard, 64 * kMiB + 1, true},
    {"ClipboardAtTheLimit", Input::Clipboard, 64 * kMiB, false},
};

class InputSize : public testing::TestWithParam<SizeCase>
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

TEST_P(InputSize, OverTheLimitIsInvalidInputOnOneLine)
{
    const SizeCase &c = GetParam();
    ToolResult result;
    if (c.input == Input::Document) {
        ASSERT_TRUE(makeSparseFile(path("big.json"), R"({"macros":[]})", c.size));
        ASSERT_TRUE(writeFile(path("victim.txt"), kEarlier));
        result = runTool({QStringLiteral("write"), path("big.json"), path("victim.txt")});
        EXPECT_EQ(readFile(path("victim.txt")), kEarlier);
        EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
    } else {
        ASSERT_TRUE(writeFile(path("doc.json"), kDocument));
        ASSERT_TRUE(makeSparseFile(path("clip.txt"), "A", c.size));
        result = runTool({QStringLiteral("paste"), path("doc.json"), QStringLiteral("--grid"),
                          QStringLiteral("macros"), QStringLiteral("--select"),
                          QStringLiteral("0,8"), QStringLiteral("--clipboard"), path("clip.txt")});
        // At the limit the text is pasted, and refused as too long for a content.
        EXPECT_EQ(result.exitCode, c.tooBig ? 2 : 0) << result.err.toStdString();
        EXPECT_EQ(result.out.isEmpty(), c.tooBig);
    }
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_EQ(result.err.contains("more than 64 MiB"), c.tooBig) << result.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tool, InputSize, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<SizeCase> &info) {
                             return std::string(info.param.name);
                         });

class FileNames : public ScratchFolderTest
{
protected:
    // A file whose name holds bytes as they are, valid text or not.
    bool writeRawNamed(const QByteArray &name, const QByteArray &bytes) const
    {
        const QByteArray path = QFile::encodeName(m_dir.path()) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const bool written
            = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == ssize_t(bytes.size());
        return ::close(fd) == 0 && written;
    }
};

// Latin-1 and stray bytes are no UTF-8: the tool cannot name such a file exactly, so it opens or
// creates no file at all, rather than another one.
TEST_F(FileNames, NameNotValidInTheSystemsEncodingIsABadArgument)
{
    ASSERT_TRUE(writeRawNamed("lat\xe9.txt", "1,00000004,a\r\n"));
    ASSERT_TRUE(writeRawNamed("doc.json", kDocument));
    const QStringList before = entries();
    const QList<QByteArray> commands[] = {
        {"read", "lat\xe9.txt"},
        {"write", "doc.json", "new\xff.txt"},
        {"write", "doc\xff.json", "new.txt"},
        {"paste", "doc.json", "--grid", "macros", "--select", "0,8", "--clipboard", "clip\xc3"},
    };
    for (const QList<QByteArray> &args : commands) {
        const ToolResult result = runToolWithBytes(m_dir.path(), args);
        EXPECT_EQ(result.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith("macrofile-tool: the argument \""))
            << result.err.toStdString();
        EXPECT_EQ(entries(), before);
    }
    const ToolResult result = runToolWithBytes(m_dir.path(), {"read", "lat\xe9.txt"});
    EXPECT_TRUE(result.err.contains(R"("lat\xE9.txt")")) << result.err.toStdString();
}

// Names in UTF-8 reach the file of exactly that name.
TEST_F(FileNames, TextNamesAreCarriedExactly)
{
    const QString doc = writeFile(QStringLiteral("dokument \u00e9\u4e2d.json"), kDocument);
    const QString out = path(QStringLiteral("ma\u0301cros \U0001F600.txt"));
    const ToolResult written = runTool({QStringLiteral("write"), doc, out});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(entries().contains(QStringLiteral("ma\u0301cros \U0001F600.txt")))
        << entries().join(u' ').toStdString();
    const ToolResult read = runToolWithBytes(m_dir.path(),
                                             {"read",
                                              "ma\xcc\x81"
                                              "cros \xf0\x9f\x98\x80.txt"});
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(read.out.contains(R"("content": "x")"));
}

TEST_F(FileNames, EmptyNameIsABadArgument)
{
    const QString doc = writeFile(QStringLiteral("doc.json"), kDocument);
    const QStringList grid = {QStringLiteral("--grid"), QStringLiteral("macros"),
                              QStringLiteral("--select"), QStringLiteral("0,8")};
    const QStringList commands[] = {
        {QStringLiteral("read"), QString()},
        {QStringLiteral("write"), QString(), path(QStringLiteral("out.txt"))},
        {QStringLiteral("write"), doc, QString()},
        QStringList {QStringLiteral("copy"), QString()} + grid,
        QStringList {QStringLiteral("paste"), doc} + grid
            + QStringList {QStringLiteral("--clipboard"), QString()},
    };
    for (const QStringList &args : commands) {
        const ToolResult result = runTool(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.startsWith("macrofile-tool: a file name is empty\n"))
            << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
    EXPECT_EQ(entries(), QStringList {QStringLiteral("doc.json")});
}

class OpenNote : public ScratchFolderTest
{
};

// Open stops at a zero byte or a byte of 0x80 and above, and says where on stderr.
TEST_F(OpenNote, ReadNotesWhereOpenStopped)
{
    const QString file = writeFile(QStringLiteral("stop.txt"),
                                   "1,4,abc\r\n# x\r\n2,4,d\xe9"
                                   "f\r\n3,4,z\r\n");
    const ToolResult result = runTool({QStringLiteral("read"), file});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err,
              QByteArray("macrofile-tool: note: Open stopped at byte 19 (0xE9) on line "
                         "3: the rest of the file (11 bytes) was not read.\n"));
    EXPECT_TRUE(result.out.contains(R"("content": "abc")")) << result.out.toStdString();
    EXPECT_FALSE(result.out.contains(R"("content": "z")"));
}

} // namespace
