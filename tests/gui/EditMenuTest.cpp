/*
 * GUI tests for Copy and Paste from the Edit menu and from Ctrl+C and Ctrl+V on the two grids, run
 * through the real clipboard. init places known text on the clipboard so that a copy which did
 * nothing can be detected. Each test sets up a document and a selection through the select helper,
 * clicks or the selection model, then checks the clipboard's text and HTML, the document's
 * records, the dataChanged signals, the selection afterwards and the status bar. Refused or
 * overflowing pieces raise a Details button, made at the first refusal, that lists them through a
 * dialog the scripted dialogs record.
 */
#include "GridCells.h"
#include "MainWindowFixture.h"
#include "ReadBackShown.h"
#include "ScriptedDialogs.h"

#include "document/RecordTableModel.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace OstrelMacroTextMessageUtility;

// Copy and Paste from the Edit menu and their keys, through the real clipboard of the offscreen
// platform.
class EditMenuTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ctrlCInAGridCopiesTheSelectedBlock();
    void copyOfASelectionWithGapsCopiesNothingAndSaysWhy();
    void ctrlVInAGridPastesWithOneUpdate();
    void macrosGridIsTheTargetWhenBothHoldASelection();
    void withoutSelectionNothingHappens();
    void clipboardWithoutTextChangesNothing();
    void refusedPiecesAreToldInTheStatusBar();
    void copyThenPasteIntoTheOtherGridGivesTheSameCells();
    void firstCellIsCurrentAndSelectedAtStartAndAfterNew();
    void pasteRightAfterStartLandsInTheFirstCell();
    void withoutSelectionTheStatusBarSaysSo_data();
    void withoutSelectionTheStatusBarSaysSo();
    void copyGivesTheTextAndAnHtmlTable();
    void everyRefusedPieceIsListedOnRequest();
    void whatDidNotFitIsCountedAndListed_data();
    void whatDidNotFitIsCountedAndListed();
    void aLaterCommandReplacesTheRefusalMessage_data();
    void aLaterCommandReplacesTheRefusalMessage();

private:
    // Clears the selection, then adds each cell on its own, so the cells need not form a block.
    // Tests that want a whole block add a QItemSelection on top.
    void select(RecordGridView *grid, std::initializer_list<std::pair<int, int>> cells);
    std::vector<Cell> selection(RecordGridView *grid) const;
};

void EditMenuTest::init()
{
    openWindow();
    QVERIFY(showWindow());
    QApplication::clipboard()->setText(QStringLiteral("clipboard before"));
}

void EditMenuTest::cleanup()
{
    closeWindow();
}

void EditMenuTest::select(RecordGridView *view, std::initializer_list<std::pair<int, int>> cells)
{
    view->clearSelection();
    for (const auto &[row, column] : cells)
        view->selectionModel()->select(view->model()->index(row, column),
                                       QItemSelectionModel::Select);
}

// Lists the selected cells in the order the selection model gives them.
std::vector<Cell> EditMenuTest::selection(RecordGridView *view) const
{
    std::vector<Cell> cells;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
        cells.push_back({index.row(), index.column()});
    return cells;
}

void EditMenuTest::ctrlCInAGridCopiesTheSelectedBlock()
{
    Document shown;
    shown.macrosDataTable.setLabel(2, u"CQ");
    shown.macrosDataTable.setFlag(2, Column::Ctrl, true);
    shown.macrosDataTable.setKey(3, 0x3A);
    m_form->session().start(shown);
    RecordGridView *view = grid(TableId::Macros);
    // Selects rows 2 to 3, columns 1 to 7, as a single block.
    view->selectionModel()->select(
        QItemSelection(view->model()->index(2, 1), view->model()->index(3, 7)),
        QItemSelectionModel::ClearAndSelect);
    view->setFocus();

    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);

    // Cells are joined by tabs and rows by CR LF, with no line break after the last row. Ctrl
    // shows as True, unset flags as empty, and key 0x3A as "Keyboard F1".
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("CQ\tTrue\t\t\t\t\t\r\n\t\t\t\t\t\tKeyboard F1"));
    QCOMPARE(m_dialogs->beeps, 0);
}

void EditMenuTest::copyOfASelectionWithGapsCopiesNothingAndSaysWhy()
{
    Document shown;
    shown.macrosDataTable.setLabel(0, u"M1");
    shown.macrosDataTable.setContent(2, u"three");
    shown.textMessagesDataTable.setLabel(1, u"T2");
    shown.textMessagesDataTable.setKey(1, 0x05);
    m_form->session().start(shown);
    const RecordTable &texts = m_form->document().textMessagesDataTable;
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    RecordGridView *view = grid(TableId::Macros);
    // Click macro 1's Label, Ctrl+click macro 3's Content.
    const auto clickAt = [](RecordGridView *on, int row, int column, Qt::KeyboardModifiers keys) {
        const QModelIndex index = on->model()->index(row, column);
        on->scrollTo(index);
        QTest::mouseClick(on->viewport(), Qt::LeftButton, keys, on->visualRect(index).center());
    };
    clickAt(view, 0, int(Column::Label), Qt::NoModifier);
    clickAt(view, 2, int(Column::Content), Qt::ControlModifier);
    // Only two cells are selected, the corners of a block they do not fill.
    QCOMPARE(selection(view).size(), std::size_t(2));

    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    // The block runs from row 0, column 1 to row 2, column 8: 3 rows times 8 columns is 24 cells.
    // With 2 selected, 22 are left out, so the copy is refused.
    QCOMPARE(m_form->statusBar()->currentMessage(),
             QStringLiteral("Copy takes one block of cells: the selection leaves out 22 of the 24 "
                            "cells from Macros row 1, \"Label\" to row 3, \"Content\", so "
                            "nothing was copied."));
    QCOMPARE(m_dialogs->beeps, 0);
    // A paste afterwards pastes what the clipboard held, and empties nothing.
    RecordGridView *texts1 = grid(TableId::TextMessages);
    clickAt(texts1, 0, int(Column::Label), Qt::NoModifier);
    QTest::keyClick(texts1, Qt::Key_V, Qt::ControlModifier);
    // The clipboard still held "kept", and that is what lands in text message row 0.
    QCOMPARE(texts.record(0).label, u"kept");
    QCOMPARE(texts.record(1).label, u"T2");
    QCOMPARE(texts.record(1).key, std::optional<std::uint8_t>(0x05));
}

void EditMenuTest::ctrlVInAGridPastesWithOneUpdate()
{
    RecordGridView *view = grid(TableId::TextMessages);
    grid(TableId::Macros)->clearSelection(); // as a click in the text messages grid does
    // The cells are added out of order; the anchor is still taken at the smallest row and column.
    select(view, {{48, 1}, {10, 8}}); // the anchor is row 10, column 1
    // Ctrl takes "true" for A and "0" for B. The trailing CR LF ends the last line rather than
    // adding an empty row.
    QApplication::clipboard()->setText(QStringLiteral("A\ttrue\r\nB\t0\r\n"));
    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy otherChanged(grid(TableId::Macros)->model(), &QAbstractItemModel::dataChanged);
    view->setFocus();

    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);

    const RecordTable &texts = m_form->document().textMessagesDataTable;
    QCOMPARE(texts.record(10).label, u"A");
    QCOMPARE(texts.record(10).ctrl, true);
    QCOMPARE(texts.record(11).label, u"B");
    QCOMPARE(texts.record(11).ctrl, false);
    QVERIFY(!texts.record(12).label); // the final line break adds no row
    // One update of the fields; the read-back marks of the pasted labels come apart.
    const QList<QList<QVariant>> fields = fieldChanges(changed);
    // The single signal covers the whole written block, from (10, 1) to (11, 2).
    QCOMPARE(fields.count(), 1);
    QCOMPARE(fields[0][0].toModelIndex(), view->model()->index(10, 1));
    QCOMPARE(fields[0][1].toModelIndex(), view->model()->index(11, 2));
    // The macros model gets no signal at all, so nothing in the other grid was touched.
    QCOMPARE(otherChanged.count(), 0);
    // The block written is now the selection.
    QModelIndexList selected = view->selectionModel()->selectedIndexes();
    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected,
             (QModelIndexList {view->model()->index(10, 1), view->model()->index(10, 2),
                               view->model()->index(11, 1), view->model()->index(11, 2)}));
    QCOMPARE(view->model()->index(11, 1).data().toString(), QStringLiteral("B"));
}

void EditMenuTest::macrosGridIsTheTargetWhenBothHoldASelection()
{
    Document shown;
    shown.macrosDataTable.setContent(0, u"from macros");
    shown.textMessagesDataTable.setContent(0, u"from texts");
    m_form->session().start(shown);
    // Both grids hold a selection at the same cell, so the test shows which grid each command
    // takes as its target.
    select(grid(TableId::Macros), {{0, 8}});
    select(grid(TableId::TextMessages), {{0, 8}});

    action("copyToolStripMenuItem")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("from macros"));

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    action("pasteToolStripMenuItem")->trigger();
    QCOMPARE(m_form->document().macrosDataTable.record(0).content, u"pasted");
    // The text messages record keeps its content, so Paste went to the macros grid only.
    QCOMPARE(m_form->document().textMessagesDataTable.record(0).content, u"from texts");
}

void EditMenuTest::withoutSelectionNothingHappens()
{
    grid(TableId::Macros)->clearSelection();
    grid(TableId::TextMessages)->clearSelection();
    const Document before = m_form->document();
    action("copyToolStripMenuItem")->trigger();
    action("pasteToolStripMenuItem")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clipboard before"));
    QVERIFY(m_form->document() == before);
    QCOMPARE(m_dialogs->beeps, 0);
}

void EditMenuTest::clipboardWithoutTextChangesNothing()
{
    RecordGridView *view = grid(TableId::Macros);
    Document shown;
    shown.macrosDataTable.setLabel(5, u"keep");
    m_form->session().start(shown);
    select(view, {{5, 1}});
    // Binary data only, no text. The clipboard takes ownership of the QMimeData.
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
    QApplication::clipboard()->setMimeData(data);
    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);

    action("pasteToolStripMenuItem")->trigger();

    QCOMPARE(m_form->document().macrosDataTable.record(5).label, u"keep");
    // No dataChanged either: the paste did not even rewrite the cell with its old value.
    QCOMPARE(changed.count(), 0);

    // The empty text, though, is one empty piece stored at the anchor.
    QApplication::clipboard()->setText(QString());
    action("pasteToolStripMenuItem")->trigger();
    // The label is now the empty string rather than unset.
    QCOMPARE(m_form->document().macrosDataTable.record(5).label, u"");
}

void EditMenuTest::refusedPiecesAreToldInTheStatusBar()
{
    RecordGridView *view = grid(TableId::Macros);
    select(view, {{0, 1}});
    const QString text = QStringLiteral("0123456789\tmaybe\r\nok");
    QApplication::clipboard()->setText(text);

    action("pasteToolStripMenuItem")->trigger();

    // The label of 10 characters and "maybe" as a flag are refused; "ok" is the one cell changed.
    Document expected;
    // Every other cell stays unset, so the refused pieces left their cells as they were.
    expected.macrosDataTable.setLabel(1, u"ok");
    QVERIFY(m_form->document() == expected);
    QCOMPARE(m_form->statusBar()->currentMessage(),
             QStringLiteral("Paste changed 1 cell. 2 pasted values were refused; the first: Macros "
                            "row 1, \"Label\" is longer than 9 characters."));
}

void EditMenuTest::copyThenPasteIntoTheOtherGridGivesTheSameCells()
{
    Document shown;
    RecordTable &macros = shown.macrosDataTable;
    macros.setLabel(7, u"L7");
    macros.setFlag(7, Column::Gui, true);
    macros.setFlag(8, Column::Shift, false);
    macros.setKey(7, 0xE0); // a code without a key table entry
    macros.setKey(8, 0);
    macros.setContent(8, u"tab-free, comma, # text");
    m_form->session().start(shown);
    RecordGridView *macrosView = grid(TableId::Macros);
    // Marks the two corners first, then adds the full block of rows 7 to 8 and columns 1 to 8, so
    // the block is what gets copied.
    select(macrosView, {{7, 1}, {8, 8}});
    macrosView->selectionModel()->select(
        QItemSelection(macrosView->model()->index(7, 1), macrosView->model()->index(8, 8)),
        QItemSelectionModel::Select);
    macrosView->setFocus();
    QTest::keyClick(macrosView, Qt::Key_C, Qt::ControlModifier);

    // A click in the other grid moves the target there.
    RecordGridView *textsView = grid(TableId::TextMessages);
    const QModelIndex anchor = textsView->model()->index(20, 1);
    textsView->scrollTo(anchor);
    // The click goes to the viewport of the view that viewShowing returns for the anchor cell, at
    // that cell's centre.
    QTableView *anchorView = viewShowing(textsView, anchor);
    QTest::mouseClick(anchorView->viewport(), Qt::LeftButton, {},
                      anchorView->visualRect(anchor).center());
    // The click in the texts grid cleared the macros selection, so Ctrl+V targets the texts grid.
    QVERIFY(!macrosView->selectionModel()->hasSelection());
    QTest::keyClick(textsView, Qt::Key_V, Qt::ControlModifier);

    // What a user sees is the same; a blank key stays blank (the empty-named key comes back
    // unset), and a code without an entry comes back as that code.
    for (int offset = 0; offset < 2; ++offset) {
        // Columns 1 to 8 are compared by displayed text and by check state, which is everything a
        // user sees.
        for (int column = 1; column < 9; ++column) {
            const QModelIndex from = macrosView->model()->index(7 + offset, column);
            const QModelIndex to = textsView->model()->index(20 + offset, column);
            QCOMPARE(to.data().toString(), from.data().toString());
            QCOMPARE(to.data(Qt::CheckStateRole), from.data(Qt::CheckStateRole));
        }
    }
    // The stored key is the raw code itself, not just its display.
    QCOMPARE(m_form->document().textMessagesDataTable.record(20).key, std::uint8_t(0xE0));
}

void EditMenuTest::firstCellIsCurrentAndSelectedAtStartAndAfterNew()
{
    RecordGridView *macros = grid(TableId::Macros);
    RecordGridView *texts = grid(TableId::TextMessages);
    const QModelIndex first = macros->model()->index(0, int(Column::Label));
    // Round 0 checks the window as it started. Round 1 checks it after New, with current cell,
    // selection and focus moved away first, so New must reset all three.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(macros->currentIndex(), first);
        QCOMPARE(macros->selectionModel()->selectedIndexes(), QModelIndexList {first});
        QVERIFY(!texts->selectionModel()->hasSelection());
        QCOMPARE(QApplication::focusWidget(), macros);
        // Elsewhere in both grids, then New.
        select(macros, {{30, 8}});
        macros->setCurrentIndex(macros->model()->index(30, 8));
        select(texts, {{2, 2}});
        action("newToolStripMenuItem")->trigger();
    }
}

void EditMenuTest::pasteRightAfterStartLandsInTheFirstCell()
{
    // No selection is made here: the first cell, selected at start, is where the paste lands.
    QApplication::clipboard()->setText(QStringLiteral("first\tfalse"));
    QTest::keyClick(grid(TableId::Macros), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_form->document().macrosDataTable.record(0).label, u"first");
    QCOMPARE(m_form->document().macrosDataTable.record(0).ctrl, false);
    // Only the label counts as a change. Ctrl was unset, so storing false changes nothing that is
    // shown.
    QCOMPARE(m_form->statusBar()->currentMessage(), QStringLiteral("Paste changed 1 cell."));
    // Ctrl was unset and shows as unticked: false changes nothing shown.
}

void EditMenuTest::withoutSelectionTheStatusBarSaysSo_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("copy") << QStringLiteral("copyToolStripMenuItem")
                          << QStringLiteral("Select the cells to copy first");
    QTest::newRow("paste") << QStringLiteral("pasteToolStripMenuItem")
                           << QStringLiteral("Select the cells to paste into first");
}

void EditMenuTest::withoutSelectionTheStatusBarSaysSo()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    grid(TableId::Macros)->clearSelection();
    grid(TableId::TextMessages)->clearSelection();
    // The action is looked up by the name in the row, so both rows share this body.
    m_form->findChild<QAction *>(action)->trigger();
    QCOMPARE(m_form->statusBar()->currentMessage(), message);
    // The clipboard is untouched, so Copy wrote nothing when there was no selection.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clipboard before"));
}

void EditMenuTest::copyGivesTheTextAndAnHtmlTable()
{
    Document shown;
    shown.macrosDataTable.setContent(4, u"\"q\"");
    shown.macrosDataTable.setContent(5, u"=1+1 & <b>");
    shown.macrosDataTable.setLabel(5, u"0012");
    m_form->session().start(shown);
    RecordGridView *view = grid(TableId::Macros);
    // Rows 4 to 5, columns 1 to 8: two full rows of eight cells.
    select(view, {{4, 1}, {5, 8}});
    view->selectionModel()->select(
        QItemSelection(view->model()->index(4, 1), view->model()->index(5, 8)),
        QItemSelectionModel::Select);

    action("copyToolStripMenuItem")->trigger();

    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());
    // The text form keeps the quotes, the markup characters and the leading zeros of "0012"
    // exactly as they are stored.
    QCOMPARE(data->text(), QStringLiteral("\t\t\t\t\t\t\t\"q\"\r\n0012\t\t\t\t\t\t\t=1+1 & <b>"));
    // The same two rows of eight cells as a table, the markup's own characters escaped.
    const QString html = data->html();
    QCOMPARE(html.count(QStringLiteral("<tr>")), 2);
    QCOMPARE(html.count(QStringLiteral("</td>")), 16);
    for (const QString &cell : {QStringLiteral(">&quot;q&quot;</td>"), QStringLiteral(">0012</td>"),
                                QStringLiteral(">=1+1 &amp; &lt;b&gt;</td>")})
        QVERIFY2(html.contains(cell), qPrintable(cell));
}

void EditMenuTest::everyRefusedPieceIsListedOnRequest()
{
    RecordGridView *view = grid(TableId::Macros);
    select(view, {{0, 1}});
    // Three lines hold four bad pieces: a 10-character label, "maybe" and "yes" as Ctrl, and an
    // unknown key name in the seventh piece.
    const QString text
        = QStringLiteral("0123456789\tmaybe\r\nok\tyes\r\nlabel\t\t\t\t\t\tNo Such Key");
    QApplication::clipboard()->setText(text);
    // Looked up each time, because the button does not exist before the first refusal.
    const auto details = [this] {
        return m_form->findChild<QToolButton *>(QStringLiteral("refusalDetailsButton"));
    };
    // The button is made at the first refusal.
    QVERIFY(!details() || !details()->isVisible());

    action("pasteToolStripMenuItem")->trigger();
    QVERIFY(details());
    QVERIFY(details()->isVisible());
    // Showing the button does not open the list; only the click below does.
    QVERIFY(m_dialogs->lists.isEmpty());
    QTest::mouseClick(details(), Qt::LeftButton);

    QCOMPARE(m_dialogs->lists.size(), 1);
    // One entry per refused piece, in row order and then column order, each naming its row and
    // column.
    QCOMPARE(
        m_dialogs->lists[0].items,
        QStringList({QStringLiteral("Macros row 1, \"Label\" is longer than 9 characters"),
                     QStringLiteral("Macros row 1, \"Ctrl\" takes true, false, 1 or 0, not "
                                    "\"maybe\""),
                     QStringLiteral("Macros row 2, \"Ctrl\" takes true, false, 1 or 0, not "
                                    "\"yes\""),
                     QStringLiteral("Macros row 3, \"Key\" has no key named \"No Such Key\"")}));
}

void EditMenuTest::whatDidNotFitIsCountedAndListed_data()
{
    // rows lines of pieces tab-separated pieces each, pasted from macro 1 at column. The macros
    // table has 50 rows and Content is its last column.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("column"); // where the paste starts, in macro 1
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("details"); // empty: no Details button
    // 10000 one-piece lines from row 1: the first 50 fill the table, and 10000 - 50 = 9950 lines
    // are left out.
    QTest::newRow("overflow by rows")
        << 10000 << 1 << int(Column::Label)
        << QStringLiteral("Paste changed 50 cells. 9950 rows of the clipboard did not fit below "
                          "the last row and were left out.")
        << QStringList {QStringLiteral("Clipboard rows 51 to 10000 did not fit below Macros row "
                                       "50 and were left out")};
    // One line of 5 pieces starting at Content: only the first piece fits, so 4 columns are left
    // out.
    QTest::newRow("overflow by columns")
        << 1 << 5 << int(Column::Content)
        << QStringLiteral("Paste changed 1 cell. 4 columns of the clipboard did not fit right of "
                          "the last column and were left out.")
        << QStringList {QStringLiteral("Clipboard columns 2 to 5 did not fit right of "
                                       "\"Content\" and were left out")};
    // 60 lines of 3 pieces at Content: 50 rows times 1 column gives 50 cells changed, with 10 rows
    // and 2 columns left out.
    QTest::newRow("overflow by both")
        << 60 << 3 << int(Column::Content)
        << QStringLiteral("Paste changed 50 cells. 10 rows and 2 columns of the clipboard did "
                          "not fit and were left out.")
        << QStringList {QStringLiteral("Clipboard rows 51 to 60 did not fit below Macros row 50 "
                                       "and were left out"),
                        QStringLiteral("Clipboard columns 2 to 3 did not fit right of "
                                       "\"Content\" and were left out")};
    // Exactly 50 lines fill the table with nothing left over, so no Details button appears.
    QTest::newRow("no overflow") << 50 << 1 << int(Column::Content)
                                 << QStringLiteral("Paste changed 50 cells.") << QStringList();
}

void EditMenuTest::whatDidNotFitIsCountedAndListed()
{
    QFETCH(int, rows);
    QFETCH(int, pieces);
    QFETCH(int, column);
    QFETCH(QString, said);
    QFETCH(QStringList, details);
    QStringList lines;
    for (int row = 1; row <= rows; ++row) {
        // Each line starts with R and its number, followed by pieces - 1 copies of "x".
        QStringList line {QStringLiteral("R%1").arg(row)};
        for (int piece = 1; piece < pieces; ++piece)
            line << QStringLiteral("x");
        lines << line.join(u'\t');
    }
    // The trailing CR LF ends the last line and adds no extra row to the overflow count.
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    RecordGridView *view = grid(TableId::Macros);
    select(view, {{0, column}});
    m_form->findChild<QAction *>(QStringLiteral("pasteToolStripMenuItem"))->trigger();
    QCOMPARE(m_form->statusBar()->currentMessage(), said);
    auto *button = m_form->findChild<QToolButton *>(QStringLiteral("refusalDetailsButton"));
    // The button must be visible exactly when details are expected. A button never made counts as
    // not visible.
    QCOMPARE(button && button->isVisible(), !details.isEmpty());
    if (details.isEmpty())
        return;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_dialogs->lists.size(), 1);
    QCOMPARE(m_dialogs->lists[0].items, details);
}

void EditMenuTest::aLaterCommandReplacesTheRefusalMessage_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("copy") << QStringLiteral("copy");
    QTest::newRow("an edit") << QStringLiteral("edit");
    QTest::newRow("a paste without refusals") << QStringLiteral("paste");
    QTest::newRow("clear") << QStringLiteral("clear");
}

void EditMenuTest::aLaterCommandReplacesTheRefusalMessage()
{
    QFETCH(QString, command);
    RecordGridView *view = grid(TableId::Macros);
    // Column 2 is a flag, so "maybe" is refused there. That refusal sets the message and shows the
    // Details button.
    select(view, {{0, 2}});
    QApplication::clipboard()->setText(QStringLiteral("maybe"));
    action("pasteToolStripMenuItem")->trigger();
    QVERIFY(!m_form->statusBar()->currentMessage().isEmpty());
    auto *details = m_form->findChild<QToolButton *>(QStringLiteral("refusalDetailsButton"));
    QVERIFY(details->isVisible());

    view->setFocus();
    // Later commands act on macro row 3's Label, away from the refused cell.
    view->setCurrentIndex(view->model()->index(3, int(Column::Label)));
    if (command == QLatin1String("copy")) {
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    } else if (command == QLatin1String("edit")) {
        QTest::keyClick(view, Qt::Key_A);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_form->document().macrosDataTable.record(3).label, u"a");
    } else if (command == QLatin1String("paste")) {
        QApplication::clipboard()->setText(QStringLiteral("fine"));
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_form->document().macrosDataTable.record(3).label, u"fine");
    } else {
        // Gives the cell a value so that Delete has something to clear.
        QVERIFY(model(TableId::Macros)
                    ->setData(view->model()->index(3, int(Column::Label)), QStringLiteral("gone")));
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(m_form->document().macrosDataTable.record(3).label, u"");
    }

    // A paste without refusals says only what it changed.
    const QString said
        = command == QLatin1String("paste") ? QStringLiteral("Paste changed 1 cell.") : QString();
    // Every command except Paste leaves the status bar empty, and the Details button hides after
    // each one.
    QCOMPARE(m_form->statusBar()->currentMessage(), said);
    QVERIFY(!details->isVisible());
}

QTEST_MAIN(EditMenuTest)
#include "EditMenuTest.moc"
