#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "ScopedVariable.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"

#include "document/DocumentHistory.h"
#include "document/DocumentSession.h"
#include "document/RecordTableModel.h"
#include "ui/DialogService.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <utility>

using namespace OstrelMacroTextMessageUtility;

using SaveAnswer = DialogService::SaveAnswer;

namespace {

const QString kQuestion
    = QStringLiteral("Save changes to the macros and text messages before closing?");

enum class Before {
    Nothing,
    Edit,
    EditThenSaveAs,
    EditThenUndo,
    SaveAsThenEdit,
    Open,
    OpenThenUndo,
    OpenNewThenUndoByKeys, // back at the file opened: nothing shown is changed
};

} // namespace

// Closing the window with unsaved changes, and where Save As starts.
class ExitAndSaveAsTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exitAsksOnlyWhenWorkWouldBeLost_data();
    void exitAsksOnlyWhenWorkWouldBeLost();
    void realQuestionAnswersSaveDiscardAndEscapeAsCancel();
    void firstSaveAsStartsInTheDocumentsFolder_data();
    void firstSaveAsStartsInTheDocumentsFolder();
    void laterSaveAsStartsAtTheFileLastSavedOrOpened();
    void realDialogsFromTheMenuKeepTheWorkingDirectory();

private:
    void edit();

    QTemporaryDir m_dir;
};

void ExitAndSaveAsTest::init()
{
    openWindow();
}

void ExitAndSaveAsTest::cleanup()
{
    closeWindow();
}

void ExitAndSaveAsTest::edit()
{
    auto *macros = qobject_cast<RecordTableModel *>(grid(TableId::Macros)->model());
    QVERIFY(macros->setData(macros->index(0, int(Column::Content)), QStringLiteral("work")));
}

void ExitAndSaveAsTest::exitAsksOnlyWhenWorkWouldBeLost_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<bool>("byExitItem"); // otherwise by the window's close box
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<QString>("saveAs"); // the Save As answer: "ok", "fails" or cancelled
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");

    const SaveAnswer none = SaveAnswer::Cancel;
    QTest::newRow("fresh") << Before::Nothing << true << none << QString() << false << true;
    QTest::newRow("edit, discard")
        << Before::Edit << true << SaveAnswer::Discard << QString() << true << true;
    QTest::newRow("edit, cancel") << Before::Edit << false << SaveAnswer::Cancel << QString()
                                  << true << false;
    QTest::newRow("edit, save") << Before::Edit << false << SaveAnswer::Save << QStringLiteral("ok")
                                << true << true;
    QTest::newRow("edit, save cancelled")
        << Before::Edit << true << SaveAnswer::Save << QString() << true << false;
    QTest::newRow("edit, save fails")
        << Before::Edit << true << SaveAnswer::Save << QStringLiteral("fails") << true << false;
    QTest::newRow("edit, saved") << Before::EditThenSaveAs << true << none << QString() << false
                                 << true;
    QTest::newRow("edit, undone") << Before::EditThenUndo << false << none << QString() << false
                                  << true;
    QTest::newRow("saved, then edit")
        << Before::SaveAsThenEdit << true << SaveAnswer::Cancel << QString() << true << false;
    QTest::newRow("opened") << Before::Open << false << none << QString() << false << true;
    QTest::newRow("open undone") << Before::OpenThenUndo << true << SaveAnswer::Discard << QString()
                                 << true << true;
    QTest::newRow("opened, New undone")
        << Before::OpenNewThenUndoByKeys << true << none << QString() << false << true;
}

void ExitAndSaveAsTest::exitAsksOnlyWhenWorkWouldBeLost()
{
    QFETCH(Before, before);
    QFETCH(bool, byExitItem);
    QFETCH(SaveAnswer, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("earlier.txt"));
    const QString opened = dir.filePath(QStringLiteral("opened.txt"));
    QVERIFY(writeFile(opened, "1,4,opened\r\n"));

    switch (before) {
    case Before::Nothing:
        break;
    case Before::Edit:
        edit();
        break;
    case Before::EditThenSaveAs:
    case Before::SaveAsThenEdit:
        if (before == Before::EditThenSaveAs)
            edit();
        m_dialogs->saveAnswers = {earlier};
        action("saveToolStripMenuItem")->trigger();
        QCOMPARE(m_dialogs->errors.size(), 0);
        if (before == Before::SaveAsThenEdit)
            edit();
        break;
    case Before::EditThenUndo:
        edit();
        action("undoToolStripMenuItem")->trigger();
        break;
    case Before::Open:
    case Before::OpenThenUndo:
        m_dialogs->openAnswers = {opened};
        action("openToolStripMenuItem")->trigger();
        QCOMPARE(m_form->document().macrosDataTable.record(0).content, u"opened");
        if (before == Before::OpenThenUndo)
            action("undoToolStripMenuItem")->trigger();
        break;
    case Before::OpenNewThenUndoByKeys: {
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        grid(TableId::Macros)->setFocus();
        const DocumentHistory &steps = m_form->session().history();
        const int start = steps.count();
        // Each key with the number of undo steps it adds.
        const std::pair<QKeySequence, int> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_O), 1},
                                                     {QKeySequence(Qt::CTRL | Qt::Key_N), 1},
                                                     {QKeySequence(Qt::CTRL | Qt::Key_Z), 0}};
        int added = 0;
        m_dialogs->openAnswers = {opened};
        for (const auto &[sequence, adds] : keys) {
            QTest::keySequence(QApplication::focusWidget(), sequence);
            added += adds;
            QCOMPARE(steps.count(), start + added);
        }
        QCOMPARE(m_form->document().macrosDataTable.record(0).content, u"opened");
        break;
    }
    }
    const Document document = m_form->document();
    const QString target
        = dir.filePath(saveAs == QStringLiteral("fails") ? QStringLiteral("missing/exit.txt")
                                                         : QStringLiteral("exit.txt"));
    m_dialogs->saveAnswers = {saveAs.isEmpty() ? QString() : target};
    m_dialogs->saveChangesAnswers = {answer};
    const qsizetype questionsBefore = m_dialogs->saveQuestions.size();

    if (byExitItem)
        action("exitToolStripMenuItem")->trigger();
    else
        m_form->close();

    QCOMPARE(m_dialogs->saveChangesQuestions.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_dialogs->saveChangesQuestions[0].text, kQuestion);
        QCOMPARE(m_dialogs->saveQuestions.size() - questionsBefore,
                 answer == SaveAnswer::Save ? 1 : 0);
    }
    QCOMPARE(m_form->isVisible(), !closes);
    QVERIFY(m_form->document() == document);
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("exit.txt"))),
             saveAs == QStringLiteral("ok"));
    QCOMPARE(m_dialogs->errors.size(), saveAs == QStringLiteral("fails") ? 1 : 0);
    QCOMPARE(m_form->windowTitle(),
             QStringLiteral("Ostrel Macro and Text Message Utility Revision 0.1"));
}

void ExitAndSaveAsTest::realQuestionAnswersSaveDiscardAndEscapeAsCancel()
{
    QtDialogService dialogs;
    const struct
    {
        const char *name;
        std::function<void(QMessageBox *)> answer;
        SaveAnswer expected;
    } cases[] = {
        {"escape", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); },
         SaveAnswer::Cancel},
        {"enter", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, SaveAnswer::Save},
        {"discard", [](QMessageBox *box) { box->button(QMessageBox::Discard)->click(); },
         SaveAnswer::Discard},
        {"cancel", [](QMessageBox *box) { box->button(QMessageBox::Cancel)->click(); },
         SaveAnswer::Cancel},
    };
    for (const auto &c : cases) {
        QString seen;
        answerNextModal<QMessageBox>([&](QMessageBox *box) {
            seen = box->text();
            QVERIFY(box->button(QMessageBox::Save));
            c.answer(box);
        });
        QCOMPARE(dialogs.askToSave(m_form.get(), QStringLiteral("Exit"), kQuestion), c.expected);
        QCOMPARE(seen, kQuestion);
    }
}

void ExitAndSaveAsTest::firstSaveAsStartsInTheDocumentsFolder_data()
{
    QTest::addColumn<bool>("hasDocuments");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder: home") << false;
}

void ExitAndSaveAsTest::firstSaveAsStartsInTheDocumentsFolder()
{
    QFETCH(bool, hasDocuments);
#ifdef Q_OS_WIN
    // Windows' documents folder is the system's own: no variable moves it, and it is always there.
    if (!hasDocuments)
        QSKIP("Windows always has a documents folder");
#endif
    QTemporaryDir home;
    if (hasDocuments)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    ScopedVariable homeVariable("HOME", home.path().toLocal8Bit());
    ScopedVariable configVariable("XDG_CONFIG_HOME",
                                  home.filePath(QStringLiteral(".config")).toLocal8Bit());

    action("saveToolStripMenuItem")->trigger();

    QCOMPARE(m_dialogs->saveQuestions.size(), 1);
#ifdef Q_OS_WIN
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    const QString documents = home.filePath(QStringLiteral("Documents"));
#endif
    QCOMPARE(QDir(m_dialogs->saveQuestions[0].directory),
             QDir(hasDocuments ? documents : home.path()));
}

void ExitAndSaveAsTest::laterSaveAsStartsAtTheFileLastSavedOrOpened()
{
    QTemporaryDir other;
    const QString saved = m_dir.filePath(QStringLiteral("saved.txt"));
    const QString opened = other.filePath(QStringLiteral("opened.txt"));
    const struct
    {
        QString saveAnswer; // before the next Save As; empty: an Open instead
        QString openAnswer;
        QString expectedStart; // of the Save As after it; empty: the first one's
    } steps[] = {
        {m_dir.filePath(QStringLiteral("missing/failed.txt")), {}, {}},
        {{}, other.filePath(QStringLiteral("missing.txt")), {}},
        {saved, {}, saved},
        {{}, opened, opened},
        {m_dir.filePath(QStringLiteral("missing/failed.txt")), {}, opened},
    };
    QVERIFY(QFile(opened).open(QIODevice::WriteOnly));
    action("saveToolStripMenuItem")->trigger();
    const QString first = m_dialogs->saveQuestions.last().directory;
    for (const auto &step : steps) {
        if (step.openAnswer.isEmpty()) {
            m_dialogs->saveAnswers = {step.saveAnswer};
            action("saveToolStripMenuItem")->trigger();
        } else {
            m_dialogs->openAnswers = {step.openAnswer};
            action("openToolStripMenuItem")->trigger();
        }
        action("saveToolStripMenuItem")->trigger();
        QCOMPARE(m_dialogs->saveQuestions.last().directory,
                 step.expectedStart.isEmpty() ? first : step.expectedStart);
    }
    // Open itself keeps starting at the root.
    for (const auto &question : m_dialogs->openQuestions)
        QCOMPARE(question.directory, QDir::rootPath());
}

void ExitAndSaveAsTest::realDialogsFromTheMenuKeepTheWorkingDirectory()
{
    m_form = std::make_unique<MyForm>(); // the real dialogs
    const QString workingDirectory = QDir::currentPath();
    const QString path = m_dir.filePath(QStringLiteral("real.txt"));
    QString startedIn;
    QString proposed;
    const auto answer = [&](const QString &name) {
        chooseInNextFileDialog(name, [&](QFileDialog *dialog) {
            startedIn = dialog->directory().absolutePath();
            proposed = dialog->selectedFiles().value(0);
        });
    };

    answer(path);
    action("saveToolStripMenuItem")->trigger();
    QVERIFY(QFile::exists(path));
    QCOMPARE(QDir::currentPath(), workingDirectory);

    answer(path);
    action("openToolStripMenuItem")->trigger();
    QCOMPARE(QDir(startedIn), QDir::root());
    QCOMPARE(QDir::currentPath(), workingDirectory);

    const QString second = m_dir.filePath(QStringLiteral("second.txt"));
    answer(second);
    action("saveToolStripMenuItem")->trigger();
    QCOMPARE(QDir(startedIn), QDir(m_dir.path()));
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("real.txt"));
    QCOMPARE(QDir::currentPath(), workingDirectory);
    QCOMPARE(readFile(second), readFile(path));
}

QTEST_MAIN(ExitAndSaveAsTest)
#include "ExitAndSaveAsTest.moc"
