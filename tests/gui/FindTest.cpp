/*
 * Checks the find bar through the window's keyboard, as a user drives it. The tests cover typing a
 * text, Enter and F3 through the matches, Esc, and Find by Pressing. Each test starts from the
 * same document built by fillDocument, whose entry positions the data rows name. Helpers turn the
 * grids' framed cells and selection into names like "macros 46 Label", so the expected values read
 * as lists of cell names. The checks also cover the undo history, the layout of the scroll area,
 * drawn pixels and accessibility properties.
 */
#include "MainWindowFixture.h"
#include "ModalAnswer.h"

#include "document/DocumentHistory.h"
#include "document/DocumentSession.h"
#include "document/MarkTints.h"
#include "ui/MyForm.h"
#include "ui/capture/KeyCaptureDialog.h"
#include "ui/find/FindBar.h"
#include "ui/grid/RecordGridView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Raw key codes written into Key cells by fillDocument; the cases expect the grid to show them as
// Keyboard F1 and Keyboard F9.
constexpr std::uint8_t kF1 = 0x3A;
constexpr std::uint8_t kF9 = 0x42;

// "macros 2 Label" for a grid's cell.
QString cellName(TableId table, int row, int column)
{
    // Rows count from one in the name: cellName(TableId::TextMessages, 49, 8) gives "textMessages
    // 50" followed by the column's name. Any table other than Macros is named textMessages.
    return QStringLiteral("%1 %2 %3")
        .arg(table == TableId::Macros ? QStringLiteral("macros") : QStringLiteral("textMessages"))
        .arg(row + 1)
        .arg(QString::fromLatin1(columnName(Column(column))));
}

// Sends a single key press with no release, straight to the widget, with the given modifiers
// reported as held. It lets a test build a combination one key at a time.
void press(QWidget *to, int key, Qt::KeyboardModifiers held)
{
    QKeyEvent event(QEvent::KeyPress, key, held);
    QApplication::sendEvent(to, &event);
}

} // namespace

// Edit > Find (Ctrl+F) and Find by Pressing (Ctrl+Shift+F): the find bar below the grids.
class FindTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingFramesEveryMatchInBothGrids_data();
    void typingFramesEveryMatchInBothGrids();
    void enterAndF3GoThroughTheMatchesInReadingOrder_data();
    void enterAndF3GoThroughTheMatchesInReadingOrder();
    void escapePutsTheKeyboardInTheCellFound_data();
    void escapePutsTheKeyboardInTheCellFound();
    void findChangesNothingAndFollowsEdits();
    void theBarTakesRoomOnlyWhenOpenAndNeverCoversTheCellFound();
    void framesLeaveTheMarksVisible();
    void findByPressingNamesTheEntriesTheDeviceSends_data();
    void findByPressingNamesTheEntriesTheDeviceSends();
    void theBarIsReachableByEveryUser();
    void theWindowGoesWithTheBarOpenAndTypingInACell();

private:
    // The entries of the cases: labels, keys and contents in both grids; macro 9 holds Alt + F9
    // but has no content, so it is not saved.
    void fillDocument();
    // The bar and its field are looked up again at each call, so no pointer outlives a window that
    // cleanup closed.
    FindBar *bar() const { return m_form->findChild<FindBar *>(); }
    QLineEdit *field() const { return m_form->findChild<QLineEdit *>(QStringLiteral("findField")); }
    QString result() const { return bar()->result(); }
    // Names every framed cell: the macros grid first, then the text messages, in each grid's own
    // order of foundCells.
    QStringList framedCells() const;
    // The current cell of the grid holding the selection.
    QString selectedCell() const;
    // Opens the bar with Ctrl+F and types the text one character at a time, so the search runs
    // after each character.
    void typeInBar(const QString &text);
};

// Every test starts from a fresh, shown window holding fillDocument's entries, with macro 1's
// Label as the current cell the cases return to.
void FindTest::init()
{
    openWindow();
    QVERIFY(showWindow());
    fillDocument();
}

void FindTest::cleanup()
{
    closeWindow();
}

// Rows are zero-based: row 0 is macro 1, row 8 is macro 9, row 45 is macro 46, text row 6 is text
// message 7 and text row 49 is text message 50.
void FindTest::fillDocument()
{
    Document document;
    RecordTable &macros = document.macrosDataTable;
    macros.setLabel(0, u"CQ");
    macros.setFlag(0, Column::Ctrl, true);
    macros.setKey(0, kF1);
    macros.setContent(0, u"CQ CQ DE OSTREL");
    macros.setLabel(2, u"Phone");
    macros.setKey(2, 0x04);
    macros.setContent(2, u"call me");
    macros.setFlag(8, Column::Alt, true);
    macros.setKey(8, kF9);
    macros.setLabel(8, u"Unsaved");
    macros.setLabel(45, u"cq low");
    RecordTable &texts = document.textMessagesDataTable;
    texts.setFlag(6, Column::Ctrl, true);
    texts.setKey(6, kF1);
    texts.setContent(6, u"über cq");
    texts.setLabel(49, u"Last");
    texts.setContent(49, u"Grüße, CQ");
    // The entries reach the window only through the session, after all of them are set on the
    // local document.
    m_form->session().start(document);
}

QStringList FindTest::framedCells() const
{
    QStringList cells;
    // Macros come before text messages, which is the reading order the expected lists are written
    // in.
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        for (const Cell cell : grid(table)->foundCells())
            cells << cellName(table, cell.row, cell.column);
    }
    return cells;
}

QString FindTest::selectedCell() const
{
    // The first grid with any selection decides the answer, the macros grid being checked first. A
    // selection in both grids would report macros only.
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        RecordGridView *view = grid(table);
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        if (selected.isEmpty())
            continue;
        // A block, or a selection away from the current cell, comes back as a text rather than a
        // failure, so QCOMPARE shows what was selected.
        if (selected.size() != 1 || selected.front() != view->currentIndex())
            return QStringLiteral("not one current cell selected");
        return cellName(table, view->currentIndex().row(), view->currentIndex().column());
    }
    return QStringLiteral("nothing selected");
}

void FindTest::typeInBar(const QString &text)
{
    // The shortcut goes to whatever holds the focus, as it would from the grid the user is in.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_F));
    // A failed QVERIFY returns only from this helper. The calling test goes on, but it is already
    // marked failed.
    QVERIFY(field()->hasFocus());
    QTest::keyClicks(field(), text);
}

void FindTest::typingFramesEveryMatchInBothGrids_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("framed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("result");
    // Case is ignored: the matches are "CQ", "CQ CQ DE OSTREL", "cq low", "über cq" and "Grüße,
    // CQ". That makes five, ordered macros first and Label before Content in the same row.
    QTest::newRow("label and content in both grids")
        << QStringLiteral("cq")
        << QStringList {QStringLiteral("macros 1 Label"), QStringLiteral("macros 1 Content"),
                        QStringLiteral("macros 46 Label"), QStringLiteral("textMessages 7 Content"),
                        QStringLiteral("textMessages 50 Content")}
        << QStringLiteral("macros 1 Label") << QStringLiteral("Match 1 of 5");
    // The Key cells match by the name they show, not by their stored code. Macros 1 and 9 and text
    // message 7 show Keyboard F names.
    QTest::newRow("key by its shown name")
        << QStringLiteral("keyboard f")
        << QStringList {QStringLiteral("macros 1 Key"), QStringLiteral("macros 9 Key"),
                        QStringLiteral("textMessages 7 Key")}
        << QStringLiteral("macros 1 Key") << QStringLiteral("Match 1 of 3");
    // "GRÜ" went to text message 50; nothing holds the whole text, so the cell the user was in
    // is current again.
    QTest::newRow("case of Latin-1 letters")
        << QStringLiteral("GRÜSSE") << QStringList {} << QStringLiteral("macros 1 Label")
        << QStringLiteral("No entry holds \u201CGRÜSSE\u201D.");
    // The capital Ü finds the small ü of "über cq", the only entry holding "über".
    QTest::newRow("Latin-1 capital finds small")
        << QStringLiteral("ÜBER") << QStringList {QStringLiteral("textMessages 7 Content")}
        << QStringLiteral("textMessages 7 Content") << QStringLiteral("Match 1 of 1");
    // With no match nothing is framed, and the current cell stays at macro 1's Label.
    QTest::newRow("no match") << QStringLiteral("73 de") << QStringList {}
                              << QStringLiteral("macros 1 Label")
                              << QStringLiteral("No entry holds \u201C73 de\u201D.");
}

void FindTest::typingFramesEveryMatchInBothGrids()
{
    QFETCH(QString, text);
    QFETCH(QStringList, framed);
    QFETCH(QString, current);
    QFETCH(QString, result);
    // Every character typed reruns the search, so the expected values are those after the last
    // character.
    typeInBar(text);
    QCOMPARE(framedCells(), framed);
    QCOMPARE(selectedCell(), current);
    QCOMPARE(this->result(), result);
    // The keyboard stays in the field while the user types.
    QVERIFY(field()->hasFocus());
}

void FindTest::enterAndF3GoThroughTheMatchesInReadingOrder_data()
{
    QTest::addColumn<QList<int>>("keys"); // Qt key codes, with Shift as a negative code
    QTest::addColumn<QStringList>("visited");
    QTest::addColumn<QString>("lastResult");
    const QStringList forward {
        QStringLiteral("macros 1 Content"), QStringLiteral("macros 46 Label"),
        QStringLiteral("textMessages 7 Content"), QStringLiteral("textMessages 50 Content"),
        QStringLiteral("macros 1 Label")};
    // Typing already made match 1 current, so the first press reaches match 2. The fifth press
    // wraps back to match 1, and the result says so.
    QTest::newRow("Enter wraps to the top")
        << QList<int> {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return,
                       Qt::Key_Return}
        << forward << QStringLiteral("Match 1 of 5, from the top again");
    QTest::newRow("F3 as Enter") << QList<int> {Qt::Key_F3, Qt::Key_F3, Qt::Key_F3, Qt::Key_F3,
                                                Qt::Key_F3}
                                 << forward << QStringLiteral("Match 1 of 5, from the top again");
    // Going back from match 1 wraps to match 5 (text message 50's Content), and the next press
    // reaches match 4.
    QTest::newRow("Shift+Enter wraps to the bottom")
        << QList<int> {-Qt::Key_Return, -Qt::Key_Return}
        << QStringList {QStringLiteral("textMessages 50 Content"),
                        QStringLiteral("textMessages 7 Content")}
        << QStringLiteral("Match 4 of 5");
    // Shift+F3 wraps back to match 5, and F3 then wraps forward to match 1, with the wrap told in
    // the result.
    QTest::newRow("Shift+F3 back and F3 on")
        << QList<int> {-Qt::Key_F3, Qt::Key_F3}
        << QStringList {QStringLiteral("textMessages 50 Content"), QStringLiteral("macros 1 Label")}
        << QStringLiteral("Match 1 of 5, from the top again");
}

void FindTest::enterAndF3GoThroughTheMatchesInReadingOrder()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, visited);
    QFETCH(QString, lastResult);
    typeInBar(QStringLiteral("CQ"));
    QCOMPARE(selectedCell(), QStringLiteral("macros 1 Label"));
    QStringList seen;
    for (const int key : keys) {
        // The absolute value recovers the Qt key code, and only a negative entry adds Shift.
        QTest::keyClick(field(), Qt::Key(std::abs(key)),
                        key < 0 ? Qt::ShiftModifier : Qt::NoModifier);
        seen << selectedCell();
        // The cell found is in the window's view, with the keyboard still in the bar.
        QVERIFY(field()->hasFocus());
    }
    QCOMPARE(seen, visited);
    QCOMPARE(result(), lastResult);
}

void FindTest::escapePutsTheKeyboardInTheCellFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focused");
    QTest::newRow("a match") << QStringLiteral("last") << QStringLiteral("textMessages 50 Label");
    QTest::newRow("no match, back where the user was")
        << QStringLiteral("nowhere") << QStringLiteral("macros 3 Content");
}

void FindTest::escapePutsTheKeyboardInTheCellFound()
{
    QFETCH(QString, text);
    QFETCH(QString, focused);
    RecordGridView *macros = grid(TableId::Macros);
    macros->setFocus();
    // Macro 3's Content is current before the bar opens: the cell the keyboard returns to when
    // nothing is found.
    macros->setCurrentIndex(macros->model()->index(2, int(Column::Content)));
    typeInBar(text);
    // Esc closes the bar, puts the keyboard in the found cell and removes every frame, as the
    // three checks below show.
    QTest::keyClick(field(), Qt::Key_Escape);
    QVERIFY(m_form->findChild<QToolBar *>(QStringLiteral("findToolBar"))->isHidden());
    QCOMPARE(currentCell(), focused);
    QCOMPARE(framedCells(), QStringList {});
}

void FindTest::findChangesNothingAndFollowsEdits()
{
    DocumentSession &session = m_form->session();
    // The undo steps are counted before the search, so any step that typing, Enter or Esc added
    // would show.
    const int steps = session.history().count();
    typeInBar(QStringLiteral("cq"));
    QTest::keyClick(field(), Qt::Key_Return);
    QTest::keyClick(field(), Qt::Key_Escape);
    QCOMPARE(session.history().count(), steps);
    QVERIFY(!session.isChanged());

    // An edit while the bar is open: the matches follow the document.
    typeInBar(QStringLiteral("cq"));
    QCOMPARE(framedCells().size(), 5);
    // Renaming macro 46's Label from "cq low" removes one of the five matches.
    QCOMPARE(session.setField(TableId::Macros, {45, int(Column::Label)},
                              FieldValue(std::u16string(u"seventy"))),
             SetStatus::Stored);
    QCOMPARE(framedCells().size(), 4);
    QVERIFY(!framedCells().contains(QStringLiteral("macros 46 Label")));
    // Undo brings "cq low" back, and the frames follow without anything retyped in the bar.
    session.undo();
    QCOMPARE(framedCells().size(), 5);
}

void FindTest::theBarTakesRoomOnlyWhenOpenAndNeverCoversTheCellFound()
{
    auto *area = m_form->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // The scroll area's size with the bar closed, which it must get back once the bar closes.
    const QRect atRest = area->geometry();
    // "GRÜ" matches only text message 50's Content, in the last row of the lower grid.
    typeInBar(QStringLiteral("GRÜ"));
    QCOMPARE(selectedCell(), QStringLiteral("textMessages 50 Content"));
    auto *holder = m_form->findChild<QToolBar *>(QStringLiteral("findToolBar"));
    QVERIFY(holder->isVisible());
    // The bar lies below the grids' area, not over it, and the cell found shows in that area.
    QVERIFY(holder->geometry().top() >= area->geometry().bottom());
    RecordGridView *texts = grid(TableId::TextMessages);
    const QRect cell = texts->visualRect(texts->currentIndex());
    // The cell's corner is mapped from the grid's viewport to the scroll area's viewport, so both
    // rectangles use the same coordinates.
    const QRect inArea(texts->viewport()->mapTo(area->viewport(), cell.topLeft()), cell.size());
    QVERIFY2(area->viewport()->rect().contains(inArea.center()),
             qPrintable(QStringLiteral("cell at %1,%2").arg(inArea.x()).arg(inArea.y())));
    QTest::keyClick(field(), Qt::Key_Escape);
    // QTRY_COMPARE retries until the layout has given the room back after the bar hides.
    QTRY_COMPARE(area->geometry(), atRest);
}

void FindTest::framesLeaveTheMarksVisible()
{
    // Macro 9 has a key but no content: its row carries the read-back tint. Macro 1 and text
    // message 7 share Ctrl + Keyboard F1: their Key cells carry the combination tint.
    m_form->session().setField(TableId::Macros, {0, int(Column::Content)},
                               FieldValue(std::u16string(u"CQ CQ DE OSTREL K")));
    // "keyboard f" frames the Key cells of macros 1 and 9 and text message 7.
    typeInBar(QStringLiteral("keyboard f"));
    QCOMPARE(framedCells().size(), 3);
    QTest::keyClick(field(), Qt::Key_Return); // the current cell moves off macro 1's key
    RecordGridView *macros = grid(TableId::Macros);
    const QImage shown = macros->viewport()->grab().toImage();
    // The grabbed image is in device pixels, so each point in widget coordinates is scaled by this
    // ratio before it is read.
    const qreal ratio = shown.devicePixelRatio();
    const QRect key = macros->visualRect(macros->model()->index(0, int(Column::Key)));
    const QColor frame = foundCellFrame(macros->palette());
    // One pixel inside the cell's top edge, a third of the way across, is where the frame's colour
    // is expected.
    const QColor edge = shown.pixelColor((key.topLeft() + QPoint(key.width() / 3, 1)) * ratio);
    QCOMPARE(edge.rgb(), frame.rgb());
    // Inside the frame the combination tint is as before.
    const QColor inside = shown.pixelColor((key.topLeft() + QPoint(key.width() / 3, 4)) * ratio);
    // The frame is compared with the grid's palette, and the tint inside it with the application's
    // palette.
    QCOMPARE(inside.rgb(), combinationTint(QApplication::palette()).rgb());
}

void FindTest::findByPressingNamesTheEntriesTheDeviceSends_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("framed");
    QTest::addColumn<QString>("current");
    QTest::newRow("two that collide")
        << int(Qt::Key_F1) << int(Qt::ControlModifier)
        << QStringLiteral("Ctrl + Keyboard F1 is used by macro 1 and text message 7: the device "
                          "cannot tell them apart. Match 1 of 2")
        << QStringList {QStringLiteral("macros 1 Key"), QStringLiteral("textMessages 7 Key")}
        << QStringLiteral("macros 1 Key");
    // Key_A reaches the Key cell fillDocument set on macro 3. That entry is named by its label,
    // Phone.
    QTest::newRow("one entry") << int(Qt::Key_A) << int(Qt::NoModifier)
                               << QStringLiteral("Keyboard a and A sends macro 3 (Phone).")
                               << QStringList {QStringLiteral("macros 3 Key")}
                               << QStringLiteral("macros 3 Key");
    // Alt+F9 is held only by macro 9, which has no content. Its empty Content cell is framed and
    // made current, since that cell keeps it from being saved.
    QTest::newRow("an unsaved holder")
        << int(Qt::Key_F9) << int(Qt::AltModifier)
        << QStringLiteral("No entry is sent by Alt + Keyboard F9. Macro 9 has it but is not "
                          "saved: it has no content.")
        << QStringList {QStringLiteral("macros 9 Content")} << QStringLiteral("macros 9 Content");
    // Ctrl+Alt+F9 is held by no entry, so nothing is framed and macro 1's Label stays current.
    QTest::newRow("none") << int(Qt::Key_F9) << int(Qt::ControlModifier | Qt::AltModifier)
                          << QStringLiteral("No entry is sent by Ctrl + Alt + Keyboard F9.")
                          << QStringList {} << QStringLiteral("macros 1 Label");
}

void FindTest::findByPressingNamesTheEntriesTheDeviceSends()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, sentence);
    QFETCH(QStringList, framed);
    QFETCH(QString, current);
    const int steps = m_form->session().history().count();
    QString title;
    QString heard;
    // The handler runs when the capture dialog opens, which the Ctrl+Shift+F sent below does.
    answerNextModal<KeyCaptureDialog>([&](KeyCaptureDialog *dialog) {
        title = dialog->windowTitle();
        const auto held = Qt::KeyboardModifiers(modifiers);
        // The modifiers go down one at a time, each with the ones before it held, as a user's
        // fingers press them.
        if (held & Qt::ControlModifier)
            press(dialog, Qt::Key_Control, Qt::NoModifier);
        if (held & Qt::AltModifier)
            press(dialog, Qt::Key_Alt, held & Qt::ControlModifier);
        press(dialog, key, held);
        // The dialog says already what Find will show.
        heard = dialog->findChild<QLabel *>(QStringLiteral("usedElsewhereLabel"))->text();
        // The dialog's text is read before Use closes the dialog.
        dialog->findChild<QPushButton *>(QStringLiteral("useButton"))->click();
    });
    QTest::keySequence(grid(TableId::Macros), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    QCOMPARE(title, QStringLiteral("Find by Pressing"));
    // The dialog's sentence must be the start of the result that Find then shows.
    QVERIFY(sentence.startsWith(heard));
    QCOMPARE(result(), sentence);
    QCOMPARE(framedCells(), framed);
    QCOMPARE(selectedCell(), current);
    // The keyboard is in the bar as the window is active again (which the offscreen platform
    // leaves to the window system).
    QCOMPARE(m_form->focusWidget(), field());
    // Find by Pressing adds no step to the undo history.
    QCOMPARE(m_form->session().history().count(), steps);
}

void FindTest::theBarIsReachableByEveryUser()
{
    // "phone" matches macro 3's Label "Phone" only, so the result is Match 1 of 1.
    typeInBar(QStringLiteral("phone"));
    // The field and every button have names, and the result is told with the field.
    QVERIFY(!field()->accessibleName().isEmpty());
    QCOMPARE(field()->accessibleDescription(), QStringLiteral("Match 1 of 1"));
    for (QPushButton *button : bar()->findChildren<QPushButton *>()) {
        QVERIFY(!button->text().isEmpty());
        // Every button in the bar takes the focus from Tab, so a keyboard alone reaches each one.
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }
    // Tab goes on from the field to the buttons, all within reach of the keyboard.
    QTest::keyClick(field(), Qt::Key_Tab);
    QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
    QCOMPARE(QApplication::focusWidget()->parentWidget(), bar());
    // Esc from a button closes the bar too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Esc from a button closes the bar and puts the keyboard in the only match, macro 3's Label.
    QCOMPARE(currentCell(), QStringLiteral("macros 3 Label"));
}

void FindTest::theWindowGoesWithTheBarOpenAndTypingInACell()
{
    typeInBar(QStringLiteral("cq"));
    RecordGridView *macros = grid(TableId::Macros);
    macros->setFocus();
    // Macro 5's Label is empty, so typing "cq" into it, while the bar searches for "cq", gives
    // Find a new match once the editor stores it.
    macros->setCurrentIndex(macros->model()->index(4, int(Column::Label)));
    QTest::keyClicks(macros, QStringLiteral("cq"));
    QVERIFY(QApplication::focusWidget() != macros); // the cell's editor holds the typing
    // The typing is stored as the window goes; Find hears nothing of it then.
    closeWindow();
}

QTEST_MAIN(FindTest)
#include "FindTest.moc"
