/*
 * Checks the read command, which turns a macro file into JSON on stdout. Each test writes bytes
 * into the fixture's scratch folder, runs the built tool on them and inspects the exit code,
 * stdout and stderr. In these tests read prints both tables, macros and textMessages, as 50
 * records of nine members each, and malformed input is read rather than rejected. Over-long labels
 * and contents are cut to 9 and 93 characters and counted in a one-line note, and a leading UTF-8
 * byte-order mark is skipped with a note. An unreadable path gives exit 1 with one line on stderr,
 * and a wrong argument count gives exit 2 with the usage.
 */
#include "ScratchFolderTest.h"
#include "ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ReadCommand : public ScratchFolderTest
{
protected:
    // Runs "read" and checks that a document came out: exit 0, nothing on stderr, valid JSON.
    QJsonObject readDocument(const QByteArray &fileBytes) const
    {
        const QString file = writeFile(QStringLiteral("in.txt"), fileBytes);
        const ToolResult result = runTool({QStringLiteral("read"), file});
        // EXPECT rather than ASSERT, since ASSERT cannot return from a function with a value. On a
        // parse error json.object() is empty, so the caller's checks fail as well.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(result.out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
        return json.object();
    }
};

// Takes a record at a zero-based position in one table, so position 2 of "macros" is the record
// numbered 3.
QJsonObject record(const QJsonObject &document, const char *table, int position)
{
    return document.value(QLatin1String(table)).toArray().at(position).toObject();
}

// The nine members of a record that no line of the file sets: empty label and content, every flag
// false and key null.
QJsonObject clearedRecord(int number)
{
    return QJsonObject {
        {QStringLiteral("number"), number},    {QStringLiteral("label"), QString()},
        {QStringLiteral("ctrl"), false},       {QStringLiteral("alt"), false},
        {QStringLiteral("shift"), false},      {QStringLiteral("gui"), false},
        {QStringLiteral("numLock"), false},    {QStringLiteral("key"), QJsonValue::Null},
        {QStringLiteral("content"), QString()}};
}

// The same bytes on every platform: lines end in LF alone, also where the system's text mode
// would make them CR LF.
TEST_F(ReadCommand, PrintsLinesEndingInLineFeedAlone)
{
    const QString file = writeFile(QStringLiteral("in.txt"), "1,00000004,a\r\n");
    const ToolResult result = runTool({QStringLiteral("read"), file});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.contains('\n'));
    EXPECT_FALSE(result.out.contains('\r'));
    const ToolResult usage = runTool({QStringLiteral("--help")});
    EXPECT_TRUE(usage.out.startsWith("Usage:\n  macrofile-tool read FILE\n"));
    EXPECT_FALSE(usage.out.contains('\r'));
}

TEST_F(ReadCommand, PrintsEveryRecordWithItsNineMembersInOrder)
{
    const QByteArray out = [this] {
        const QString file = writeFile(QStringLiteral("in.txt"), "1,00000004,a\r\n");
        return runTool({QStringLiteral("read"), file}).out;
    }();
    const QJsonObject document = QJsonDocument::fromJson(out).object();
    // QJsonObject::keys() returns the keys sorted, so this checks that the top-level members are
    // exactly these two, not the order in which they were printed.
    EXPECT_EQ(document.keys(),
              (QStringList {QStringLiteral("macros"), QStringLiteral("textMessages")}));
    for (const char *table : {"macros", "textMessages"}) {
        const QJsonArray records = document.value(QLatin1String(table)).toArray();
        ASSERT_EQ(records.size(), 50) << table;
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(records.at(i).toObject().size(), 9) << table << i;
            EXPECT_EQ(records.at(i).toObject().value(QStringLiteral("number")).toInt(), i + 1);
        }
    }
    // Searching for '{' from index 1 skips the outer object's brace, and the first '}' closes the
    // first record because records hold no nested objects. Together they slice out the first
    // record's text.
    const QByteArray firstRecord
        = out.mid(out.indexOf('{', 1), out.indexOf('}') - out.indexOf('{', 1));
    const char *order[]
        = {"number", "label", "ctrl", "alt", "shift", "gui", "numLock", "key", "content"};
    qsizetype at = 0;
    for (const char *member : order) {
        // Each member's quoted name must appear after the previous one, and a missing name gives
        // -1, which fails the check. The first search starts at 0, where the record's own '{'
        // stands, so "number" must be found past it.
        const qsizetype next = firstRecord.indexOf(QByteArray("\"") + member + "\"", at);
        EXPECT_GT(next, at) << member;
        at = next;
    }
}

TEST_F(ReadCommand, ReadsAWrittenFileBack)
{
    const QJsonObject document = readDocument("# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n"
                                              "100,001113FF,last one\r\n");
    QJsonObject macro3 = clearedRecord(3);
    macro3[QStringLiteral("label")] = QStringLiteral("CQ");
    macro3[QStringLiteral("ctrl")] = true;
    macro3[QStringLiteral("key")] = 0x3A;
    macro3[QStringLiteral("content")] = QStringLiteral("CQ TEST");
    EXPECT_EQ(record(document, "macros", 2), macro3);
    // File number 100 is text message 50, because the file numbers text messages after the 50
    // macros. The 0x1113 above the key byte sets all five flags.
    QJsonObject message50 = clearedRecord(50);
    for (const char *flag : {"ctrl", "alt", "shift", "gui", "numLock"})
        message50[QLatin1String(flag)] = true;
    message50[QStringLiteral("key")] = 0xFF;
    message50[QStringLiteral("content")] = QStringLiteral("last one");
    EXPECT_EQ(record(document, "textMessages", 49), message50);
    // Records that no line names stay cleared in both tables.
    EXPECT_EQ(record(document, "macros", 0), clearedRecord(1));
    EXPECT_EQ(record(document, "textMessages", 0), clearedRecord(1));
}

// A file an editor saved as UTF-8 with a byte-order mark reads as without it, with a note.
TEST_F(ReadCommand, ByteOrderMarkAtTheStartIsSkippedWithANote)
{
    const QByteArray bytes = "# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n";
    const ToolResult plain
        = runTool({QStringLiteral("read"), writeFile(QStringLiteral("plain.txt"), bytes)});
    const ToolResult marked = runTool(
        {QStringLiteral("read"), writeFile(QStringLiteral("marked.txt"), "\xEF\xBB\xBF" + bytes)});
    EXPECT_EQ(marked.exitCode, 0);
    EXPECT_EQ(marked.out, plain.out);
    EXPECT_EQ(marked.err,
              QByteArray("macrofile-tool: note: The UTF-8 byte-order mark at the start "
                         "of the file was skipped.\n"));
    // Anywhere else the mark stops the reading as before.
    const ToolResult late = runTool(
        {QStringLiteral("read"), writeFile(QStringLiteral("late.txt"), bytes + "\xEF\xBB\xBF")});
    // The two lines are 14 and 20 bytes long, so a mark after them starts at byte 34. Reading
    // stops there, but the run still exits 0 and reports the stop on stderr.
    EXPECT_EQ(late.exitCode, 0);
    EXPECT_TRUE(late.err.contains("Open stopped at byte 34 (0xEF)")) << late.err.toStdString();
}

// Cut labels and contents are counted on stderr, as the window's status bar counts them.
TEST_F(ReadCommand, CutLabelsAndContentsAreCountedInANote)
{
    // The first label has 12 characters and the first content has 100; they are cut to 9 and 93.
    // The second label has exactly 9 characters and "short" is under 93, so each count in the note
    // is 1.
    const QByteArray bytes = "# <LABEL> ABCDEFGHIJKL\r\n3,0000013A," + QByteArray(100, 'z')
        + "\r\n# <LABEL> 123456789\r\n4,0000013A,short\r\n";
    const ToolResult result
        = runTool({QStringLiteral("read"), writeFile(QStringLiteral("long.txt"), bytes)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(
        result.err,
        QByteArray("macrofile-tool: note: 1 label longer than 9 characters was cut to the "
                   "first 9, 1 content longer than 93 characters was cut to the first 93.\n"));
    const QJsonObject third = record(QJsonDocument::fromJson(result.out).object(), "macros", 2);
    // A cut keeps the first nine characters.
    EXPECT_EQ(third[QStringLiteral("label")], QStringLiteral("ABCDEFGHI"));
}

TEST_F(ReadCommand, MalformedFilesAreReadNotRejected)
{
    // The inputs are empty input, a non-ASCII lead byte, a line without commas, a short hex field
    // followed by NUL and 0xFF (the explicit length 10 keeps the NUL in the array), and a comment
    // between a record and a further line.
    const QByteArray files[] = {
        QByteArray(),
        QByteArray("\xE9garbage"),
        QByteArray("no commas at all"),
        QByteArray("5,0000\r\n\x00\xFF", 10),
        QByteArray("7,00000004,\r\n#comment\r\nswallowed,line\r\n"),
    };
    for (const QByteArray &bytes : files) {
        const QJsonObject document = readDocument(bytes);
        EXPECT_EQ(document.value(QStringLiteral("macros")).toArray().size(), 50);
        EXPECT_EQ(document.value(QStringLiteral("textMessages")).toArray().size(), 50);
    }
    // The line after the comment is expected to become the content of record 7, commas included.
    EXPECT_EQ(record(readDocument("7,00000004,\r\n#comment\r\nswallowed,line\r\n"), "macros", 6)
                  .value(QStringLiteral("content")),
              QStringLiteral("swallowed,line"));
}

TEST_F(ReadCommand, OverLongContentIsCutAndNoted)
{
    // 120 characters, which is 27 more than the 93 that are kept.
    const QString file
        = writeFile(QStringLiteral("long.txt"), "5,00000004," + QByteArray(120, 'z') + "\r\n");
    const ToolResult result = runTool({QStringLiteral("read"), file});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("93")) << result.err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(record(document, "macros", 4).value(QStringLiteral("content")).toString(),
              QString(93, u'z'));
}

TEST_F(ReadCommand, FileThatCannotBeReadIsAnIoErrorOnOneLine)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    // The unreadable inputs are a missing file, a folder, a file that fails at the first read
    // where the system has one, and, where owner permissions bind, a file left with only its write
    // permission.
    QStringList unreadable = {path(QStringLiteral("missing.txt")), path(QStringLiteral("folder"))};
    // Opens fine but fails at the first read.
    if (QFile::exists(QStringLiteral("/proc/self/mem")))
        unreadable << QStringLiteral("/proc/self/mem");
    if (ownerPermissionsHold()) {
        const QString locked = writeFile(QStringLiteral("locked.txt"), "1,00000004,a\r\n");
        QFile::setPermissions(locked, QFile::WriteOwner);
        unreadable << locked;
    }
    for (const QString &file : unreadable) {
        const ToolResult result = runTool({QStringLiteral("read"), file});
        EXPECT_EQ(result.exitCode, 1) << file.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        // The single line starts with the tool's name, whatever the cause.
        EXPECT_TRUE(result.err.startsWith("macrofile-tool: ")) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << file.toStdString();
    }
}

TEST(ReadUsage, WrongArgumentCountIsAUsageError)
{
    // Giving no file or two files is a usage error either way: exit 2 with the usage on stderr.
    for (const QStringList &args :
         {QStringList {QStringLiteral("read")},
          QStringList {QStringLiteral("read"), QStringLiteral("a"), QStringLiteral("b")}}) {
        const ToolResult result = runTool(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains("Usage:"));
    }
}

} // namespace
