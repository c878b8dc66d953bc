/*
 * Runs Undo and Redo from the Edit menu over a main window opened anew for each test function and
 * data row. make, pasteAt and openBytes change the document the way a user would: through the
 * table models, the clipboard with the Paste action, or the Open action answered by the scripted
 * dialogs. The tests then compare the whole document, the history's size and the Edit menu's texts
 * and enabled states before and after each step. The random test keeps its own list of the
 * documents reached and checks that undoing and redoing walks back and forth through that list
 * exactly.
 */
#include "GridCells.h"
#include "MainWindowFixture.h"
#include "ReadBackShown.h"
#include "ScriptedDialogs.h"
#include "TestDocuments.h"
#include "TestFiles.h"

#include "document/DocumentHistory.h"
#include "document/DocumentSession.h"
#include "document/RecordTableModel.h"
#include "macrofile/MacroFileWriter.h"
#include "model/KeyTable.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <random>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The changes a user can make, for the tables of cases below.
enum class Change { LabelEdit, NumLockTick, TextNumLockTick, KeyChoice, Paste, New, Open };

// Where a case starts: the window as it opens, after New, after Open of a file, after an edit,
// or after an edit and then its value cleared again (the document then shows what it did at
// start).
enum class Start { Fresh, AfterNew, Opened, Edited, EditedThenCleared };

// What a user does that changes nothing shown.
enum class NoChange {
    RefusedEdit,
    EditorClosedWithoutTyping,
    SameKeyAgain,
    PasteOfWhatIsThere,
    PasteOfRefusedPieces,
    PasteOfEmptyText,
    DeleteOnBlankBlock,
    DeleteOnBlankCells,
    // This and the next row are the only steps whose data row expects an error message.
    OpenOfMissingFile,
    OpenOfFolder,
    OpenOfTheSameFile,
    // The only step whose data row expects a save, after which the document no longer counts as
    // changed.
    CopyAndSaveAs,
    // Tried only where the document already shows nothing: fresh, after New, or after an edit that
    // was cleared again.
    New,
};

} // namespace

// Undo and Redo from the Edit menu over every kind of change of the document.
class UndoRedoTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    // Opens the window without showing it; the slots that need focus or typed keys call showWindow
    // themselves.
    void init();
    // Closing here, with init opening again, gives every test function and data row a window with
    // an empty history.
    void cleanup();

    void editMenuNamesTheStepsAndDisablesWhatCannotBeDone_data();
    void editMenuNamesTheStepsAndDisablesWhatCannotBeDone();
    void whatChangesNothingAddsNoStep_data();
    void whatChangesNothingAddsNoStep();
    void randomChangesAreUndoneAndRedoneExactly_data();
    void randomChangesAreUndoneAndRedoneExactly();
    void undoAndRedoSelectAndShowTheChangedCells_data();
    void undoAndRedoSelectAndShowTheChangedCells();
    void undoKeysReachTheMenuFromInsideAGrid_data();
    void undoKeysReachTheMenuFromInsideAGrid();
    void ctrlZInAnOpenEditorUndoesTheTyping();
    void historyIsBounded();

private:
    void make(Change change);
    // The fresh document shows a text, as if it had been there from the start: New of a document
    // that shows nothing is no step.
    void showSomething();
    void pasteAt(TableId table, int row, int column, const QString &text);
    void openBytes(const QByteArray &bytes);
    // Both grids mark exactly the cells that the check names for the document shown.
    void verifyReadBackMarks(const QString &when);

    // Holds every file the tests write; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Numbers the files openBytes writes (file1.txt, file2.txt, …), so an Open never reads the
    // path opened just before, a case whatChangesNothingAddsNoStep shows can add no step.
    int m_files = 0;
};

void UndoRedoTest::init()
{
    openWindow();
}

void UndoRedoTest::cleanup()
{
    closeWindow();
}

// Pastes text with its top-left cell at (row, column), the way a user would: by selection,
// clipboard and the menu's Paste.
void UndoRedoTest::pasteAt(TableId table, int row, int column, const QString &text)
{
    // Only this grid may hold a selection when Paste runs, so a selection left in the other grid
    // cannot pull the paste there.
    grid(table == TableId::Macros ? TableId::TextMessages : TableId::Macros)->clearSelection();
    RecordGridView *view = grid(table);
    // ClearAndSelect leaves just this cell selected.
    view->selectionModel()->select(view->model()->index(row, column),
                                   QItemSelectionModel::ClearAndSelect);
    // Tabs separate cells and line breaks separate rows, as the random test builds its blocks.
    QApplication::clipboard()->setText(text);
    action("pasteToolStripMenuItem")->trigger();
}

void UndoRedoTest::openBytes(const QByteArray &bytes)
{
    // The increment comes first, so the first file is file1.txt.
    const QString path = m_dir.filePath(QStringLiteral("file%1.txt").arg(++m_files));
    QVERIFY(writeFile(path, bytes));
    // The scripted Open dialog answers with this path when the action asks for a file.
    m_dialogs->openAnswers = {path};
    action("openToolStripMenuItem")->trigger();
}

void UndoRedoTest::verifyReadBackMarks(const QString &when)
{
    // Both tables are checked after every step, because New and Open change both of them.
    for (const TableId table : {TableId::Macros, TableId::TextMessages})
        QVERIFY2(shownReadBackMarks(*model(table))
                     == expectedReadBackMarks(m_form->document(), table),
                 qPrintable(when));
}

// start makes the edited document the session's new starting point instead of adding an edit;
// editMenuNamesTheStepsAndDisablesWhatCannotBeDone shows Undo disabled again after undoing the New
// that follows.
void UndoRedoTest::showSomething()
{
    Document shown = m_form->document();
    shown.macrosDataTable.setContent(20, u"shown");
    m_form->session().start(shown);
}

// Each change uses fixed cells and values, so the editMenuNamesTheStepsAndDisablesWhatCannotBeDone
// rows can name the step it adds.
void UndoRedoTest::make(Change change)
{
    RecordTableModel *macros = model(TableId::Macros);
    RecordTableModel *texts = model(TableId::TextMessages);
    switch (change) {
    case Change::LabelEdit:
        // Row 2 is Macro 3 in the step's name, because rows count from 0 and names count from 1.
        QVERIFY(macros->setData(macros->index(2, int(Column::Label)), QStringLiteral("CQ")));
        break;
    case Change::NumLockTick:
        // Row 0, so the step is named for Macro 1.
        QVERIFY(macros->setData(macros->index(0, int(Column::NumLock)), int(Qt::Checked),
                                Qt::CheckStateRole));
        break;
    case Change::TextNumLockTick:
        // Row 4 of the text messages table, named Text Message 5.
        QVERIFY(texts->setData(texts->index(4, int(Column::NumLock)), int(Qt::Checked),
                               Qt::CheckStateRole));
        break;
    case Change::KeyChoice:
        // Any key code differing from the cell's value on a fresh document.
        QVERIFY(texts->setData(texts->index(4, int(Column::Key)), 0x3A));
        break;
    case Change::Paste:
        // The two tab-separated pieces fill the Label cell of row 10 and the column to its right,
        // the block that undoAndRedoSelectAndShowTheChangedCells expects to be selected.
        pasteAt(TableId::Macros, 10, int(Column::Label), QStringLiteral("A\ttrue"));
        break;
    case Change::New:
        action("newToolStripMenuItem")->trigger();
        break;
    case Change::Open:
        // A small macro file whose content differs from the fresh document, so the Open is a step.
        openBytes("# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n");
        break;
    }
}

// The step column holds the text the Edit menu shows after "Undo " or "Redo " once the change is
// made.
void UndoRedoTest::editMenuNamesTheStepsAndDisablesWhatCannotBeDone_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("step");
    QTest::newRow("label") << Change::LabelEdit << QStringLiteral("Edit of Macro 3 Label");
    QTest::newRow("check box") << Change::NumLockTick << QStringLiteral("Edit of Macro 1 Num Lock");
    QTest::newRow("text message check box")
        << Change::TextNumLockTick << QStringLiteral("Edit of Text Message 5 NumLock");
    QTest::newRow("key") << Change::KeyChoice << QStringLiteral("Edit of Text Message 5 Key");
    QTest::newRow("paste") << Change::Paste << QStringLiteral("Paste");
    QTest::newRow("new") << Change::New << QStringLiteral("New");
    QTest::newRow("open") << Change::Open << QStringLiteral("Open");
}

// Walks one change through do, Undo and Redo, checking the document and both menu items' texts and
// enabled states after each.
void UndoRedoTest::editMenuNamesTheStepsAndDisablesWhatCannotBeDone()
{
    QFETCH(Change, change);
    QFETCH(QString, step);
    QAction *undo = action("undoToolStripMenuItem");
    QAction *redo = action("redoToolStripMenuItem");
    const auto menuIs
        = [&](const QString &undoText, bool undoOn, const QString &redoText, bool redoOn) {
              // remove drops the '&' mnemonic marker before the texts are compared.
              QCOMPARE(undo->text().remove(u'&'), undoText);
              QCOMPARE(undo->isEnabled(), undoOn);
              QCOMPARE(redo->text().remove(u'&'), redoText);
              QCOMPARE(redo->isEnabled(), redoOn);
          };
    menuIs(QStringLiteral("Undo"), false, QStringLiteral("Redo"), false);
    // New over a document that shows nothing adds no step, so the document is made to show
    // something first.
    if (change == Change::New)
        showSomething();
    const Document start = m_form->document();

    make(change);
    const Document changed = m_form->document();
    QVERIFY(!(changed == start));
    menuIs(QStringLiteral("Undo ") + step, true, QStringLiteral("Redo"), false);

    // Undo restores the exact document and moves the step's name over to Redo.
    undo->trigger();
    QVERIFY(m_form->document() == start);
    menuIs(QStringLiteral("Undo"), false, QStringLiteral("Redo ") + step, true);

    redo->trigger();
    QVERIFY(m_form->document() == changed);
    menuIs(QStringLiteral("Undo ") + step, true, QStringLiteral("Redo"), false);
}

// Each row pairs a start state with a step that must leave the document and the history as they
// were.
void UndoRedoTest::whatChangesNothingAddsNoStep_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<NoChange>("step");
    QTest::addColumn<bool>("changed"); // the document differs from the one at start
    QTest::addColumn<bool>("tells"); // an error message says why nothing happened
    QTest::addColumn<bool>("saves"); // so the document is no longer changed afterwards

    // The Edited start leaves a key edit in place, so these rows expect a changed document; Fresh,
    // AfterNew and Opened expect an unchanged one.
    QTest::newRow("refused edit") << Start::Edited << NoChange::RefusedEdit << true << false
                                  << false;
    QTest::newRow("editor closed without typing")
        << Start::Edited << NoChange::EditorClosedWithoutTyping << true << false << false;
    QTest::newRow("same key again")
        << Start::Edited << NoChange::SameKeyAgain << true << false << false;
    QTest::newRow("paste that changes nothing")
        << Start::Edited << NoChange::PasteOfWhatIsThere << true << false << false;
    QTest::newRow("paste with every piece refused")
        << Start::Edited << NoChange::PasteOfRefusedPieces << true << false << false;
    QTest::newRow("empty text pasted over an unset one")
        << Start::Fresh << NoChange::PasteOfEmptyText << false << false << false;
    QTest::newRow("Delete on blank cells")
        << Start::Fresh << NoChange::DeleteOnBlankBlock << false << false << false;
    QTest::newRow("Delete on blank cells after New")
        << Start::AfterNew << NoChange::DeleteOnBlankCells << false << false << false;
    QTest::newRow("open of a missing file")
        << Start::Edited << NoChange::OpenOfMissingFile << true << true << false;
    QTest::newRow("open of a folder")
        << Start::Edited << NoChange::OpenOfFolder << true << true << false;
    QTest::newRow("Open of the file just opened")
        << Start::Opened << NoChange::OpenOfTheSameFile << false << false << false;
    QTest::newRow("copy and save as")
        << Start::Edited << NoChange::CopyAndSaveAs << true << false << true;
    QTest::newRow("New on a fresh document")
        << Start::Fresh << NoChange::New << false << false << false;
    QTest::newRow("New twice") << Start::AfterNew << NoChange::New << false << false << false;
    // The key is set and then cleared, so the document again shows what it did at start; the row
    // expects it to count as unchanged, and New over it adds no step.
    QTest::newRow("new of a cleared document")
        << Start::EditedThenCleared << NoChange::New << false << false << false;
}

// Builds the start state, records the document, the history's size and the Undo text, runs the
// step, and then expects all of them unchanged with Redo disabled.
void UndoRedoTest::whatChangesNothingAddsNoStep()
{
    QFETCH(Start, start);
    QFETCH(NoChange, step);
    QFETCH(bool, changed);
    QFETCH(bool, tells);
    QFETCH(bool, saves);
    QVERIFY(showWindow());
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    RecordTableModel *macros = model(TableId::Macros);
    // Written once per row: the Opened start and the open of the same file both read it.
    const QString file = m_dir.filePath(QStringLiteral("same.txt"));
    QVERIFY(writeFile(file,
                      writeMacroFile(Testing::documentWith(
                          {{TableId::Macros, 0, u"CQ", {}, 0x04, u"CQ CQ"}}, true))));
    // Keys go to whichever widget has the focus, so shortcuts travel through the grid the way a
    // user's keys do.
    const auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // Several blocks end up in one selection, so Delete acts on cells that are not next to each
    // other.
    const auto deleteIn = [&](const QList<QItemSelectionRange> &blocks) {
        view->clearSelection();
        for (const QItemSelectionRange &block : blocks)
            view->selectionModel()->select(QItemSelection(block.topLeft(), block.bottomRight()),
                                           QItemSelectionModel::Select);
        view->setFocus();
        keys(Qt::Key_Delete);
    };

    switch (start) {
    case Start::Fresh:
        break;
    case Start::AfterNew:
        keys(Qt::Key_N, Qt::ControlModifier);
        break;
    case Start::Opened:
        m_dialogs->openAnswers = {file};
        keys(Qt::Key_O, Qt::ControlModifier);
        // Confirms the file was read before the step runs.
        QCOMPARE(m_form->document().macrosDataTable.record(0).label, u"CQ");
        break;
    case Start::Edited:
    case Start::EditedThenCleared:
        // New first, so the key edit that follows is the newest step and its name can be checked.
        action("newToolStripMenuItem")->trigger();
        QVERIFY(macros->setData(macros->index(0, int(Column::Key)), 4));
        QCOMPARE(action("undoToolStripMenuItem")->text().remove(u'&'),
                 QStringLiteral("Undo Edit of Macro 1 Key"));
        if (start == Start::EditedThenCleared)
            QVERIFY(macros->setData(macros->index(0, int(Column::Key)), QVariant()));
        break;
    }
    const Document before = m_form->document();
    const int steps = m_form->session().history().count();
    // The newest step's name, which the step must not replace.
    const QString last = action("undoToolStripMenuItem")->text().remove(u'&');
    QCOMPARE(m_form->session().isChanged(), changed);

    switch (step) {
    case NoChange::RefusedEdit:
        // setData refuses this text, returning false.
        QVERIFY(
            !macros->setData(macros->index(1, int(Column::Label)), QStringLiteral("ten chars!")));
        break;
    case NoChange::EditorClosedWithoutTyping:
        // An empty text over an unset label is accepted, yet the document must compare equal
        // afterwards.
        QVERIFY(macros->setData(macros->index(1, int(Column::Label)), QString()));
        break;
    case NoChange::SameKeyAgain:
        // The same key the Edited start set just before.
        QVERIFY(macros->setData(macros->index(0, int(Column::Key)), 4));
        break;
    case NoChange::PasteOfWhatIsThere:
        // The pasted key name must leave macro 1's Key cell as the Edited start left it.
        pasteAt(TableId::Macros, 0, int(Column::Key), QStringLiteral("Keyboard a and A"));
        break;
    case NoChange::PasteOfRefusedPieces:
        // Both pieces are refused, and the data row expects no error message for them.
        pasteAt(TableId::Macros, 0, int(Column::Ctrl), QStringLiteral("maybe\tno such key"));
        break;
    case NoChange::PasteOfEmptyText:
        pasteAt(TableId::Macros, 5, int(Column::Label), QString());
        // The clipboard holds a text, the empty one.
        QCOMPARE(m_form->statusBar()->currentMessage(), QStringLiteral("Paste changed no cell."));
        break;
    case NoChange::DeleteOnBlankBlock:
        // Rows 10 to 12 from Label to Content, blank on a fresh document.
        deleteIn({QItemSelectionRange(macros->index(10, int(Column::Label)),
                                      macros->index(12, int(Column::Content)))});
        break;
    case NoChange::DeleteOnBlankCells:
        // Two separate blocks, given by column number, on a document just cleared by New.
        deleteIn({QItemSelectionRange(macros->index(3, 1), macros->index(3, 2)),
                  QItemSelectionRange(macros->index(4, 7), macros->index(4, 8))});
        break;
    case NoChange::OpenOfMissingFile:
        m_dialogs->openAnswers = {m_dir.filePath(QStringLiteral("missing.txt"))};
        action("openToolStripMenuItem")->trigger();
        break;
    case NoChange::OpenOfFolder:
        m_dialogs->openAnswers = {m_dir.path()};
        action("openToolStripMenuItem")->trigger();
        break;
    case NoChange::OpenOfTheSameFile:
        m_dialogs->openAnswers = {file};
        // The file that the Opened start read just before.
        keys(Qt::Key_O, Qt::ControlModifier);
        break;
    case NoChange::CopyAndSaveAs:
        grid(TableId::Macros)->selectAll();
        action("copyToolStripMenuItem")->trigger();
        m_dialogs->saveAnswers = {m_dir.filePath(QStringLiteral("saved.txt"))};
        // After New the document has no file name yet, so Save asks for one, and the scripted
        // dialog answers with saved.txt.
        action("saveToolStripMenuItem")->trigger();
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("saved.txt"))));
        break;
    case NoChange::New:
        keys(Qt::Key_N, Qt::ControlModifier);
        break;
    }

    QVERIFY(m_form->document() == before);
    QCOMPARE(m_form->session().history().count(), steps);
    QCOMPARE(action("undoToolStripMenuItem")->text().remove(u'&'), last);
    QVERIFY(!action("redoToolStripMenuItem")->isEnabled());
    // A save leaves the document unchanged even though its content differs from the start.
    const bool changedNow = changed && !saves;
    QCOMPARE(m_form->session().isChanged(), changedNow);
    QCOMPARE(m_dialogs->errors.size(), tells ? 1 : 0);
    // Exit asks to save only a changed document; its question is cancelled here.
    keys(Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(m_dialogs->saveChangesQuestions.size(), changedNow ? 1 : 0);
    // An Exit that asks nothing closes the window; only a cancelled question keeps it open.
    QCOMPARE(m_form->isVisible(), changedNow);
}

void UndoRedoTest::randomChangesAreUndoneAndRedoneExactly_data()
{
    // Fixed seeds make each run play the same sequence of changes.
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 8; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Makes 40 random changes and undoes, then checks each against the recorded list of documents;
// finally undoes everything and redoes everything.
void UndoRedoTest::randomChangesAreUndoneAndRedoneExactly()
{
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    // Returns a value from 0 to n-1.
    const auto below = [&random](int n) {
        return int(random() % unsigned(n));
    };
    // Length from 0 to longest+2: with a limit of 10, below(13) gives 0 to 12, so some texts are
    // too long and get refused.
    const auto someText = [&](int longest) {
        QString text;
        for (int i = below(longest + 3); i > 0; --i)
            text.append(QChar(u'a' + below(26)));
        return text;
    };
    // Pasted pieces, some a cell accepts and some it refuses, including an empty piece and one of
    // 100 characters.
    const QString pieces[] = {QString(),
                              QStringLiteral("abc"),
                              QString(100, u'p'),
                              QStringLiteral("TRUE"),
                              QStringLiteral("0"),
                              QStringLiteral("maybe"),
                              QStringLiteral("Keyboard F1"),
                              QStringLiteral("no such key"),
                              QStringLiteral("0xE0 (not in key list)")};
    QAction *undo = action("undoToolStripMenuItem");
    QAction *redo = action("redoToolStripMenuItem");

    // The document after every step so far; a change that adds no step must change nothing.
    std::vector<Document> states {m_form->document()};
    // Index in states of the document shown now; entries past it are the steps Redo can bring
    // back.
    std::size_t at = 0;
    for (int change = 0; change < 40; ++change) {
        const TableId table = below(2) ? TableId::Macros : TableId::TextMessages;
        RecordTableModel *shown = model(table);
        const int row = below(kRecordCount);
        // Column 0 is never picked.
        const int column = 1 + below(kColumnCount - 1);
        const QModelIndex index = shown->index(row, column);
        // Cases 0 and 1 share one branch, so single-cell edits come up twice as often as any other
        // kind.
        switch (below(7)) {
        case 0:
        case 1:
            if (isFlagColumn(Column(column)))
                shown->setData(index, below(2) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            else if (column == int(Column::Key))
                shown->setData(index, below(4) ? QVariant(below(256)) : QVariant());
            else
                shown->setData(index, someText(int(textLimit(Column(column)))));
            break;
        case 2: {
            QStringList rows;
            // A block of 1 to 3 rows, each with 1 to 3 pieces.
            for (int r = 1 + below(3); r > 0; --r) {
                QStringList cells;
                for (int c = 1 + below(3); c > 0; --c)
                    cells.append(pieces[below(std::size(pieces))]);
                rows.append(cells.join(u'\t'));
            }
            pasteAt(table, row, column, rows.join(QStringLiteral("\r\n")));
            break;
        }
        case 3:
            action("newToolStripMenuItem")->trigger();
            break;
        case 4: {
            Document written;
            for (int i = below(10); i > 0; --i)
                written.macrosDataTable.setContent(below(kRecordCount),
                                                   someText(20).toStdU16String());
            std::string bytes = writeMacroFile(written);
            // In one draw of three, a byte at a random place in the file is replaced.
            if (below(3) == 0 && !bytes.empty()) // stops part-way at a byte the reader refuses
                bytes[std::size_t(below(int(bytes.size())))] = char(0xE9);
            openBytes(QByteArray::fromStdString(bytes));
            break;
        }
        case 5:
            // A folder or a missing file: the Open fails and the document must stay as it was.
            m_dialogs->openAnswers
                = {below(2) ? m_dir.path() : m_dir.filePath(QStringLiteral("missing.txt"))};
            action("openToolStripMenuItem")->trigger();
            break;
        case 6:
            // With at == 0 nothing is undone, since no step was recorded; continue skips the
            // recording below in either case.
            if (at > 0) {
                undo->trigger();
                --at;
                QVERIFY(m_form->document() == states[at]);
                verifyReadBackMarks(QStringLiteral("undo at change %1").arg(change));
            }
            continue;
        }
        // A change that alters the document drops the redo branch, as a new step does; e.g. with 5
        // states and at == 2, resize leaves 3, the push makes 4, and at becomes 3.
        if (!(m_form->document() == states[at])) {
            states.resize(at + 1);
            states.push_back(m_form->document());
            ++at;
        }
        verifyReadBackMarks(QStringLiteral("change %1").arg(change));
    }

    while (at > 0) {
        QVERIFY(undo->isEnabled());
        undo->trigger();
        --at;
        QVERIFY2(m_form->document() == states[at], qPrintable(QString::number(at)));
        verifyReadBackMarks(QStringLiteral("undo to %1").arg(at));
    }
    QVERIFY(!undo->isEnabled());
    // states[0] was taken from the freshly opened window, which shows a default Document.
    QVERIFY(m_form->document() == Document());
    while (at + 1 < states.size()) {
        QVERIFY(redo->isEnabled());
        redo->trigger();
        ++at;
        QVERIFY2(m_form->document() == states[at], qPrintable(QString::number(at)));
        verifyReadBackMarks(QStringLiteral("redo to %1").arg(at));
    }
    QVERIFY(!redo->isEnabled());
}

// A block's rect holds columns in x and rows in y; a null QRect has no cells.
void UndoRedoTest::undoAndRedoSelectAndShowTheChangedCells_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("textsShowSomething"); // before the change, besides the macros
    QTest::addColumn<QRect>("macros"); // the selected block as x = column, y = row; null: none
    QTest::addColumn<QRect>("texts");
    QTest::newRow("paste") << Change::Paste << false << QRect(1, 10, 2, 1) << QRect();
    QTest::newRow("key") << Change::KeyChoice << false << QRect() << QRect(7, 4, 1, 1);
    // New changes all 50 rows in columns 1 to 8, 400 cells in all.
    QTest::newRow("new") << Change::New << false << QRect(1, 0, 8, 50) << QRect();
    // New changes both tables; one grid holds the selection.
    QTest::newRow("new of both tables") << Change::New << true << QRect(1, 0, 8, 50) << QRect();
}

// Undo and then Redo must each select the changed block, put the focus in its grid and scroll to
// its first cell.
void UndoRedoTest::undoAndRedoSelectAndShowTheChangedCells()
{
    QFETCH(Change, change);
    QFETCH(bool, textsShowSomething);
    QFETCH(QRect, macros);
    QFETCH(QRect, texts);
    QVERIFY(showWindow());
    if (change == Change::New)
        showSomething();
    if (textsShowSomething) {
        Document shown = m_form->document();
        shown.textMessagesDataTable.setLabel(0, u"message");
        m_form->session().start(shown);
    }
    make(change);
    for (const char *name : {"undoToolStripMenuItem", "redoToolStripMenuItem"}) {
        // Elsewhere, with another cell selected and the grids scrolled away.
        RecordGridView *macrosView = grid(TableId::Macros);
        // The selection and scroll position are moved away first, so only the triggered step can
        // bring them back.
        macrosView->selectionModel()->select(macrosView->model()->index(49, 8),
                                             QItemSelectionModel::ClearAndSelect);
        macrosView->scrollToBottom();
        grid(TableId::TextMessages)->scrollToBottom();

        action(name)->trigger();

        for (const auto &[table, block] :
             {std::pair(TableId::Macros, macros), std::pair(TableId::TextMessages, texts)}) {
            RecordGridView *view = grid(table);
            const QModelIndexList selected = view->selectionModel()->selectedIndexes();
            // For a null rect this expects 0, because QRect() has width and height 0.
            QCOMPARE(selected.size(), block.width() * block.height());
            for (const QModelIndex &index : selected)
                QVERIFY(block.contains(index.column(), index.row()));
            if (block.isNull())
                continue;
            // The keyboard follows: the user is in the grid that holds the selection.
            QCOMPARE(gridOfFocus(), view);
            const QModelIndex first = view->model()->index(block.top(), block.left());
            QCOMPARE(view->currentIndex(), first);
            QTableView *area = viewShowing(view, first);
            // The first cell is drawn inside the viewport of the part that shows it.
            QVERIFY(area->viewport()->rect().intersects(area->visualRect(first)));
        }
    }
}

void UndoRedoTest::undoKeysReachTheMenuFromInsideAGrid_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("isUndo");
    // Ctrl+Z triggers Undo; the other two rows trigger Redo.
    QTest::newRow("ctrl+z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << true;
    QTest::newRow("ctrl+y") << QKeySequence(Qt::CTRL | Qt::Key_Y) << false;
    QTest::newRow("ctrl+shift+z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << false;
}

void UndoRedoTest::undoKeysReachTheMenuFromInsideAGrid()
{
    QFETCH(QKeySequence, keys);
    QFETCH(bool, isUndo);
    QVERIFY(showWindow());
    make(Change::LabelEdit);
    if (!isUndo)
        action("undoToolStripMenuItem")->trigger();
    // The focus is in the text messages grid while the change was made in the macros table, so the
    // keys must reach the menu from another grid.
    RecordGridView *view = grid(TableId::TextMessages);
    view->setFocus();
    QSignalSpy triggered(action(isUndo ? "undoToolStripMenuItem" : "redoToolStripMenuItem"),
                         &QAction::triggered);
    QTest::keySequence(view, keys);
    QCOMPARE(triggered.count(), 1);
    // Only after Redo does macro 3 have a label.
    QCOMPARE(m_form->document().macrosDataTable.record(2).label.has_value(), !isUndo);
}

void UndoRedoTest::ctrlZInAnOpenEditorUndoesTheTyping()
{
    QVERIFY(showWindow());
    make(Change::LabelEdit);
    RecordGridView *view = grid(TableId::Macros);
    const QModelIndex cell = view->model()->index(5, int(Column::Content));
    view->setFocus();
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("typed"));
    QSignalSpy undone(action("undoToolStripMenuItem"), &QAction::triggered);

    // In an open editor Ctrl+Z takes back the typing and does not trigger the menu's Undo.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(editor->text(), QString());
    QCOMPARE(undone.count(), 0);
    QCOMPARE(m_form->document().macrosDataTable.record(2).label, u"CQ");
}

void UndoRedoTest::historyIsBounded()
{
    RecordTableModel *macros = model(TableId::Macros);
    // Row step % 50 gets letter step % 26; a row's next turn comes 50 steps later, and 50 % 26 is
    // 24, so every edit changes its cell and adds a step.
    for (int step = 0; step < 500; ++step)
        QVERIFY(macros->setData(macros->index(step % 50, int(Column::Content)),
                                QString(93, QChar(u'a' + step % 26))));
    int undone = 0;
    // The limit of 500 stops the loop even if Undo stays enabled.
    while (action("undoToolStripMenuItem")->isEnabled() && undone < 500) {
        action("undoToolStripMenuItem")->trigger();
        ++undone;
    }
    // At least 20 of the 500 steps stay undoable, but not all of them.
    QVERIFY(undone >= 20);
    QVERIFY(undone < 500);
}

QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
