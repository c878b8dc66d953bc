/*
 * Checks how Open, from the menu or from a drop, treats a file the reader gets nothing out of.
 * Each test starts from a window whose session holds sampleDocument(). The fixture's m_dialogs
 * supplies Open's file name through openAnswers and is read back through yesNoQuestions and
 * errors. The data-driven test writes each byte sample to file.txt, opens it both ways, and
 * compares the window with what openMacroFile makes of the same bytes on a copy of the sample, so
 * the expected result comes from the reader itself. A second test answers Yes and checks that one
 * Undo brings the sample back.
 */
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "TestDocuments.h"
#include "TestFiles.h"

#include "document/DocumentSession.h"
#include "macrofile/MacroFileReader.h"
#include "ui/MyForm.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace OstrelMacroTextMessageUtility;

namespace {

// One row in each table, so a replaced or emptied document differs from it; each call builds a
// fresh copy, used both as the starting state and as the expected unchanged state.
Document sampleDocument()
{
    return Testing::documentWith({
        {TableId::Macros, 2, u"CQ", {{Column::Ctrl, true}}, 0x3A, u"CQ TEST"},
        {TableId::TextMessages, 9, {}, {}, 0x05, u"QRZ?"},
    });
}

// A readable macro file, later prefixed with a byte-order mark in one data row to show that this
// prefix opens without a question.
const QByteArray kMacroFile = "# <LABEL> A\r\n1,00000104,one\r\n";

} // namespace

// Open and a drop of a file of which nothing could be read ask before that file replaces the
// grids; everything the program can read opens at once, as before.
class OpenQuestionTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    // Each test function gets a fresh window with the sample loaded, so no row inherits an Undo
    // step or a file path from an earlier one.
    void init();
    void cleanup();

    void nothingReadableAsksFirst_data();
    void nothingReadableAsksFirst();
    void yesOpensItAsOneUndoStep();

private:
    // Both helpers open the path as a user would, so each data row checks the same bytes by both
    // routes.
    void openByCommand(const QString &path);
    void openByDrop(const QString &path);

    QTemporaryDir m_dir;
};

void OpenQuestionTest::init()
{
    openWindow();
    m_form->session().start(sampleDocument());
}

void OpenQuestionTest::cleanup()
{
    closeWindow();
}

void OpenQuestionTest::openByCommand(const QString &path)
{
    // Queued as the answer to the Open command's request for a file.
    m_dialogs->openAnswers = {path};
    action("openToolStripMenuItem")->trigger();
}

void OpenQuestionTest::openByDrop(const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // As a drag ends: the window welcomes the drag first, then takes the drop.
    QDragEnterEvent enter(QPoint(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &enter);
    QDropEvent event(QPointF(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &event);
    // The file opens, and Open asks, once the drop has ended.
    QVERIFY(m_dialogs->yesNoQuestions.isEmpty());
    // Only the window's posted events are flushed; the check just above shows nothing was asked
    // while the drop was still being handled.
    QCoreApplication::sendPostedEvents(m_form.get());
}

void OpenQuestionTest::nothingReadableAsksFirst_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("drop");
    // Each of the six samples becomes two rows, one per route, giving 12 rows such as "PNG,
    // dropped".
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool asks;
    } files[] = {
        {"PNG", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), true},
        {"byte-order mark macro file", "\xEF\xBB\xBF" + kMacroFile, false},
        {"empty file", QByteArray(), false},
        {"one label only", "# <LABEL> Lonely\r\n", true},
        {"stops at byte 5 in a label line",
         "# <LA\xFF"
         "BEL> A\r\n1,4,x\r\n",
         true},
        {"stops at byte 5 after a key word", "15,4,\x80rest\r\n", false},
    };
    for (const auto &file : files) {
        for (const bool drop : {false, true}) {
            QTest::addRow("%s, %s", file.name, drop ? "dropped" : "File > Open")
                << file.bytes << file.asks << drop;
        }
    }
}

void OpenQuestionTest::nothingReadableAsksFirst()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asks);
    QFETCH(bool, drop);
    const QString path = m_dir.filePath(QStringLiteral("file.txt"));
    QVERIFY(writeFile(path, bytes));
    QAction *undo = action("undoToolStripMenuItem");
    // Undo must start disabled, so that its still being disabled later shows the refused Open
    // added no step.
    QVERIFY(!undo->isEnabled());

    // The question's default, No: nothing changes.
    drop ? openByDrop(path) : openByCommand(path);

    // Exactly one question when the sample is expected to ask, none otherwise.
    QCOMPARE(m_dialogs->yesNoQuestions.size(), asks ? 1 : 0);
    Document opened = sampleDocument();
    // The expected opened document is what the reader makes of the same bytes on a copy of the
    // sample; it is compared only when no question is asked.
    openMacroFile(opened, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (asks) {
        QCOMPARE(m_dialogs->yesNoQuestions[0].title, QStringLiteral("Open"));
        QVERIFY2(m_dialogs->yesNoQuestions[0].text.startsWith(
                     QStringLiteral("\"file.txt\" holds nothing this program can read")),
                 qPrintable(m_dialogs->yesNoQuestions[0].text));
        QVERIFY(m_dialogs->yesNoQuestions[0].text.endsWith(QStringLiteral(
            "Open it anyway? Both grids would be emptied (Undo brings them back).")));
        // With No, the grids, the changed flag and the file path stay as they were, and the status
        // bar reports the refusal.
        QVERIFY(m_form->document() == sampleDocument());
        QVERIFY(!undo->isEnabled()); // no step
        QVERIFY(!m_form->session().isChanged());
        QCOMPARE(m_form->session().filePath(), QString());
        QCOMPARE(m_form->statusBar()->currentMessage(),
                 QStringLiteral("Did not open file.txt: the grids are as they were."));
    } else {
        // Without a question the file opens at once: the window holds the reader's result and
        // takes the file as its path.
        QVERIFY(m_form->document() == opened);
        QCOMPARE(m_form->session().filePath(), path);
    }
    // No row may end in an error box, whether it asked or not.
    QVERIFY(m_dialogs->errors.isEmpty());
}

// Answering Yes empties both grids, takes the file as the path, reports where reading stopped, and
// adds one Undo step.
void OpenQuestionTest::yesOpensItAsOneUndoStep()
{
    const QString path = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(writeFile(path, QByteArray("\x89PNG\r\n\x1A\n", 8)));
    // The single queued Yes answers the question, so Open goes on.
    m_dialogs->yesNoAnswers = {true};

    openByCommand(path);

    Document cleared;
    // The expected result is a default document with its tables cleared.
    cleared.ClearDataTables();
    QVERIFY(m_form->document() == cleared);
    QCOMPARE(m_form->session().filePath(), path);
    QCOMPARE(m_form->statusBar()->currentMessage(),
             QStringLiteral("Open stopped at byte 0 (0x89) on line 1: the rest of the file (8 "
                            "bytes) was not read."));
    QAction *undo = action("undoToolStripMenuItem");
    // Ampersands are removed so an access key in the action text does not affect the comparison.
    QCOMPARE(undo->text().remove(u'&'), QStringLiteral("Undo Open"));
    undo->trigger();
    // One Undo restores the whole sample, so emptying and opening form a single step.
    QVERIFY(m_form->document() == sampleDocument());
}

QTEST_MAIN(OpenQuestionTest)
#include "OpenQuestionTest.moc"
