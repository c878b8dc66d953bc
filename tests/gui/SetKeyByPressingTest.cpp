/*
 * Tests Set Key by Pressing. It opens a KeyCaptureDialog for the current row of the focused grid,
 * and on Use writes the pressed modifiers and key into that row as one undoable step. Each test
 * seeds a Document through the form's session and puts the focus on a grid cell. It then queues a
 * callback with answerNextModal that presses keys into the dialog and clicks a button, opens the
 * dialog by Ctrl+K, the menu action or the Key cell's context menu, and checks the record
 * afterwards. init also shows the window, since the focus and visibility checks need it on screen.
 */
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "ScriptedDialogs.h"

#include "document/RecordTableModel.h"
#include "ui/MyForm.h"
#include "ui/capture/KeyCaptureDialog.h"
#include "ui/grid/RecordGridView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <memory>

using namespace OstrelMacroTextMessageUtility;

// TableId serves as a QTest data column, which requires it to be a declared metatype.
Q_DECLARE_METATYPE(TableId)

namespace {

// Sends one synchronous key press with the modifiers already held, the way the system reports
// them: Shift pressed while Ctrl is down carries ControlModifier. No release is sent.
void press(QWidget *to, int key, Qt::KeyboardModifiers held)
{
    QKeyEvent event(QEvent::KeyPress, key, held);
    QApplication::sendEvent(to, &event);
}

// Finds a dialog button by object name and clicks it, which emits clicked just as a user click
// does.
void click(KeyCaptureDialog *dialog, const char *button)
{
    dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

} // namespace

// Edit > Set Key by Pressing (Ctrl+K) and the Key cell's context menu, on the offscreen platform
// (which gives no scan codes, so keys are read from Qt's key codes).
class SetKeyByPressingTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void usePressedCombinationSetsItAndKeepsNumLock_data();
    void usePressedCombinationSetsItAndKeepsNumLock();
    void escapeIsHeardAsAKey();
    void aCombinationAlreadyUsedIsNamedBeforeUse_data();
    void aCombinationAlreadyUsedIsNamedBeforeUse();
    void cancelChangesNothing();
    void withoutAFocusedGridItSaysWhatToDo();
    void keyCellContextMenuOffersIt();
};

void SetKeyByPressingTest::init()
{
    openWindow();
    QVERIFY(showWindow());
}

void SetKeyByPressingTest::cleanup()
{
    closeWindow();
}

void SetKeyByPressingTest::usePressedCombinationSetsItAndKeepsNumLock_data()
{
    QTest::addColumn<TableId>("table");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("macro 3") << TableId::Macros
                             << QStringLiteral("Press the key combination for Macro 3");
    QTest::newRow("text message 3")
        << TableId::TextMessages << QStringLiteral("Press the key combination for Text Message 3");
}

// Row 2 (Macro 3 or Text Message 3) starts with Alt and Num Lock on, key 0x04, and Ctrl and Shift
// unset. Pressing Ctrl, then Shift, then F5 and taking Use gives Ctrl and Shift true, Alt and Gui
// false, and key 0x3E, shown as "Keyboard F5". Num Lock and the content are kept. The current cell
// is in Content, so the row comes from the current cell whatever its column.
void SetKeyByPressingTest::usePressedCombinationSetsItAndKeepsNumLock()
{
    QFETCH(TableId, table);
    QFETCH(QString, prompt);
    Document shown;
    shown.table(table).setFlag(2, Column::Alt, true);
    shown.table(table).setFlag(2, Column::NumLock, true);
    shown.table(table).setKey(2, 0x04);
    shown.table(table).setContent(2, u"kept");
    m_form->session().start(shown);
    // Bound once and read again after each step below; the checks rely on it following the form's
    // document.
    const RecordTable &records = m_form->document().table(table);
    RecordGridView *view = grid(table);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(2, int(Column::Content)));
    // A single dataChanged means every flag and key cell of the row changes in one emission.
    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);

    QString asked;
    answerNextModal<KeyCaptureDialog>([&asked](KeyCaptureDialog *dialog) {
        asked = dialog->findChild<QLabel *>(QStringLiteral("promptLabel"))->text();
        press(dialog, Qt::Key_Control, Qt::NoModifier);
        press(dialog, Qt::Key_Shift, Qt::ControlModifier);
        press(dialog, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
        click(dialog, "useButton");
    });
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_K));

    QCOMPARE(asked, prompt);
    const Record &record = records.record(2);
    QCOMPARE(record.ctrl, true);
    QCOMPARE(record.alt, false);
    QCOMPARE(record.shift, true);
    QCOMPARE(record.gui, false);
    QCOMPARE(record.numLock, true);
    QCOMPARE(record.key, std::optional<std::uint8_t>(0x3E));
    QCOMPARE(record.content, u"kept");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(view->model()->index(2, int(Column::Key)).data().toString(),
             QStringLiteral("Keyboard F5"));

    // One step: Undo brings back the combination as it was before, and Redo the pressed one.
    QAction *undo = action("undoToolStripMenuItem");
    QCOMPARE(undo->text().remove(u'&'), QStringLiteral("Undo Set Key by Pressing"));
    undo->trigger();
    // Undo brings back unset flags as nullopt, not false, so the earlier tri-state values survive
    // the round trip.
    QVERIFY(record.ctrl == std::nullopt);
    QVERIFY(record.alt == std::optional<bool>(true));
    QVERIFY(record.shift == std::nullopt);
    QVERIFY(record.numLock == std::optional<bool>(true));
    QCOMPARE(record.key, std::optional<std::uint8_t>(0x04));
    QCOMPARE(record.content, u"kept");
    QVERIFY(!undo->isEnabled());
    action("redoToolStripMenuItem")->trigger();
    QVERIFY(record.ctrl == std::optional<bool>(true));
    QCOMPARE(record.key, std::optional<std::uint8_t>(0x3E));
}

void SetKeyByPressingTest::aCombinationAlreadyUsedIsNamedBeforeUse_data()
{
    QTest::addColumn<bool>("numLock");
    QTest::addColumn<QString>("note");
    // Text message 5 holds Ctrl + F5 and is written; macro 3, whose key is set, keeps its Num
    // Lock, so with Num Lock ticked it holds another combination.
    QTest::newRow("same combination") << false << QStringLiteral("Also used by text message 5");
    QTest::newRow("Num Lock tells it apart") << true << QString();
}

// Text message 5 (row 4) holds Ctrl with key 0x3E and has content. Row 6 has the same combination
// but no content, and it is never named. Macro 3 differs only by its Num Lock flag, so the note
// after Ctrl+F5 appears only when Num Lock is off.
void SetKeyByPressingTest::aCombinationAlreadyUsedIsNamedBeforeUse()
{
    QFETCH(bool, numLock);
    QFETCH(QString, note);
    Document document;
    RecordTable &texts = document.textMessagesDataTable;
    texts.setFlag(4, Column::Ctrl, true);
    texts.setKey(4, 0x3E);
    texts.setContent(4, u"73");
    // A text message with the same combination that Save As does not write is never named.
    texts.setFlag(6, Column::Ctrl, true);
    texts.setKey(6, 0x3E);
    document.macrosDataTable.setFlag(2, Column::NumLock, numLock);
    m_form->session().start(document);
    const RecordTable &macros = m_form->document().macrosDataTable;
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(2, int(Column::Key)));

    QString shown;
    bool labelShown = false;
    bool textsWhole = true;
    QString spoken;
    // QVERIFY inside this lambda returns only from the lambda, so each result is also captured
    // into locals and checked after the dialog closes.
    answerNextModal<KeyCaptureDialog>([&](KeyCaptureDialog *dialog) {
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("usedElsewhereLabel"));
        // The note is hidden until a combination has been pressed.
        QVERIFY(label && !label->isVisible());
        press(dialog, Qt::Key_Control, Qt::NoModifier);
        press(dialog, Qt::Key_F5, Qt::ControlModifier);
        shown = label->text();
        labelShown = label->isVisible();
        // The dialog makes room for the note: no text below it is cut.
        QApplication::processEvents();
        for (auto *text : dialog->findChildren<QLabel *>()) {
            if (text->isVisible() && text->wordWrap())
                textsWhole = textsWhole && text->height() >= text->heightForWidth(text->width());
        }
        spoken = dialog->findChild<QPushButton *>(QStringLiteral("useButton"))
                     ->accessibleDescription();
        // Use still takes it.
        click(dialog, "useButton");
    });
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_K));

    // The note text, its visibility and the Use button's accessible description all agree, and Use
    // still writes Ctrl with 0x3E.
    QCOMPARE(shown, note);
    QCOMPARE(labelShown, !note.isEmpty());
    QVERIFY(textsWhole);
    QCOMPARE(spoken, note);
    QCOMPARE(macros.record(2).key, std::optional<std::uint8_t>(0x3E));
    QCOMPARE(macros.record(2).ctrl, true);
}

// Escape would normally close a dialog. Here the first Escape is captured as the key and the
// dialog stays open, then Return activates Use, and Escape is stored as key 0x29.
void SetKeyByPressingTest::escapeIsHeardAsAKey()
{
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, int(Column::Key)));
    answerNextModal<KeyCaptureDialog>([](KeyCaptureDialog *dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Through the window, as the desktop delivers keys.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        // The dialog now offers Use, which has the keyboard focus: Enter takes it.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    // Opened from the menu action rather than the shortcut; the grid's focus still decides the
    // target row.
    action("setKeyByPressingToolStripMenuItem")->trigger();
    QCOMPARE(m_form->document().macrosDataTable.record(0).key, std::optional<std::uint8_t>(0x29));
}

// Row 4 has a key and Gui set. Pressing Alt+F9 and then Cancel must leave the document equal to
// before and emit no dataChanged.
void SetKeyByPressingTest::cancelChangesNothing()
{
    Document before;
    before.macrosDataTable.setKey(4, 0x3A);
    before.macrosDataTable.setFlag(4, Column::Gui, true);
    m_form->session().start(before);
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(4, int(Column::Label)));
    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
    answerNextModal<KeyCaptureDialog>([](KeyCaptureDialog *dialog) {
        press(dialog, Qt::Key_F9, Qt::AltModifier);
        click(dialog, "cancelButton");
    });
    action("setKeyByPressingToolStripMenuItem")->trigger();
    QVERIFY(m_form->document() == before);
    QCOMPARE(changed.count(), 0);
}

void SetKeyByPressingTest::withoutAFocusedGridItSaysWhatToDo()
{
    const Document before = m_form->document();
    // With the status bar focused, neither grid has focus, so the action has no row. It leaves a
    // hint in the status bar and changes nothing.
    m_form->findChild<QStatusBar *>()->setFocus();
    QVERIFY(!grid(TableId::Macros)->hasFocus() && !grid(TableId::TextMessages)->hasFocus());
    action("setKeyByPressingToolStripMenuItem")->trigger();
    QVERIFY(m_form->statusBar()->currentMessage().contains(QStringLiteral("Click a cell")));
    QVERIFY(m_form->document() == before);
}

void SetKeyByPressingTest::keyCellContextMenuOffersIt()
{
    RecordGridView *view = grid(TableId::TextMessages);
    QAction *setKey = action("setKeyByPressingToolStripMenuItem");
    // Opens the context menu over a cell of text message 8 (row 7) and reports whether a popup
    // menu appeared and which actions it held.
    const auto menuAt = [view](Column column) {
        const QModelIndex cell = view->model()->index(7, int(column));
        const QPoint inside = view->visualRect(cell).center();
        QList<QAction *> offered;
        bool shown = false;
        // Queued before the event, so it runs once events are processed, inside the menu's own
        // loop or in processEvents below. It reads the actions and closes the menu; with no popup
        // active, shown stays false.
        QTimer::singleShot(0, view, [&offered, &shown] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = true;
                offered = menu->actions();
                menu->close();
            }
        });
        // The event carries the cell centre in viewport coordinates and the same point mapped to
        // global coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                                view->viewport()->mapToGlobal(inside));
        QApplication::sendEvent(view->viewport(), &event);
        QCoreApplication::processEvents();
        return std::make_pair(shown, offered);
    };
    // The Key cell's menu offers only Set Key by Pressing, and right-clicking also makes that cell
    // current.
    const auto [keyShown, keyOffered] = menuAt(Column::Key);
    QVERIFY(keyShown);
    QCOMPARE(keyOffered, QList<QAction *> {setKey});
    QCOMPARE(view->currentIndex().row(), 7);
    QCOMPARE(view->currentIndex().column(), int(Column::Key));
    const auto [contentShown, contentOffered] = menuAt(Column::Content);
    // A Content cell opens no menu at all.
    QVERIFY(!contentShown);
}

QTEST_MAIN(SetKeyByPressingTest)
#include "SetKeyByPressingTest.moc"
