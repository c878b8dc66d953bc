/*
 * Checks that the record grids behave as a spreadsheet does. Navigation keys move or extend a
 * rectangular selection, Enter commits an edit and steps down (Shift+Enter up), and Delete or
 * Backspace clears a block as one undo step. A tabbed or multi-line clipboard pasted into an open
 * cell editor is pasted as cells, while plain text goes into the editor. Most tests use the main
 * window's Macros grid. The navigation tests replace the window with a StandaloneGrid of a chosen
 * width, so the frozen-columns overlay is present or absent. Selections are compared as (column,
 * row) lists sorted by row, built by cellsOf and block.
 */
#include "GridCells.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "StandaloneGrid.h"

#include "clipboard/CellPaste.h"
#include "document/RecordTableModel.h"
#include "model/Document.h"
#include "ui/MyForm.h"
#include "ui/grid/GridDesign.h"
#include "ui/grid/RecordGridView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Turns the selection into (column, row) points sorted by row, then column. This is the order
// block produces, so the two lists compare directly whatever order the selection model keeps.
QList<QPoint> cellsOf(const QItemSelectionModel *selection)
{
    QList<QPoint> cells;
    for (const QModelIndex &index : selection->selectedIndexes())
        cells.append(QPoint(index.column(), index.row()));
    std::sort(cells.begin(), cells.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    return cells;
}

// Every cell from one corner to the other, as (column, row), row by row.
QList<QPoint> block(QPoint from, QPoint to)
{
    QList<QPoint> cells;
    // Corners may come in any order: from (1,5) to (1,4) yields (1,4), (1,5).
    for (int row = std::min(from.y(), to.y()); row <= std::max(from.y(), to.y()); ++row) {
        for (int column = std::min(from.x(), to.x()); column <= std::max(from.x(), to.x());
             ++column)
            cells.append(QPoint(column, row));
    }
    return cells;
}

} // namespace

// The grids as a spreadsheet user handles them: the keyboard selects and extends, Enter moves on,
// Delete clears, and a block pasted into an open editor becomes cells.
class SpreadsheetHabitsTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void navigationKeysSelectWhereTheyLand_data();
    void navigationKeysSelectWhereTheyLand();
    void enterStoresTheEditAndMovesOn_data();
    void enterStoresTheEditAndMovesOn();
    void enterInAKeyCellStoresTheKeyAndMovesOn_data();
    void enterInAKeyCellStoresTheKeyAndMovesOn();
    void deleteClearsTheSelectedCellsAsOneStep_data();
    void deleteClearsTheSelectedCellsAsOneStep();
    void blockPastedIntoAnOpenEditorBecomesCells_data();
    void blockPastedIntoAnOpenEditorBecomesCells();
    void textWithoutBreaksGoesIntoTheEditor();

private:
    QAction *undoAction() const;
    RecordGridView *makeStandaloneGrid(int width);
    QLineEdit *startTyping(RecordGridView *grid, int row, int column, const QString &text);

    // Owned by the test and released in cleanup before closeWindow.
    std::unique_ptr<StandaloneGrid> m_standalone;
};

void SpreadsheetHabitsTest::init()
{
    openWindow();
    QVERIFY(showWindow());
}

void SpreadsheetHabitsTest::cleanup()
{
    m_standalone.reset();
    closeWindow();
}

QAction *SpreadsheetHabitsTest::undoAction() const
{
    return action("undoToolStripMenuItem");
}

// Drops the main window first, so only the standalone grid of the given width is on screen, and
// returns its view.
RecordGridView *SpreadsheetHabitsTest::makeStandaloneGrid(int width)
{
    m_form.reset();
    m_standalone = std::make_unique<StandaloneGrid>(width);
    return m_standalone->view();
}

// Focuses the grid, sets the current cell and types. The typing opens an editor that takes the
// focus, so the result is that line editor, or null if none opened.
QLineEdit *SpreadsheetHabitsTest::startTyping(RecordGridView *view, int row, int column,
                                              const QString &text)
{
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    typeInto(view, text);
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

void SpreadsheetHabitsTest::navigationKeysSelectWhereTheyLand_data()
{
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<QPoint>("start"); // (column, row)
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QPoint>("current"); // row -1: any row below the start
    QTest::addColumn<QPoint>("anchor"); // the selection runs from here to the current cell

    // In these cases column 8 and row 49 are the last ones, as Ctrl+End shows. Tab from column 8
    // wraps to column 0 of the next row. For plain moves the anchor equals the current cell, so
    // one cell is selected. "Shift+Down, Shift+Right" from (1,3) selects the block (1,3) to (2,4),
    // four cells.
    const struct
    {
        const char *name;
        QPoint start;
        QKeySequence keys;
        QPoint current;
        QPoint anchor;
    } cases[] = {
        {"Right", {1, 3}, QKeySequence(Qt::Key_Right), {2, 3}, {2, 3}},
        {"Down", {1, 3}, QKeySequence(Qt::Key_Down), {1, 4}, {1, 4}},
        {"Tab", {7, 3}, QKeySequence(Qt::Key_Tab), {8, 3}, {8, 3}},
        {"Tab wraps", {8, 3}, QKeySequence(Qt::Key_Tab), {0, 4}, {0, 4}},
        {"Shift+Tab", {2, 3}, QKeySequence(Qt::SHIFT | Qt::Key_Backtab), {1, 3}, {1, 3}},
        {"Home", {8, 3}, QKeySequence(Qt::Key_Home), {0, 3}, {0, 3}},
        {"End", {1, 3}, QKeySequence(Qt::Key_End), {8, 3}, {8, 3}},
        {"Ctrl+Home", {8, 3}, QKeySequence(Qt::CTRL | Qt::Key_Home), {0, 0}, {0, 0}},
        {"Ctrl+End", {1, 3}, QKeySequence(Qt::CTRL | Qt::Key_End), {8, 49}, {8, 49}},
        {"Page Down", {1, 3}, QKeySequence(Qt::Key_PageDown), {1, -1}, {1, -1}},
        {"Shift+Down", {1, 3}, QKeySequence(Qt::SHIFT | Qt::Key_Down), {1, 4}, {1, 3}},
        {"Shift+Down, Shift+Right",
         {1, 3},
         QKeySequence(Qt::SHIFT | Qt::Key_Down, Qt::SHIFT | Qt::Key_Right),
         {2, 4},
         {1, 3}},
        {"back over the anchor",
         {1, 5},
         QKeySequence(Qt::SHIFT | Qt::Key_Up, Qt::SHIFT | Qt::Key_Up, Qt::SHIFT | Qt::Key_Down),
         {1, 4},
         {1, 5}},
        {"Ctrl+Shift+End",
         {1, 3},
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_End),
         {8, 49},
         {1, 3}},
        {"Ctrl+Shift+Home",
         {8, 3},
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Home),
         {0, 0},
         {8, 3}},
        {"Shift+End", {2, 3}, QKeySequence(Qt::SHIFT | Qt::Key_End), {8, 3}, {2, 3}},
        {"Shift+Page Down", {1, 3}, QKeySequence(Qt::SHIFT | Qt::Key_PageDown), {1, -1}, {1, 3}},
        {"a plain move ends the extension",
         {1, 3},
         QKeySequence(Qt::SHIFT | Qt::Key_Down, QKeyCombination(Qt::Key_Right)),
         {2, 4},
         {2, 4}},
        {"Enter", {1, 3}, QKeySequence(Qt::Key_Return), {1, 4}, {1, 4}},
        {"Shift+Enter", {1, 3}, QKeySequence(Qt::SHIFT | Qt::Key_Return), {1, 2}, {1, 2}},
    };
    // Every case runs twice, once plain and once with the overlay, tagged for example "Home,
    // frozen columns overlaid".
    for (const bool overlay : {false, true}) {
        for (const auto &c : cases) {
            QTest::addRow("%s%s", c.name, overlay ? ", frozen columns overlaid" : "")
                << overlay << c.start << c.keys << c.current << c.anchor;
        }
    }
}

void SpreadsheetHabitsTest::navigationKeysSelectWhereTheyLand()
{
    QFETCH(bool, overlay);
    QFETCH(QPoint, start);
    QFETCH(QKeySequence, keys);
    QFETCH(QPoint, current);
    QFETCH(QPoint, anchor);
    // At the design width the grid never scrolls sideways and has no overlay; narrower, it has.
    RecordGridView *view = makeStandaloneGrid(overlay ? 700 : 1900);
    QVERIFY(view);
    // With the narrow width, making a Content cell of the start row current must bring up the
    // frozen-columns view before the start cell is chosen.
    if (overlay) {
        view->setCurrentIndex(view->model()->index(start.y(), int(Column::Content)));
        QVERIFY(view->frozenColumnsView());
    }
    // ClearAndSelect makes the start cell current and the only selected cell, which also makes it
    // the anchor for Shift moves.
    view->selectionModel()->setCurrentIndex(view->model()->index(start.y(), start.x()),
                                            QItemSelectionModel::ClearAndSelect);
    QCOMPARE(view->frozenColumnsView() != nullptr, overlay);

    // Each key of the sequence is clicked on its own with its own modifiers. For "back over the
    // anchor", (1,5) goes up twice to (1,3) and down to (1,4), leaving (1,4) to (1,5) selected.
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(view, keys[i].key(), keys[i].keyboardModifiers());

    const QModelIndex now = view->currentIndex();
    QCOMPARE(now.column(), current.x());
    // Page Down's landing row depends on the viewport height, so it is read back and substituted,
    // in the anchor too when that was -1. Shift+Page Down keeps its anchor on row 3.
    if (current.y() < 0) {
        QVERIFY(now.row() > start.y());
        current.setY(now.row());
        if (anchor.y() < 0)
            anchor.setY(now.row());
    } else {
        QCOMPARE(now.row(), current.y());
    }
    QCOMPARE(cellsOf(view->selectionModel()), block(anchor, current));
    // The overlay shares the main view's selection model, so both show one selection.
    if (overlay)
        QCOMPARE(view->frozenColumnsView()->selectionModel(), view->selectionModel());
}

void SpreadsheetHabitsTest::enterStoresTheEditAndMovesOn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("nextRow");
    QTest::newRow("Enter in Label") << int(Column::Label) << int(Qt::NoModifier) << 6;
    QTest::newRow("Enter in Content") << int(Column::Content) << int(Qt::NoModifier) << 6;
    QTest::newRow("Shift+Enter") << int(Column::Content) << int(Qt::ShiftModifier) << 4;
    QTest::newRow("keypad Enter") << int(Column::Label) << int(Qt::KeypadModifier) << 6;
}

// Typing "ab" in row 5 opens an editor. Enter stores the text and moves to row 6, and Shift+Enter
// moves to row 4, in the same column, with the editor closed and the grid focused. Modifiers
// travel through the data table as int and are cast back.
void SpreadsheetHabitsTest::enterStoresTheEditAndMovesOn()
{
    QFETCH(int, column);
    QFETCH(int, modifiers);
    QFETCH(int, nextRow);
    RecordGridView *view = grid(TableId::Macros);
    QLineEdit *editor = startTyping(view, 5, column, QStringLiteral("ab"));
    QVERIFY(editor);
    // Keypad rows send Key_Enter with KeypadModifier; the others send Key_Return.
    QTest::keyClick(editor, modifiers & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return,
                    Qt::KeyboardModifiers(modifiers));

    const Record &record = m_form->document().macrosDataTable.record(5);
    QCOMPARE(column == int(Column::Label) ? record.label : record.content, u"ab");
    QCOMPARE(view->currentIndex(), view->model()->index(nextRow, column));
    QCOMPARE(cellsOf(view->selectionModel()), QList<QPoint> {QPoint(column, nextRow)});
    QCOMPARE(QApplication::focusWidget(), view);
    QVERIFY(!view->indexWidget(view->model()->index(5, column)));
}

void SpreadsheetHabitsTest::enterInAKeyCellStoresTheKeyAndMovesOn_data()
{
    QTest::addColumn<bool>("openList");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("nextRow");
    QTest::newRow("closed, Enter") << false << int(Qt::NoModifier) << 6;
    QTest::newRow("closed, Shift+Enter") << false << int(Qt::ShiftModifier) << 4;
    QTest::newRow("closed, keypad Enter") << false << int(Qt::KeypadModifier) << 6;
    QTest::newRow("open, Enter") << true << int(Qt::NoModifier) << 6;
    QTest::newRow("open, Shift+Enter") << true << int(Qt::ShiftModifier) << 4;
}

// openKeyEditor opens row 5's Key editor, with its list open or closed, and returns the widget to
// type into. Typing "esc" then Enter must store key 0x29 and move on as a text cell does.
void SpreadsheetHabitsTest::enterInAKeyCellStoresTheKeyAndMovesOn()
{
    QFETCH(bool, openList);
    QFETCH(int, modifiers);
    QFETCH(int, nextRow);
    RecordGridView *view = grid(TableId::Macros);
    const QModelIndex key = view->model()->index(5, int(Column::Key));
    QWidget *target = openKeyEditor(view, key, openList);
    QVERIFY(target);
    QTest::keyClicks(target, QStringLiteral("esc"));
    QTest::keyClick(target, modifiers & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return,
                    Qt::KeyboardModifiers(modifiers));

    // QTRY_ waits, since the key editor closes and hands focus back only after further events.
    QTRY_VERIFY(!view->indexWidget(key));
    QCOMPARE(m_form->document().macrosDataTable.record(5).key, std::uint8_t(0x29));
    QCOMPARE(view->currentIndex(), view->model()->index(nextRow, int(Column::Key)));
    QCOMPARE(cellsOf(view->selectionModel()), QList<QPoint> {QPoint(int(Column::Key), nextRow)});
    QTRY_COMPARE(QApplication::focusWidget(), view);
}

void SpreadsheetHabitsTest::deleteClearsTheSelectedCellsAsOneStep_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Delete") << int(Qt::Key_Delete);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
}

// Rows 2 and 3 get a label, Ctrl on, Num Lock off, a key and content. From column 0, Shift+Down
// then Shift+End selects both rows across all columns. One key press must clear every value to
// unset while keeping the numbers (row + 1), leave rows 1 and 4 untouched, and undo in one step.
void SpreadsheetHabitsTest::deleteClearsTheSelectedCellsAsOneStep()
{
    QFETCH(int, key);
    Document before;
    for (int row = 2; row < 4; ++row) {
        before.macrosDataTable.setLabel(row, u"L");
        before.macrosDataTable.setFlag(row, Column::Ctrl, true);
        before.macrosDataTable.setFlag(row, Column::NumLock, false);
        before.macrosDataTable.setKey(row, 0x3A);
        before.macrosDataTable.setContent(row, u"C");
    }
    m_form->session().start(before);
    const RecordTable &macros = m_form->document().macrosDataTable;
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(2, 0));
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier); // every column, "Number" too

    QTest::keyClick(view, Qt::Key(key));

    for (int row = 2; row < 4; ++row) {
        const Record &record = macros.record(row);
        QCOMPARE(record.number, row + 1);
        QCOMPARE(record.label, u"");
        QCOMPARE(record.content, u"");
        QCOMPARE(record.key, std::nullopt);
        QCOMPARE(record.ctrl, std::nullopt);
        // Num Lock was explicitly false and becomes nullopt, so clearing unsets rather than
        // unticks, while the check-state role still reads Unchecked.
        QCOMPARE(record.numLock, std::nullopt);
        QCOMPARE(view->model()->index(row, int(Column::Ctrl)).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Unchecked));
        QCOMPARE(view->model()->index(row, int(Column::Key)).data().toString(), QString());
    }
    QCOMPARE(macros.record(1), before.macrosDataTable.record(1));
    QCOMPARE(macros.record(4), before.macrosDataTable.record(4));

    QAction *undo = undoAction();
    QVERIFY(undo);
    QCOMPARE(undo->text().remove(u'&'), QStringLiteral("Undo Clear"));
    undo->trigger();
    QVERIFY(m_form->document() == before);
}

void SpreadsheetHabitsTest::blockPastedIntoAnOpenEditorBecomesCells_data()
{
    // CR LF with a trailing break, LF without one, and a single row with only a TAB: any TAB or
    // line break makes the clipboard a block of cells.
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("Ctrl+V, CR LF") << false << QStringLiteral("ab\tTRUE\r\nef\t0\r\n");
    QTest::newRow("context menu, CR LF") << true << QStringLiteral("ab\tTRUE\r\nef\t0\r\n");
    QTest::newRow("Ctrl+V, LF only") << false << QStringLiteral("ab\ttrue\nef\t0");
    QTest::newRow("Ctrl+V, TAB only") << false << QStringLiteral("ab\ttrue");
}

void SpreadsheetHabitsTest::blockPastedIntoAnOpenEditorBecomesCells()
{
    QFETCH(bool, contextMenu);
    QFETCH(QString, clipboard);
    QApplication::clipboard()->setText(clipboard);
    RecordGridView *view = grid(TableId::Macros);
    QAction *undo = undoAction();
    QVERIFY(undo);
    // Undo starts disabled, so the final check that one undo disables it again proves the paste
    // was one step.
    QVERIFY(!undo->isEnabled());
    QLineEdit *editor = startTyping(view, 3, int(Column::Label), QStringLiteral("xy"));
    QVERIFY(editor);

    // Uses the line edit's own context menu and finds Paste by QLineEdit's translated "&Paste", so
    // the match holds in the running language; QTRY_ waits for the popup.
    if (contextMenu) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                editor->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(editor, &event);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        const QList<QAction *> actions = menu->actions();
        const auto paste = std::find_if(actions.cbegin(), actions.cend(), [](QAction *action) {
            return action->text().startsWith(QLineEdit::tr("&Paste"));
        });
        QVERIFY(paste != actions.cend());
        (*paste)->trigger();
        menu->close();
    } else {
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }

    // The same as Edit > Paste at that cell, and what was typed is not stored.
    Document expected;
    // The expected document applies pasteCells to a default Document at (3, Label), so the typed
    // "xy" must be dropped, and undo must return to Document().
    const std::vector<Cell> anchor {{3, int(Column::Label)}};
    pasteCells(expected.macrosDataTable, anchor, std::u16string_view(clipboard.toStdU16String()));
    QTRY_VERIFY(m_form->document() == expected);
    QVERIFY(!view->indexWidget(view->model()->index(3, int(Column::Label))));
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(undo->text().remove(u'&'), QStringLiteral("Undo Paste"));
    undo->trigger();
    QVERIFY(m_form->document() == Document());
    QVERIFY(!undo->isEnabled()); // one step
}

void SpreadsheetHabitsTest::textWithoutBreaksGoesIntoTheEditor()
{
    // Text with no TAB or line break goes into the editor after the typed "xy", and nothing
    // reaches the record until Enter.
    QApplication::clipboard()->setText(QStringLiteral("0123456"));
    RecordGridView *view = grid(TableId::Macros);
    QLineEdit *editor = startTyping(view, 3, int(Column::Label), QStringLiteral("xy"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("xy0123456"));
    QCOMPARE(m_form->document().macrosDataTable.record(3).label, std::nullopt);
    // Text that would not fit is refused whole, never cut.
    QApplication::clipboard()->setText(QStringLiteral("z"));
    // After "xy0123456" the editor takes no more, so this one-character paste is refused and the
    // text stays nine characters.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("xy0123456"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(m_form->document().macrosDataTable.record(3).label, u"xy0123456");
}

QTEST_MAIN(SpreadsheetHabitsTest)
#include "SpreadsheetHabitsTest.moc"
