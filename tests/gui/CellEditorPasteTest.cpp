/*
 * Drives the main window's Macros grid through Qt Test and checks what a paste, a key press or an
 * input-method commit leaves in a cell's open line editor, in the status bar and in the stored
 * record. init opens and shows a fresh window before each test function, and cleanup closes it, so
 * no test sees another's edits. openEditor is the shared entry point: it makes a cell current,
 * asks the view to edit it, takes whichever QLineEdit got focus and preloads it with text. Each
 * data function's rows run the matching test once per row.
 */
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"

#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyleHints>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The limit rows count QString units, so this single character needs two free units and cannot be
// split across the last one.
const QString kEmoji = QStringLiteral("\U0001F600"); // two UTF-16 code units

} // namespace

// A paste into an open cell editor follows the grid's rules: nothing is cut without a word, and it
// takes the first line only. No typing or paste leaves half a character at a cell's limit.
class CellEditorPasteTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slowSecondClickThenPasteSaysWhatAPasteOnTheCellSays();
    void pasteTakesTheFirstLineOnly_data();
    void pasteTakesTheFirstLineOnly();
    void aCharacterAtTheLimitIsRefusedWhole_data();
    void aCharacterAtTheLimitIsRefusedWhole();

private:
    // Returns null when editing did not put focus on a QLineEdit, so callers QVERIFY the result
    // before using it.
    QLineEdit *openEditor(int row, Column column, const QString &typed);
};

void CellEditorPasteTest::init()
{
    openWindow();
    QVERIFY(showWindow());
}

void CellEditorPasteTest::cleanup()
{
    closeWindow();
}

QLineEdit *CellEditorPasteTest::openEditor(int row, Column column, const QString &typed)
{
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    const QModelIndex index = view->model()->index(row, int(column));
    view->setCurrentIndex(index);
    view->edit(index);
    // The editor is found through focus. If edit() opened nothing, focus stays on the view and the
    // cast yields null.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // setText replaces the text and leaves the cursor at its end, so later input appends unless a
    // test moves the cursor.
    if (editor)
        editor->setText(typed);
    return editor;
}

void CellEditorPasteTest::slowSecondClickThenPasteSaysWhatAPasteOnTheCellSays()
{
    // Sixteen letters, pasted first onto the selected cell and then into its editor; the two
    // outcomes must match.
    QApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    RecordGridView *view = grid(TableId::Macros);
    const QModelIndex macro10 = view->model()->index(9, int(Column::Label));
    view->scrollTo(macro10);
    const QPoint at = view->visualRect(macro10).center();
    // Paste on the cell first, for its words.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const QString onTheCell = m_form->statusBar()->currentMessage();
    // The cell-level paste is expected to refuse; its exact status text is kept to compare against
    // the editor's paste.
    QVERIFY2(onTheCell.contains(QStringLiteral("refused")), qPrintable(onTheCell));
    m_form->statusBar()->clearMessage();

    // A second click, slower than a double-click, opens the editor.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QLineEdit *editor = nullptr;
    // The editor can appear only after further event processing, so QTRY polls until a QLineEdit
    // holds focus.
    QTRY_VERIFY((editor = qobject_cast<QLineEdit *>(QApplication::focusWidget())));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(editor->text(), QString());
    QCOMPARE(m_form->statusBar()->currentMessage(), onTheCell);
    QTest::keyClick(editor, Qt::Key_Return);
    // Return commits the still-empty editor, and the label stays unset rather than becoming an
    // empty string.
    QCOMPARE(m_form->document().macrosDataTable.record(9).label, std::nullopt);
}

void CellEditorPasteTest::pasteTakesTheFirstLineOnly_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The editor starts as "xy" with the cursor at its end, so the first line is appended. A lone
    // trailing CRLF, as a spreadsheet cell copy ends, gives no message; a second line or a bare CR
    // does.
    QTest::newRow("a spreadsheet's cell")
        << QStringLiteral("CQ\r\n") << QStringLiteral("xyCQ") << QString();
    QTest::newRow("two lines") << QStringLiteral("one\r\ntwo\r\n") << QStringLiteral("xyone")
                               << QStringLiteral("Pasted the first line only: a cell holds one "
                                                 "line, and the line after it was not pasted "
                                                 "(Esc, then Paste, puts each line in a cell of "
                                                 "its own).");
    QTest::newRow("a lone CR") << QStringLiteral("ab\rcd") << QStringLiteral("xyab")
                               << QStringLiteral("Pasted the first line only: a cell holds one "
                                                 "line, and the line after it was not pasted "
                                                 "(Esc, then Paste, puts each line in a cell of "
                                                 "its own).");
}

void CellEditorPasteTest::pasteTakesTheFirstLineOnly()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QApplication::clipboard()->setText(clipboard);
    QLineEdit *editor = openEditor(3, Column::Content, QStringLiteral("xy"));
    QVERIFY(editor);

    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(editor->text(), text);
    QCOMPARE(m_form->statusBar()->currentMessage(), message);
    // Nothing else changed: the row below keeps what it held.
    QCOMPARE(m_form->document().macrosDataTable.record(4).content, std::nullopt);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(m_form->document().macrosDataTable.record(3).content, text.toStdU16String());
}

void CellEditorPasteTest::aCharacterAtTheLimitIsRefusedWhole_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    for (const QString &how :
         {QStringLiteral("typed"), QStringLiteral("input method"), QStringLiteral("pasted")}) {
        // Each input path meets three cases: no room for two units (refused whole), exactly two
        // units (accepted), and a full label with the cursor inside it (refused).
        QTest::addRow("%s, one unit left", qPrintable(how))
            << how << QStringLiteral("12345678") << QStringLiteral("12345678");
        QTest::addRow("%s, two units left", qPrintable(how))
            << how << QStringLiteral("1234567") << QStringLiteral("1234567") + kEmoji;
        QTest::addRow("%s, before the last one of a full label", qPrintable(how))
            << how << QStringLiteral("1234567x") << QStringLiteral("1234567x");
    }
}

void CellEditorPasteTest::aCharacterAtTheLimitIsRefusedWhole()
{
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QLineEdit *editor = openEditor(0, Column::Label, before);
    QVERIFY(editor);
    // Position 7 puts the cursor before the trailing 'x', so the insertion is tried mid-text
    // rather than at the end.
    if (before.endsWith(u'x'))
        editor->setCursorPosition(7); // in the middle of the text

    if (how == u"typed") {
        // A key press with key code 0 carries the character only as event text, which QLineEdit
        // inserts as typed input.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, kEmoji);
        QApplication::sendEvent(editor, &press);
    } else if (how == u"input method") {
        QInputMethodEvent commit;
        commit.setCommitString(kEmoji);
        QApplication::sendEvent(editor, &commit);
    } else {
        QApplication::clipboard()->setText(kEmoji);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }

    QCOMPARE(editor->text(), after);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(m_form->document().macrosDataTable.record(0).label, after.toStdU16String());
}

QTEST_MAIN(CellEditorPasteTest)
#include "CellEditorPasteTest.moc"
