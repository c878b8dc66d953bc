/*
 * Runs the built tool's check command on small JSON documents and checks what it prints and how it
 * exits. Each test writes a document into the scratch folder, runs the tool through runTool, and
 * splits standard output into lines. Read-back lines ("<table> <number> <fields>: …") come first
 * and combination lines after them. The exit status is 3 when any entry would not read back, else
 * 4 when any combination line is printed, else 0. A document the tool rejects, wrong arguments and
 * an unreadable path exit 2 or 1 with nothing on standard output.
 */
#include "ScratchFolderTest.h"
#include "ToolRunner.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class CheckCommand : public ScratchFolderTest
{
protected:
    // Every call writes its JSON under the same name, doc.json, and passes the path that writeFile
    // returns as the one argument after "check".
    ToolResult check(const QByteArray &json)
    {
        return runTool({QStringLiteral("check"), writeFile(QStringLiteral("doc.json"), json)});
    }
};

TEST_F(CheckCommand, PrintsOneLinePerEntryThatWouldNotReadBack)
{
    // One document with the exit status and output it should give. Each entry in lines is only the
    // start of an output line, because the sentence after the colon is checked only through
    // mustSay.
    struct Case
    {
        const char *json;
        int exitCode;
        // The start of each line, "<table> <number> <fields>:", in order.
        QList<QByteArray> lines;
        QByteArray mustSay; // a piece of the output's sentences
    };
    // Numbers count from 1 and nulls still take positions. In the third case the seventh array
    // element is "macros 7": it has a key but empty content, so only its content is named. The
    // ninth element, with key 6 and content "c9", gives no line at all.
    const Case cases[] = {
        {"{}", 0, {}, ""},
        {R"({"macros": [{"label": "CQ", "ctrl": true, "key": 58, "content": "CQ TEST"}],
             "textMessages": [{"label": "", "alt": false, "content": null}]})",
         0,
         {},
         ""},
        {R"({"macros": [null, null, null, null, null, null,
                        {"key": 4, "content": ""},
                        {"label": "L8", "ctrl": true, "key": 5, "content": "c8"},
                        {"key": 6, "content": "c9"}]})",
         3,
         {"macros 7 content:", "macros 8 label,ctrl,key,content:"},
         "Macro 7 has a key but no content"},
        {R"({"macros": [{"key": 4, "content": "a"}, {"label": "café", "key": 5, "content": "b"}],
             "textMessages": [{"key": 6, "content": "c"}]})",
         3,
         {"macros 2 label,key,content:", "textMessages 1 key,content:"},
         "Macro 2's label holds 'é' (U+00E9), which the file cannot carry"},
        {R"({"textMessages": [null, null, {"shift": true, "numLock": true, "content": "x"}]})",
         3,
         {"textMessages 3 shift,numLock,content:"},
         "Text message 3 has no key"},
    };
    // Every output line must match this form whatever the case expects. The number runs 1 to 50,
    // the fields come from the eight member names joined by commas, and a colon and a space come
    // before a non-blank sentence.
    const QRegularExpression line(
        QStringLiteral("^(macros|textMessages) ([1-9]|[1-4][0-9]|50) "
                       "(label|ctrl|alt|shift|gui|numLock|key|content)"
                       "(,(label|ctrl|alt|shift|gui|numLock|key|content))*: \\S.*$"));
    for (const Case &c : cases) {
        const ToolResult result = check(c.json);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.json << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        QList<QByteArray> lines = result.out.split('\n');
        // Splitting on '\n' leaves an empty last piece only when the output ends in a line feed.
        // Empty output splits into one empty piece, so a clean document gives zero lines here.
        ASSERT_TRUE(lines.takeLast().isEmpty()) << "every line ends in a line feed";
        ASSERT_EQ(lines.size(), c.lines.size()) << c.json << "\n" << result.out.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The trailing space makes "macros 8 label,ctrl,key,content:" match only when the
            // colon is the end of the field list.
            EXPECT_TRUE(lines[i].startsWith(c.lines[i] + ' ')) << lines[i].toStdString();
            EXPECT_TRUE(line.match(QString::fromUtf8(lines[i])).hasMatch())
                << lines[i].toStdString();
        }
        EXPECT_TRUE(result.out.contains(c.mustSay)) << result.out.toStdString();
    }
}

TEST_F(CheckCommand, PrintsCombinationLinesAfterTheReadBackLines)
{
    struct Case
    {
        const char *name;
        const char *json;
        int exitCode;
        QList<QByteArray> lines; // every line, in order
    };
    // The first case gives two lines, one from each entry, because macros 3 and text message 5
    // share Ctrl + Alt and key 58. Key 0 alone gives the "has no key" line. A pair differing only
    // in Num Lock gives nothing and exits 0. In the last case read-back lines come before
    // combination lines, and 3 wins over 4.
    const Case cases[] = {
        {"a pair across the tables",
         R"({"macros": [null, null, {"ctrl": true, "alt": true, "key": 58, "content": "CQ"}],
             "textMessages": [null, null, null, null,
                              {"ctrl": true, "alt": true, "key": 58, "content": "73"}]})",
         4,
         {"macros 3 combination: Macro 3 and text message 5 both use Ctrl + Alt + Keyboard F1: "
          "the device cannot tell them apart.",
          "textMessages 5 combination: Text message 5 and macro 3 both use Ctrl + Alt + Keyboard "
          "F1: the device cannot tell them apart."}},
        {"the blank key",
         R"({"macros": [null, null, null, null, null, null, null, null, null,
                        {"key": 0, "content": "x"}]})",
         4,
         {"macros 10 combination: Macro 10 has no key: the device cannot be made to send it."}},
        {"differing only in Num Lock",
         R"({"macros": [{"numLock": true, "key": 58, "content": "a"}],
             "textMessages": [{"numLock": false, "key": 58, "content": "b"}]})",
         0,
         {}},
        {"an entry not written shares nothing: only its read-back line",
         R"({"macros": [{"key": 58, "content": "a"}], "textMessages": [{"key": 58}]})",
         3,
         {"textMessages 1 key: "}},
        {"read-back lines first, and exit 3",
         R"({"macros": [{"key": 4, "content": ""}, {"key": 4, "content": "b"}],
             "textMessages": [{"label": "L"}]})",
         3,
         {"macros 1 content: ", "macros 2 key,content: ", "textMessages 1 label: ",
          "macros 1 combination: Macro 1 and macro 2 both use Keyboard a and A: the device "
          "cannot tell them apart.",
          "macros 2 combination: Macro 2 and macro 1 both use Keyboard a and A: the device "
          "cannot tell them apart."}},
    };
    for (const Case &c : cases) {
        const ToolResult result = check(c.json);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        QList<QByteArray> lines = result.out.split('\n');
        ASSERT_TRUE(lines.takeLast().isEmpty()) << "every line ends in a line feed";
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name << "\n" << result.out.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A read-back line is given by its start, a combination line whole.
            if (c.lines[i].contains(" combination: "))
                EXPECT_EQ(lines[i], c.lines[i]) << c.name;
            else
                EXPECT_TRUE(lines[i].startsWith(c.lines[i])) << lines[i].toStdString();
        }
    }
}

TEST_F(CheckCommand, TellsEveryEntryThatReadingBackLoses)
{
    // The check agrees with write followed by read: every entry it names comes back otherwise.
    const QString doc = writeFile(QStringLiteral("doc.json"),
                                  R"({"macros": [{"key": 4, "content": ""},
                                                 {"label": "two", "key": 5, "content": "b"}]})");
    // The tool names macro 1 for its empty content and macro 2 for its label, key and content.
    const ToolResult checked = runTool({QStringLiteral("check"), doc});
    EXPECT_EQ(checked.exitCode, 3);
    EXPECT_TRUE(checked.out.startsWith("macros 1 content: ")) << checked.out.toStdString();
    EXPECT_TRUE(checked.out.contains("\nmacros 2 label,key,content: "))
        << checked.out.toStdString();
    const QString file = path(QStringLiteral("out.txt"));
    ASSERT_EQ(runTool({QStringLiteral("write"), doc, file}).exitCode, 0);
    const ToolResult read = runTool({QStringLiteral("read"), file});
    // The file written from the same document reads back with macro 2's content no longer the "b"
    // that was written, so the entries check names really do change on a write and read.
    EXPECT_TRUE(read.out.contains(R"("content": "2,00000005,b")")) << read.out.toStdString();
}

TEST_F(CheckCommand, RefusesWhatItCannotCheck)
{
    struct Case
    {
        QStringList args;
        int exitCode;
    };
    // Key 256 lies outside the byte range, so the tool rejects the document. In the cases below,
    // rejection and a wrong argument count exit 2, while a missing file or a folder in place of
    // the file exits 1. Each case prints only to standard error.
    const QString rejected = writeFile(QStringLiteral("bad.json"), R"({"macros": [{"key": 256}]})");
    const Case cases[] = {
        {{QStringLiteral("check"), rejected}, 2},
        {{QStringLiteral("check"), path(QStringLiteral("missing.json"))}, 1},
        {{QStringLiteral("check"), m_dir.path()}, 1},
        {{QStringLiteral("check")}, 2},
        {{QStringLiteral("check"), rejected, rejected}, 2},
    };
    for (const Case &c : cases) {
        const ToolResult result = runTool(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
}

TEST_F(CheckCommand, HelpNamesTheCommandAndItsExitStatuses)
{
    // Help goes to standard output. simplified() joins wrapped lines, so the sentence about exit
    // statuses matches however the help text breaks it.
    const QByteArray help = runTool({QStringLiteral("--help")}).out;
    EXPECT_TRUE(help.contains("macrofile-tool check DOC.json"));
    EXPECT_TRUE(help.contains("<table> <number> combination: <sentence>"));
    EXPECT_TRUE(help.simplified().contains("Exit 3 if any entry would not read back, else 4 if "
                                           "any combination line, else 0."))
        << help.toStdString();
}

} // namespace
