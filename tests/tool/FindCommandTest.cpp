/*
 * Runs the find command on one fixed document and checks what it prints and which exit code it
 * returns. Matches come one per line, as list, 1-based position and, for --text, the field, in
 * reading order. The exit code is 0 when a line is printed and 5 when none is. Bad combinations
 * and rejected documents give 2, and files that cannot be read give 1, each with one stderr line.
 * Argument errors also give 2, but the usage follows the line.
 */
#include "ScratchFolderTest.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

namespace {

// Macro 1 and text message 5 share Ctrl + Keyboard F1; macro 3 has it with Num Lock too; macro 9
// holds Alt + Keyboard F9 but has no content, so write leaves it out.
constexpr const char *kDocument = R"({
    "macros": [{"label": "CQ", "ctrl": true, "key": 58, "content": "CQ CQ DE OSTREL"},
               null,
               {"label": "Phone", "ctrl": true, "numLock": true, "key": 58,
                "content": "call me"},
               null, null, null, null, null,
               {"label": "Grüße", "alt": true, "key": 66}],
    "textMessages": [null, null, null, null,
                     {"ctrl": true, "key": 58, "content": "über cq"}]})";

class FindCommand : public ScratchFolderTest
{
protected:
    // Writes kDocument again on every call and passes the path that writeFile returns.
    ToolResult find(const QString &option, const QString &value)
    {
        return runTool({QStringLiteral("find"), writeFile(QStringLiteral("doc.json"), kDocument),
                        option, value});
    }
};

struct FindCase
{
    const char *option;
    const char *value;
    int exitCode;
    QByteArray out;
};

TEST_F(FindCommand, PrintsOneLinePerMatchInReadingOrder)
{
    // Positions are 1-based: index 0 of macros prints as "macros 1", and index 4 of textMessages
    // prints as "textMessages 5". Text search ignores case, even for non-ASCII letters: "GRÜ"
    // finds the label "Grüße". A combination must match the key's modifiers exactly, so
    // "Ctrl+Keyboard F1" finds macro 3 only when Num Lock is named too. Modifier names ignore case
    // and order, but key names do not.
    const FindCase cases[] = {
        {"--text", "cq", 0, "macros 1 label\nmacros 1 content\ntextMessages 5 content\n"},
        {"--text", "KEYBOARD F1", 0, "macros 1 key\nmacros 3 key\ntextMessages 5 key\n"},
        {"--text", "GRÜ", 0, "macros 9 label\n"},
        {"--text", "ÜBER", 0, "textMessages 5 content\n"},
        {"--text", "73", 5, ""},
        {"--combination", "Ctrl+Keyboard F1", 0, "macros 1\ntextMessages 5\n"},
        {"--combination", "numlock+CTRL+Keyboard F1", 0, "macros 3\n"},
        {"--combination", "Alt+Keyboard F9", 5, ""}, // macro 9 is not written
        {"--combination", "Shift+Keypad +", 5, ""},
    };
    for (const FindCase &c : cases) {
        const ToolResult result = find(QString::fromUtf8(c.option), QString::fromUtf8(c.value));
        EXPECT_EQ(result.exitCode, c.exitCode) << c.value << result.err.toStdString();
        EXPECT_EQ(result.out, c.out) << c.value;
        // Stderr stays empty even when nothing matches and the exit code is 5.
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    }
}

TEST_F(FindCommand, RefusesWhatItCannotSearch)
{
    struct Case
    {
        QStringList args;
        int exitCode;
        bool oneLine; // else the usage follows the line
    };
    const QString doc = writeFile(QStringLiteral("doc.json"), kDocument);
    // Key 256 makes this document one the tool rejects, which gives exit 2. A missing file or a
    // folder given as the document gives exit 1.
    const QString rejected = writeFile(QStringLiteral("bad.json"), R"({"macros": [{"key": 256}]})");
    const QString find = QStringLiteral("find");
    const QString text = QStringLiteral("--text");
    const QString combination = QStringLiteral("--combination");
    const Case cases[] = {
        {{find, doc, combination, QStringLiteral("Ctrl+Keyboard F99")}, 2, true},
        {{find, doc, combination, QStringLiteral("Ctrl+keyboard f1")}, 2, true},
        {{find, doc, combination, QStringLiteral("Ctrl+")}, 2, true},
        {{find, rejected, text, QStringLiteral("cq")}, 2, true},
        {{find, path(QStringLiteral("missing.json")), text, QStringLiteral("cq")}, 1, true},
        {{find, m_dir.path(), text, QStringLiteral("cq")}, 1, true},
        {{find, doc, text, QString()}, 2, false},
        {{find, doc, QStringLiteral("--word"), QStringLiteral("cq")}, 2, false},
        {{find, doc, text}, 2, false},
        {{find, doc}, 2, false},
        {{find, doc, text, QStringLiteral("cq"), QStringLiteral("extra")}, 2, false},
    };
    for (const Case &c : cases) {
        const ToolResult result = runTool(c.args);
        const std::string args = c.args.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, c.exitCode) << args;
        EXPECT_TRUE(result.out.isEmpty()) << args << result.out.toStdString();
        // Exactly one newline means a single line. Any more means the usage text followed it.
        EXPECT_EQ(result.err.count('\n') == 1, c.oneLine) << args << result.err.toStdString();
        EXPECT_TRUE(result.err.startsWith("macrofile-tool: ")) << result.err.toStdString();
    }
}

TEST_F(FindCommand, HelpNamesTheCommandAndItsExitStatuses)
{
    // simplified() collapses runs of whitespace, so the help text is still found when it is
    // wrapped across lines.
    const QByteArray help = runTool({QStringLiteral("--help")}).out.simplified();
    EXPECT_TRUE(help.contains("macrofile-tool find DOC.json (--text TEXT | --combination COMBO)"));
    EXPECT_TRUE(help.contains("Exit 0 if a line was printed, 5 if none")) << help.toStdString();
}

} // namespace
