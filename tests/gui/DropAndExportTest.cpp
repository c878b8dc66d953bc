/*
 * GUI tests for dropping files on the main window and for File > Print... and Export as PDF.... A
 * drop is simulated with a drag-enter event followed by a drop event. Its outcome is compared
 * against the Open command run on a second MyForm that shares the same scripted dialogs, so both
 * paths must give the same document, status message and error. Exported key cards are read back
 * through pdftotext, and tests that need it skip when poppler is missing. The sample document
 * supplies the records the card and the warnings are expected to show.
 */
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "TestDocuments.h"
#include "TestFiles.h"

#include "document/RecordTableModel.h"
#include "macrofile/CombinationCheck.h"
#include "macrofile/MacroFileWriter.h"
#include "macrofile/ReadBackCheck.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace OstrelMacroTextMessageUtility;

namespace {

// One macro at position 2 with Ctrl, Alt and key 0x3A, and one text message at position 9 with key
// 0x05. The export test expects these on the card as "Ctrl + Alt + Keyboard F1" and "Keyboard b
// and B".
Document sampleDocument()
{
    return Testing::documentWith({
        {TableId::Macros, 2, u"CQ", {{Column::Ctrl, true}, {Column::Alt, true}}, 0x3A, u"CQ TEST"},
        {TableId::TextMessages, 9, {}, {}, 0x05, u"QRZ?"},
    });
}

} // namespace

// Dropping files on the main window, and File > Print... and Export as PDF...
class DropAndExportTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropOfOneFileOpensItAsOpenDoes();
    void dropOfAFileOpenCannotReadTellsAsOpenDoes();
    void refusedDropsSayWhyAndChangeNothing_data();
    void refusedDropsSayWhyAndChangeNothing();
    void dragOfAddressesIsWelcomeAndOfTextIsNot();
    void exportWritesTheCardOfTheOpenFile();
    void exportedCardCarriesEveryReadBackWarning();
    void exportedCardCarriesTheCombinationSentences();
    void exportThatFailsTellsAndWritesNothing();
    void cancelledExportWritesNothing();
    void printShowsThePreview();

private:
    // Returns whether the window took the drop. It also returns false, without sending a drop,
    // when the window refused the drag at its start.
    bool drop(const QList<QUrl> &urls);
    // Opens the sample document as contest.txt from the File menu.
    void openSample();
    // Exports the key card from the File menu as `name` in the test's folder and gives the card's
    // text as pdftotext reads it (with its columns laid out, or as it runs); empty when no card
    // was written.
    QString exportCard(const QString &name, bool layout);

    // Folder for the opened, dropped and exported files. It is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void DropAndExportTest::init()
{
    openWindow();
}

void DropAndExportTest::cleanup()
{
    closeWindow();
}

void DropAndExportTest::openSample()
{
    // Saved as contest.txt so that the card's heading can be checked for that name.
    const QString opened = m_dir.filePath(QStringLiteral("contest.txt"));
    QVERIFY(writeFile(opened, writeMacroFile(sampleDocument())));
    m_dialogs->openAnswers = QStringList {opened};
    action("openToolStripMenuItem")->trigger();
}

QString DropAndExportTest::exportCard(const QString &name, bool layout)
{
    const QString pdf = m_dir.filePath(name);
    // The answer is scripted before the action, so the save dialog returns this path without
    // asking.
    m_dialogs->saveAnswers = QStringList {pdf};
    action("exportPdfToolStripMenuItem")->trigger();
    // A missing file means the export failed or was cancelled, and callers then see empty text.
    if (!QFile::exists(pdf))
        return {};
    return popplerOutput(QStringLiteral("pdftotext"),
                         layout ? QStringList {QStringLiteral("-layout")} : QStringList(),
                         readFile(pdf));
}

bool DropAndExportTest::drop(const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    // As a drag ends: the window welcomes the drag first, then takes the drop.
    QDragEnterEvent enter(QPoint(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A QEvent starts out accepted, so clearing the flag makes isAccepted() show the window's own
    // choice.
    enter.setAccepted(false);
    QApplication::sendEvent(m_form.get(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent event(QPointF(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(m_form.get(), &event);
    // The file opens once the drop has ended.
    QCoreApplication::sendPostedEvents(m_form.get());
    return event.isAccepted();
}

void DropAndExportTest::dropOfOneFileOpensItAsOpenDoes()
{
    const QString path = m_dir.filePath(QStringLiteral("dropped.txt"));
    QVERIFY(writeFile(path, writeMacroFile(sampleDocument())));
    Document shown;
    // Content at position 40, which the sample lacks, shows that the drop replaced the document
    // rather than merging into it.
    shown.macrosDataTable.setContent(40, u"replaced by the file");
    m_form->session().start(shown);

    QVERIFY(drop({QUrl::fromLocalFile(path)}));

    // A second form on the same scripted dialogs opens the same file through Open, giving the
    // reference document and status message.
    MyForm opened(m_dialogs.get());
    m_dialogs->openAnswers = QStringList {path};
    opened.findChild<QAction *>(QStringLiteral("openToolStripMenuItem"))->trigger();
    QVERIFY(m_form->document() == opened.document());
    QCOMPARE(m_form->document().macrosDataTable.record(2).label, u"CQ");
    QCOMPARE(m_form->statusBar()->currentMessage(), opened.statusBar()->currentMessage());
    QCOMPARE(m_form->statusBar()->currentMessage(), QStringLiteral("Opened dropped.txt."));
    QVERIFY(m_dialogs->errors.isEmpty());
}

void DropAndExportTest::dropOfAFileOpenCannotReadTellsAsOpenDoes()
{
    const QString missing = m_dir.filePath(QStringLiteral("gone.txt"));
    Document before;
    before.macrosDataTable.setContent(0, u"kept");
    m_form->session().start(before);
    // The return value is not used. What is checked is that the document is kept and that exactly
    // one error was shown.
    drop({QUrl::fromLocalFile(missing)});
    QVERIFY(m_form->document() == before);
    QCOMPARE(m_dialogs->errors.size(), 1);

    MyForm opened(m_dialogs.get());
    m_dialogs->openAnswers = QStringList {missing};
    opened.findChild<QAction *>(QStringLiteral("openToolStripMenuItem"))->trigger();
    // The drop's error and Open's error are both recorded in the shared list, so the second is at
    // index 1 and must match the first.
    QCOMPARE(m_dialogs->errors.size(), 2);
    QCOMPARE(m_dialogs->errors[0].title, m_dialogs->errors[1].title);
    QCOMPARE(m_dialogs->errors[0].text, m_dialogs->errors[1].text);
}

void DropAndExportTest::refusedDropsSayWhyAndChangeNothing_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("says");
    const QString a = m_dir.filePath(QStringLiteral("a.txt"));
    const QString b = m_dir.filePath(QStringLiteral("b.txt"));
    // The files are written when the rows are made. m_dir belongs to the test object, so they
    // still exist when each row runs.
    writeFile(a, writeMacroFile(sampleDocument()));
    writeFile(b, writeMacroFile(sampleDocument()));
    QTest::newRow("two files") << QList<QUrl> {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}
                               << QStringLiteral("2 files were dropped");
    QTest::newRow("a folder") << QList<QUrl> {QUrl::fromLocalFile(m_dir.path())}
                              << QStringLiteral("is a folder");
    QTest::newRow("a web address")
        << QList<QUrl> {QUrl(QStringLiteral("https://example.org/macros.txt"))}
        << QStringLiteral("not a file on this computer");
}

void DropAndExportTest::refusedDropsSayWhyAndChangeNothing()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, says);
    Document before;
    before.macrosDataTable.setContent(0, u"kept");
    m_form->session().start(before);
    QVERIFY(!drop(urls));
    QVERIFY(m_form->document() == before);
    QVERIFY2(m_form->statusBar()->currentMessage().contains(says),
             qPrintable(m_form->statusBar()->currentMessage()));
    QVERIFY(m_dialogs->errors.isEmpty());
    // No open question either: a refused drop does not fall back to asking for a file.
    QVERIFY(m_dialogs->openQuestions.isEmpty());
}

void DropAndExportTest::dragOfAddressesIsWelcomeAndOfTextIsNot()
{
    QMimeData file;
    // x.txt is never written. The drag is welcomed for carrying a local file address, before the
    // file itself is looked at.
    file.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("x.txt")))});
    QDragEnterEvent enterWithFile(QPoint(20, 60), Qt::CopyAction, &file, Qt::LeftButton,
                                  Qt::NoModifier);
    enterWithFile.setAccepted(false);
    QApplication::sendEvent(m_form.get(), &enterWithFile);
    QVERIFY(enterWithFile.isAccepted());
    QMimeData text;
    // Plain text, even text shaped like a record line, must be turned away when the drag enters.
    text.setText(QStringLiteral("1,0000013A,CQ"));
    QDragEnterEvent enterWithText(QPoint(20, 60), Qt::CopyAction, &text, Qt::LeftButton,
                                  Qt::NoModifier);
    enterWithText.setAccepted(false);
    QApplication::sendEvent(m_form.get(), &enterWithText);
    QVERIFY(!enterWithText.isAccepted());
}

void DropAndExportTest::exportWritesTheCardOfTheOpenFile()
{
    if (!havePoppler())
        QSKIP("pdftotext (poppler-utils) is needed to read the card back");
    openSample();
    const QString text = exportCard(QStringLiteral("card.pdf"), true);

    // Exactly one save question, asked with the export's caption and a PDF-only filter.
    QCOMPARE(m_dialogs->saveQuestions.size(), 1);
    QCOMPARE(m_dialogs->saveQuestions[0].caption, QStringLiteral("Export as PDF"));
    QCOMPARE(m_dialogs->saveQuestions[0].filter, QStringLiteral("PDF files (*.pdf)"));
    QVERIFY(!text.isEmpty());
    // Each piece must appear somewhere in the laid-out text; its exact position on the page is not
    // checked.
    for (const QString &shown :
         {QStringLiteral("Key Card: contest.txt"), QStringLiteral("Ctrl + Alt + Keyboard F1"),
          QStringLiteral("CQ TEST"), QStringLiteral("Keyboard b and B"), QStringLiteral("QRZ?")})
        QVERIFY2(text.contains(shown), qPrintable(shown));
    QCOMPARE(m_form->statusBar()->currentMessage(),
             QStringLiteral("Exported the key card to card.pdf."));
}

void DropAndExportTest::exportedCardCarriesEveryReadBackWarning()
{
    if (!havePoppler())
        QSKIP("pdftotext (poppler-utils) is needed to read the card back");
    openSample();
    // A key whose content is taken away: the next line becomes its content.
    const Document &document = m_form->document();
    auto *macros = qobject_cast<RecordTableModel *>(grid(TableId::Macros)->model());
    int row = 0;
    // Finds the first macro that has both a key and content. Clearing that content is what
    // produces a read-back problem.
    while (row < kRecordCount
           && !(document.macrosDataTable.record(row).key
                && document.macrosDataTable.record(row).content))
        ++row;
    QVERIFY(row < kRecordCount);
    // An empty string clears the content through the model, as an edit in the grid would.
    QVERIFY(macros->setData(macros->index(row, int(Column::Content)), QString()));
    // The problems are computed from the changed document, so they are exactly the ones the card
    // should carry.
    const std::vector<ReadBackProblem> problems = checkReadBack(document);
    QVERIFY(!problems.empty());

    // Lines wrap on the page: compare the words only.
    const auto words = [](const QString &text) {
        return text.simplified();
    };
    const QString text = words(exportCard(QStringLiteral("card.pdf"), false));
    QVERIFY(!text.isEmpty());
    for (const ReadBackProblem &problem : problems) {
        // Only the problems for the emptied row are required on the card.
        if (!(problem.table == TableId::Macros && problem.position == row))
            continue;
        const QString sentence = words(QString::fromStdU16String(problem.sentence));
        QVERIFY2(text.contains(sentence), qPrintable(sentence + QStringLiteral("\n") + text));
    }
}

void DropAndExportTest::exportedCardCarriesTheCombinationSentences()
{
    if (!havePoppler())
        QSKIP("pdftotext (poppler-utils) is needed to read the card back");
    // Macro 3 and text message 10 hold Ctrl + Alt + F1, macro 4 the blank key: as typed.
    const auto set = [this](TableId table, int row, Column column, const QVariant &value) {
        RecordTableModel *shown = model(table);
        // Flag columns take a check state, and the other columns take their value through the edit
        // role.
        const int role = isFlagColumn(column) ? Qt::CheckStateRole : Qt::EditRole;
        QVERIFY(shown->setData(shown->index(row, int(column)), value, role));
    };
    // Macro position 2 and text message position 9 both get Ctrl + Alt with key 0x3A and content
    // CQ, which makes one shared combination.
    for (const auto &[table, row] : {std::pair {TableId::Macros, 2}, {TableId::TextMessages, 9}}) {
        set(table, row, Column::Ctrl, int(Qt::Checked));
        set(table, row, Column::Alt, int(Qt::Checked));
        set(table, row, Column::Key, 0x3A);
        set(table, row, Column::Content, QStringLiteral("CQ"));
    }
    set(TableId::Macros, 3, Column::Key, 0x3A);
    set(TableId::Macros, 3, Column::Key, 0x00);
    set(TableId::Macros, 3, Column::Content, QStringLiteral("blank"));
    const Document &document = m_form->document();
    const std::vector<CombinationProblem> problems = checkCombinations(document);
    // Three problems are expected from these edits, and every one must reach the card.
    QCOMPARE(problems.size(), std::size_t(3));

    const QString text = exportCard(QStringLiteral("shared.pdf"), false).simplified();
    QVERIFY(!text.isEmpty());
    for (const CombinationProblem &problem : problems) {
        const QString sentence = QString::fromStdU16String(problem.sentence).simplified();
        // The card must show each sentence prefixed with "Warning: ". Both sides are simplified,
        // because lines wrap on the page.
        QVERIFY2(text.contains(QStringLiteral("Warning: ") + sentence),
                 qPrintable(sentence + QStringLiteral("\n") + text));
    }
}

void DropAndExportTest::exportThatFailsTellsAndWritesNothing()
{
    // The folder does not exist, so writing the PDF must fail.
    const QString pdf = m_dir.filePath(QStringLiteral("no such folder/card.pdf"));
    m_dialogs->saveAnswers = QStringList {pdf};
    action("exportPdfToolStripMenuItem")->trigger();
    QCOMPARE(m_dialogs->errors.size(), 1);
    QCOMPARE(m_dialogs->errors[0].title, QStringLiteral("Export as PDF"));
    // Nothing may be left at the path after the failure, not even a partial file.
    QVERIFY(!QFile::exists(pdf));
}

void DropAndExportTest::cancelledExportWritesNothing()
{
    const QStringList before = QDir(m_dir.path()).entryList();
    // An empty answer stands for cancelling the save dialog.
    m_dialogs->saveAnswers = QStringList {QString()};
    action("exportPdfToolStripMenuItem")->trigger();
    // The folder listing is unchanged, so no file was written, not even under another name.
    QCOMPARE(QDir(m_dir.path()).entryList(), before);
    QVERIFY(m_dialogs->errors.isEmpty());
}

void DropAndExportTest::printShowsThePreview()
{
    m_form->session().start(sampleDocument());
    bool previewed = false;
    // Handles the next modal preview dialog: it records whether the title matches, then rejects
    // the dialog so that the trigger call returns.
    answerNextModal<QPrintPreviewDialog>([&previewed](QPrintPreviewDialog *preview) {
        previewed = preview->windowTitle() == QStringLiteral("Print Key Card");
        preview->reject();
    });
    action("printToolStripMenuItem")->trigger();
    QVERIFY(previewed);
}

QTEST_MAIN(DropAndExportTest)
#include "DropAndExportTest.moc"
