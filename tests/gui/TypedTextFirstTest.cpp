#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "ScriptedDialogs.h"
#include "TestDocuments.h"
#include "TestFiles.h"

#include "document/DocumentSession.h"
#include "document/RecordTableModel.h"
#include "macrofile/MacroFileWriter.h"
#include "ui/MyForm.h"
#include "ui/capture/KeyCaptureDialog.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/RecordGridView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

namespace {

constexpr int kRow = 2; // macro 3
const QString kOld = QStringLiteral("old");

// Keys as a keyboard sends them: each character with its text, letters with their key code.
void typeText(const QString &text)
{
    for (const QChar character : text) {
        const Qt::Key key = character.isLetter() && character.unicode() < 0x80
            ? Qt::Key(character.toUpper().unicode())
            : character == QLatin1Char(' ') ? Qt::Key_Space
                                            : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(character),
                            Qt::NoModifier);
    }
}

} // namespace

// What a user types into a cell is in the document before any command reads or replaces it or
// the program ends, whether or not Enter was pressed; and a key typed into a grid always goes
// into the current cell.
class TypedTextFirstTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedTextIsInTheDocumentBeforeTheCommand_data();
    void typedTextIsInTheDocumentBeforeTheCommand();
    void insideTheEditorCtrlZStillUndoesTheTyping();
    void clickOnASelectedCellThenTypeEditsThatCell_data();
    void clickOnASelectedCellThenTypeEditsThatCell();

private:
    QString label(int row) const
    {
        return QString::fromStdU16String(
            m_form->document().macrosDataTable.record(row).label.value_or(u"<unset>"));
    }
    // Macro 3 gets the focus with its "Label" current and selected, and the text typed into it;
    // its editor stays open.
    void typeIntoLabel(const QString &text);

    QTemporaryDir m_dir;
    QString m_opened;
};

void TypedTextFirstTest::init()
{
    openWindow();
    QVERIFY(showWindow());
    // Macro 3 as a file gives it: "old", with a key and a content, so that it reads back.
    m_opened = m_dir.filePath(QStringLiteral("opened.txt"));
    QVERIFY(writeFile(m_opened,
                      writeMacroFile(Testing::documentWith(
                          {{TableId::Macros, kRow, u"old", {}, 0x04, u"content"}}, true))));
    QVERIFY(m_form->session().open(m_opened).opened);
    QVERIFY(!m_form->session().isChanged());
}

void TypedTextFirstTest::cleanup()
{
    closeWindow();
}

void TypedTextFirstTest::typeIntoLabel(const QString &text)
{
    RecordGridView *view = grid(TableId::Macros);
    grid(TableId::TextMessages)->clearSelection();
    selectBlock(*view, {{kRow, int(Column::Label)}, {kRow, int(Column::Label)}});
    view->setFocus();
    typeText(text);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), text);
    QCOMPARE(label(kRow), kOld);
}

void TypedTextFirstTest::typedTextIsInTheDocumentBeforeTheCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    const QString typed = QStringLiteral("typed");
    for (const char *command :
         {"Alt+F4", "close box", "Ctrl+S", "Ctrl+P", "Export as PDF", "Ctrl+N", "Ctrl+O", "Copy",
          "Paste", "Ctrl+K", "F8", "Undo", "Redo"})
        QTest::newRow(command) << QString::fromLatin1(command) << typed;
    QTest::newRow("Ctrl+S, accented") << QStringLiteral("Ctrl+S") << QStringLiteral("caf\u00e9");
}

void TypedTextFirstTest::typedTextIsInTheDocumentBeforeTheCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, typed);
    const bool readsBack = typed == QStringLiteral("typed");
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeFile(other, writeMacroFile(Testing::documentWith({}, true))));
    m_dialogs->saveAnswers = {command == QStringLiteral("Ctrl+S") ? saved : pdf};
    m_dialogs->saveAnywayAnswers = {false};
    m_dialogs->openAnswers = {other};
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QString labelSeen;
    if (command == QStringLiteral("Redo")) {
        // Something to redo, so that the menu offers Redo.
        m_form->session().paste(TableId::Macros, {{7, int(Column::Label)}}, u"redo");
        QVERIFY(m_form->session().undo());
    }
    typeIntoLabel(typed);

    QWidget *editor = QApplication::focusWidget();
    if (command == QStringLiteral("Alt+F4")) {
        QTest::keyClick(editor, Qt::Key_F4, Qt::AltModifier);
    } else if (command == QStringLiteral("close box")) {
        m_form->close();
    } else if (command == QStringLiteral("Ctrl+S")) {
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    } else if (command == QStringLiteral("Ctrl+P")) {
        answerNextModal<QPrintPreviewDialog>(
            [&](QPrintPreviewDialog *) { labelSeen = label(kRow); });
        QTest::keyClick(editor, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(labelSeen, typed);
    } else if (command == QStringLiteral("Export as PDF")) {
        action("exportPdfToolStripMenuItem")->trigger();
        QVERIFY(QFileInfo(pdf).size() > 0);
    } else if (command == QStringLiteral("Ctrl+N")) {
        QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(label(kRow), QString());
    } else if (command == QStringLiteral("Ctrl+O")) {
        QTest::keyClick(editor, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_form->session().fileName(), QStringLiteral("other.txt"));
    } else if (command == QStringLiteral("Copy")) {
        action("copyToolStripMenuItem")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), typed);
    } else if (command == QStringLiteral("Paste")) {
        action("pasteToolStripMenuItem")->trigger();
        QCOMPARE(label(kRow), QStringLiteral("pasted"));
    } else if (command == QStringLiteral("Ctrl+K")) {
        // The dialog opens over a document that holds the typing already; it is cancelled.
        answerNextModal<KeyCaptureDialog>([&](KeyCaptureDialog *) { labelSeen = label(kRow); });
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(labelSeen, typed);
    } else if (command == QStringLiteral("F8")) {
        QTest::keyClick(editor, Qt::Key_F8);
    } else if (command == QStringLiteral("Undo")) {
        // The typing is a step of its own: Undo from the menu takes it back, Redo brings it.
        action("undoToolStripMenuItem")->trigger();
        QCOMPARE(label(kRow), kOld);
        action("redoToolStripMenuItem")->trigger();
    } else if (command == QStringLiteral("Redo")) {
        // The typing is the newest step now: there is nothing left to redo.
        action("redoToolStripMenuItem")->trigger();
        QCOMPARE(label(7), QString());
        QVERIFY(!action("redoToolStripMenuItem")->isEnabled());
    }

    // The editor is closed and its text stored, as one step of its own.
    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    if (command == QStringLiteral("Ctrl+N") || command == QStringLiteral("Ctrl+O")
        || command == QStringLiteral("Paste"))
        QVERIFY(m_form->session().undo());
    QCOMPARE(label(kRow), typed);
    QVERIFY(m_form->session().undo());
    QCOMPARE(label(kRow), kOld);
    QVERIFY(m_form->session().redo());

    if (command == QStringLiteral("Alt+F4") || command == QStringLiteral("close box")) {
        // The Exit question saw the change; Cancel (the script's answer) keeps the window open.
        QCOMPARE(m_dialogs->saveChangesQuestions.size(), 1);
        QVERIFY(m_form->isVisible());
    } else if (command == QStringLiteral("Ctrl+S") && readsBack) {
        QVERIFY(m_dialogs->saveAnywayQuestions.isEmpty());
        QCOMPARE(readFile(saved), bytesOf(writeMacroFile(m_form->document())));
    } else if (command == QStringLiteral("Ctrl+S")) {
        // The read-back question names the accented label before anything is chosen or written;
        // Cancel writes nothing.
        QCOMPARE(m_dialogs->saveAnywayQuestions.size(), 1);
        QVERIFY(m_dialogs->saveAnywayQuestions[0].text.contains(QStringLiteral("macro 3")));
        QVERIFY(m_dialogs->saveQuestions.isEmpty());
        QVERIFY(!QFile::exists(saved));
    }
}

void TypedTextFirstTest::insideTheEditorCtrlZStillUndoesTheTyping()
{
    typeIntoLabel(QStringLiteral("abc"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor, qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QVERIFY(editor->text() != QStringLiteral("abc"));
    QCOMPARE(label(kRow), kOld);
    QVERIFY(!m_form->session().isChanged());
}

void TypedTextFirstTest::clickOnASelectedCellThenTypeEditsThatCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("pause");
    const int label = int(Column::Label);
    const int content = int(Column::Content);
    for (const bool pause : {false, true}) {
        const char *when = pause ? "after a pause" : "at once";
        QTest::addRow("Label, %s", when) << 1 << label << pause;
        QTest::addRow("Content, %s", when) << 1 << content << pause;
        QTest::addRow("at start, %s", when) << 0 << label << pause;
    }
}

void TypedTextFirstTest::clickOnASelectedCellThenTypeEditsThatCell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, pause);
    // Other entries whose texts start with the letters typed: the item view's search by first
    // letters would jump there.
    closeWindow();
    openWindow();
    QVERIFY(showWindow());
    RecordTableModel *macros = model(TableId::Macros);
    for (const int other : {4, 5, 6}) {
        QVERIFY(macros->setData(macros->index(other, int(Column::Label)), QStringLiteral("my")));
        QVERIFY(macros->setData(macros->index(other, int(Column::Content)), QStringLiteral("y")));
    }
    const Document before = m_form->document();
    RecordGridView *view = grid(TableId::Macros);
    const QModelIndex cell = macros->index(row, column);
    if (row != 0 || column != int(Column::Label)) // at start macro 1's "Label" is selected
        selectBlock(*view, {{row, column}, {row, column}});
    view->setFocus();
    QVERIFY(view->selectionModel()->isSelected(cell));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    if (pause) {
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    }
    typeText(QStringLiteral("my text"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The wait for a double click is long over: nothing opens anywhere else later.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);

    Document expected = before;
    if (column == int(Column::Label))
        expected.macrosDataTable.setLabel(row, u"my text");
    else
        expected.macrosDataTable.setContent(row, u"my text");
    QVERIFY(m_form->document() == expected);
    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
}

QTEST_MAIN(TypedTextFirstTest)
#include "TypedTextFirstTest.moc"
