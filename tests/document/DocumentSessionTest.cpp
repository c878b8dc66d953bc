/*
 * Drives DocumentSession as a window would, through its table models and commands. It checks the
 * undo history, the changed state, the file path, the read-back check, the marks and the signals
 * the session emits. Sample files are written with writeMacroFile into a temporary directory, so
 * open has real bytes to read. Several tests record the document after each step and compare it
 * after undo and redo, so each step is seen to restore exactly the state it left.
 */
#include "TestDocuments.h"
#include "TestFiles.h"

#include "document/DocumentHistory.h"
#include "document/DocumentSession.h"
#include "document/RecordTableModel.h"
#include "macrofile/ReadBackCheck.h"
#include "model/KeyCombination.h"

#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace OstrelMacroTextMessageUtility;

namespace {

using Step = std::function<void(DocumentSession &, const QString &file)>;

// Edits through the Macros model as a view would. QVERIFY returns from this helper on failure, and
// the failure is recorded for the running test.
void typeLabel(DocumentSession &session, int row, const QString &text)
{
    RecordTableModel &macros = session.tableModel(TableId::Macros);
    QVERIFY(macros.setData(macros.index(row, int(Column::Label)), text));
}

} // namespace

// The document's commands without a window: each is one undo step that undoes exactly, "changed"
// means changed as shown, the file follows the document, and the read-back check runs once per
// step. (What changes nothing shown is no step: UndoRedoTest has those cases, from the window.)
class DocumentSessionTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function; all of them share the one temporary directory.
    void init();

    void commandsAreOneStepEachAndUndoExactly();
    void readBackCheckRunsOncePerStep_data();
    void readBackCheckRunsOncePerStep();
    void marksReachTheModelsAsChangedBackgroundAndTooltip();
    void fileFollowsTheDocumentThroughNewOpenUndoAndRedo();
    void changedMeansChangedAsShown();
    void pasteSaysWhatItWroteAndHowManyCellsChanged();
    void typedValueIsAStepUnlessTheTableRefusesIt_data();
    void typedValueIsAStepUnlessTheTableRefusesIt();
    void stepsSayWhatTheyChanged_data();
    void stepsSayWhatTheyChanged();
    void copyTakesOneBlockAsTextAndTable();

private:
    // Writes the document's file bytes to name in the temporary directory, and returns the path,
    // or an empty string if writing failed.
    QString writeSample(const QString &name, const Document &document);

    QTemporaryDir m_dir;
};

void DocumentSessionTest::init()
{
    QVERIFY(m_dir.isValid());
}

QString DocumentSessionTest::writeSample(const QString &name, const Document &document)
{
    const QString path = m_dir.filePath(name);
    if (!writeFile(path, writeMacroFile(document)))
        return {};
    return path;
}

void DocumentSessionTest::commandsAreOneStepEachAndUndoExactly()
{
    const Document sample
        = Testing::documentWith({{TableId::TextMessages, 2, u"QRV", {}, 0x05, u"QRV?"}}, true);
    const QString file = writeSample(QStringLiteral("sample.txt"), sample);
    DocumentSession session;
    // seen starts with the fresh document, so after the n-th command the history index must be n,
    // which is one step per command.
    std::vector<Document> seen {session.document()};
    const std::vector<std::function<void()>> commands {
        [&] { typeLabel(session, 0, QStringLiteral("typed")); },
        [&] { QVERIFY(session.open(file).opened); },
        [&] {
            session.paste(TableId::Macros, {{1, 1}}, u"a\tb");
        },
        [&] {
            session.clear(TableId::TextMessages, {{2, 1}});
        },
        [&] {
            session.setKey(TableId::Macros, 1,
                           KeyCombination {.ctrl = true, .shift = true, .key = 0x04});
        },
        [&] { session.newDocument(); },
    };
    for (const auto &command : commands) {
        command();
        QCOMPARE(session.history().index(), int(seen.size()));
        seen.push_back(session.document());
    }
    // Undo walks back through every recorded state to the fresh one, where a further undo fails.
    // Redo then replays each state in order until it too fails.
    for (std::size_t back = seen.size() - 1; back > 0; --back) {
        QVERIFY(session.undo());
        QVERIFY(session.document() == seen[back - 1]);
    }
    QVERIFY(!session.undo());
    for (std::size_t forward = 1; forward < seen.size(); ++forward) {
        QVERIFY(session.redo());
        QVERIFY(session.document() == seen[forward]);
    }
    QVERIFY(!session.redo());
}

// The file argument is used only by the Open row.
void DocumentSessionTest::readBackCheckRunsOncePerStep_data()
{
    QTest::addColumn<Step>("step");
    QTest::newRow("edit") << Step([](DocumentSession &session, const QString &) {
        typeLabel(session, 2, QStringLiteral("caf\u00e9"));
    });
    // New and Clear first paste a value, since a step that changes nothing shown is no step; these
    // rows make two steps.
    QTest::newRow("New") << Step([](DocumentSession &session, const QString &) {
        session.paste(TableId::TextMessages, {{49, 8}}, u"last");
        session.newDocument();
    });
    QTest::newRow("Open") << Step(
        [](DocumentSession &session, const QString &file) { QVERIFY(session.open(file).opened); });
    QTest::newRow("Paste") << Step([](DocumentSession &session, const QString &) {
        session.paste(TableId::Macros, {{0, 1}}, u"a\tb\nc\td");
    });
    QTest::newRow("Clear") << Step([](DocumentSession &session, const QString &) {
        session.paste(TableId::Macros, {{0, 1}}, u"a");
        session.clear(TableId::Macros, {{0, 1}});
    });
    QTest::newRow("Set Key") << Step([](DocumentSession &session, const QString &) {
        session.setKey(TableId::TextMessages, 7, KeyCombination {.alt = true, .key = 0x3A});
    });
}

void DocumentSessionTest::readBackCheckRunsOncePerStep()
{
    QFETCH(Step, step);
    const QString file = writeSample(QStringLiteral("full.txt"), Testing::fullDocument());
    DocumentSession session;
    QCOMPARE(session.readBackCheckCount(), 1); // at start

    step(session, file);
    // steps comes from the history because some rows make two. For Clear the count is 3 after the
    // steps, 5 after undoing both and 7 after redoing both.
    const int steps = session.history().count();
    QVERIFY(steps > 0);
    QCOMPARE(session.readBackCheckCount(), 1 + steps);
    const std::vector<ReadBackProblem> after = session.readBack().problems();
    // The session's stored problems match a fresh checkReadBack of its document, so they are
    // current.
    QVERIFY(after == checkReadBack(session.document()));

    for (int undo = 1; undo <= steps; ++undo) {
        QVERIFY(session.undo());
        QCOMPARE(session.readBackCheckCount(), 1 + steps + undo);
    }
    // Undone to the fresh document, there are no problems; redone, the same problems as before
    // return.
    QVERIFY(session.readBack().problems().empty());
    for (int redo = 1; redo <= steps; ++redo) {
        QVERIFY(session.redo());
        QCOMPARE(session.readBackCheckCount(), 1 + 2 * steps + redo);
    }
    QVERIFY(session.readBack().problems() == after);
}

// Typing a label on row 4 gives that cell a mark, which the model shows as a tooltip and a
// background.
void DocumentSessionTest::marksReachTheModelsAsChangedBackgroundAndTooltip()
{
    DocumentSession session;
    RecordTableModel *macros = &session.tableModel(TableId::Macros);
    QSignalSpy changes(macros, &QAbstractItemModel::dataChanged);
    const QModelIndex label = macros->index(4, int(Column::Label));

    typeLabel(session, 4, QStringLiteral("no key"));

    QVERIFY(macros->data(label, Qt::ToolTipRole).isValid());
    QVERIFY(macros->data(label, Qt::BackgroundRole).isValid());
    // The edit itself, then the mark as a change of the marked cells' background and tooltip.
    QCOMPARE(changes.size(), 2);
    // Arguments 0 and 1 of dataChanged are the changed range's corners and argument 2 its roles;
    // the range must cover row 4's Label cell.
    const QList<int> roles = changes[1][2].value<QList<int>>();
    QVERIFY(roles.contains(Qt::BackgroundRole));
    QVERIFY(roles.contains(Qt::ToolTipRole));
    const QModelIndex topLeft = changes[1][0].toModelIndex();
    const QModelIndex bottomRight = changes[1][1].toModelIndex();
    QVERIFY(topLeft.row() <= 4 && bottomRight.row() >= 4);
    QVERIFY(topLeft.column() <= label.column() && bottomRight.column() >= label.column());

    changes.clear();
    QVERIFY(session.undo());
    QVERIFY(!macros->data(label, Qt::ToolTipRole).isValid());
    // Undo removes the mark, again as one edit signal and one mark signal.
    QCOMPARE(changes.size(), 2);
}

void DocumentSessionTest::fileFollowsTheDocumentThroughNewOpenUndoAndRedo()
{
    const QString first
        = writeSample(QStringLiteral("first.txt"),
                      Testing::documentWith({{TableId::Macros, 0, u"one", {}, 0x04, u"1"}}, true));
    const QString second
        = writeSample(QStringLiteral("second.txt"),
                      Testing::documentWith({{TableId::Macros, 0, u"two", {}, 0x05, u"2"}}, true));
    DocumentSession session;
    QCOMPARE(session.filePath(), QString());

    // The file path goes first, second, then first on undo and second on redo. New clears it; undo
    // gives second, then first, then the start, which has no file.
    QVERIFY(session.open(first).opened);
    QCOMPARE(session.fileName(), QStringLiteral("first.txt"));
    QVERIFY(session.open(second).opened);
    QCOMPARE(session.fileName(), QStringLiteral("second.txt"));
    QVERIFY(session.undo());
    QCOMPARE(session.fileName(), QStringLiteral("first.txt"));
    QVERIFY(session.redo());
    QCOMPARE(session.fileName(), QStringLiteral("second.txt"));
    session.newDocument();
    QCOMPARE(session.fileName(), QString());
    QVERIFY(session.undo());
    QCOMPARE(session.fileName(), QStringLiteral("second.txt"));
    QVERIFY(session.undo());
    QVERIFY(session.undo());
    QCOMPARE(session.fileName(), QString());

    const QString saved = m_dir.filePath(QStringLiteral("saved.txt"));
    // saveAs returns an empty text on success and makes the saved path the session's file.
    QCOMPARE(session.saveAs(saved), QString());
    QCOMPARE(session.filePath(), saved);
}

void DocumentSessionTest::changedMeansChangedAsShown()
{
    DocumentSession session;
    QVERIFY(!session.isChanged());
    typeLabel(session, 0, QStringLiteral("x"));
    QVERIFY(session.isChanged());
    typeLabel(session, 0, QString());
    // The label is set to the empty text now, which looks and saves as the unset one at start.
    QVERIFY(!session.isChanged());
    // Undo returns to "x", which shows differently from the start.
    QVERIFY(session.undo());
    QVERIFY(session.isChanged());

    const QString file = m_dir.filePath(QStringLiteral("changed.txt"));
    // Saving makes the "x" state the one that isChanged compares against.
    QCOMPARE(session.saveAs(file), QString());
    QVERIFY(!session.isChanged());
    QVERIFY(session.undo());
    QVERIFY(session.isChanged());
    QVERIFY(session.redo());
    QVERIFY(!session.isChanged());
    // Two steps away from the saved state, and back at what it shows.
    typeLabel(session, 0, QStringLiteral("y"));
    typeLabel(session, 0, QStringLiteral("x"));
    QVERIFY(!session.isChanged());
}

void DocumentSessionTest::pasteSaysWhatItWroteAndHowManyCellsChanged()
{
    DocumentSession session;
    typeLabel(session, 1, QStringLiteral("same"));
    // CR LF separates rows, and the empty third line is still a row, so four rows from row 0 give
    // a written range of rows 0 to 3 of column 1.
    const DocumentSession::PasteOutcome outcome
        = session.paste(TableId::Macros, {{0, 1}}, u"new\r\nsame\r\n\r\nlast");
    QVERIFY(outcome.result.written);
    QVERIFY(*outcome.result.written == (CellRect {{0, 1}, {3, 1}}));
    QCOMPARE(outcome.changedCells, 2); // "new" and "last"; "same" and "" show what was there
    QVERIFY(outcome.result.refusals.empty());
}

void DocumentSessionTest::typedValueIsAStepUnlessTheTableRefusesIt_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<FieldValue>("value");
    QTest::addColumn<SetStatus>("status");
    QTest::newRow("label of 9") << Column::Label << FieldValue(std::u16string(9, u'L'))
                                << SetStatus::Stored;
    QTest::newRow("label of 10") << Column::Label << FieldValue(std::u16string(10, u'L'))
                                 << SetStatus::TooLong;
    QTest::newRow("number") << Column::Number << FieldValue(12) << SetStatus::ReadOnly;
    QTest::newRow("text in a flag")
        << Column::Ctrl << FieldValue(std::u16string(u"x")) << SetStatus::WrongKind;
}

void DocumentSessionTest::typedValueIsAStepUnlessTheTableRefusesIt()
{
    QFETCH(Column, column);
    QFETCH(FieldValue, value);
    QFETCH(SetStatus, status);
    DocumentSession session;
    const Document before = session.document();
    // The cell is Text Messages row 6, read back through the table after the write.
    const Cell cell {6, int(column)};

    QCOMPARE(session.setField(TableId::TextMessages, cell, value), status);

    const bool stored = status == SetStatus::Stored;
    // Only a stored value makes a history step, marks the document changed and can be undone.
    // Either way the document ends equal to before, as the last check shows.
    QCOMPARE(session.history().count(), stored ? 1 : 0);
    QCOMPARE(session.document().textMessagesDataTable.field(cell.row, cell.column)
                 == std::optional<FieldValue>(value),
             stored);
    QCOMPARE(session.isChanged(), stored);
    QCOMPARE(session.undo(), stored);
    QVERIFY(session.document() == before);
}

void DocumentSessionTest::stepsSayWhatTheyChanged_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QList<TableArea>>("fields");
    QTest::addColumn<int>("replaced");
    const int label = int(Column::Label);
    QTest::newRow("typed value") << Step([](DocumentSession &session, const QString &) {
        session.setField(TableId::Macros, {3, label}, FieldValue(std::u16string(u"typed")));
    }) << QList<TableArea> {{TableId::Macros, {{3, label}, {3, label}}}}
                                 << 0;
    QTest::newRow("Paste") << Step([](DocumentSession &session, const QString &) {
        session.paste(TableId::TextMessages, {{1, label}}, u"a\nb");
    }) << QList<TableArea> {{TableId::TextMessages, {{1, label}, {2, label}}}}
                           << 0;
    QTest::newRow("Clear") << Step([](DocumentSession &session, const QString &) {
        session.clear(TableId::Macros, {{0, label}});
    }) << QList<TableArea> {{TableId::Macros, {{0, label}, {0, label}}}}
                           << 0;
    // A key combination is announced as one range, from the Ctrl column to the Key column of its
    // row.
    QTest::newRow("Set Key") << Step([](DocumentSession &session, const QString &) {
        session.setKey(TableId::TextMessages, 2, KeyCombination {.alt = true, .key = 0x3A});
    })
                             << QList<TableArea> {{TableId::TextMessages,
                                                   {{2, int(Column::Ctrl)}, {2, int(Column::Key)}}}}
                             << 0;
    // New and Open announce no cells, only one replacement of the whole document.
    QTest::newRow("New") << Step(
        [](DocumentSession &session, const QString &) { session.newDocument(); })
                         << QList<TableArea> {} << 1;
    QTest::newRow("Open") << Step(
        [](DocumentSession &session, const QString &file) { QVERIFY(session.open(file).opened); })
                          << QList<TableArea> {} << 1;
}

// Each row runs one step, checks the fieldsChanged ranges and documentReplaced count, and then
// checks that undo emits the same.
void DocumentSessionTest::stepsSayWhatTheyChanged()
{
    QFETCH(Step, step);
    QFETCH(QList<TableArea>, fields);
    QFETCH(int, replaced);
    const QString file = writeSample(QStringLiteral("full.txt"), Testing::fullDocument());
    DocumentSession session;
    // Something for New to clear and Clear to take.
    session.paste(TableId::Macros, {{0, int(Column::Label)}}, u"first");
    QList<TableArea> announced;
    int replacements = 0;
    // Connected after the setup paste, so only the step's own signals are counted. Using the
    // session as context ends the connections with it.
    connect(&session, &DocumentSession::fieldsChanged, &session,
            [&announced](TableId table, CellRect cells) {
                announced.append({table, cells});
            });
    connect(&session, &DocumentSession::documentReplaced, &session,
            [&replacements] { ++replacements; });

    step(session, file);
    QCOMPARE(announced, fields);
    QCOMPARE(replacements, replaced);

    // Undo says the same of the same cells.
    announced.clear();
    replacements = 0;
    QVERIFY(session.undo());
    QCOMPARE(announced, fields);
    QCOMPARE(replacements, replaced);
}

void DocumentSessionTest::copyTakesOneBlockAsTextAndTable()
{
    DocumentSession session;
    // The paste puts "a" in row 0 and "c" in row 1 of Label. Copying rows 0 and 2 later leaves row
    // 1 out between them.
    session.paste(TableId::Macros, {{0, int(Column::Label)}}, u"a\nc");
    const int label = int(Column::Label);

    const DocumentSession::CopyOutcome block
        = session.copy(TableId::Macros, {{0, label}, {1, label}});
    QVERIFY(block.refusal.isEmpty());
    QVERIFY(block.data);
    // Rows are joined with CR LF in the text form, and an HTML form is offered as well.
    QCOMPARE(block.data->text(), QStringLiteral("a\r\nc"));
    QVERIFY(block.data->hasHtml());
    QVERIFY(session.history().count() == 1); // copying changes nothing

    // Cells with a gap between them copy nothing, and say why.
    const DocumentSession::CopyOutcome gaps
        = session.copy(TableId::Macros, {{0, label}, {2, label}});
    QVERIFY(!gaps.data);
    QVERIFY(gaps.refusal.startsWith(QStringLiteral("Copy takes one block of cells")));
    // No cell: nothing to copy and nothing to say.
    const DocumentSession::CopyOutcome none = session.copy(TableId::Macros, {});
    QVERIFY(!none.data && none.refusal.isEmpty());
}

// Q_OBJECT in a .cpp file needs the moc output included below. QTEST_MAIN builds the application
// object and runs each private slot as a test.
QTEST_MAIN(DocumentSessionTest)
#include "DocumentSessionTest.moc"
