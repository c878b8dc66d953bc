/*
 * Checks the write command, which turns a JSON document of macros and textMessages into a macro
 * file. Each test writes DOC.json into the scratch folder, runs the tool and compares the output
 * file byte for byte. Records come out as lines of the record number, eight hex digits of flags
 * and key, and the content, ending in CR LF, with a "# <LABEL>" line before a labelled record and
 * text messages numbered from 51. A bad document gives exit 2 with one line naming the table,
 * record and field, and no output file; a target that cannot be saved gives exit 1.
 */
#include "ScratchFolderTest.h"
#include "ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WriteCommand : public ScratchFolderTest
{
};

TEST_F(WriteCommand, WritesTheMacroFileOfADocument)
{
    // Macro 3 has ctrl and key 58 (0x3A), which gives 0000013A, and text message 1 is numbered 51
    // in the file. The null and empty macros before it produce no lines.
    const QString doc = writeFile(QStringLiteral("doc.json"), R"({
        "macros": [null, {}, {"label": "CQ", "ctrl": true, "key": 58, "content": "CQ TEST"}],
        "textMessages": [{"number": 1, "key": 0, "content": "", "alt": false}]})");
    const ToolResult result
        = runTool({QStringLiteral("write"), doc, path(QStringLiteral("out.txt"))});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("out.txt"))),
              QByteArray("# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n51,00000000,\r\n"));
}

TEST_F(WriteCommand, EmptyObjectWritesAnEmptyFile)
{
    // A document with no records produces an output file of zero bytes, not the absence of a file.
    const QString doc = writeFile(QStringLiteral("doc.json"), "{}");
    EXPECT_EQ(runTool({QStringLiteral("write"), doc, path(QStringLiteral("out.txt"))}).exitCode, 0);
    EXPECT_EQ(readFile(path(QStringLiteral("out.txt"))), QByteArray());
}

TEST_F(WriteCommand, RejectsBadDocumentsWithOneLineNamingTheField)
{
    struct Case
    {
        const char *json;
        const char *mustMention; // empty: only the one-line rule is checked
    };
    // Each case breaks one rule: JSON that does not parse, a non-object, a table that is not an
    // array, a record that is not an object, a 10-character label against the limit of 9, a
    // content over 93 characters, keys outside 0 to 255 or not whole numbers, a non-boolean flag,
    // a non-string label, and numbers that are not the record's one-based position. Text message
    // numbers count within their own table, so 51 is wrong for record 1.
    const Case cases[] = {
        {"{", ""},
        {"[]", ""},
        {R"({"macros": 5})", "macros"},
        {R"({"macros": [1]})", "macros record 1"},
        {R"({"textMessages": [{}, {"label": "ABCDEFGHIJ"}]})",
         "textMessages record 2, field \"label\""},
        {R"({"macros": [{"content": "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123"}]})",
         "macros record 1, field \"content\""},
        {R"({"macros": [{"key": 256}]})", "field \"key\""},
        {R"({"macros": [{"key": -1}]})", "field \"key\""},
        {R"({"macros": [{"key": 4.5}]})", "field \"key\""},
        {R"({"macros": [{"key": "4"}]})", "field \"key\""},
        {R"({"macros": [{"ctrl": 1}]})", "field \"ctrl\""},
        {R"({"macros": [{"label": 7}]})", "field \"label\""},
        // A record's "number", when given, is its position in the array.
        {R"({"macros": [{"number": 10, "key": 4, "content": "x"}]})",
         "macros record 1, field \"number\""},
        {R"({"macros": [{}, {"number": 1}]})", "macros record 2, field \"number\": expected 2"},
        {R"({"textMessages": [{"number": 51}]})", "textMessages record 1, field \"number\""},
        {R"({"macros": [{"number": "1"}]})", "field \"number\""},
        {R"({"macros": [{"number": 1.5}]})", "field \"number\""},
        {R"({"macros": [{"number": true}]})", "field \"number\""},
    };
    for (const Case &c : cases) {
        const QString doc = writeFile(QStringLiteral("bad.json"), c.json);
        const ToolResult result
            = runTool({QStringLiteral("write"), doc, path(QStringLiteral("out.txt"))});
        EXPECT_EQ(result.exitCode, 2) << c.json;
        EXPECT_EQ(result.err.count('\n'), 1) << c.json << "\n" << result.err.toStdString();
        // An empty mustMention is contained in any string, so those cases check only the exit
        // code, the single line and the missing output file.
        EXPECT_TRUE(result.err.contains(c.mustMention)) << result.err.toStdString();
        // A rejected document must not create the target at all.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.txt")))) << c.json;
    }
}

// A record's "number" may be left out or null; given, it must be the record's position.
TEST_F(WriteCommand, NumbersThatAreThePositionsAreAccepted)
{
    // The number may be 1, null, absent or 4.0, a whole number given as a double. Text message 2,
    // which follows a null, is written as 52, that is 50 + 2.
    const QString doc = writeFile(QStringLiteral("doc.json"), R"({
        "macros": [{"number": 1, "key": 4, "content": "a"}, {"number": null, "key": 5,
                   "content": "b"}, {"key": 6, "content": "c"}, {"number": 4.0, "key": 7,
                   "content": "d"}],
        "textMessages": [null, {"number": 2, "key": 8, "content": "e"}]})");
    const ToolResult result
        = runTool({QStringLiteral("write"), doc, path(QStringLiteral("out.txt"))});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("out.txt"))),
              QByteArray("1,00000004,a\r\n2,00000005,b\r\n3,00000006,c\r\n4,00000007,d\r\n"
                         "52,00000008,e\r\n"));
}

TEST_F(WriteCommand, MoreThanFiftyRecordsAreRejected)
{
    QByteArray json = R"({"macros": [)";
    // Fifty-one empty records, one past the limit of 50; they are rejected even though empty
    // records write no lines.
    for (int i = 0; i < 51; ++i)
        json += i ? ",{}" : "{}";
    json += "]}";
    const QString doc = writeFile(QStringLiteral("doc.json"), json);
    EXPECT_EQ(runTool({QStringLiteral("write"), doc, path(QStringLiteral("o.txt"))}).exitCode, 2);
}

TEST_F(WriteCommand, UnwritableTargetIsAnIoErrorThatLeavesNothingBehind)
{
    const QString doc
        = writeFile(QStringLiteral("doc.json"), R"({"macros": [{"key": 4, "content": "x"}]})");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    const QStringList before = entries();
    // One target is a folder and the other has a missing parent folder.
    for (const QString &target :
         {path(QStringLiteral("folder")), path(QStringLiteral("missing/out.txt"))}) {
        const ToolResult result = runTool({QStringLiteral("write"), doc, target});
        EXPECT_EQ(result.exitCode, 1) << target.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1);
        // The scratch folder's listing must match the one taken before, so no temporary or partial
        // file is left behind.
        EXPECT_EQ(entries(), before);
        EXPECT_TRUE(QDir(path(QStringLiteral("folder"))).isEmpty());
    }
}

TEST_F(WriteCommand, FailedWriteKeepsTheEarlierFile)
{
    const QString doc
        = writeFile(QStringLiteral("doc.json"), R"({"macros": [{"key": 4, "content": "x"}]})");
    const QString earlier = writeFile(QStringLiteral("bad.json"), R"({"macros": [{"key": 999}]})");
    const QString target = writeFile(QStringLiteral("out.txt"), "earlier contents\r\n");
    // A document with key 999 is rejected with exit 2, and the target's earlier bytes stay.
    EXPECT_EQ(runTool({QStringLiteral("write"), earlier, target}).exitCode, 2);
    EXPECT_EQ(readFile(target), QByteArray("earlier contents\r\n"));
    // Removing the owner's write permission on the folder stops anything from being created in it.
    // The permissions are restored right after the run so the scratch folder can still be removed.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const ToolResult result = runTool({QStringLiteral("write"), doc, target});
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Checked only where removed permissions bind; as root or on Windows the save may succeed.
    if (ownerPermissionsHold()) {
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(readFile(target), QByteArray("earlier contents\r\n"));
    }
}

TEST(ToolUsage, HelpAndBadArguments)
{
    const ToolResult help = runTool({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("macrofile-tool write DOC.json OUT"));
    // The rules a script must know: numbers are positions, Copy takes one block, a byte-order
    // mark is skipped.
    for (const char *rule : {"record's \"number\" may be", "must be one block of cells",
                             "byte-order mark at its start is skipped"})
        EXPECT_TRUE(help.out.contains(rule)) << rule;
    // No command, an unknown command and write with one path are all usage errors: exit 2 with the
    // usage on stderr.
    for (const QStringList &args :
         {QStringList {}, QStringList {QStringLiteral("frobnicate")},
          QStringList {QStringLiteral("write"), QStringLiteral("only-one")}}) {
        const ToolResult result = runTool(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains("Usage:"));
    }
}

} // namespace
