/*
 * Checks that at most one grid holds a selection: the grid the keyboard is in. Its selection is
 * its current cell alone, or the block just pasted. Each data row drives one way of moving the
 * focus through a switch: Ctrl+Tab, Tab, a click, F8, Undo, Open or New. Shared checks then
 * compare the focused grid, its current and selected cell, and the other grid's empty selection.
 * Paste and Copy are checked to act on that grid only. A paste selects the whole block it wrote,
 * and the status bar counts the cells it changed and refused.
 */
#include "GridCells.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "model/Document.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The user moves the grid's current cell there, as an arrow key or a click does: it alone is
// selected (a view's own setCurrentIndex would read the modifiers an earlier Ctrl+key left set).
void moveTo(RecordGridView *grid, int row, Column column)
{
    // Rows and columns are zero-based: moveTo(macros, 3, Column::Label) selects macro 4's Label
    // and nothing else.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, int(column)),
                                            QItemSelectionModel::ClearAndSelect);
}

} // namespace

// One grid holds the selection, the one the user is in: however the keyboard focus moves between
// the grids, Copy and Paste act on the cells the user sees selected in the grid they are in.
class GridFocusTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { closeWindow(); }
    void pasteLandsInTheGridTheFocusMovedTo_data();
    void pasteLandsInTheGridTheFocusMovedTo();
    void copyTakesTheGridTheFocusMovedTo();
    void pasteSelectsTheBlockItWroteAndCountsTheChangedCells();
    void focusedCellIsTheSelectedCell_data();
    void focusedCellIsTheSelectedCell();

private:
    // Holds the file the Open case writes. QTemporaryDir removes it with the test object.
    QTemporaryDir m_dir;
};

// Each value is one way the keyboard leaves macro 4's Label. The switch in
// pasteLandsInTheGridTheFocusMovedTo plays it out.
enum class FocusMove { CtrlTab, CtrlTabFromEditor, Tab, ShiftCtrlTab, Click, NextProblem, Undo };
// Q_DECLARE_METATYPE lets QTest::addColumn and QFETCH carry the enum in data rows.
Q_DECLARE_METATYPE(FocusMove)

// Where the keyboard lands, and what it finds selected there.
enum class Landing {
    FirstCtrlTab,
    CtrlTabBackToTheCurrentRow,
    CtrlTabToTheRowCurrentThere,
    TabFromTheLastCell,
    CtrlHomeOnTheCurrentCell,
    ArrowAtTheEdge,
    Open,
    NewFromTheTextMessages,
    FocusBackWithNothingSelected,
    Click, // on the cell expected, with a block selected in the other grid
    CtrlTabWithACellSelectedInEach,
    KeysThenClickInTheTextMessages,
};
Q_DECLARE_METATYPE(Landing)

void GridFocusTest::init()
{
    openWindow();
    QVERIFY(showWindow());
}

// The into column names the grid that must hold the focus and take the paste after the move.
void GridFocusTest::pasteLandsInTheGridTheFocusMovedTo_data()
{
    QTest::addColumn<FocusMove>("move");
    QTest::addColumn<TableId>("into");
    QTest::newRow("Ctrl+Tab") << FocusMove::CtrlTab << TableId::TextMessages;
    QTest::newRow("Ctrl+Tab from an open editor")
        << FocusMove::CtrlTabFromEditor << TableId::TextMessages;
    QTest::newRow("Tab from the last cell") << FocusMove::Tab << TableId::TextMessages;
    QTest::newRow("Ctrl+Shift+Tab back") << FocusMove::ShiftCtrlTab << TableId::Macros;
    QTest::newRow("click") << FocusMove::Click << TableId::TextMessages;
    QTest::newRow("F8") << FocusMove::NextProblem << TableId::TextMessages;
    QTest::newRow("Undo") << FocusMove::Undo << TableId::TextMessages;
}

void GridFocusTest::pasteLandsInTheGridTheFocusMovedTo()
{
    QFETCH(FocusMove, move);
    QFETCH(TableId, into);
    RecordGridView *macros = grid(TableId::Macros);
    RecordGridView *texts = grid(TableId::TextMessages);
    // Macro 4's Label is selected, as a click leaves it.
    moveTo(macros, 3, Column::Label);
    QCOMPARE(QApplication::focusWidget(), macros);

    switch (move) {
    case FocusMove::CtrlTab:
        QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case FocusMove::CtrlTabFromEditor:
        // The typing is stored, and the keyboard leaves the grid.
        QTest::keyClick(macros, Qt::Key_C);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Q"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        // The edit is committed as Ctrl+Tab leaves, so no typing is lost with the focus.
        QCOMPARE(m_form->document().macrosDataTable.record(3).label, u"cQ");
        break;
    case FocusMove::Tab:
        // Row 49's Content is the macros grid's last cell, so Tab goes on into the text messages.
        moveTo(macros, 49, Column::Content);
        QTest::keyClick(macros, Qt::Key_Tab);
        break;
    case FocusMove::ShiftCtrlTab:
        // Into the text messages first, then back with a selection left behind there.
        QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
        moveTo(texts, 5, Column::Label);
        // A selection is left in the text messages. The shared check that the text messages then
        // hold no selection shows it was cleared when the focus went back.
        QTest::keyClick(texts, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case FocusMove::Click: {
        const QModelIndex cell = texts->model()->index(0, int(Column::Content));
        // A frozen column is clicked in its overlay, so the click goes to the view the user sees.
        QTableView *area = viewShowing(texts, cell);
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->visualRect(cell).center());
        break;
    }
    case FocusMove::NextProblem:
        // Text message 1 gets a key and no content, then back to macros: F8 goes there.
        texts->setFocus();
        moveTo(texts, 0, Column::Key);
        // Pasting a key into text message 1 leaves it with a key and no content, the problem F8
        // then jumps to.
        QApplication::clipboard()->setText(QStringLiteral("Keyboard F1"));
        QTest::keyClick(texts, Qt::Key_V, Qt::ControlModifier);
        macros->setFocus();
        moveTo(macros, 3, Column::Label);
        QTest::keyClick(macros, Qt::Key_F8);
        break;
    case FocusMove::Undo:
        // An edit in the text messages, then back to macros, then Undo from the keyboard.
        texts->setFocus();
        moveTo(texts, 1, Column::Label);
        QTest::keyClicks(texts, QStringLiteral("x"));
        // Return commits the "x" typed into text message 2's Label, making an undoable edit in
        // that grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        macros->setFocus();
        moveTo(macros, 3, Column::Label);
        // Undo from the macros grid undoes the text message edit, so the focus is expected to move
        // to the text messages.
        QTest::keyClick(macros, Qt::Key_Z, Qt::ControlModifier);
        break;
    }

    RecordGridView *here = grid(into);
    RecordGridView *there = grid(into == TableId::Macros ? TableId::TextMessages : TableId::Macros);
    QCOMPARE(gridOfFocus(), here);
    QVERIFY(!there->selectionModel()->hasSelection());

    // Arrow to row 3's Label where the user is, and paste there.
    here->selectionModel()->setCurrentIndex(here->model()->index(2, int(Column::Label)),
                                            QItemSelectionModel::ClearAndSelect);
    // A copy of the document taken before the paste, to show the other table was not touched.
    const Document before = m_form->document();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(m_form->document().table(into).record(2).label, u"pasted");
    const TableId other = into == TableId::Macros ? TableId::TextMessages : TableId::Macros;
    // Every row of the other table is compared, so a paste landing anywhere there fails.
    for (int row = 0; row < kRecordCount; ++row)
        QVERIFY(m_form->document().table(other).record(row) == before.table(other).record(row));
}

void GridFocusTest::copyTakesTheGridTheFocusMovedTo()
{
    RecordGridView *macros = grid(TableId::Macros);
    RecordGridView *texts = grid(TableId::TextMessages);
    Document shown;
    shown.macrosDataTable.setLabel(0, u"macro");
    shown.textMessagesDataTable.setLabel(2, u"message");
    m_form->session().start(shown);
    QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
    moveTo(texts, 2, Column::Label);
    // Macro 1's Label, which holds "macro", is current in the macros grid at the start. A copy
    // read from that grid would give "macro" instead of "message".
    QTest::keyClick(texts, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("message"));
}

void GridFocusTest::pasteSelectsTheBlockItWroteAndCountsTheChangedCells()
{
    RecordGridView *macros = grid(TableId::Macros);
    Document shown;
    shown.macrosDataTable.setLabel(1, u"same");
    m_form->session().start(shown);
    macros->setFocus();
    macros->selectionModel()->setCurrentIndex(macros->model()->index(0, int(Column::Label)),
                                              QItemSelectionModel::ClearAndSelect);
    // Two rows of Label and Ctrl; row 2's Label is already "same", and "maybe" is refused.
    QApplication::clipboard()->setText(QStringLiteral("first\ttrue\r\nsame\tmaybe"));
    // The block is two rows by two columns, from row 1's Label. "first" and true change two cells,
    // "same" changes nothing and "maybe" is refused.
    QTest::keyClick(macros, Qt::Key_V, Qt::ControlModifier);

    QModelIndexList selected = macros->selectionModel()->selectedIndexes();
    // The sort makes the comparison independent of the order selectedIndexes returns.
    std::sort(selected.begin(), selected.end());
    const QAbstractItemModel *cells = macros->model();
    // The selection covers the whole block written, the unchanged and the refused cells included.
    QCOMPARE(selected,
             (QModelIndexList {cells->index(0, 1), cells->index(0, 2), cells->index(1, 1),
                               cells->index(1, 2)}));
    // The current cell is the block's top left corner, where the paste started.
    QCOMPARE(macros->currentIndex(), cells->index(0, 1));
    const QString message = m_form->statusBar()->currentMessage();
    QVERIFY2(
        message.startsWith(QStringLiteral("Paste changed 2 cells. 1 pasted value was refused")),
        qPrintable(message));
}

void GridFocusTest::focusedCellIsTheSelectedCell_data()
{
    QTest::addColumn<Landing>("landing");
    QTest::addColumn<TableId>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<Column>("column");
    // Each row names where the focus must end: the grid, and the zero-based row and column that
    // must be current and alone selected.
    QTest::newRow("first Ctrl+Tab")
        << Landing::FirstCtrlTab << TableId::TextMessages << 0 << Column::Label;
    QTest::newRow("Ctrl+Shift+Tab back to the row that was current")
        << Landing::CtrlTabBackToTheCurrentRow << TableId::Macros << 5 << Column::Label;
    QTest::newRow("Ctrl+Tab to the row current there")
        << Landing::CtrlTabToTheRowCurrentThere << TableId::TextMessages << 3 << Column::Label;
    QTest::newRow("Tab from the last cell")
        << Landing::TabFromTheLastCell << TableId::TextMessages << 0 << Column::Label;
    QTest::newRow("Ctrl+Home on the current cell")
        << Landing::CtrlHomeOnTheCurrentCell << TableId::Macros << 0 << Column::Number;
    QTest::newRow("arrow at the edge")
        << Landing::ArrowAtTheEdge << TableId::Macros << 49 << Column::Content;
    QTest::newRow("Open") << Landing::Open << TableId::TextMessages << 7 << Column::Content;
    QTest::newRow("New from the text messages")
        << Landing::NewFromTheTextMessages << TableId::Macros << 0 << Column::Label;
    QTest::newRow("focus back with nothing selected")
        << Landing::FocusBackWithNothingSelected << TableId::TextMessages << 4 << Column::Key;
    QTest::newRow("click in text messages content")
        << Landing::Click << TableId::TextMessages << 5 << Column::Content;
    QTest::newRow("click in text messages frozen label")
        << Landing::Click << TableId::TextMessages << 5 << Column::Label;
    QTest::newRow("click in macros content")
        << Landing::Click << TableId::Macros << 5 << Column::Content;
    QTest::newRow("click in macros frozen number")
        << Landing::Click << TableId::Macros << 5 << Column::Number;
    QTest::newRow("Ctrl+Tab with a cell selected in each grid")
        << Landing::CtrlTabWithACellSelectedInEach << TableId::TextMessages << 0 << Column::Label;
    QTest::newRow("Shift+Down and Ctrl+End in the text messages, then a click there")
        << Landing::KeysThenClickInTheTextMessages << TableId::TextMessages << 1 << Column::Content;
}

void GridFocusTest::focusedCellIsTheSelectedCell()
{
    QFETCH(Landing, landing);
    QFETCH(TableId, table);
    QFETCH(int, row);
    QFETCH(Column, column);
    RecordGridView *macros = grid(TableId::Macros);
    RecordGridView *texts = grid(TableId::TextMessages);
    switch (landing) {
    case Landing::FirstCtrlTab:
        QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Landing::CtrlTabBackToTheCurrentRow:
        moveTo(macros, 5, Column::Content);
        QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
        // Shift+Tab arrives as Key_Backtab. The focus goes back to row 5 of the macros, landing on
        // its Label rather than its Content.
        QTest::keyClick(texts, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Landing::CtrlTabToTheRowCurrentThere:
        QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
        // Three Downs and a Right leave row 3 current in the text messages, one column past its
        // Label. The return trip then lands on that row's Label.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
            QTest::keyClick(texts, key);
        QTest::keyClick(texts, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Landing::TabFromTheLastCell:
        moveTo(macros, 49, Column::Content);
        QTest::keyClick(macros, Qt::Key_Tab);
        break;
    case Landing::CtrlHomeOnTheCurrentCell:
        // The first cell is current, but Ctrl+click took it out of the selection.
        moveTo(macros, 0, Column::Number);
        // The current cell stays, but nothing is selected. Ctrl+Home, which keeps the same cell,
        // must select it again.
        macros->selectionModel()->clearSelection();
        QTest::keyClick(macros, Qt::Key_Home, Qt::ControlModifier);
        break;
    case Landing::ArrowAtTheEdge:
        moveTo(macros, 49, Column::Content);
        macros->selectionModel()->clearSelection();
        // Down on the last row cannot move, yet the cell is selected again.
        QTest::keyClick(macros, Qt::Key_Down);
        break;
    case Landing::Open: {
        // A block selected in the text messages, the focus there; the file replaces everything.
        texts->setFocus();
        moveTo(texts, 7, Column::Content);
        texts->selectionModel()->select(
            QItemSelection(texts->model()->index(7, 1), texts->model()->index(9, 8)),
            QItemSelectionModel::Select);
        const QString path = m_dir.filePath(QStringLiteral("opened.txt"));
        // The file holds a single entry. Opening it replaces the document, and the focus is
        // expected to stay in the text messages with row 8's Content alone selected.
        QVERIFY(writeFile(path, "3,0000013A,CQ TEST\r\n"));
        m_dialogs->openAnswers = {path};
        action("openToolStripMenuItem")->trigger();
        break;
    }
    case Landing::NewFromTheTextMessages:
        QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(texts, Qt::Key_End, Qt::ControlModifier);
        // New is triggered from the text messages' last cell, and the expected landing is macro
        // 1's Label.
        action("newToolStripMenuItem")->trigger();
        break;
    case Landing::FocusBackWithNothingSelected:
        // The focus leaves for the menu and comes back to a grid whose selection is gone.
        texts->setFocus();
        moveTo(texts, 4, Column::Key);
        texts->clearSelection();
        m_form->menuBar()->setFocus();
        // The focus comes back to a grid with nothing selected, and its current cell, text message
        // 5's Key, must be selected again.
        texts->setFocus(Qt::OtherFocusReason);
        break;
    case Landing::Click: {
        // A block selected in the other grid, as a drag leaves it.
        RecordGridView *other
            = grid(table == TableId::Macros ? TableId::TextMessages : TableId::Macros);
        other->selectionModel()->select(
            QItemSelection(other->model()->index(1, 1), other->model()->index(3, 4)),
            QItemSelectionModel::ClearAndSelect);
        // Rows 1 to 3 by columns 1 to 4 make twelve cells. The click in the other grid must clear
        // them all.
        QCOMPARE(other->selectionModel()->selectedIndexes().size(), 12);
        const QModelIndex target = grid(table)->model()->index(row, int(column));
        QTableView *area = viewShowing(grid(table), target);
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->visualRect(target).center());
        break;
    }
    case Landing::CtrlTabWithACellSelectedInEach:
        // Both grids have row 0's column 8 selected. After Ctrl+Tab only the text messages may
        // hold a selection.
        macros->selectionModel()->select(macros->model()->index(0, 8),
                                         QItemSelectionModel::ClearAndSelect);
        texts->selectionModel()->select(texts->model()->index(0, 8),
                                        QItemSelectionModel::ClearAndSelect);
        macros->setFocus();
        QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Landing::KeysThenClickInTheTextMessages: {
        // Macro 1's Label is selected at start. Keys that move and extend the selection in the
        // text messages take it away; a click there keeps it away.
        QCOMPARE(macros->selectionModel()->selectedIndexes(),
                 QModelIndexList {macros->model()->index(0, int(Column::Label))});
        texts->setFocus();
        texts->setCurrentIndex(texts->model()->index(2, 1));
        QTest::keyClick(texts, Qt::Key_Down, Qt::ShiftModifier);
        // Ctrl+End replaces the extended block with the text messages' last cell, and the macros
        // lose their selection.
        QTest::keyClick(texts, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!macros->selectionModel()->hasSelection());
        QCOMPARE(texts->selectionModel()->selectedIndexes(),
                 QModelIndexList {texts->model()->index(49, int(Column::Content))});
        const QModelIndex clicked = texts->model()->index(1, int(Column::Content));
        // After Ctrl+End the view shows the bottom rows, so row 2 is scrolled into view before the
        // click.
        texts->scrollTo(clicked);
        QTest::mouseClick(texts->viewport(), Qt::LeftButton, {},
                          texts->visualRect(clicked).center());
        break;
    }
    }

    RecordGridView *here = grid(table);
    RecordGridView *there
        = grid(table == TableId::Macros ? TableId::TextMessages : TableId::Macros);
    const QModelIndex expected = here->model()->index(row, int(column));
    // gridOfFocus walks up from the focused widget, so an open editor or a frozen overlay counts
    // as its grid.
    QCOMPARE(gridOfFocus(), here);
    QCOMPARE(here->currentIndex(), expected);
    // The selection must be exactly the current cell, not a block or a cell left elsewhere.
    QCOMPARE(here->selectionModel()->selectedIndexes(), QModelIndexList {expected});
    QVERIFY(!there->selectionModel()->hasSelection());
}

QTEST_MAIN(GridFocusTest)
#include "GridFocusTest.moc"
