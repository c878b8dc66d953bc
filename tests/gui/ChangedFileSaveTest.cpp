/*
 * Checks that Save As onto the window's own file asks before overwriting when another program has
 * changed that file since the window opened or last saved it. Files live in a temporary directory,
 * and ScriptedDialogs supplies queued answers for the open, save and yes/no dialogs and records
 * each question asked. A test opens or saves a file, changes it with changeAsAnotherProgram, saves
 * again, then checks the question count, the file's bytes and the status message. One case runs
 * two windows on a single file.
 */
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"

#include "document/DocumentSession.h"
#include "ui/MyForm.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Two CRLF lines. The "size" change appends a third line, and the other rewrite swaps A for B,
// keeping the same length.
const QByteArray kFile = "# <LABEL> A\r\n1,00000104,one\r\n";

// Another program's save: it rewrites the file, in one of the ways that a save can show.
bool changeAsAnotherProgram(const QString &path, const QString &how)
{
    QFile file(path);
    // The time is read before any change so that the "content" case can put it back.
    const QDateTime modified = QFileInfo(path).lastModified();
    if (how == u"gone")
        return file.remove();
    if (how == u"time only")
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(modified.addSecs(60), QFileDevice::FileModificationTime);
    // Any value other than "size" writes the same-length variant, so for "content" size and time
    // both match the original.
    const QByteArray bytes = how == u"size" ? kFile + "2,00000005,two\r\n"
                                            : QByteArray("# <LABEL> B\r\n1,00000104,one\r\n");
    // "content": the same size, and the modification time put back as it was.
    return writeFile(path, bytes) && file.open(QIODevice::ReadWrite)
        && (how != u"content" || file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

// No save replaces work it has not seen: Save As onto the document's own file asks when another
// program changed that file since this window opened or last saved it.
class ChangedFileSaveTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveOntoTheOwnFileAsksWhenItChanged_data();
    void saveOntoTheOwnFileAsksWhenItChanged();
    void yesReplacesIt();
    void twoWindowsOnOneFileDoNotOverwriteEachOtherSilently();

private:
    void saveAs(MyForm &form, ScriptedDialogs &dialogs, const QString &path);

    // One directory serves every test function of this object; each function rewrites the files it
    // uses.
    QTemporaryDir m_dir;
};

void ChangedFileSaveTest::init()
{
    openWindow();
}

void ChangedFileSaveTest::cleanup()
{
    closeWindow();
}

void ChangedFileSaveTest::saveAs(MyForm &form, ScriptedDialogs &dialogs, const QString &path)
{
    dialogs.saveAnswers = {path};
    form.findChild<QAction *>(QStringLiteral("saveToolStripMenuItem"))->trigger();
}

void ChangedFileSaveTest::saveOntoTheOwnFileAsksWhenItChanged_data()
{
    QTest::addColumn<bool>("savedFirst"); // this window saved the file, rather than opened it
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("otherTarget"); // Save As goes to another existing file
    QTest::addColumn<bool>("asks");
    // A question is expected only when the target is the window's own file and it still exists
    // with a different size, time or bytes. A removed file, or a save to another file, gives no
    // question.
    QTest::newRow("opened, unchanged") << false << QString() << false << false;
    QTest::newRow("opened, another size") << false << QStringLiteral("size") << false << true;
    QTest::newRow("opened, another time") << false << QStringLiteral("time only") << false << true;
    QTest::newRow("opened, same size and time, other bytes")
        << false << QStringLiteral("content") << false << true;
    QTest::newRow("opened, then removed") << false << QStringLiteral("gone") << false << false;
    QTest::newRow("opened and changed, saved elsewhere")
        << false << QStringLiteral("size") << true << false;
    QTest::newRow("saved, unchanged") << true << QString() << false << false;
    QTest::newRow("saved, another size") << true << QStringLiteral("size") << false << true;
}

void ChangedFileSaveTest::saveOntoTheOwnFileAsksWhenItChanged()
{
    QFETCH(bool, savedFirst);
    QFETCH(QString, change);
    QFETCH(bool, otherTarget);
    QFETCH(bool, asks);
    const QString path = m_dir.filePath(QStringLiteral("macros.txt"));
    const QString other = m_dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeFile(path, kFile));
    QVERIFY(writeFile(other, "other"));
    // Saving an edited grid makes this window's own save the known state, so the question must say
    // "last saved" rather than "opened".
    if (savedFirst) {
        QVERIFY(model(TableId::Macros)
                    ->setData(model(TableId::Macros)->index(1, int(Column::Label)),
                              QStringLiteral("mine")));
        saveAs(*m_form, *m_dialogs, path);
    } else {
        m_dialogs->openAnswers = {path};
        action("openToolStripMenuItem")->trigger();
    }
    // An error here would mean the open or save failed before the change was made, which would
    // invalidate every later check.
    QVERIFY(m_dialogs->errors.isEmpty());
    if (!change.isEmpty())
        QVERIFY(changeAsAnotherProgram(path, change));
    // Captured after the outside change, so a No answer can be shown to leave the other program's
    // bytes untouched.
    const QByteArray before = readFile(path);

    saveAs(*m_form, *m_dialogs, otherTarget ? other : path); // the question's default: No

    QCOMPARE(m_dialogs->yesNoQuestions.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(m_dialogs->yesNoQuestions[0].title, QStringLiteral("Save As"));
        QCOMPARE(m_dialogs->yesNoQuestions[0].text,
                 QStringLiteral("\"macros.txt\" was changed by another program since this window "
                                "%1 it. Replace it?\n\nYes replaces it with what the grids show, "
                                "and the other program's changes are lost. No saves nothing.")
                     .arg(savedFirst ? QStringLiteral("last saved") : QStringLiteral("opened")));
        QCOMPARE(readFile(path), before);
        QCOMPARE(m_form->statusBar()->currentMessage(),
                 QStringLiteral("Nothing was saved: macros.txt keeps the other program's "
                                "changes."));
    } else {
        // With no question the save goes ahead and reports with a message starting "Saved ".
        QCOMPARE(m_form->statusBar()->currentMessage().left(6), QStringLiteral("Saved "));
    }
}

void ChangedFileSaveTest::yesReplacesIt()
{
    const QString path = m_dir.filePath(QStringLiteral("macros.txt"));
    QVERIFY(writeFile(path, kFile));
    m_dialogs->openAnswers = {path};
    action("openToolStripMenuItem")->trigger();
    QVERIFY(changeAsAnotherProgram(path, QStringLiteral("size")));
    m_dialogs->yesNoAnswers = {true};

    saveAs(*m_form, *m_dialogs, path);

    QCOMPARE(m_dialogs->yesNoQuestions.size(), 1);
    // The grids were never edited, so Yes writes back exactly the bytes that were opened.
    QCOMPARE(readFile(path), kFile);
    // Saved by this window now: the next Save As asks nothing.
    saveAs(*m_form, *m_dialogs, path);
    // The count stays at one, so a file this window has just written counts as unchanged.
    QCOMPARE(m_dialogs->yesNoQuestions.size(), 1);
}

void ChangedFileSaveTest::twoWindowsOnOneFileDoNotOverwriteEachOtherSilently()
{
    const QString path = m_dir.filePath(QStringLiteral("shared.txt"));
    QVERIFY(writeFile(path, kFile));
    ScriptedDialogs otherDialogs;
    // Declared after its dialogs, so it is destroyed before them at scope end.
    MyForm other(&otherDialogs);
    for (const auto &[form, dialogs] :
         {std::pair(m_form.get(), m_dialogs.get()), std::pair(&other, &otherDialogs)}) {
        dialogs->openAnswers = {path};
        form->findChild<QAction *>(QStringLiteral("openToolStripMenuItem"))->trigger();
    }
    for (const auto &[form, content] : {std::pair(m_form.get(), QStringLiteral("first window")),
                                        std::pair(&other, QStringLiteral("second window"))}) {
        // Each window's own session model is edited, so the two hold different unsaved content.
        RecordTableModel &macros = form->session().tableModel(TableId::Macros);
        QVERIFY(macros.setData(macros.index(0, int(Column::Content)), content));
    }

    saveAs(*m_form, *m_dialogs, path);
    saveAs(other, otherDialogs, path);

    QCOMPARE(m_dialogs->yesNoQuestions.size(), 0);
    // The first save changes the file under the second window, which is asked. Its default No
    // leaves the first window's text in the file.
    QCOMPARE(otherDialogs.yesNoQuestions.size(), 1);
    QVERIFY(readFile(path).contains("first window"));
}

QTEST_MAIN(ChangedFileSaveTest)
#include "ChangedFileSaveTest.moc"
