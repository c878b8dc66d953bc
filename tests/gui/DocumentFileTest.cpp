/*
 * GUI tests that drive the main window with keystrokes and menu actions while scripted dialogs
 * answer its file questions. They check the session's file name, the folder that Save As and
 * Export as PDF propose, and how many read-back checks each step costs. init points HOME and
 * XDG_CONFIG_HOME into a temporary home that holds a Documents folder, writes a one-macro file to
 * a second temporary folder, and opens the window with focus on the macros grid. cleanup closes
 * the window before it releases the variables. ReadOnlyFolder supplies a folder this user cannot
 * write to, and proposals are read from the last save question the scripted dialogs recorded.
 */
#include "MainWindowFixture.h"
#include "ScopedVariable.h"
#include "ScriptedDialogs.h"
#include "TestDocuments.h"
#include "TestFiles.h"

#include "document/DocumentHistory.h"
#include "document/DocumentSession.h"
#include "macrofile/MacroFileWriter.h"
#include "ui/MyForm.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/RecordGridView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The user's documents folder: the one the test made in its own home, where the home moves with
// HOME; on Windows the system's own, which no variable moves.
QString documentsFolder(const QTemporaryDir &home)
{
#ifdef Q_OS_WIN
    Q_UNUSED(home);
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    return home.filePath(QStringLiteral("Documents"));
#endif
}

// A folder holding one macro file that this user cannot write to: without write permission, or
// (for root, who writes anywhere) a small file system mounted there read-only.
class ReadOnlyFolder
{
public:
    // Tries file permissions first and falls back to a read-only mount. Each failure returns early
    // and leaves file() empty, so the caller can skip its test instead of failing.
    explicit ReadOnlyFolder(const QString &fileName)
    {
        m_file = m_dir.filePath(fileName);
        // If even this first write fails, the constructor stops here and file() reports empty.
        if (!writeFile(m_file, writeMacroFile(Testing::documentWith({}, true))))
            return;
        // Takes away write permission but keeps read and search, so the file can still be opened
        // through the folder.
        QFile::setPermissions(
            m_dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
        // A folder that is still writable after the change means the user ignores permissions, as
        // root does, so the mount is tried next.
        if (!QFileInfo(m_dir.path()).isWritable())
            return;
        // Gives write permission back before the mount. The tmpfs covers the folder and hides the
        // file written above, which is why the file is written a second time inside it.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Mounting usually needs privilege. An exit code of 0 is the only case counted as mounted,
        // and that is what tells the destructor to unmount.
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"), QStringLiteral("size=64k"),
                                       QStringLiteral("tmpfs"), m_dir.path()})
            == 0;
        // The file goes onto the fresh tmpfs first, and only then is the mount made read-only. If
        // the remount fails, the folder stays writable and file() turns that into an empty result.
        if (m_mounted && writeFile(m_file, writeMacroFile(Testing::documentWith({}, true))))
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()});
    }
    // The body runs before m_dir is destroyed. The folder is therefore unmounted and writable
    // again by the time QTemporaryDir removes it.
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Not copyable: two copies would unmount and reset the same folder twice.
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Empty when no such folder could be made here.
    QString file() const
    {
        // Both conditions are checked when asked, not at construction. For example, a mount that
        // worked but whose remount to read-only failed leaves the folder writable, so this returns
        // empty.
        return QFile::exists(m_file) && !QFileInfo(m_dir.path()).isWritable() ? m_file : QString();
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
    // True only when the tmpfs mount exited with 0. The destructor unmounts only in that case.
    bool m_mounted = false;
};

} // namespace

// The document's file and its steps as the window shows them: the file follows New, Open, Undo
// and Redo, each step is checked once, and Save As and Export as PDF start where the user can
// write, with the document's name.
class DocumentFileTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileNameFollowsNewOpenUndoAndRedo();
    void saveAsAndExportStartWhereTheUserCanWrite_data();
    void saveAsAndExportStartWhereTheUserCanWrite();
    void eachStepFromTheWindowIsCheckedOnce();

private:
    // Sends the key to whatever widget has focus, as a user's keystroke would go, including an
    // editor that an earlier key opened.
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Triggers Save As and reads the folder of the save question recorded last, which is the one
    // this trigger asked.
    QString proposedSaveAs()
    {
        action("saveToolStripMenuItem")->trigger();
        return m_dialogs->saveQuestions.last().directory;
    }
    QString proposedExport()
    {
        action("exportPdfToolStripMenuItem")->trigger();
        return m_dialogs->saveQuestions.last().directory;
    }

    // Temporary home: HOME and XDG_CONFIG_HOME point into it while each test function runs.
    QTemporaryDir m_home;
    // Held by pointer so that init can set the variables and cleanup can release them for each
    // test function, after the window has closed.
    std::unique_ptr<ScopedVariable> m_homeVariable;
    std::unique_ptr<ScopedVariable> m_configVariable;
    // Folder of the opened macro file. It is kept apart from the home, so a proposal of this
    // folder cannot be mistaken for the documents folder.
    QTemporaryDir m_dir;
    QString m_file;
};

void DocumentFileTest::init()
{
    // Documents must exist, because documentsFolder names it as the proposal for a document that
    // has no file.
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    // Both variables are set before openWindow, so the window starts under the temporary home and
    // config folder rather than the user's own.
    m_homeVariable = std::make_unique<ScopedVariable>("HOME", m_home.path().toLocal8Bit());
    m_configVariable = std::make_unique<ScopedVariable>(
        "XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
    m_file = m_dir.filePath(QStringLiteral("macros.txt"));
    QVERIFY(writeFile(m_file,
                      writeMacroFile(Testing::documentWith(
                          {{TableId::Macros, 0, u"CQ", {}, 0x04, u"CQ CQ"}}, true))));
    openWindow();
    QVERIFY(showWindow());
    // keys() sends to the focus widget, so the macros grid must hold focus for Ctrl+O, Ctrl+N,
    // Ctrl+Z and Ctrl+Y to reach the window.
    grid(TableId::Macros)->setFocus();
}

void DocumentFileTest::cleanup()
{
    // The window closes before the variables are released, while HOME still points at the
    // temporary home.
    closeWindow();
    m_configVariable.reset();
    m_homeVariable.reset();
}

void DocumentFileTest::fileNameFollowsNewOpenUndoAndRedo()
{
    const QString documents = documentsFolder(m_home);
    // Each row holds the step to take, the file name the session should then hold, and where Save
    // As should start. Traced: after New the name is empty but Save As keeps m_dir, the folder of
    // the last file opened. Undo of New brings back macros.txt, and the next Undo (of Open)
    // empties the name again while Save As still starts in m_dir.
    const struct
    {
        const char *step;
        QString fileName; // on the key card
        QString saveAsStart;
    } steps[] = {
        {"start", {}, documents},   {"open", QStringLiteral("macros.txt"), m_file},
        {"new", {}, m_dir.path()},  {"undo", QStringLiteral("macros.txt"), m_file},
        {"undo", {}, m_dir.path()}, {"redo", QStringLiteral("macros.txt"), m_file},
    };
    // The "start" row sends no key, so the first row checks the window as it opened.
    for (const auto &step : steps) {
        const QString name = QString::fromLatin1(step.step);
        if (name == QStringLiteral("open")) {
            // The answer is scripted before Ctrl+O, so the open dialog returns m_file without
            // asking anyone.
            m_dialogs->openAnswers = {m_file};
            keys(Qt::Key_O, Qt::ControlModifier);
        } else if (name == QStringLiteral("new")) {
            keys(Qt::Key_N, Qt::ControlModifier);
        } else if (name == QStringLiteral("undo")) {
            keys(Qt::Key_Z, Qt::ControlModifier);
        } else if (name == QStringLiteral("redo")) {
            keys(Qt::Key_Y, Qt::ControlModifier);
        }
        QCOMPARE(m_form->session().fileName(), step.fileName);
        // Both sides go through cleanPath, so separators and a trailing slash do not count as
        // differences.
        QCOMPARE(QDir::cleanPath(proposedSaveAs()), QDir::cleanPath(step.saveAsStart));
    }
}

void DocumentFileTest::saveAsAndExportStartWhereTheUserCanWrite_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("saveAsName"); // in the folder below; empty: the folder itself
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<bool>("inDocuments");
    // Nothing opened: Save As proposes the documents folder itself and Export the default name
    // inside it.
    QTest::newRow("fresh") << QString() << QString() << QStringLiteral("Key Card.pdf") << true;
    QTest::newRow("after Open") << QStringLiteral("open") << QStringLiteral("macros.txt")
                                << QStringLiteral("macros.pdf") << false;
    QTest::newRow("after Open and New")
        << QStringLiteral("open new") << QString() << QStringLiteral("Key Card.pdf") << false;
    // A file opened from an unwritable folder keeps its name, but the proposal moves to the
    // documents folder.
    QTest::newRow("after Open from a read-only folder")
        << QStringLiteral("open read-only") << QStringLiteral("sample.txt")
        << QStringLiteral("sample.pdf") << true;
    // Where the program and its sample live, writable or not, is never proposed.
    QTest::newRow("after Open from the program's folder")
        << QStringLiteral("open program") << QStringLiteral("program-folder-sample.txt")
        << QStringLiteral("program-folder-sample.pdf") << true;
}

void DocumentFileTest::saveAsAndExportStartWhereTheUserCanWrite()
{
    QFETCH(QString, before);
    QFETCH(QString, saveAsName);
    QFETCH(QString, exportName);
    QFETCH(bool, inDocuments);
    // Built for every row, but only the read-only row uses it. The test skips only when that row
    // needs such a folder and none could be made.
    ReadOnlyFolder readOnly(QStringLiteral("sample.txt"));
    const bool fromReadOnly = before.contains(QStringLiteral("read-only"));
    if (fromReadOnly && readOnly.file().isEmpty())
        QSKIP("no folder here that this user cannot write to");
    // The test program's folder stands for the program's: both are the running program's own.
    const QString programFile = QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("program-folder-sample.txt"));
    const bool fromProgram = before.contains(QStringLiteral("program"));
    // The guard removes the copied sample even when a QVERIFY or QCOMPARE below returns early.
    const auto removeProgramFile = qScopeGuard([programFile, fromProgram] {
        if (fromProgram)
            QFile::remove(programFile);
    });
    if (fromProgram)
        QVERIFY(QFile::copy(m_file, programFile));
    // Steps run in order, so "open new" opens and then starts a new document. An empty "before"
    // runs no step at all.
    for (const QString &step : before.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QStringLiteral("open")) {
            m_dialogs->openAnswers
                = {fromReadOnly ? readOnly.file() : (fromProgram ? programFile : m_file)};
            keys(Qt::Key_O, Qt::ControlModifier);
        } else if (step == QStringLiteral("new")) {
            keys(Qt::Key_N, Qt::ControlModifier);
        }
    }
    // No error dialog means every Open in the steps succeeded, so the proposals reflect an opened
    // file.
    QVERIFY(m_dialogs->errors.isEmpty());
    const QDir folder(inDocuments ? documentsFolder(m_home) : m_dir.path());

    const QString saveAs = proposedSaveAs();
    // An empty saveAsName means the proposal is a folder, which is compared as a QDir. Otherwise
    // the full path is compared after cleanPath.
    if (saveAsName.isEmpty())
        QCOMPARE(QDir(saveAs), folder);
    else
        QCOMPARE(QDir::cleanPath(saveAs), QDir::cleanPath(folder.filePath(saveAsName)));
    QCOMPARE(QDir::cleanPath(proposedExport()), QDir::cleanPath(folder.filePath(exportName)));
}

void DocumentFileTest::eachStepFromTheWindowIsCheckedOnce()
{
    DocumentSession &session = m_form->session();
    int checks = session.readBackCheckCount();
    // Runs the command and returns the checks it added. std::exchange moves the baseline forward,
    // so if the count goes from 7 to 8 the step returns 1 and the next step counts from 8.
    const auto step = [&](const std::function<void()> &command) {
        command();
        const int now = session.readBackCheckCount();
        return now - std::exchange(checks, now);
    };
    m_dialogs->openAnswers = {m_file};
    QCOMPARE(step([&] { keys(Qt::Key_O, Qt::ControlModifier); }), 1);
    QCOMPARE(step([&] { keys(Qt::Key_N, Qt::ControlModifier); }), 1);
    QCOMPARE(step([&] { keys(Qt::Key_Z, Qt::ControlModifier); }), 1); // Undo of New
    QCOMPARE(step([&] { keys(Qt::Key_Z, Qt::ControlModifier); }), 1); // Undo of Open
    QCOMPARE(step([&] { keys(Qt::Key_Y, Qt::ControlModifier); }), 1);
    RecordGridView *view = grid(TableId::Macros);
    // Selects only macro row 5's Label, so the typed X goes into that single cell.
    selectBlock(*view, {{5, int(Column::Label)}, {5, int(Column::Label)}});
    view->setFocus();
    // X opens an editor in the cell and Return commits it. The whole edit must cost exactly one
    // check.
    QCOMPARE(step([&] {
                 keys(Qt::Key_X);
                 keys(Qt::Key_Return);
             }),
             1);
    // Moving the cursor changes no content, so it must cost no check.
    QCOMPARE(step([&] { keys(Qt::Key_Up); }), 0);
}

QTEST_MAIN(DocumentFileTest)
#include "DocumentFileTest.moc"
