/*
 * Exercises the record grid both in the main window and as a standalone narrow grid. It covers
 * typing limits, the read-only number column, check boxes, the key pick list's matching, narrowing
 * and unsetting, and the overlay that keeps the first columns in view while the grid scrolls
 * sideways. Most slots send real key and mouse events through QTest and then read both the model
 * and the window's Document to see that an edit landed once and in the right field. Slots that
 * need sideways scrolling call makeNarrowGrid, which destroys the main window and works on
 * m_narrow's own document. cleanup releases m_narrow before closing the window.
 */
#include "GridCells.h"
#include "MainWindowFixture.h"
#include "ReadBackShown.h"
#include "ScriptedDialogs.h"
#include "StandaloneGrid.h"

#include "document/RecordTableModel.h"
#include "model/Document.h"
#include "model/KeyTable.h"
#include "ui/MyForm.h"
#include "ui/grid/GridDesign.h"
#include "ui/grid/RecordGridView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Header texts of the view's non-hidden columns, in model order; used to read which columns the
// overlay shows.
QStringList visibleColumns(const QTableView *view)
{
    QStringList shown;
    // Reads columnCount from the view's current model, so the result follows inserts, removals and
    // model swaps.
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            shown << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    return shown;
}

} // namespace

class RecordGridViewTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Editing in the main window's grids.
    void typingStopsAtTheLimit_data();
    void typingStopsAtTheLimit();
    void numberCannotBeEdited();
    void oneEditIsOneUpdate();
    void checkBoxesTickAndUntick();
    void keyPickListShowsTheNamesInTableOrder();
    void keyPickListStoresTheChosenCode();
    void keyPickListFindsANameByTyping_data();
    void keyPickListFindsANameByTyping();
    void typedKeyTextStoresOnlyAKeyNamedByIt_data();
    void typedKeyTextStoresOnlyAKeyNamedByIt();
    void typingInTheKeyListNarrowsItAndBackspaceWidensIt();
    void keyPickListShowsACodeWithoutEntryAndKeepsIt();
    void deleteInTheKeyPickListUnsetsTheKey_data();
    void deleteInTheKeyPickListUnsetsTheKey();
    void tabLeavesAFrozenEditorForTheNextColumn();

    // The frozen columns.
    void frozenColumnsStayTheOnlyOnesInTheOverlay();
    void overlayCoversTheFrozenColumnsAndScrollsWithTheRows();
    void keyboardMovesKeepTheCurrentCellClearOfTheOverlay_data();
    void keyboardMovesKeepTheCurrentCellClearOfTheOverlay();
    void editorsOpenWhereTheyCanBeSeen();
    void aFrozenEditOpenWhenTheGridScrollsSidewaysGoesOn();
    void modelTesterOverTheBoundModel();

private:
    RecordGridView *macrosGrid() const;
    RecordGridView *makeNarrowGrid();

    // Set only by makeNarrowGrid; it owns the grid and its document.
    std::unique_ptr<StandaloneGrid> m_narrow;
};

void RecordGridViewTest::init()
{
    openWindow();
    // A slot fails here if the window never becomes exposed.
    QVERIFY(showWindow());
}

void RecordGridViewTest::cleanup()
{
    // Drops the narrow grid before the window, so each slot starts without it.
    m_narrow.reset();
    closeWindow();
}

RecordGridView *RecordGridViewTest::macrosGrid() const
{
    return grid(TableId::Macros);
}

// A grid narrower than its columns, so it has to scroll sideways.
RecordGridView *RecordGridViewTest::makeNarrowGrid()
{
    // Destroys the main window so only the narrow grid is on screen. From here on m_form is null,
    // and the slot must read m_narrow->document().
    m_form.reset();
    m_narrow = std::make_unique<StandaloneGrid>(700);
    return m_narrow->view();
}

void RecordGridViewTest::typingStopsAtTheLimit_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("limit");
    // The label stops at 9 characters and the content at 93.
    QTest::newRow("label") << int(Column::Label) << 9;
    QTest::newRow("content") << int(Column::Content) << 93;
}

void RecordGridViewTest::typingStopsAtTheLimit()
{
    QFETCH(int, column);
    QFETCH(int, limit);
    RecordGridView *grid = macrosGrid();
    grid->setFocus();
    // Row 6 is macro entry 7.
    grid->setCurrentIndex(grid->model()->index(6, column));
    QString typed;
    // Types limit + 5 letters cycling a..z. For the label that is "abcdefghijklmn", of which the
    // editor keeps "abcdefghi".
    for (int i = 0; i < limit + 5; ++i)
        typed += QChar(u'a' + i % 26);

    typeInto(grid, typed);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // The editor itself refuses the extra characters, before anything is committed.
    QCOMPARE(editor->text(), typed.left(limit));
    QTest::keyClick(editor, Qt::Key_Return);

    // Waits for the commit after Return, then checks the same text in the document record as
    // UTF-16.
    QTRY_COMPARE(grid->model()->index(6, column).data().toString(), typed.left(limit));
    const Record &record = m_form->document().macrosDataTable.record(6);
    QCOMPARE(column == int(Column::Label) ? record.label : record.content,
             typed.left(limit).toStdU16String());
}

void RecordGridViewTest::numberCannotBeEdited()
{
    RecordGridView *grid = macrosGrid();
    grid->setFocus();
    // Row 4's number shows 5, the one-based entry number.
    const QModelIndex number = grid->model()->index(4, int(Column::Number));
    grid->setCurrentIndex(number);
    // Cleared first, so the message compared below can only come from this typing.
    m_form->statusBar()->clearMessage();
    QTest::keyClicks(grid, QStringLiteral("12"));
    // Typing there says why nothing happens, and the cell stays where it was.
    QCOMPARE(m_form->statusBar()->currentMessage(),
             QStringLiteral("Macros row 5, \"Number\" cannot be changed."));
    QCOMPARE(grid->currentIndex(), number);
    // Neither F2 nor a double click may open an editor, in the grid or in the overlay that may be
    // showing the cell.
    QTest::keyClick(grid, Qt::Key_F2);
    // The Number column may be drawn by the overlay, so the double click goes to whichever view
    // shows it.
    QTableView *shown = viewShowing(grid, number);
    QTest::mouseDClick(shown->viewport(), Qt::LeftButton, {}, shown->visualRect(number).center());
    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QVERIFY(!grid->indexWidget(number));
    QVERIFY(!shown->indexWidget(number));
    QCOMPARE(number.data().toInt(), 5);
}

// Commits one typed value and expects exactly one field change for the content cell. fieldChanges
// drops background-only updates, which a read-back mark coming or going would add.
void RecordGridViewTest::oneEditIsOneUpdate()
{
    RecordGridView *grid = macrosGrid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, int(Column::Content)));
    QSignalSpy changed(grid->model(), &QAbstractItemModel::dataChanged);
    typeInto(grid, QStringLiteral("hello"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Waits, because the commit after Return may not be immediate.
    QTRY_COMPARE(fieldChanges(changed).count(), 1);
    QCOMPARE(fieldChanges(changed)[0][0].toModelIndex(),
             grid->model()->index(0, int(Column::Content)));
}

void RecordGridViewTest::checkBoxesTickAndUntick()
{
    RecordGridView *grid = macrosGrid();
    const QModelIndex ctrl = grid->model()->index(2, int(Column::Ctrl));
    // Builds a style option for the Ctrl cell with a check indicator, so the click lands on the
    // indicator's centre as the current style places it.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = grid->visualRect(ctrl);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint box = grid->style()
                           ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid)
                           .center();

    // The first click ticks the box, the second unticks it, and the document follows each click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(m_form->document().macrosDataTable.record(2).ctrl, true);
    QCOMPARE(ctrl.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(m_form->document().macrosDataTable.record(2).ctrl, false);

    // The space bar ticks the current cell's box too.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, int(Column::Shift)));
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(m_form->document().macrosDataTable.record(2).shift, true);
}

void RecordGridViewTest::keyPickListShowsTheNamesInTableOrder()
{
    RecordGridView *grid = macrosGrid();
    // Row 8 is macro entry 9.
    const QModelIndex key = grid->model()->index(8, int(Column::Key));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(key).center());
    auto *combo = qobject_cast<QComboBox *>(grid->indexWidget(key));
    QVERIFY(combo);
    // One click both makes the combo editor and opens its list.
    QTRY_VERIFY(combo->view()->isVisible()); // one click opens the list
    // 150 names in the same order as keyCodeDropDown, each shown as its Latin-1 text.
    QCOMPARE(combo->count(), 150);
    for (int i = 0; i < 150; ++i) {
        const std::string_view name = keyCodeDropDown[std::size_t(i)].name;
        QCOMPARE(combo->itemText(i), QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    QCOMPARE(combo->currentIndex(), -1); // an unset key selects no name
}

void RecordGridViewTest::keyPickListStoresTheChosenCode()
{
    RecordGridView *grid = macrosGrid();
    const QModelIndex key = grid->model()->index(8, int(Column::Key));
    // Each choice pairs the listed name with the code the document must hold afterwards. The last
    // choice is the list's empty name, expected to store 0x00 and show empty text.
    const struct
    {
        QString name;
        std::uint8_t code;
    } choices[] = {{QStringLiteral("Keyboard F1"), 0x3A},
                   {QStringLiteral("Keyboard Return"), 0x9E},
                   {QString(), 0x00}};
    for (const auto &choice : choices) {
        // A click right after an editor closed counts as the click that closed it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(key).center());
        auto *combo = qobject_cast<QComboBox *>(grid->indexWidget(key));
        QVERIFY(combo);
        QTRY_VERIFY(combo->view()->isVisible());
        const int row = combo->findText(choice.name, Qt::MatchExactly);
        QVERIFY(row >= 0);
        // Highlights the row in the open list and confirms with Return, as a keyboard choice
        // would.
        combo->view()->setCurrentIndex(combo->model()->index(row, combo->modelColumn()));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        // The editor is gone only after the choice is committed.
        QTRY_VERIFY(!grid->indexWidget(key));
        QCOMPARE(m_form->document().macrosDataTable.record(8).key, choice.code);
        QCOMPARE(key.data().toString(), choice.name);
    }
}

void RecordGridViewTest::keyPickListFindsANameByTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("openListFirst");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("code");
    // Each row gives the text typed, whether the list is opened first, the name expected to be
    // highlighted, and the code expected to be stored.
    QTest::newRow("whole name with spaces")
        << QStringLiteral("Keypad 5") << false << QStringLiteral("Keypad 5") << 0x5D;
    QTest::newRow("any letter case")
        << QStringLiteral("keyboard pa") << false << QStringLiteral("Keyboard Pause") << 0x48;
    QTest::newRow("a later word") << QStringLiteral("F11") << false
                                  << QStringLiteral("Keyboard F11") << 0x44;
    QTest::newRow("in the open list")
        << QStringLiteral("Keyboard Home") << true << QStringLiteral("Keyboard Home") << 0x4A;
    QTest::newRow("a later word in the open list")
        << QStringLiteral("F1") << true << QStringLiteral("Keyboard F1") << 0x3A;
    QTest::newRow("a later word with a digit in the open list")
        << QStringLiteral("F12") << true << QStringLiteral("Keyboard F12") << 0x45;
}

void RecordGridViewTest::keyPickListFindsANameByTyping()
{
    QFETCH(QString, typed);
    QFETCH(bool, openListFirst);
    QFETCH(QString, found);
    QFETCH(int, code);
    RecordGridView *grid = macrosGrid();
    grid->setFocus();
    // Row 12 is macro entry 13.
    const QModelIndex key = grid->model()->index(12, int(Column::Key));
    grid->setCurrentIndex(key);
    // Typing into the grid opens the pick list's editor with the first letter.
    QTest::keyClick(grid, openListFirst ? Qt::Key_F2 : Qt::Key(typed.at(0).toUpper().unicode()), {},
                    0);
    auto *combo = qobject_cast<QComboBox *>(grid->indexWidget(key));
    QVERIFY(combo);
    if (openListFirst) {
        // Alt+Down opens the combo's list.
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(combo->view()->isVisible());
    }
    // Keys go to the open list's view, or to the combo itself while the list is closed.
    QWidget *target = openListFirst ? static_cast<QWidget *>(combo->view()) : combo;
    // When a letter opened the editor, that letter is already in, so only the rest is typed.
    QTest::keyClicks(target, openListFirst ? typed : typed.mid(1));
    // The list is open with the best name highlighted, and the box shows what was typed.
    QVERIFY(combo->view()->isVisible());
    QCOMPARE(combo->view()->currentIndex().data().toString(), found);
    // (The key that opened the editor typed its letter in lower case.)
    QCOMPARE(combo->placeholderText().toLower(), typed.toLower());
    QTest::keyClick(target, Qt::Key_Return);
    QTRY_COMPARE(m_form->document().macrosDataTable.record(12).key, std::uint8_t(code));
}

// The first letter is typed into the grid and the rest into the combo; the cell is left with Tab
// or Enter.
void RecordGridViewTest::typedKeyTextStoresOnlyAKeyNamedByIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveWithTab"); // else Enter
    QTest::addColumn<int>("before"); // the cell's key; -1: unset
    QTest::addColumn<int>("stored"); // -1: the cell keeps its key
    QTest::addColumn<QString>("said");
    // Filled with the typed text and then the name of the key the cell keeps, or "no key".
    const QString refused
        = QStringLiteral("Macros row 3, \"Key\": no key name holds \"%1\"; the cell keeps %2.");
    // Texts no key name holds change nothing and say which key the cell keeps.
    QTest::newRow("semicolon") << QStringLiteral("semicolon") << false << 0x3A << -1
                               << refused.arg(QStringLiteral("semicolon"),
                                              QStringLiteral("Keyboard F1"));
    QTest::newRow("hello world") << QStringLiteral("hello world") << false << 0x3A << -1
                                 << refused.arg(QStringLiteral("hello world"),
                                                QStringLiteral("Keyboard F1"));
    QTest::newRow("zzz") << QStringLiteral("zzz") << false << -1 << -1
                         << refused.arg(QStringLiteral("zzz"), QStringLiteral("no key"));
    QTest::newRow("content one, leaving with Tab")
        << QStringLiteral("content one") << true << 0x3A << -1
        << refused.arg(QStringLiteral("content one"), QStringLiteral("Keyboard F1"));
    // Texts a name holds take the best of them.
    QTest::newRow("a whole name") << QStringLiteral("Keyboard Return") << false << -1 << 0x9E
                                  << QString();
    // "ent" matches the start of a word in a name; "ome" below matches inside a word.
    QTest::newRow("a word's start") << QStringLiteral("ent") << false << -1 << 0x28 << QString();
    QTest::newRow("any letter case")
        << QStringLiteral("kEYPAD eNTER") << false << -1 << 0x58 << QString();
    QTest::newRow("inside a word, leaving with Tab")
        << QStringLiteral("ome") << true << 0x3A << 0x4A << QString();
}

void RecordGridViewTest::typedKeyTextStoresOnlyAKeyNamedByIt()
{
    QFETCH(QString, typed);
    QFETCH(bool, leaveWithTab);
    QFETCH(int, before);
    QFETCH(int, stored);
    QFETCH(QString, said);
    // Starts a session whose macro row 2, shown as "Macros row 3" in the message, has the given
    // key; for -1 the default document's row is used.
    if (before >= 0) {
        Document document;
        document.macrosDataTable.setKey(2, std::uint8_t(before));
        m_form->session().start(document);
    }
    RecordGridView *grid = macrosGrid();
    grid->setFocus();
    const QModelIndex key = grid->model()->index(2, int(Column::Key));
    grid->setCurrentIndex(key);
    m_form->statusBar()->clearMessage();
    // The first character opens the combo editor, which then takes the rest.
    QTest::keyClicks(grid, typed.left(1));
    auto *combo = qobject_cast<QComboBox *>(grid->indexWidget(key));
    QVERIFY(combo);
    QTest::keyClicks(combo, typed.mid(1));
    QCOMPARE(combo->placeholderText(), typed);
    QTest::keyClick(combo, leaveWithTab ? Qt::Key_Tab : Qt::Key_Return);
    QTRY_VERIFY(!grid->indexWidget(key));
    // The expected key is the stored code when one is given, otherwise the key the cell had
    // before, otherwise none.
    const std::optional<std::uint8_t> expected = stored >= 0
        ? std::optional(std::uint8_t(stored))
        : (before >= 0 ? std::optional(std::uint8_t(before)) : std::nullopt);
    QCOMPARE(m_form->document().macrosDataTable.record(2).key, expected);
    // An accepted text leaves no message; a refused one reports the text and the kept key.
    QCOMPARE(m_form->statusBar()->currentMessage(), said);
}

void RecordGridViewTest::typingInTheKeyListNarrowsItAndBackspaceWidensIt()
{
    Document document;
    // Row 4 holds 0x3A, which the list shows as "Keyboard F1".
    document.macrosDataTable.setKey(4, 0x3A);
    m_form->session().start(document);
    RecordGridView *grid = macrosGrid();
    const QModelIndex key = grid->model()->index(4, int(Column::Key));
    // Opened with the list closed; the combo is typed into directly.
    auto *combo = qobject_cast<QComboBox *>(openKeyEditor(grid, key, false));
    QVERIFY(combo);
    const int all = combo->count();
    // "enter" narrows the list to two names and highlights the best one.
    QTest::keyClicks(combo, QStringLiteral("enter"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->view()->currentIndex().data().toString(),
             QStringLiteral("Keyboard Return (Enter)"));
    QTest::keyClick(combo, Qt::Key_X); // "enterx": no name holds it, the list closes
    QCOMPARE(combo->count(), 0);
    QTRY_VERIFY(!combo->view()->isVisible());
    // Taking back the x restores the two names for "enter".
    QTest::keyClick(combo, Qt::Key_Backspace);
    QCOMPARE(combo->count(), 2);
    for (int typed = 0; typed < 5; ++typed)
        QTest::keyClick(combo, Qt::Key_Backspace);
    // All typing taken back: the whole list, showing the cell's key; Backspace now clears it.
    QCOMPARE(combo->count(), all);
    QCOMPARE(combo->currentText(), QStringLiteral("Keyboard F1"));
    // With no typing left, Backspace unsets the key and closes the editor.
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTRY_VERIFY(!grid->indexWidget(key));
    QCOMPARE(m_form->document().macrosDataTable.record(4).key, std::nullopt);
}

void RecordGridViewTest::keyPickListShowsACodeWithoutEntryAndKeepsIt()
{
    Document shown;
    // 0x39 has no name in the key list, so the cell shows its code and a note.
    shown.macrosDataTable.setKey(20, 0x39);
    m_form->session().start(shown);
    RecordGridView *grid = macrosGrid();
    const QModelIndex key = grid->model()->index(20, int(Column::Key));
    QCOMPARE(key.data().toString(), QStringLiteral("0x39 (not in key list)"));
    grid->setFocus();
    grid->setCurrentIndex(key);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *combo = qobject_cast<QComboBox *>(grid->indexWidget(key));
    QVERIFY(combo);
    // The combo selects no row and shows the cell's text as its placeholder.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->placeholderText(), QStringLiteral("0x39 (not in key list)"));
    QTest::keyClick(combo, Qt::Key_Return); // nothing chosen: nothing changes
    QTRY_VERIFY(!grid->indexWidget(key));
    QCOMPARE(m_form->document().macrosDataTable.record(20).key, std::uint8_t(0x39));
}

void RecordGridViewTest::deleteInTheKeyPickListUnsetsTheKey_data()
{
    // Delete is tried with the list closed and open; Backspace only with it closed.
    QTest::addColumn<bool>("openList");
    QTest::addColumn<int>("key");
    QTest::newRow("closed, Delete") << false << int(Qt::Key_Delete);
    QTest::newRow("open, Delete") << true << int(Qt::Key_Delete);
    QTest::newRow("closed, Backspace") << false << int(Qt::Key_Backspace);
}

void RecordGridViewTest::deleteInTheKeyPickListUnsetsTheKey()
{
    QFETCH(bool, openList);
    QFETCH(int, key);
    Document shown;
    shown.macrosDataTable.setKey(14, 0x3A);
    m_form->session().start(shown);
    RecordGridView *grid = macrosGrid();
    const QModelIndex cell = grid->model()->index(14, int(Column::Key));
    // Returns the widget that keys should go to, either the combo or its open list.
    QWidget *target = openKeyEditor(grid, cell, openList);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key));
    QTRY_VERIFY(!grid->indexWidget(cell));
    QCOMPARE(m_form->document().macrosDataTable.record(14).key, std::nullopt);
    // An unset key leaves the cell's text empty.
    QCOMPARE(cell.data().toString(), QString());
}

void RecordGridViewTest::tabLeavesAFrozenEditorForTheNextColumn()
{
    RecordGridView *grid = macrosGrid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(3, int(Column::Label)));
    typeInto(grid, QStringLiteral("CQ"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // Label is a frozen column, so its editor is parented to the viewport of the view that shows
    // it.
    QCOMPARE(editor->parentWidget(),
             viewShowing(grid, grid->model()->index(3, int(Column::Label)))->viewport());
    // Tab commits the label, moves to Ctrl and gives focus back to the grid.
    QTest::keyClick(editor, Qt::Key_Tab);
    QTRY_COMPARE(m_form->document().macrosDataTable.record(3).label, u"CQ");
    QCOMPARE(grid->currentIndex(), grid->model()->index(3, int(Column::Ctrl)));
    QCOMPARE(QApplication::focusWidget(), grid);

    // Shift+Tab from "Ctrl" goes back into "Label" and edits it where it is seen.
    grid->setCurrentIndex(grid->model()->index(3, int(Column::Content)));
    typeInto(grid, QStringLiteral("x"));
    // Shift+Tab leaves the Content editor and moves one column back, to Key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(grid->currentIndex(), grid->model()->index(3, int(Column::Key)));
}

void RecordGridViewTest::frozenColumnsStayTheOnlyOnesInTheOverlay()
{
    // Works on a plain RecordGridView over a 5×9 standard model, with no main window.
    m_form.reset();
    RecordGridView grid;
    QStandardItemModel model(5, 9);
    const QStringList headers = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"),
                                 QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I")};
    model.setHorizontalHeaderLabels(headers);
    grid.setModel(&model);
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Scrolling to the far right brings up the overlay, which shows only the first two columns.
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QVERIFY(grid.frozenColumnsView());
    const QStringList frozen = {QStringLiteral("A"), QStringLiteral("B")};
    QCOMPARE(visibleColumns(grid.frozenColumnsView()), frozen);

    // Clearing the model resets it; the overlay must still show only the first two columns
    // afterwards.
    model.clear(); // a reset shows every column again in a plain view
    model.setRowCount(5);
    model.setHorizontalHeaderLabels(headers);
    QCOMPARE(visibleColumns(grid.frozenColumnsView()), frozen);

    // Columns appended at the end stay hidden in the overlay.
    model.setColumnCount(12); // appended columns
    QCOMPARE(visibleColumns(grid.frozenColumnsView()), frozen);

    // The overlay follows position rather than column identity: an insert at 0 shows "new" and
    // "A", and removing two columns shows "B" and "C".
    model.insertColumn(0);
    model.setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("new")));
    QCOMPARE(visibleColumns(grid.frozenColumnsView()),
             (QStringList {QStringLiteral("new"), QStringLiteral("A")}));
    model.removeColumns(0, 2);
    QCOMPARE(visibleColumns(grid.frozenColumnsView()),
             (QStringList {QStringLiteral("B"), QStringLiteral("C")}));

    QStandardItemModel other(3, 9);
    other.setHorizontalHeaderLabels(headers);
    // On a model swap the overlay goes back to the first two columns and uses the grid's selection
    // model.
    grid.setModel(&other);
    QCOMPARE(visibleColumns(grid.frozenColumnsView()), frozen);
    QCOMPARE(grid.frozenColumnsView()->selectionModel(), grid.selectionModel());
}

void RecordGridViewTest::overlayCoversTheFrozenColumnsAndScrollsWithTheRows()
{
    RecordGridView *grid = makeNarrowGrid();
    QVERIFY(grid);
    // A frozen cell scrolls the rows only; unscrolled sideways, the grid shows it in place.
    const QModelIndex label = grid->model()->index(40, int(Column::Label));
    grid->setCurrentIndex(label);
    QVERIFY(grid->verticalScrollBar()->value() > 0);
    QCOMPARE(grid->horizontalScrollBar()->value(), 0);
    QTableView *shown = viewShowing(grid, label);
    QVERIFY(shown->viewport()->rect().contains(shown->visualRect(label)));

    // Once the grid scrolls sideways the overlay covers the frozen columns, on the same rows.
    grid->setCurrentIndex(grid->model()->index(40, int(Column::Content)));
    QVERIFY(grid->horizontalScrollBar()->value() > 0);
    QTableView *frozen = grid->frozenColumnsView();
    QVERIFY(frozen);
    QVERIFY(frozen->isVisible());
    // The overlay starts just right of the row header and frame and is as wide as its two columns,
    // 65 + 100.
    QCOMPARE(frozen->geometry().left(), grid->verticalHeader()->width() + grid->frameWidth());
    QCOMPARE(frozen->width(), 65 + 100);
    QCOMPARE(frozen->columnWidth(0), 65);
    QCOMPARE(frozen->columnWidth(1), 100);
    QCOMPARE(frozen->horizontalHeader()->height(), grid->horizontalHeader()->height());
    // Overlay and grid show the same top row and vertical scroll position.
    QCOMPARE(frozen->rowAt(0), grid->rowAt(0));
    QCOMPARE(frozen->verticalScrollBar()->value(), grid->verticalScrollBar()->value());

    // Scrolling back up to row 3 must move the overlay's rows too.
    grid->setCurrentIndex(grid->model()->index(3, int(Column::Content)));
    QCOMPARE(frozen->rowAt(0), grid->rowAt(0));
}

void RecordGridViewTest::keyboardMovesKeepTheCurrentCellClearOfTheOverlay_data()
{
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Columns: 1 is Label, 2 the first column after it, 7 Key and 8 Content.
    QTest::newRow("Home") << 8 << int(Qt::Key_Home) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Home") << 8 << int(Qt::Key_Home) << int(Qt::ControlModifier);
    QTest::newRow("Tab from Label") << 1 << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Right from Label") << 1 << int(Qt::Key_Right) << int(Qt::NoModifier);
    QTest::newRow("Left to Key") << 8 << int(Qt::Key_Left) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab to Key") << 8 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Tab wraps to next row") << 8 << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("End") << 2 << int(Qt::Key_End) << int(Qt::NoModifier);
    QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << int(Qt::NoModifier);
}

void RecordGridViewTest::keyboardMovesKeepTheCurrentCellClearOfTheOverlay()
{
    QFETCH(int, startColumn);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    RecordGridView *grid = makeNarrowGrid();
    QVERIFY(grid);
    // Scrolled to the far right first, so that every column has been under the overlay.
    grid->setCurrentIndex(grid->model()->index(10, int(Column::Content)));
    grid->setCurrentIndex(grid->model()->index(10, startColumn));
    QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const QModelIndex current = grid->currentIndex();
    QVERIFY(current.isValid());
    const QRect cell = grid->visualRect(current);
    // A cell outside the frozen columns must start at or right of the overlay's edge, not hidden
    // under it; a frozen cell must show in the overlay's viewport.
    if (current.column() >= RecordGridView::frozenColumnCount) {
        QVERIFY2(
            cell.left() >= grid->frozenColumnsView()->width(),
            qPrintable(QStringLiteral("column %1 at %2").arg(current.column()).arg(cell.left())));
    } else {
        QVERIFY(grid->frozenColumnsView()->visualRect(current).intersects(
            grid->frozenColumnsView()->viewport()->rect()));
    }
    // The current cell must also be fully in view vertically.
    QVERIFY(cell.top() >= 0 && cell.bottom() <= grid->viewport()->height());
}

void RecordGridViewTest::editorsOpenWhereTheyCanBeSeen()
{
    RecordGridView *grid = makeNarrowGrid();
    QVERIFY(grid);
    // Sideways scroll first, so the overlay is up before either editor opens.
    grid->setCurrentIndex(grid->model()->index(5, int(Column::Content)));
    QVERIFY(grid->horizontalScrollBar()->value() > 0);
    QTableView *frozen = grid->frozenColumnsView();
    QVERIFY(frozen);

    // A cell beside the overlay.
    const QModelIndex key = grid->model()->index(5, int(Column::Key));
    grid->setCurrentIndex(key);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *keyEditor = grid->indexWidget(key);
    QVERIFY(keyEditor);
    // The Key editor opens right of the overlay, not beneath it.
    QVERIFY(keyEditor->geometry().left() >= frozen->width());
    QTest::keyClick(keyEditor, Qt::Key_Escape);

    // A frozen cell, with the grid scrolled sideways under it.
    const QModelIndex label = grid->model()->index(5, int(Column::Label));
    grid->setCurrentIndex(label);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *labelEditor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(labelEditor);
    // A frozen cell's editor lives in the overlay's viewport, inside its visible area.
    QCOMPARE(labelEditor->parentWidget(), frozen->viewport());
    QVERIFY(labelEditor->isVisible());
    QVERIFY(frozen->viewport()->rect().contains(labelEditor->geometry().center()));
    QTest::keyClick(labelEditor, Qt::Key_Escape);
    // Escape closes the editor and returns focus to the grid.
    QCOMPARE(QApplication::focusWidget(), grid);
}

void RecordGridViewTest::aFrozenEditOpenWhenTheGridScrollsSidewaysGoesOn()
{
    RecordGridView *grid = makeNarrowGrid();
    QVERIFY(grid);
    grid->setCurrentIndex(grid->model()->index(5, int(Column::Label)));
    // The editor is opened in the grid before any sideways scroll, while no overlay is up.
    typeInto(grid, QStringLiteral("AB"));
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));

    // As a sideways wheel turn would, with the editor still open.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QTableView *frozen = grid->frozenColumnsView();
    QVERIFY(frozen);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), frozen->viewport());
    QVERIFY(editor->isVisible());
    QVERIFY(frozen->viewport()->rect().contains(editor->geometry().center()));
    QCOMPARE(editor->text(), QStringLiteral("AB"));
    // Read from m_narrow, since the main window is gone; the label is still unset before the edit
    // is committed.
    QCOMPARE(m_narrow->document().macrosDataTable.record(5).label,
             std::nullopt); // nothing stored yet

    QTest::keyClicks(editor, QStringLiteral("C"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Return commits "ABC" and gives focus back to the grid.
    QTRY_COMPARE(m_narrow->document().macrosDataTable.record(5).label, u"ABC");
    QCOMPARE(QApplication::focusWidget(), grid);
}

void RecordGridViewTest::modelTesterOverTheBoundModel()
{
    RecordGridView *grid = macrosGrid();
    // Checks the model's invariants for the whole slot and reports any breach as a test failure,
    // through the reset New causes and one committed edit.
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    action("newToolStripMenuItem")->trigger();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, int(Column::Label)));
    typeInto(grid, QStringLiteral("ok"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(grid->model()->index(1, int(Column::Label)).data().toString(),
                 QStringLiteral("ok"));
}

QTEST_MAIN(RecordGridViewTest)
#include "RecordGridViewTest.moc"
