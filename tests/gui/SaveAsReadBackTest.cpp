/*
 * Drives Save As in the main window and checks that the entries checkReadBack reports are named in
 * a single "save anyway" question before any file is written. Each test gets its window from init
 * and gives it back in cleanup. It types values in through the table models, queues a path and
 * answers on m_dialogs, triggers the save action, and then inspects the questions recorded there
 * and the file on disk. A written file is compared byte for byte with writeMacroFile on the same
 * document. The last test drives the real QtDialogService question box with keys and button
 * clicks.
 */
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"

#include "document/RecordTableModel.h"
#include "macrofile/CombinationCheck.h"
#include "macrofile/MacroFileWriter.h"
#include "macrofile/ReadBackCheck.h"
#include "ui/DialogService.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The answer given to the save-anyway question in the data-driven test; it decides whether a file
// must exist afterwards.
enum class Answer { SaveAnyway, Cancel };

} // namespace

// Save As names the entries that would not read back before anything is written.
class SaveAsReadBackTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function, so each test starts from its own openWindow
    // call.
    void init();
    void cleanup();

    void saveAsWithProblemsAsksAndDoesWhatTheAnswerSays_data();
    void saveAsWithProblemsAsksAndDoesWhatTheAnswerSays();
    void questionListsTenSentencesThenHowManyMore();
    void saveAsWithoutProblemsAsksNothing();
    void questionTellsSharedCombinationsInOneLine();
    void sharedCombinationsAloneAskNothing();
    void exitWhoseSaveIsCancelledStaysOpen();
    void realQuestionAnswersSaveAnywayAndEscapeAsCancel();

private:
    void type(TableId table, int row, Column column, const QVariant &value);

    // All tests share this one directory, so each test writes to a distinct file name: a data tag
    // or a fixed name such as "clean.txt".
    QTemporaryDir m_dir;
};

void SaveAsReadBackTest::init()
{
    openWindow();
}

void SaveAsReadBackTest::cleanup()
{
    closeWindow();
}

// Edits a cell through the model's setData, as the grid would. QVERIFY here returns only from this
// helper, so the calling test carries on after a refused value.
void SaveAsReadBackTest::type(TableId table, int row, Column column, const QVariant &value)
{
    QVERIFY(model(table)->setData(model(table)->index(row, int(column)), value));
}

void SaveAsReadBackTest::saveAsWithProblemsAsksAndDoesWhatTheAnswerSays_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("save anyway") << Answer::SaveAnyway;
    QTest::newRow("cancel") << Answer::Cancel;
}

// Macro 2 gets a label with a non-ASCII letter, a key and content, and text message 7 (row 6) gets
// only a label. The size check pins checkReadBack at two problems for this document, so the
// question must open with "2 entries".
void SaveAsReadBackTest::saveAsWithProblemsAsksAndDoesWhatTheAnswerSays()
{
    QFETCH(Answer, answer);
    QVERIFY(showWindow());
    action("newToolStripMenuItem")->trigger();
    type(TableId::Macros, 1, Column::Label, QStringLiteral("caf\u00e9"));
    type(TableId::Macros, 1, Column::Key, 0x3A);
    type(TableId::Macros, 1, Column::Content, QStringLiteral("CQ"));
    type(TableId::TextMessages, 6, Column::Label, QStringLiteral("no key"));
    const std::vector<ReadBackProblem> problems = checkReadBack(m_form->document());
    QCOMPARE(problems.size(), std::size_t(2));
    // The path uses the data tag, for example "cancel.txt", so the two rows never share a file.
    const QString path
        = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".txt"));
    // Each queue holds one answer: the path for the file dialog and the button for the save-anyway
    // question.
    m_dialogs->saveAnswers = {path};
    m_dialogs->saveAnywayAnswers = {answer == Answer::SaveAnyway};

    action("saveToolStripMenuItem")->trigger();

    // Exactly one question is asked whatever the answer. It leads with the count and carries the
    // sentence of every reported problem.
    QCOMPARE(m_dialogs->saveAnywayQuestions.size(), 1);
    const ScriptedDialogs::Message &question = m_dialogs->saveAnywayQuestions[0];
    QCOMPARE(question.title, QStringLiteral("Save As"));
    QVERIFY(question.text.startsWith(QStringLiteral("2 entries will not read back as shown")));
    for (const ReadBackProblem &problem : problems)
        QVERIFY(question.text.contains(QString::fromStdU16String(problem.sentence)));
    if (answer == Answer::SaveAnyway) {
        // The read-back question comes before the path dialog. So Save Anyway shows the file
        // dialog once, and the file then holds exactly what writeMacroFile gives for the document.
        QCOMPARE(m_dialogs->saveQuestions.size(), 1);
        QCOMPARE(readFile(path), QByteArray::fromStdString(writeMacroFile(m_form->document())));
        return;
    }
    // Nothing asked for, nothing written, and the first entry at fault is the current cell.
    QVERIFY(m_dialogs->saveQuestions.isEmpty());
    QVERIFY(!QFile::exists(path));
    auto *macros = grid(TableId::Macros);
    QCOMPARE(macros->currentIndex(), model(TableId::Macros)->index(1, int(Column::Label)));
    QVERIFY(macros->hasFocus());
    // The selection must be the current cell alone, not its row or a wider block.
    QCOMPARE(macros->selectionModel()->selectedIndexes(), {macros->currentIndex()});
}

// Content without a key on rows 0 to 12 gives thirteen problems. The question holds the lines
// readBackProblemLines picks and then "and 3 more", so ten are spelled out. "Text message 11" (row
// 10) must not appear.
void SaveAsReadBackTest::questionListsTenSentencesThenHowManyMore()
{
    for (int row = 0; row < 13; ++row)
        type(TableId::TextMessages, row, Column::Content, QStringLiteral("no key"));
    m_dialogs->saveAnswers = {m_dir.filePath(QStringLiteral("listed.txt"))};
    action("saveToolStripMenuItem")->trigger();
    QCOMPARE(m_dialogs->saveAnywayQuestions.size(), 1);
    const QString text = m_dialogs->saveAnywayQuestions[0].text;
    // Each line the checker chooses to show must appear verbatim; text is printed on failure to
    // show what the dialog said.
    for (const std::u16string &line : readBackProblemLines(checkReadBack(m_form->document())))
        QVERIFY2(text.contains(QString::fromStdU16String(line)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("and 3 more")));
    QVERIFY(!text.contains(QStringLiteral("Text message 11")));
}

// A full macro entry with an ASCII label raises no problem. The save goes straight from the path
// dialog to writing, and the status bar names the file by its base name.
void SaveAsReadBackTest::saveAsWithoutProblemsAsksNothing()
{
    action("newToolStripMenuItem")->trigger();
    type(TableId::Macros, 0, Column::Label, QStringLiteral("CQ"));
    type(TableId::Macros, 0, Column::Key, 0x3A);
    type(TableId::Macros, 0, Column::Content, QStringLiteral("CQ TEST"));
    const QString path = m_dir.filePath(QStringLiteral("clean.txt"));
    m_dialogs->saveAnswers = {path};
    action("saveToolStripMenuItem")->trigger();
    QVERIFY(m_dialogs->saveAnywayQuestions.isEmpty());
    QCOMPARE(readFile(path), QByteArray::fromStdString(writeMacroFile(m_form->document())));
    QCOMPARE(m_form->statusBar()->currentMessage(), QStringLiteral("Saved clean.txt."));
}

void SaveAsReadBackTest::questionTellsSharedCombinationsInOneLine()
{
    // One entry that will not read back, and three that share a combination.
    type(TableId::Macros, 4, Column::Label, QStringLiteral("no key"));
    // Rows 0 to 2 get the same key and content and so share a combination. They add the
    // shared-combination line but do not raise the count of entries that will not read back.
    for (const int row : {0, 1, 2}) {
        type(TableId::TextMessages, row, Column::Key, 0x3A);
        type(TableId::TextMessages, row, Column::Content, QStringLiteral("73"));
    }
    m_dialogs->saveAnswers = {m_dir.filePath(QStringLiteral("both.txt"))};
    action("saveToolStripMenuItem")->trigger();
    QCOMPARE(m_dialogs->saveAnywayQuestions.size(), 1);
    const QString text = m_dialogs->saveAnywayQuestions[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("1 entry will not read back as shown")),
             qPrintable(text));
    const QString line = QStringLiteral(
        "Also, 3 entries share a key combination: Save As writes them as they are, but the device "
        "cannot tell them apart.");
    QVERIFY2(text.contains(line), qPrintable(text));
    // One line, not a sentence per entry.
    QVERIFY2(!text.contains(QStringLiteral("Text message 1 and")), qPrintable(text));
}

void SaveAsReadBackTest::sharedCombinationsAloneAskNothing()
{
    // The file loses nothing: Save As writes at once.
    for (const int row : {0, 1}) {
        type(TableId::Macros, row, Column::Key, 0x3A);
        type(TableId::Macros, row, Column::Content, QStringLiteral("73"));
    }
    // checkCombinations reports the two rows sharing a key, yet no question is asked, because
    // shared combinations alone lose nothing in the file.
    QCOMPARE(checkCombinations(m_form->document()).size(), std::size_t(2));
    const QString path = m_dir.filePath(QStringLiteral("shared.txt"));
    m_dialogs->saveAnswers = {path};
    action("saveToolStripMenuItem")->trigger();
    QVERIFY(m_dialogs->saveAnywayQuestions.isEmpty());
    QCOMPARE(readFile(path), QByteArray::fromStdString(writeMacroFile(m_form->document())));
}

void SaveAsReadBackTest::exitWhoseSaveIsCancelledStaysOpen()
{
    // Shown first, so the final isVisible check proves Exit did not close the window.
    m_form->show();
    type(TableId::Macros, 4, Column::Label, QStringLiteral("no key"));
    // Exit asks about unsaved changes, and answering Save leads into Save As. Cancelling its
    // read-back question must stop the exit before the path dialog opens.
    m_dialogs->saveChangesAnswers = {DialogService::SaveAnswer::Save};
    m_dialogs->saveAnywayAnswers = {false};
    action("exitToolStripMenuItem")->trigger();
    QCOMPARE(m_dialogs->saveChangesQuestions.size(), 1);
    QCOMPARE(m_dialogs->saveAnywayQuestions.size(), 1);
    QVERIFY(m_dialogs->saveQuestions.isEmpty());
    QVERIFY(m_form->isVisible());
}

// Uses the real message box. answerNextModal hands the next modal QMessageBox to the callback,
// which records the button texts and then answers. Enter returns false just like Escape and
// Cancel, so Save Anyway is never the default button.
void SaveAsReadBackTest::realQuestionAnswersSaveAnywayAndEscapeAsCancel()
{
    QtDialogService dialogs;
    // A local table of cases rather than _data rows, since each case carries a lambda and all run
    // against one QtDialogService.
    const struct
    {
        const char *name;
        std::function<void(QMessageBox *)> answer;
        bool expected;
    } cases[] = {
        {"escape", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"enter", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, false},
        {"save anyway",
         [](QMessageBox *box) {
             box->findChild<QPushButton *>(QStringLiteral("saveAnywayButton"))->click();
         },
         true},
        {"cancel", [](QMessageBox *box) { box->button(QMessageBox::Cancel)->click(); }, false},
    };
    for (const auto &c : cases) {
        QStringList buttons;
        // Queued before askToSaveAnyway, which blocks in the box's modal loop until the callback
        // answers.
        answerNextModal<QMessageBox>([&](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons())
                buttons.append(button->text().remove(u'&'));
            c.answer(box);
        });
        QCOMPARE(dialogs.askToSaveAnyway(m_form.get(), QStringLiteral("Save As"),
                                         QStringLiteral("1 entry will not read back as shown")),
                 c.expected);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("Cancel"), QStringLiteral("Save Anyway")}));
    }
}

QTEST_MAIN(SaveAsReadBackTest)
#include "SaveAsReadBackTest.moc"
