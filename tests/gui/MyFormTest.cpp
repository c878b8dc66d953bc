/*
 * Tests the main form end to end on top of MainWindowFixture: init builds a new window for each
 * test and cleanup closes it, so no state carries over except the files in m_dir. A test fills the
 * session's document, sets the answers in m_dialogs, drives the form through a menu action, key
 * events or a grid model, and then checks the document, the grid models, the questions and errors
 * m_dialogs recorded, the status bar and the files on disk. Expected file bytes and expected
 * documents come from writeMacroFile and openMacroFile. The tests therefore check that the form's
 * output and display match those functions, not the file format itself. Only the last test uses
 * real file dialogs, and it answers them with a timer from ModalAnswer.h.
 */
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "ScriptedDialogs.h"
#include "TestDocuments.h"
#include "TestFiles.h"

#include "document/RecordTableModel.h"
#include "fileio/MacroFileOpen.h"
#include "macrofile/MacroFileReader.h"
#include "macrofile/MacroFileWriter.h"
#include "model/KeyTable.h"
#include "ui/DialogService.h"
#include "ui/MyForm.h"
#include "ui/desktop/FontScale.h"
#include "ui/grid/GridDesign.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace OstrelMacroTextMessageUtility;

namespace {

// The name filter that both the Open and the Save As questions must carry. It is also passed to
// the real dialogs, so the check on the filter they show has a known value.
const QString kFilter = QStringLiteral("txt files (*.txt)");

// A document with something in every kind of field of both tables.
// clang-format off
const std::vector<Testing::RecordFields> kSample = {
    {TableId::Macros, 2, u"CQ", {{Column::Ctrl, true}}, 0x3A, u"CQ TEST"},
    {TableId::Macros, 49, {}, {{Column::NumLock, true}, {Column::Gui, true}}, 0xE0, u"last macro"},
    {TableId::TextMessages, 0, u"ABCDEFGHI", {{Column::Shift, true}, {Column::Alt, true}}, 0x04, std::u16string(93, u'x')},
};
// clang-format on

void fillSample(Document &document)
{
    // Writes each sample record into the document through Testing::setFields. The third record's
    // content is 93 characters long, which is the length that openTellsHowManyContentsWereCut
    // expects longer contents to be cut to, so the sample holds the longest content that is kept.
    for (const Testing::RecordFields &fields : kSample)
        Testing::setFields(document, fields);
}

// The session starts over with the sample.
void showSample(DocumentSession &session)
{
    // A separately built document is passed to start(). This lets tests compare the form's
    // document with another fillSample result, or with one derived from it, and not with the same
    // object.
    Document sample;
    fillSample(sample);
    session.start(sample);
}

} // namespace

class MyFormTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    // Each test gets a window that is built but not shown. Tests that need focus, exposure or key
    // delivery show it themselves with showWindow() or show().
    void init();
    void cleanup();

    void windowHasTheDesignedFrame();
    void iconGainsItsLargeSizesOnceTheWindowIsShown();
    void gridsHaveTheDesignedColumnsAndRows();
    void bothGridsStartWithNumbersAndNothingElse();
    void gridsAreLiveViewsOfTheDocument();
    void menusAreExactlyTheDesign();
    void menuKeysReachTheMenuFromInsideAGrid_data();
    void menuKeysReachTheMenuFromInsideAGrid();
    void gridsOwnCopyNeverRuns();
    void newClearsBothTablesAtOnce();
    void saveAsWritesExactlyTheWritersBytes();
    void cancelledDialogsChangeNothing();
    void failedSaveTellsAndKeepsTheEarlierFile_data();
    void failedSaveTellsAndKeepsTheEarlierFile();
    void openReadsWhatSaveAsWrote();
    void openShowsWhatTheReaderMakesOfAnyFile_data();
    void openShowsWhatTheReaderMakesOfAnyFile();
    void openOfAFileThatCannotBeOpenedTellsAndChangesNothing();
    void openTellsHowManyContentsWereCut();
    void focusStartsInMacrosAndTextMessagesFollow();
    void exitClosesTheWindow();
    void realFileDialogsKeepTheWorkingDirectory();

private:
    // One temporary folder serves every test in this object and is removed when the object is
    // destroyed. Each test writes its own file names into it (macros.txt, round.txt, odd.txt and
    // so on), so the folder must hold only macros.txt for saveAsWritesExactlyTheWritersBytes to
    // pass its entry list check.
    QTemporaryDir m_dir;
};

void MyFormTest::init()
{
    openWindow();
}

void MyFormTest::cleanup()
{
    closeWindow();
}

void MyFormTest::windowHasTheDesignedFrame()
{
    MyForm &form = *m_form;
    // The size and limit checks go through FontScale, so they still hold when the application font
    // is larger than the design font. With the design font, scale.size() returns the design
    // numbers unchanged.
    QCOMPARE(form.windowTitle(),
             QStringLiteral("Ostrel Macro and Text Message Utility Revision 0.1"));
    // The design's numbers, grown with a font larger than the design's (none on the test font).
    const FontScale scale = FontScale::ofApplication();
    const QSize start = scale.size(GridDesign::startClientSize);
    const QSize frame = scale.size(GridDesign::maximumFrameSize);
    QCOMPARE(form.size(), start);
    QVERIFY(form.maximumWidth() <= frame.width() && form.maximumHeight() <= frame.height());
    QVERIFY(form.maximumWidth() >= start.width() && form.maximumHeight() >= start.height());
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(!form.windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(form.cursor().shape(), Qt::IBeamCursor);

    auto *scroll = qobject_cast<QScrollArea *>(form.centralWidget());
    QVERIFY(scroll);
    QWidget *content = scroll->widget();
    // The design measures positions from the top of the client area, and the menu bar takes the
    // first menuBarHeight pixels of it. Moving each design rectangle up by that height gives its
    // position inside the scroll area's content, which begins below the menu bar.
    const QPoint belowMenuBar(0, -GridDesign::menuBarHeight);
    // The content must be wider than the starting window and taller than the bottom of the text
    // messages grid. That makes the horizontal scroll bar required once the window is shown, which
    // the last check below relies on.
    QVERIFY(content->width() > start.width()
            && content->height()
                > scale.rect(GridDesign::textMessagesGrid.translated(belowMenuBar)).bottom());

    // Design positions count from the top of the client area, whose first pixels are the menu.
    const struct
    {
        const char *name;
        QRect design;
    } grids[] = {{"macrosDataGridView", GridDesign::macrosGrid},
                 {"textMessagesDataGridView", GridDesign::textMessagesGrid}};
    for (const auto &expected : grids) {
        auto *view = content->findChild<RecordGridView *>(QString::fromLatin1(expected.name));
        QVERIFY(view);
        QCOMPARE(view->geometry(), scale.rect(expected.design.translated(belowMenuBar)));
    }
    const struct
    {
        const char *name;
        QString text;
        QPoint design;
    } labels[]
        = {{"macrosLabel", QStringLiteral("Macros"), GridDesign::macrosLabel},
           {"textMessagesLabel", QStringLiteral("Text Messages"), GridDesign::textMessagesLabel}};
    for (const auto &expected : labels) {
        auto *label = content->findChild<QLabel *>(QString::fromLatin1(expected.name));
        QVERIFY(label);
        QCOMPARE(label->text(), expected.text);
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pointSizeF(), scale.pointSize(16));
        QCOMPARE(label->pos(), scale.point(expected.design + belowMenuBar));
    }

    // Smaller than its content, the window scrolls instead of cutting it off.
    form.show();
    // Scroll bar ranges are worked out only after the window has a real layout, so the test waits
    // until the window is exposed before it reads the maximum.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
}

void MyFormTest::iconGainsItsLargeSizesOnceTheWindowIsShown()
{
    // The title bar's sizes are there from the start; the large ones follow the first picture.
    MyForm &form = *m_form;
    const QList<QSize> first = form.windowIcon().availableSizes();
    // Sizes 16 and 48 must be there before the window is shown. The 128 and 256 sizes are checked
    // with QTRY_VERIFY after the first exposure, because they may only appear once the window has
    // been painted.
    QVERIFY(first.contains(QSize(16, 16)) && first.contains(QSize(48, 48)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.windowIcon().availableSizes().contains(QSize(256, 256)));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(128, 128)));
}

void MyFormTest::gridsHaveTheDesignedColumnsAndRows()
{
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        RecordGridView *view = grid(table);
        QHeaderView *header = view->horizontalHeader();
        // Nine columns, each checked against GridDesign::columns at the same index for its width
        // and for whether the user may resize it. Interactive means resizable and Fixed means not
        // resizable.
        for (int column = 0; column < 9; ++column) {
            const GridDesign::ColumnDesign &design = GridDesign::columns[std::size_t(column)];
            QCOMPARE(view->columnWidth(column), design.width);
            QCOMPARE(header->sectionResizeMode(column),
                     design.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        }
        QCOMPARE(header->height(), FontScale::ofApplication().height(GridDesign::headerHeight));
        QCOMPARE(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        // All 50 rows share one scaled height. Row count and row height are fixed because both
        // tables always hold exactly 50 records.
        for (int row = 0; row < 50; ++row)
            QCOMPARE(view->rowHeight(row),
                     FontScale::ofApplication().height(GridDesign::rowHeight));
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectItems);
        QVERIFY(!view->isSortingEnabled());
        QCOMPARE(view->model()->rowCount(), 50);
    }
}

void MyFormTest::bothGridsStartWithNumbersAndNothingElse()
{
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        QAbstractItemModel *shown = grid(table)->model();
        for (int row = 0; row < 50; ++row) {
            // Column 0 shows the row number counted from 1, so row index 0 shows "1" and row index
            // 49 shows "50". The text columns start empty, and every flag column from Ctrl through
            // NumLock starts unchecked.
            QCOMPARE(shown->index(row, 0).data().toString(), QString::number(row + 1));
            for (const Column text : {Column::Label, Column::Key, Column::Content})
                QCOMPARE(shown->index(row, int(text)).data().toString(), QString());
            for (int flag = int(Column::Ctrl); flag <= int(Column::NumLock); ++flag)
                QCOMPARE(shown->index(row, flag).data(Qt::CheckStateRole).toInt(),
                         int(Qt::Unchecked));
        }
        const Document fresh;
        // Besides the display, the form's document must equal a default-built Document, so no
        // loading or default filling happens when the form is created.
        QVERIFY(m_form->document() == fresh);
    }
}

void MyFormTest::gridsAreLiveViewsOfTheDocument()
{
    RecordTableModel *texts = model(TableId::TextMessages);
    // The edit goes through the model's setData, the same path a cell editor uses, and shows up at
    // once in the form's document. Row 4 of the model is record(4) of the same table, so model
    // rows and record indices are one and the same.
    QVERIFY(texts->setData(texts->index(4, int(Column::Content)), QStringLiteral("hello")));
    QCOMPARE(m_form->document().textMessagesDataTable.record(4).content, u"hello");
    RecordTableModel *macros = model(TableId::Macros);
    QVERIFY(
        macros->setData(macros->index(0, int(Column::Alt)), int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(m_form->document().macrosDataTable.record(0).alt, true);
}

void MyFormTest::menusAreExactlyTheDesign()
{
    const QList<QAction *> menus = m_form->menuBar()->actions();
    // Exactly three menus, File, Edit and Help, in that order. The loop below indexes the expected
    // table by menu position, so an added or reordered menu fails here or in the caption check.
    QCOMPARE(menus.size(), 3);
    const struct
    {
        QString menu;
        QStringList items; // "-" is a separator
        QStringList keys;
    } expected[] = {
        {QStringLiteral("File"),
         {QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("-"),
          QStringLiteral("Save As..."), QStringLiteral("-"), QStringLiteral("Print..."),
          QStringLiteral("Export as PDF..."), QStringLiteral("-"), QStringLiteral("Exit")},
         {QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+O"), QString(), QStringLiteral("Ctrl+S"),
          QString(), QStringLiteral("Ctrl+P"), QString(), QString(), QStringLiteral("Alt+F4")}},
        {QStringLiteral("Edit"),
         {QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("-"),
          QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("-"),
          QStringLiteral("Find"), QStringLiteral("Find by Pressing..."), QStringLiteral("-"),
          QStringLiteral("Set Key by Pressing..."), QStringLiteral("-"),
          QStringLiteral("Next Problem")},
         {QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Y"), QString(), QStringLiteral("Ctrl+C"),
          QStringLiteral("Ctrl+V"), QString(), QStringLiteral("Ctrl+F"),
          QStringLiteral("Ctrl+Shift+F"), QString(), QStringLiteral("Ctrl+K"), QString(),
          QStringLiteral("F8")}},
        {QStringLiteral("Help"),
         {QStringLiteral("Ostrel Macro and Text Message Utility Help"),
          QStringLiteral("Ostrel Macro and Text Message Utility Release Notes"),
          QStringLiteral("-"), QStringLiteral("About Ostrel Macro and Text Message Utility")},
         {QStringLiteral("F1"), QString(), QString(), QString()}},
    };
    for (int m = 0; m < 3; ++m) {
        // The captions read as designed; the "&" only marks the letter that picks them.
        QCOMPARE(menus[m]->text().remove(u'&'), expected[m].menu);
        const QList<QAction *> items = menus[m]->menu()->actions();
        QCOMPARE(items.size(), expected[m].items.size());
        for (int i = 0; i < items.size(); ++i) {
            // An expected "-" must be a separator and nothing else; any other entry must not be a
            // separator. The items and keys lists are aligned by index, with an empty key for
            // separators and for items that have no shortcut.
            const bool separator = expected[m].items[i] == QStringLiteral("-");
            QCOMPARE(items[i]->isSeparator(), separator);
            if (separator)
                continue;
            QCOMPARE(items[i]->text().remove(u'&'), expected[m].items[i]);
            // The shortcut is compared as text, so a missing shortcut gives an empty string that
            // matches QString() in the keys list.
            QCOMPARE(items[i]->shortcut().toString(), expected[m].keys[i]);
        }
    }
}

void MyFormTest::menuKeysReachTheMenuFromInsideAGrid_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    // Each row pairs an action's object name with the key sequence that must trigger it. The
    // action names follow the form's object names, so Save As is looked up as
    // saveToolStripMenuItem.
    QTest::newRow("copy") << QStringLiteral("copyToolStripMenuItem")
                          << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("paste") << QStringLiteral("pasteToolStripMenuItem")
                           << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("new") << QStringLiteral("newToolStripMenuItem")
                         << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("save as") << QStringLiteral("saveToolStripMenuItem")
                             << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("help") << QStringLiteral("helpToolStripMenuItem") << QKeySequence(Qt::Key_F1);
    QTest::newRow("find") << QStringLiteral("findToolStripMenuItem")
                          << QKeySequence(Qt::CTRL | Qt::Key_F);
}

void MyFormTest::menuKeysReachTheMenuFromInsideAGrid()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    QVERIFY(showWindow());
    RecordGridView *view = grid(TableId::TextMessages);
    view->setFocus();
    // A current cell in the Content column gives the grid a cell that could take the keys itself.
    // The shortcut must still reach the window's action, so exactly one triggered signal is
    // expected.
    view->setCurrentIndex(view->model()->index(3, int(Column::Content)));
    QSignalSpy triggered(m_form->findChild<QAction *>(action), &QAction::triggered);
    QTest::keySequence(view, keys);
    QCOMPARE(triggered.count(), 1);
}

void MyFormTest::gridsOwnCopyNeverRuns()
{
    // Even a Ctrl+C that reaches the grid itself does not copy just the current cell.
    RecordGridView *view = grid(TableId::Macros);
    Document shown;
    shown.macrosDataTable.setContent(0, u"current cell");
    m_form->session().start(shown);
    view->setCurrentIndex(view->model()->index(0, int(Column::Content)));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // QApplication::sendEvent hands the key press to the view directly. The check therefore covers
    // the grid's own key handling, and the clipboard keeping "before" shows that the grid did not
    // put the current cell's text there.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(view, &press);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

void MyFormTest::newClearsBothTablesAtOnce()
{
    // The sample fills row 2 of the macros with a label, a key and the Ctrl flag. The checks at
    // the end show these gone while the row number stays 3.
    showSample(m_form->session());
    QSignalSpy macrosChanged(model(TableId::Macros), &QAbstractItemModel::dataChanged);
    QSignalSpy textsChanged(model(TableId::TextMessages), &QAbstractItemModel::dataChanged);

    action("newToolStripMenuItem")->trigger();

    QVERIFY(m_dialogs->errors.isEmpty());
    QVERIFY(m_dialogs->openQuestions.isEmpty() && m_dialogs->saveQuestions.isEmpty());
    Document cleared;
    cleared.ClearDataTables();
    QVERIFY(m_form->document() == cleared);
    // A single dataChanged per table, from row 0 to row 49 and column 8, means New reports the
    // whole table in one signal. One signal per cell or per row would give a count other than 1
    // and fail.
    for (QSignalSpy *spy : {&macrosChanged, &textsChanged}) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE((*spy)[0][0].toModelIndex().row(), 0);
        QCOMPARE((*spy)[0][1].toModelIndex().row(), 49);
        QCOMPARE((*spy)[0][1].toModelIndex().column(), 8);
    }
    QAbstractItemModel *shown = grid(TableId::Macros)->model();
    QCOMPARE(shown->index(2, int(Column::Label)).data().toString(), QString());
    QCOMPARE(shown->index(2, int(Column::Key)).data().toString(), QString());
    QCOMPARE(shown->index(2, int(Column::Ctrl)).data(Qt::CheckStateRole).toInt(),
             int(Qt::Unchecked));
    QCOMPARE(shown->index(2, int(Column::Number)).data().toInt(), 3);
}

void MyFormTest::saveAsWritesExactlyTheWritersBytes()
{
    showSample(m_form->session());
    const QString path = m_dir.filePath(QStringLiteral("macros.txt"));
    QVERIFY(writeFile(path, "an earlier file"));
    // The existing file at the chosen path checks that Save As replaces it without asking, since
    // saveQuestions is checked to hold only the one Save As question.
    m_dialogs->saveAnswers = {path};
    const QString workingDirectory = QDir::currentPath();

    action("saveToolStripMenuItem")->trigger();

    QCOMPARE(m_dialogs->saveQuestions.size(), 1);
    QCOMPARE(m_dialogs->saveQuestions[0].filter, kFilter);
    QVERIFY(m_dialogs->errors.isEmpty());
    QCOMPARE(readFile(path), bytesOf(writeMacroFile(m_form->document())));
    // The record at index 2 is written with the number 3, one past its index like the grid's
    // Number column, and its label goes on a "# <LABEL>" line before it, with CR LF line ends.
    QVERIFY(readFile(path).startsWith("# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n"));
    // Only macros.txt may be left in the folder, so the save must not leave any temporary or
    // backup file beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("macros.txt")});
    // The working directory is saved before the action, so this shows the save did not change it.
    QCOMPARE(QDir::currentPath(), workingDirectory);
}

void MyFormTest::cancelledDialogsChangeNothing()
{
    showSample(m_form->session());
    Document before;
    fillSample(before);
    QSignalSpy changed(model(TableId::Macros), &QAbstractItemModel::dataChanged);

    // No open or save answers are set here, so both scripted dialogs answer with a cancel. Each
    // dialog must still have been asked once, and neither table may report a change.
    action("openToolStripMenuItem")->trigger(); // both scripted answers are a cancel
    action("saveToolStripMenuItem")->trigger();

    QCOMPARE(m_dialogs->openQuestions.size(), 1);
    QCOMPARE(m_dialogs->saveQuestions.size(), 1);
    QVERIFY(m_dialogs->errors.isEmpty());
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_form->document() == before);
}

void MyFormTest::failedSaveTellsAndKeepsTheEarlierFile_data()
{
    // The three targets make the save fail in different ways: a path that is a folder, a path
    // inside a folder that does not exist, and a path in a folder the user cannot write to.
    QTest::addColumn<QString>("target"); // inside the temporary folder
    QTest::addColumn<bool>("lockFolder");
    QTest::newRow("target is a folder") << QStringLiteral("folder.txt") << false;
    QTest::newRow("folder does not exist") << QStringLiteral("missing/macros.txt") << false;
    QTest::newRow("folder not writable") << QStringLiteral("locked/macros.txt") << true;
}

void MyFormTest::failedSaveTellsAndKeepsTheEarlierFile()
{
    QFETCH(QString, target);
    QFETCH(bool, lockFolder);
#ifdef Q_OS_UNIX
    // The skip is needed because root is not stopped by folder permissions, so the save into the
    // locked folder would succeed and the test would fail for the wrong reason.
    if (lockFolder && geteuid() == 0)
        QSKIP("root writes into any folder");
#else
    if (lockFolder)
        QSKIP("a folder's read-only flag does not keep Windows programs from writing into it");
#endif

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.txt")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("locked")));
    const QString earlier = dir.filePath(QStringLiteral("locked/macros.txt"));
    QVERIFY(writeFile(earlier, "3,0000013A,the earlier file\r\n"));
    // The permissions are recorded before locking so they can be put back. Without this,
    // QTemporaryDir could not delete the locked folder's contents.
    QFile::Permissions kept = QFile::permissions(dir.filePath(QStringLiteral("locked")));
    if (lockFolder)
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                      QFile::ReadOwner | QFile::ExeOwner));
    showSample(m_form->session());
    m_dialogs->saveAnswers = {dir.filePath(target)};

    action("saveToolStripMenuItem")->trigger();

    // Permissions are restored right after the action and before any check. A failing QCOMPARE
    // returns from the test early, and this order still leaves the folder deletable.
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")), kept);
    QCOMPARE(m_dialogs->errors.size(), 1);
    // The error must name the target's file name: for "missing/macros.txt" that is "macros.txt",
    // and for "folder.txt" it is "folder.txt".
    QVERIFY2(m_dialogs->errors[0].text.contains(QFileInfo(target).fileName()),
             qPrintable(m_dialogs->errors[0].text));
    QCOMPARE(readFile(earlier), QByteArray("3,0000013A,the earlier file\r\n"));
    // Hidden files are listed too, so a half-written or temporary file left in the locked folder
    // would show up beside macros.txt.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("locked"))).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("macros.txt")});
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.txt"))).isDir());
    // The program goes on: the next save works.
    m_dialogs->saveAnswers = {dir.filePath(QStringLiteral("after.txt"))};
    action("saveToolStripMenuItem")->trigger();
    // The error count stays at 1 because the second save reports no new error. This shows that the
    // failed save left the form able to save again.
    QCOMPARE(m_dialogs->errors.size(), 1);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("after.txt"))),
             bytesOf(writeMacroFile(m_form->document())));
}

void MyFormTest::openReadsWhatSaveAsWrote()
{
    showSample(m_form->session());
    const QString path = m_dir.filePath(QStringLiteral("round.txt"));
    m_dialogs->saveAnswers = {path};
    action("saveToolStripMenuItem")->trigger();
    Document saved = m_form->document();
    // New clears the tables in between, so the data shown after Open can only have come from the
    // file.
    action("newToolStripMenuItem")->trigger();

    QSignalSpy macrosChanged(model(TableId::Macros), &QAbstractItemModel::dataChanged);
    QSignalSpy textsChanged(model(TableId::TextMessages), &QAbstractItemModel::dataChanged);
    m_dialogs->openAnswers = {path};
    action("openToolStripMenuItem")->trigger();

    QCOMPARE(m_dialogs->openQuestions.size(), 1);
    QCOMPARE(m_dialogs->openQuestions[0].filter, kFilter);
    // The Open question starts in the root folder, whatever folder the last save used.
    QCOMPARE(m_dialogs->openQuestions[0].directory, QDir::rootPath());
    QVERIFY(m_dialogs->errors.isEmpty());
    QCOMPARE(macrosChanged.count(), 1);
    QCOMPARE(textsChanged.count(), 1);
    // Opened records come back cleared where the fresh ones were unset.
    Document expected;
    openMacroFile(expected, readFile(path).toStdString());
    QVERIFY(m_form->document() == expected);
    const Record &macro3 = m_form->document().macrosDataTable.record(2);
    QCOMPARE(macro3.label, saved.macrosDataTable.record(2).label);
    QCOMPARE(macro3.key, saved.macrosDataTable.record(2).key);
    QCOMPARE(macro3.ctrl, true);
    QCOMPARE(macro3.content, saved.macrosDataTable.record(2).content);
    QAbstractItemModel *shown = grid(TableId::Macros)->model();
    // Key columns show text from keyDisplayText: a key in the key list shows its name, while 0xE0
    // shows its hex value with "(not in key list)".
    QCOMPARE(shown->index(2, int(Column::Key)).data().toString(), QStringLiteral("Keyboard F1"));
    QCOMPARE(shown->index(49, int(Column::Key)).data().toString(),
             QStringLiteral("0xE0 (not in key list)"));
    QCOMPARE(grid(TableId::TextMessages)->model()->index(0, int(Column::Label)).data().toString(),
             QStringLiteral("ABCDEFGHI"));
}

void MyFormTest::openShowsWhatTheReaderMakesOfAnyFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("first byte zero") << QByteArray("\0"
                                                   "3,0000013A,x\r\n",
                                                   15);
    QTest::newRow("high byte mid-file") << QByteArray("# <LABEL> A\r\n5,104,ab\xE9"
                                                      "cd\r\n7,4,x\r\n");
    QTest::newRow("label and number wrap") << QByteArray("#   <LABEL> Hello\r\n257,4,x\r\n");
    QTest::newRow("no line end at the end") << QByteArray("9,0000023A,never stored");
    QTest::newRow("garbage") << QByteArray("\r\n,,,#,,\n#<LABEL>\n\n,zz,\r\n100,FFFFFFFF,end\r\n");
}

void MyFormTest::openShowsWhatTheReaderMakesOfAnyFile()
{
    QFETCH(QByteArray, bytes);
    // The sample is shown first, and the expected document starts from the same sample with the
    // file read onto it. Records the file does not mention must keep their sample values on screen
    // as well.
    showSample(m_form->session());
    const QString path = m_dir.filePath(QStringLiteral("odd.txt"));
    QVERIFY(writeFile(path, bytes));
    m_dialogs->openAnswers = {path};
    // A file of which nothing could be read asks first; here the user opens it anyway.
    m_dialogs->yesNoAnswers = {true};

    action("openToolStripMenuItem")->trigger();

    Document expected;
    fillSample(expected);
    const ReadSummary summary
        = openMacroFile(expected, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QVERIFY(m_form->document() == expected);
    QCOMPARE(m_dialogs->yesNoQuestions.size(),
             holdsNothingReadable(summary, std::uint64_t(bytes.size())) ? 1 : 0);
    QVERIFY(m_dialogs->errors.isEmpty());
    QAbstractItemModel *shown = grid(TableId::Macros)->model();
    for (int row = 0; row < 50; ++row) {
        const Record &record = expected.macrosDataTable.record(row);
        QCOMPARE(shown->index(row, int(Column::Content)).data().toString(),
                 QString::fromStdU16String(record.content.value_or(u"")));
        QCOMPARE(shown->index(row, int(Column::Key)).data().toString(),
                 record.key ? QString::fromStdU16String(keyDisplayText(*record.key)) : QString());
    }
}

void MyFormTest::openOfAFileThatCannotBeOpenedTellsAndChangesNothing()
{
    showSample(m_form->session());
    Document before;
    fillSample(before);
    QSignalSpy changed(model(TableId::Macros), &QAbstractItemModel::dataChanged);
    const QString missing = m_dir.filePath(QStringLiteral("missing.txt"));
    // The two answers are used in order by the two triggers: first a file name that does not
    // exist, then the temporary folder itself.
    m_dialogs->openAnswers = {missing, m_dir.path()};

    action("openToolStripMenuItem")->trigger(); // no such file
    action("openToolStripMenuItem")->trigger(); // a folder

    QCOMPARE(m_dialogs->errors.size(), 2);
    // Only the first error is checked for the file name. The second open, of a folder, only has to
    // report an error and leave the document as it was.
    QVERIFY(m_dialogs->errors[0].text.contains(QStringLiteral("missing.txt")));
    QVERIFY(m_form->document() == before);
    QCOMPARE(changed.count(), 0);
}

void MyFormTest::openTellsHowManyContentsWereCut()
{
    const QByteArray longContent(120, 'z');
    const QString path = m_dir.filePath(QStringLiteral("long.txt"));
    QVERIFY(
        writeFile(path, "1,4," + longContent + "\r\n2,4,short\r\n60,4," + longContent + "\r\n"));
    m_dialogs->openAnswers = {path};

    action("openToolStripMenuItem")->trigger();

    QVERIFY(m_dialogs->errors.isEmpty());
    const QString message = m_form->statusBar()->currentMessage();
    QVERIFY2(message.contains(QStringLiteral("2 contents")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("93")), qPrintable(message));
    QCOMPARE(m_form->document().macrosDataTable.record(0).content, std::u16string(93, u'z'));
    QCOMPARE(m_form->document().textMessagesDataTable.record(9).content, std::u16string(93, u'z'));
}

void MyFormTest::focusStartsInMacrosAndTextMessagesFollow()
{
    QVERIFY(showWindow());
    RecordGridView *macros = grid(TableId::Macros);
    RecordGridView *texts = grid(TableId::TextMessages);
    QCOMPARE(QApplication::focusWidget(), macros);

    // Tab moves through the cells and, after the last one, on to the text messages grid.
    macros->setCurrentIndex(macros->model()->index(49, 7));
    QTest::keyClick(macros, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), macros);
    QCOMPARE(macros->currentIndex(), macros->model()->index(49, 8));
    QTest::keyClick(macros, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), texts);

    // Ctrl+Tab leaves a grid from any cell; Shift+Ctrl+Tab goes back.
    texts->setCurrentIndex(texts->model()->index(10, 3));
    // This starts from a middle cell, row 10 and column 3, to show that Ctrl+Tab and
    // Shift+Ctrl+Tab leave the grid from any cell, not only from the last one.
    QTest::keyClick(texts, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), macros);
    QTest::keyClick(macros, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), texts);
}

void MyFormTest::exitClosesTheWindow()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    action("exitToolStripMenuItem")->trigger();
    // The window must be hidden right after trigger() returns, without waiting for events.
    QVERIFY(!m_form->isVisible());
}

void MyFormTest::realFileDialogsKeepTheWorkingDirectory()
{
    const QString workingDirectory = QDir::currentPath();
    const QString existing = m_dir.filePath(QStringLiteral("open-me.txt"));
    QVERIFY(writeFile(existing, "1,4,x\r\n"));
    // QtDialogService opens real QFileDialogs. Each call blocks until its dialog closes, so the
    // answer is scheduled with chooseInNextFileDialog before each call.
    QtDialogService dialogs;
    QString seenFilter;
    QString seenDirectory;
    // Answers the real dialog as a user would once it is up.
    const auto answer = [&](const QString &name) {
        // The look callback records the filter and folder the dialog showed when it opened, before
        // the name is typed in, so the checks after each call see what the service passed in.
        chooseInNextFileDialog(name, [&](QFileDialog *dialog) {
            seenFilter = dialog->selectedNameFilter();
            seenDirectory = dialog->directory().absolutePath();
        });
    };

    answer(existing);
    QCOMPARE(dialogs.getOpenFileName(nullptr, QStringLiteral("Open"), m_dir.path(), kFilter),
             existing);
    QCOMPARE(seenFilter, kFilter);
    QCOMPARE(QDir(seenDirectory), QDir(m_dir.path()));

    answer(m_dir.filePath(QStringLiteral("new-file")));
    // The name is typed without a suffix, and the dialog adds ".txt" from the chosen filter.
    // chooseInNextFileDialog accepts this because the chosen name starts with the typed one.
    QCOMPARE(dialogs.getSaveFileName(nullptr, QStringLiteral("Save As"), m_dir.path(), kFilter),
             m_dir.filePath(QStringLiteral("new-file.txt")));
    QCOMPARE(seenFilter, kFilter);
    // Both real dialogs have closed by this point, and the working directory must be the same as
    // before either of them opened.
    QCOMPARE(QDir::currentPath(), workingDirectory);
}

QTEST_MAIN(MyFormTest)
#include "MyFormTest.moc"
