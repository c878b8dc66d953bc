/*
 * Drives the tool's paste and copy commands on one fixed JSON document and compares the JSON or
 * text they print. A cell is "row,column": rows count from 0 to 49, column 0 is the Number column
 * and columns 1 to 8 run Label to Content. fullDocument expands the sparse kDocument into the form
 * the tool prints, and setMember then changes single members, so each paste test states only the
 * fields that should differ. A block lands at the top row and left column of the selected cells,
 * as the cases with two scattered cells show. Refused pieces go to standard error with exit 0,
 * while bad arguments, rejected documents and gapped copies exit 2 and unreadable files exit 1.
 */
#include "ScratchFolderTest.h"
#include "ToolRunner.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable failure messages for JSON comparisons.
static void PrintTo(const QJsonObject &object, std::ostream *os)
{
    *os << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

// The eight members in column order, Label to Content.
const char *const kMembers[]
    = {"label", "ctrl", "alt", "shift", "gui", "numLock", "key", "content"};

// The document as the tool prints it: 50 records per table, every member present.
QJsonObject fullDocument(const QByteArray &json)
{
    // A missing table reads as an empty array. Past its end, records.at(i) is undefined and
    // toObject() gives an empty object, so every member of such a record comes out null.
    const QJsonObject sparse = QJsonDocument::fromJson(json).object();
    QJsonObject full;
    for (const QString &table : {QStringLiteral("macros"), QStringLiteral("textMessages")}) {
        const QJsonArray records = sparse.value(table).toArray();
        QJsonArray out;
        for (int i = 0; i < 50; ++i) {
            const QJsonObject record = records.at(i).toObject();
            // The tool numbers records from 1, so array index 2 is number 3.
            QJsonObject filled {{QStringLiteral("number"), i + 1}};
            for (const char *member : kMembers) {
                const QJsonValue value = record.value(QLatin1StringView(member));
                // An absent member becomes an explicit null, and a member that is present, null
                // included, keeps its value.
                filled.insert(QLatin1StringView(member),
                              value.isUndefined() ? QJsonValue() : value);
            }
            out.append(filled);
        }
        full.insert(table, out);
    }
    return full;
}

void setMember(QJsonObject &document, const char *table, int row, const char *member,
               const QJsonValue &value)
{
    // toArray() and toObject() give copies, so the changed record has to be put back into the
    // array and the array back into the document, or the edit would be lost.
    QJsonArray records = document.value(QLatin1StringView(table)).toArray();
    QJsonObject record = records.at(row).toObject();
    record.insert(QLatin1StringView(member), value);
    records.replace(row, record);
    document.insert(QLatin1StringView(table), records);
}

// Macros 3 and 4 and text message 1 are set. Macro 4's key 1 is not in the key list, which the
// copy test prints as "0x01 (not in key list)".
const QByteArray kDocument = R"({
    "macros": [null, null, {"label": "CQ", "ctrl": true, "alt": false, "key": 58,
                            "content": "CQ TEST"},
               {"key": 1, "content": "caf\u00e9 \u4e2d"}],
    "textMessages": [{"label": "old", "numLock": true, "key": 4, "content": "keep"}]})";

class ClipboardCommands : public ScratchFolderTest
{
protected:
    // The clipboard text goes into clip.txt and is passed with --clipboard after the grid and
    // selection.
    ToolResult paste(const QStringList &gridAndSelection, const QByteArray &clipboard) const
    {
        return runTool(QStringList {QStringLiteral("paste"), m_doc} + gridAndSelection
                       + QStringList {QStringLiteral("--clipboard"),
                                      writeFile(QStringLiteral("clip.txt"), clipboard)});
    }

    ToolResult copy(const QStringList &gridAndSelection) const
    {
        return runTool(QStringList {QStringLiteral("copy"), m_doc} + gridAndSelection);
    }

    // Written when the fixture is built. The base class is built before members, so the scratch
    // folder is set up by then.
    QString m_doc = writeFile(QStringLiteral("doc.json"), kDocument);
};

// Cells are passed as given, unchecked. An empty list leaves "--select" with nothing after it,
// which the bad-argument cases use.
QStringList grid(const char *name, const std::vector<const char *> &cells)
{
    QStringList args {QStringLiteral("--grid"), QLatin1StringView(name),
                      QStringLiteral("--select")};
    for (const char *cell : cells)
        args << QLatin1StringView(cell);
    return args;
}

TEST_F(ClipboardCommands, PasteLandsSpreadsheetRowsInTheNamedGridOnly)
{
    // Selecting 0,1 and 1,8 anchors the block at row 0, Label. Each line is a row and each tab
    // starts the next column. "TRUE" and "1" tick a box, "0" clears it to false, and an empty
    // piece leaves the flag null, as numLock shows. The first row has seven pieces, so text
    // message 1's content "keep" stays and the macros are untouched.
    const ToolResult result = paste(grid("textMessages", {"0,1", "1,8"}),
                                    "L1\tTRUE\t\t1\t0\t\tKeyboard F7\r\n"
                                    "L2\t\t\t\t\t\t\t\xe4\xb8\xad\r\n");
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, QByteArray());
    QJsonObject expected = fullDocument(kDocument);
    setMember(expected, "textMessages", 0, "label", QStringLiteral("L1"));
    setMember(expected, "textMessages", 0, "ctrl", true);
    setMember(expected, "textMessages", 0, "shift", true);
    setMember(expected, "textMessages", 0, "gui", false);
    setMember(expected, "textMessages", 0, "numLock", QJsonValue());
    setMember(expected, "textMessages", 0, "key", 0x40);
    setMember(expected, "textMessages", 1, "label", QStringLiteral("L2"));
    setMember(expected, "textMessages", 1, "content", QStringLiteral("\u4e2d"));
    EXPECT_EQ(QJsonDocument::fromJson(result.out).object(), expected);
}

TEST_F(ClipboardCommands, PasteReportsEachRefusedPieceOnALineAndKeepsTheField)
{
    // The block anchors at macro row index 2, reported as "Macros row 3". The 10-character label
    // and "maybe" are refused and those fields keep "CQ" and true. The lone "\r" at the end is not
    // a line end: it stays part of the Key piece, and the message shows a mark for it. The refused
    // key leaves macro 4's key at 1, and its empty flag pieces set all five flags to null.
    const ToolResult result
        = paste(grid("macros", {"2,1"}), "ABCDEFGHIJ\tmaybe\tfalse\r\nx\t\t\t\t\t\tNo Such Key\r");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err,
              QByteArray("macrofile-tool: refused: Macros row 3, \"Label\" is longer than 9 "
                         "characters\n"
                         "macrofile-tool: refused: Macros row 3, \"Ctrl\" takes true, false, 1 or "
                         "0, not \"maybe\"\n"
                         "macrofile-tool: refused: Macros row 4, \"Key\" has no key named \"No "
                         "Such Key\xe2\x90\x8d\"\n"));
    QJsonObject expected = fullDocument(kDocument);
    setMember(expected, "macros", 3, "label", QStringLiteral("x"));
    for (const char *flag : {"ctrl", "alt", "shift", "gui", "numLock"})
        setMember(expected, "macros", 3, flag, QJsonValue());
    EXPECT_EQ(QJsonDocument::fromJson(result.out).object(), expected);
}

// What lies below row 50 or right of the last column is left out, and one line says how much.
TEST_F(ClipboardCommands, PasteSaysHowManyRowsAndColumnsWereLeftOut)
{
    // rows lines of `pieces` cells each, such as "L\tx\tx\r\n" for three pieces.
    const auto lines = [](int rows, int pieces) {
        QByteArray text;
        for (int row = 0; row < rows; ++row) {
            for (int piece = 0; piece < pieces; ++piece)
                text += piece == 0 ? "L" : "\tx";
            text += "\r\n";
        }
        return text;
    };
    // Anchored at row 45, 10000 rows fit only rows 45 to 49, so 5 land and 9995 are left out. At
    // column 8 only one piece fits, so 4 of 5 are left out. At 48,8 a 3-by-3 block keeps 2 rows
    // and 1 column, leaving out 1 row and 2 columns.
    const struct
    {
        const char *name;
        const char *anchor;
        QByteArray clipboard;
        QByteArray err;
    } cases[] = {
        {"fits", "0,1", lines(50, 1), {}},
        {"by rows", "45,1", lines(10000, 1), "left out: 9995 rows, 0 columns\n"},
        {"by columns", "0,8", lines(1, 5), "left out: 0 rows, 4 columns\n"},
        {"by both", "48,8", lines(3, 3), "left out: 1 rows, 2 columns\n"},
    };
    for (const auto &c : cases) {
        const ToolResult result = paste(grid("macros", {c.anchor}), c.clipboard);
        EXPECT_EQ(result.exitCode, 0) << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
        EXPECT_TRUE(QJsonDocument::fromJson(result.out).isObject()) << c.name;
    }
}

TEST_F(ClipboardCommands, NoTextChangesNothingWhileEmptyTextIsOneEmptyPiece)
{
    // --no-text stands for a clipboard without text and leaves the document as it was.
    const ToolResult noText
        = runTool(QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"2,8", "3,1"})
                  + QStringList {QStringLiteral("--no-text")});
    EXPECT_EQ(noText.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(noText.out).object(), fullDocument(kDocument));

    // An empty clipboard is one empty piece. At the anchor 2,1 it sets macro 3's label from "CQ"
    // to the empty text and leaves "CQ TEST" in column 8.
    const ToolResult empty = paste(grid("macros", {"2,8", "3,1"}), "");
    EXPECT_EQ(empty.exitCode, 0);
    QJsonObject expected = fullDocument(kDocument);
    setMember(expected, "macros", 2, "label", QStringLiteral(""));
    EXPECT_EQ(QJsonDocument::fromJson(empty.out).object(), expected);
}

TEST_F(ClipboardCommands, PasteReadsBadUtf8AsReplacementCharacters)
{
    // The literal is split in two so that 'b' does not join the hex escape "\xfe". Each of the two
    // bad bytes becomes its own U+FFFD.
    const ToolResult result = paste(grid("macros", {"0,8"}),
                                    "a\xff\xfe"
                                    "b");
    EXPECT_EQ(result.exitCode, 0);
    const QJsonValue content = QJsonDocument::fromJson(result.out)
                                   .object()
                                   .value(QStringLiteral("macros"))
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value(QStringLiteral("content"));
    EXPECT_EQ(content, QJsonValue(QStringLiteral("a\ufffd\ufffdb")));
}

TEST_F(ClipboardCommands, CopyPrintsTheExactTextAsUtf8)
{
    struct Case
    {
        std::vector<const char *> cells;
        QByteArray text;
    };
    // Copy prints cells in row order, whatever order they were selected in. Cells join with tabs
    // and rows with "\r\n", with nothing after the last cell. Macro 3's whole row starts with its
    // number, shows flags as "True", "False" or blank, and names key 58. A null label copies as
    // empty text.
    const Case cases[] = {
        {{"2,0", "2,1", "2,2", "2,3", "2,4", "2,5", "2,6", "2,7", "2,8"},
         "3\tCQ\tTrue\tFalse\t\t\t\tKeyboard F1\tCQ TEST"},
        {{"3,8", "2,7", "2,8", "3,7"},
         "Keyboard F1\tCQ TEST\r\n0x01 (not in key list)\tcaf\xc3\xa9 \xe4\xb8\xad"},
        {{"0,1"}, ""},
    };
    for (const Case &c : cases) {
        const ToolResult result = copy(grid("macros", c.cells));
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, c.text);
    }
}

// As in the program, Copy takes one block of cells: pasting a copy with gaps would empty the
// cells between, so the tool prints nothing and says why.
TEST_F(ClipboardCommands, CopyOfASelectionWithGapsIsRefused)
{
    // Cells 2,0 and 2,8 span the 9 cells of row 3 from Number to Content and leave 7 out, so the
    // copy is refused with exit 2 and nothing on standard output.
    const ToolResult result = copy(grid("macros", {"2,0", "2,8"}));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, QByteArray());
    EXPECT_TRUE(result.err.startsWith(
        "macrofile-tool: Copy takes one block of cells: the selection leaves out 7 of the 9 cells "
        "from Macros row 3, \"Number\" to row 3, \"Content\", so nothing was copied.\n"))
        << result.err.toStdString();
}

TEST_F(ClipboardCommands, BlockCopiedFromOneGridLandsInTheOther)
{
    // Rows 2 and 3 from Label to Content, 16 cells in all, leaving Number out so the block can
    // land on columns 1 to 8.
    QStringList block {QStringLiteral("--grid"), QStringLiteral("macros"),
                       QStringLiteral("--select")};
    for (int row = 2; row <= 3; ++row) {
        for (int column = 1; column <= 8; ++column)
            block << QStringLiteral("%1,%2").arg(row).arg(column);
    }
    const ToolResult copied = copy(block);
    ASSERT_EQ(copied.exitCode, 0);
    // Anchored at text message row 10, the two copied rows become text messages 11 and 12.
    const ToolResult pasted = paste(grid("textMessages", {"10,1"}), copied.out);
    EXPECT_EQ(pasted.exitCode, 0);
    EXPECT_EQ(pasted.err, QByteArray());
    const QJsonObject before = fullDocument(kDocument);
    const QJsonObject after = QJsonDocument::fromJson(pasted.out).object();
    // Pasting into one grid leaves the other grid's records exactly as they were.
    EXPECT_EQ(after.value(QStringLiteral("macros")), before.value(QStringLiteral("macros")));
    const QJsonArray sources = before.value(QStringLiteral("macros")).toArray();
    const QJsonArray targets = after.value(QStringLiteral("textMessages")).toArray();
    for (int i = 0; i < 2; ++i) {
        QJsonObject source = sources.at(2 + i).toObject();
        source.insert(QStringLiteral("number"), 11 + i);
        // A blank text stays blank, now set to the empty text.
        for (const char *text : {"label", "content"}) {
            if (source.value(QLatin1StringView(text)).isNull())
                source.insert(QLatin1StringView(text), QStringLiteral(""));
        }
        // Apart from their numbers and blank texts, the pasted records equal the sources. Flags
        // shown blank come back null and "False" comes back false.
        EXPECT_EQ(targets.at(10 + i).toObject(), source) << i;
    }
}

TEST_F(ClipboardCommands, BadArgumentsPrintUsageAndExit2)
{
    const QString clip = writeFile(QStringLiteral("clip.txt"), "x");
    const QString c = QStringLiteral("--clipboard");
    const QString n = QStringLiteral("--no-text");
    // Each case breaks one rule. These are a grid name with the wrong case ("Macros"), a row past
    // 49 or a column past 8, a negative, short, long, non-numeric or space-led cell, and a paste
    // without exactly one of --clipboard FILE or --no-text. Also covered are an unknown option, a
    // missing document, copy given --clipboard or --no-text, an empty selection, a repeated grid
    // and a missing --select.
    const QStringList cases[] = {
        {QStringLiteral("paste")},
        {QStringLiteral("paste"), m_doc},
        {QStringLiteral("paste"), m_doc, QStringLiteral("--select"), QStringLiteral("0,1"), n},
        {QStringLiteral("paste"), m_doc, QStringLiteral("--grid"), QStringLiteral("Macros"),
         QStringLiteral("--select"), QStringLiteral("0,1"), n},
        {QStringLiteral("paste"), m_doc, QStringLiteral("--grid")},
        {QStringLiteral("paste"), m_doc, QStringLiteral("--grid"), QStringLiteral("macros"), n},
        {QStringLiteral("paste"), m_doc, QStringLiteral("--grid"), QStringLiteral("macros"),
         QStringLiteral("--select"), n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"50,1"}) + QStringList {n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"0,9"}) + QStringList {n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"-1,0"}) + QStringList {n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"1"}) + QStringList {n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"1,2,3"}) + QStringList {n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"a,b"}) + QStringList {n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {" 1,2"}) + QStringList {n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"0,1"}),
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"0,1"})
            + QStringList {c, clip, n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"0,1"}) + QStringList {n, n},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"0,1"}) + QStringList {c},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"0,1"})
            + QStringList {n, QStringLiteral("--verbose")},
        QStringList {QStringLiteral("paste")} + grid("macros", {"0,1"}) + QStringList {n},
        QStringList {QStringLiteral("copy"), m_doc} + grid("macros", {"0,1"})
            + QStringList {c, clip},
        QStringList {QStringLiteral("copy"), m_doc} + grid("macros", {"0,1"}) + QStringList {n},
        QStringList {QStringLiteral("copy"), m_doc} + grid("macros", {}),
        QStringList {QStringLiteral("copy"), m_doc} + grid("macros", {"0,1"})
            + grid("macros", {"0,1"}),
        QStringList {QStringLiteral("copy"), m_doc, QStringLiteral("--grid"),
                     QStringLiteral("macros")},
    };
    for (const QStringList &args : cases) {
        const ToolResult result = runTool(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains("Usage:")) << args.join(u' ').toStdString();
        EXPECT_EQ(result.out, QByteArray()) << args.join(u' ').toStdString();
    }
}

TEST_F(ClipboardCommands, UnreadableFilesAreIoErrors)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.json"));
    // A missing document, a missing clipboard file and a folder given as the clipboard each exit 1
    // with a single line on standard error.
    const QStringList cases[] = {
        QStringList {QStringLiteral("copy"), missing} + grid("macros", {"0,1"}),
        QStringList {QStringLiteral("paste"), missing} + grid("macros", {"0,1"})
            + QStringList {QStringLiteral("--no-text")},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"0,1"})
            + QStringList {QStringLiteral("--clipboard"), missing},
        QStringList {QStringLiteral("paste"), m_doc} + grid("macros", {"0,1"})
            + QStringList {QStringLiteral("--clipboard"), m_dir.path()},
    };
    for (const QStringList &args : cases) {
        const ToolResult result = runTool(args);
        EXPECT_EQ(result.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_EQ(result.out, QByteArray());
    }
}

TEST_F(ClipboardCommands, RejectedDocumentExits2)
{
    // Key 300 does not fit in a byte, so the tool rejects the document before copying anything.
    const QString bad = writeFile(QStringLiteral("bad.json"), R"({"macros": [{"key": 300}]})");
    const ToolResult result
        = runTool(QStringList {QStringLiteral("copy"), bad} + grid("macros", {"0,1"}));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, QByteArray());
}

} // namespace
