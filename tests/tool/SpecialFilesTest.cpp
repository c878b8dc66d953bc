// macrofile-tool against file names that are not regular files: FIFOs, devices and folders must
// be refused before anything could block on them or replace them.
#include "SpecialNodes.h"
#include "TestFiles.h"
#include "ToolRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Long enough for any refusal; a tool that waits on a FIFO is stopped and fails its test.
constexpr std::chrono::seconds kRefusalTimeLimit {10};

// Says which argument of which command receives the special node; arguments() turns each role into
// a full command line.
enum class Role {
    ReadFile,
    WriteDocument,
    WriteTarget,
    PasteDocument,
    PasteClipboard,
    CopyDocument
};

// A command under test: the gtest name, its role and the verb used in the refusal sentence.
// PrintTo shows the name in failure messages.
struct Command
{
    const char *name;
    Role role;
    const char *verb; // in the sentence that refuses the node
    friend void PrintTo(const Command &command, std::ostream *out) { *out << command.name; }
};

// One entry per Role. Only the write target is refused with "save", the read command uses "open",
// and every other document or clipboard uses "read".
const Command kCommands[] = {
    {"ReadFile", Role::ReadFile, "open"},
    {"WriteDocument", Role::WriteDocument, "read"},
    {"WriteTarget", Role::WriteTarget, "save"},
    {"PasteDocument", Role::PasteDocument, "read"},
    {"PasteClipboard", Role::PasteClipboard, "read"},
    {"CopyDocument", Role::CopyDocument, "read"},
};

class SpecialFile : public testing::TestWithParam<std::tuple<SpecialNodeCase, Command>>
{
protected:
    // Writes a valid document and clipboard first, so that in every role the special node is the
    // only input that can fail. The node's description and the folder's listing are taken before
    // the run, so the test can show afterwards that nothing was replaced, removed or added.
    void SetUp() override
    {
        ASSERT_TRUE(writeFile(docPath(), R"({"macros": [{"key": 4, "content": "x"}]})"));
        ASSERT_TRUE(writeFile(clipboardPath(), "pasted"));
        const Made made = makeSpecialNode(std::get<0>(GetParam()).kind, specialPath());
        if (made == Made::NeedsRoot)
            GTEST_SKIP() << "making a device node needs root; these tests do not run as root";
        ASSERT_EQ(made, Made::Yes);
        m_nodeBefore = nodeOf(specialPath());
        m_entriesBefore = entriesOf(m_dir.path());
    }

    QString docPath() const { return m_dir.filePath(QStringLiteral("doc.json")); }
    QString clipboardPath() const { return m_dir.filePath(QStringLiteral("clip.txt")); }
    QString specialPath() const { return m_dir.filePath(QStringLiteral("special.txt")); }
    QString outPath() const { return m_dir.filePath(QStringLiteral("out.txt")); }

    // Every grid command works on the macros table with selection 0,8, and all other paths are
    // valid files in the scratch folder.
    QStringList arguments() const
    {
        const QStringList grid = {QStringLiteral("--grid"), QStringLiteral("macros"),
                                  QStringLiteral("--select"), QStringLiteral("0,8")};
        switch (std::get<1>(GetParam()).role) {
        case Role::ReadFile:
            return {QStringLiteral("read"), specialPath()};
        case Role::WriteDocument:
            return {QStringLiteral("write"), specialPath(), outPath()};
        case Role::WriteTarget:
            return {QStringLiteral("write"), docPath(), specialPath()};
        case Role::PasteDocument:
            return QStringList {QStringLiteral("paste"), specialPath()} + grid
                + QStringList {QStringLiteral("--no-text")};
        case Role::PasteClipboard:
            return QStringList {QStringLiteral("paste"), docPath()} + grid
                + QStringList {QStringLiteral("--clipboard"), specialPath()};
        case Role::CopyDocument:
            return QStringList {QStringLiteral("copy"), specialPath()} + grid;
        }
        return {};
    }

    QTemporaryDir m_dir;
    QString m_nodeBefore;
    QStringList m_entriesBefore;
};

TEST_P(SpecialFile, IsRefusedAtOnceAndLeftAsItWas)
{
    const auto &[node, command] = GetParam();
    const ToolResult result = runTool(arguments(), kRefusalTimeLimit);

    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    // The whole of stderr must be this one sentence: the command's verb, the node's bare file name
    // in quotes, and the case's reason, as in macrofile-tool: Could not open "special.txt":
    // followed by the reason.
    EXPECT_EQ(result.err,
              QByteArray("macrofile-tool: Could not ") + command.verb
                  + " \"special.txt\": " + node.reason + "\n");
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    // Neither the node nor any other entry of the folder may change, which also rules out a
    // temporary file left behind by a refused save.
    EXPECT_EQ(nodeOf(specialPath()), m_nodeBefore);
    EXPECT_EQ(entriesOf(m_dir.path()), m_entriesBefore);
}

// Every special node is tried in every role, and test names read as the node's name, then As, then
// the command's name.
INSTANTIATE_TEST_SUITE_P(
    Tool, SpecialFile,
    testing::Combine(testing::ValuesIn(kSpecialNodes), testing::ValuesIn(kCommands)),
    [](const testing::TestParamInfo<std::tuple<SpecialNodeCase, Command>> &info) {
        return std::string(std::get<0>(info.param).name) + "As" + std::get<1>(info.param).name;
    });

// A link to a regular file is read, and saved to, through the link.
TEST(SpecialFileLinks, LinkToARegularFileWorksAsTheFile)
{
    // The document that write reads is reached through a symbolic link, and the macro file it
    // writes is then read back through a link of its own.
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.json"));
    const QString link = dir.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(writeFile(real, R"({"macros": [{"key": 4, "content": "x"}]})"));
    ASSERT_TRUE(QFile::link(real, link));
    const QString target = dir.filePath(QStringLiteral("macros.txt"));
    const ToolResult written = runTool({QStringLiteral("write"), link, target}, kRefusalTimeLimit);
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    const QString targetLink = dir.filePath(QStringLiteral("macros-link.txt"));
    ASSERT_TRUE(QFile::link(target, targetLink));
    const ToolResult read = runTool({QStringLiteral("read"), targetLink}, kRefusalTimeLimit);
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(read.out.contains(R"("content": "x")")) << read.out.toStdString();
}

// Every file failure the tool reports is one sentence of one form, with a single full stop.
TEST(FileFailureSentences, AllHaveOneForm)
{
    // Each command fails on a different file: a missing file to read, a missing document, a target
    // in a folder that does not exist, a target that is a folder, a missing document to copy and a
    // missing clipboard to paste.
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("doc.json"));
    ASSERT_TRUE(writeFile(doc, "{}"));
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    const QString noFolder = dir.filePath(QStringLiteral("no/such.txt"));
    const QStringList grid = {QStringLiteral("--grid"), QStringLiteral("macros"),
                              QStringLiteral("--select"), QStringLiteral("0,8")};
    const QStringList commands[] = {
        {QStringLiteral("read"), missing},
        {QStringLiteral("write"), missing, dir.filePath(QStringLiteral("out.txt"))},
        {QStringLiteral("write"), doc, noFolder},
        {QStringLiteral("write"), doc, dir.path()},
        QStringList {QStringLiteral("copy"), missing} + grid,
        QStringList {QStringLiteral("paste"), doc} + grid
            + QStringList {QStringLiteral("--clipboard"), missing},
    };
    // The reason may be any text on one line, but it must end in a full stop that follows a
    // character which is neither a full stop nor white space, and stderr must hold nothing else.
    const QRegularExpression form(QStringLiteral(
        R"(^macrofile-tool: Could not (open|read|save) "[^"]+": [^\n]*[^.\s]\.\n$)"));
    for (const QStringList &args : commands) {
        const ToolResult result = runTool(args, kRefusalTimeLimit);
        EXPECT_EQ(result.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(form.match(QString::fromUtf8(result.err)).hasMatch())
            << result.err.toStdString();
    }
}

} // namespace
