/*
 * Tests the help window that shows the manual. Each test makes a bare QMainWindow as the owner,
 * opens the help window through HelpWindow::showFor or, for a spoilt manual, through its
 * constructor, and then checks it through two widgets found by object name: the contents tree and
 * the page browser. kTopics holds the expected top-level topics in order. shownText turns the
 * page's rendered document into pieces of text with their colours, so the palette test can measure
 * contrast. copyManual copies the shipped manual into a temporary folder, where a test can break
 * it without touching the real one.
 */
#include "ui/help/HelpWindow.h"
#include "model/KeyTable.h"

#include "Contrast.h"
#include "ScopedPalette.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTreeView>

#include <algorithm>
#include <optional>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Returns null if the window has no QTextBrowser with this object name, so a renamed widget makes
// the calling test fail instead of finding some other browser.
QTextBrowser *pageOf(HelpWindow *window)
{
    return window->findChild<QTextBrowser *>(QStringLiteral("helpPage"));
}

// Returns null if there is no tree named helpContents; problemsShowOneSentence relies on that when
// the contents are not built.
QTreeView *contentsOf(HelpWindow *window)
{
    return window->findChild<QTreeView *>(QStringLiteral("helpContents"));
}

// The top-level rows of the contents tree in display order; each topic's page text is expected to
// begin with the topic's own title.
const QStringList kTopics {
    QStringLiteral("Getting started"),
    QStringLiteral("Editing macros and text messages"),
    QStringLiteral("Entries that will not read back"),
    QStringLiteral("Entries the device cannot tell apart"),
    QStringLiteral("Finding an entry"),
    QStringLiteral("Keys and modifiers"),
    QStringLiteral("The macro file format"),
    QStringLiteral("Setting a key by pressing it"),
    QStringLiteral("Printing a key card"),
    QStringLiteral("Opening a file by dropping it"),
    QStringLiteral("Copy and paste with spreadsheets"),
    QStringLiteral("Keyboard shortcuts"),
    QStringLiteral("Licences"),
};

// Every piece of text on the shown page, links included, with its colour and the colour under
// it: its own background, its paragraph's, its table cell's, else the page's base.
struct ShownText
{
    QString text;
    QColor colour;
    QColor background;
};

// Walks every block and every fragment of the document. A fragment's background is its own, else
// its paragraph's, else its table cell's, else the palette's Base. Its colour is its own
// foreground, else Link for anchors and Text for the rest.
QList<ShownText> shownText(QTextBrowser *page)
{
    const QColor base = page->palette().color(QPalette::Base);
    const QColor text = page->palette().color(QPalette::Text);
    const QColor link = page->palette().color(QPalette::Link);
    QList<ShownText> shown;
    QTextDocument *document = page->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QColor under = base;
        QTextCursor cursor(block);
        if (QTextTable *table = cursor.currentTable()) {
            const QBrush cell = table->cellAt(cursor).format().background();
            // A cell with no brush of its own leaves the Base colour in place.
            if (cell.style() != Qt::NoBrush)
                under = cell.color();
        }
        // Checked after the cell, so a paragraph's background wins over the cell it sits in.
        if (block.blockFormat().background().style() != Qt::NoBrush)
            under = block.blockFormat().background().color();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Whitespace-only fragments and images show no readable text, so leaving them out
            // keeps them out of the contrast check.
            if (fragment.text().trimmed().isEmpty() || format.isImageFormat())
                continue;
            // A fragment with an href counts as a link, so it takes the palette's Link colour
            // unless it sets its own.
            const QColor own = format.anchorHref().isEmpty() ? text : link;
            const QColor colour
                = format.foreground().style() != Qt::NoBrush ? format.foreground().color() : own;
            const QColor background
                = format.background().style() != Qt::NoBrush ? format.background().color() : under;
            shown.append({fragment.text(), colour, background});
        }
    }
    return shown;
}

// The manual's pages in a folder of their own, to be spoilt by a test.
bool copyManual(const QString &to)
{
    // Walks every file under the manual folder, subfolders included, and rebuilds each relative
    // path under the target folder.
    const QDir from(HelpWindow::defaultManualFolder());
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString copy = QDir(to).filePath(from.relativeFilePath(file));
        // Stops at the first folder that cannot be made or file that cannot be copied, so a
        // partial copy returns false.
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOwnedByTheMainWindowWithItsContents();
    void theOwnersWindowIsReused();
    void everyTopicShowsItsPage();
    void theKeyboardStartsInTheContents();
    void keyPageListsEveryKey();
    void linksBetweenPagesAreFollowed();
    void escapeClosesTheHelpWindowOnly();
    void everyPageReadsInThePalette_data();
    void everyPageReadsInThePalette();
    void problemsShowOneSentence_data();
    void problemsShowOneSentence();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
};

// On a 1920 wide screen, the first row leaves 926 pixels to the right of the frame and the second
// 900 to the left. The middle row leaves only 460 and 466, which the test counts as too little
// room. The last row leaves almost none.
void HelpWindowTest::opensBesideTheMainWindow_data()
{
    // The main window's frame on the 1920 x 1080 test screen.
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<bool>("beside");
    QTest::newRow("at the left, room on the right") << QRect(0, 0, 994, 766) << true;
    QTest::newRow("at the right, room on the left") << QRect(900, 100, 994, 766) << true;
    QTest::newRow("in the middle, too little room either side")
        << QRect(460, 100, 994, 766) << false;
    QTest::newRow("filling the screen") << QRect(0, 0, 1900, 1000) << false;
}

// Where the screen has room for the contents and a page, the manual stands beside the main window
// and covers none of it; elsewhere it stays on the screen.
void HelpWindowTest::opensBesideTheMainWindow()
{
    QFETCH(QRect, mainFrame);
    QFETCH(bool, beside);
    QMainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The frame's thickness on each side. Taking it off the wanted frame size gives the client
    // size, so the frame ends up exactly at mainFrame.
    const QMargins border(main.geometry().left() - main.frameGeometry().left(),
                          main.geometry().top() - main.frameGeometry().top(),
                          main.frameGeometry().right() - main.geometry().right(),
                          main.frameGeometry().bottom() - main.geometry().bottom());
    main.resize(mainFrame.size().shrunkBy(border));
    main.move(mainFrame.topLeft());
    // Polled, because the window system may apply the move and the resize after these calls
    // return.
    QTRY_COMPARE(main.frameGeometry(), mainFrame);
    HelpWindow *help = HelpWindow::showFor(&main);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QRect area = help->screen()->availableGeometry();
    // On every row the help window must lie wholly within the available area.
    QVERIFY(area.contains(help->frameGeometry()));
    // When beside is false the windows are expected to overlap, not just allowed to.
    QCOMPARE(!help->frameGeometry().intersects(main.frameGeometry()), beside);
    if (beside)
        QVERIFY(help->width() >= 640);
}

void HelpWindowTest::opensOwnedByTheMainWindowWithItsContents()
{
    QMainWindow main;
    main.show();
    HelpWindow *help = HelpWindow::showFor(&main);
    QVERIFY(help);
    QVERIFY(help->problem().isEmpty());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(help->isWindow());
    // A separate top-level window, yet parented to the main window, so it is destroyed with it.
    QCOMPARE(help->parentWidget(), &main);
    QCOMPARE(help->windowTitle(), QStringLiteral("Ostrel Macro and Text Message Utility Help"));

    QTreeView *contents = contentsOf(help);
    QVERIFY(contents && contents->isVisible());
    QCOMPARE(contents->model()->rowCount(), int(kTopics.size()));
    for (int row = 0; row < kTopics.size(); ++row)
        QCOMPARE(contents->model()->index(row, 0).data().toString(), kTopics[row]);
    // Nested as the manual's contents page nests them, all open.
    const QModelIndex format = contents->model()->index(6, 0);
    QCOMPARE(contents->model()->rowCount(format), 5);
    QCOMPARE(contents->model()->index(3, 0, format).data().toString(), QStringLiteral("Example"));
    QVERIFY(contents->isExpanded(format));
    // The first topic is shown at once.
    QVERIFY(pageOf(help)->toPlainText().startsWith(QStringLiteral("Getting started")));
    QCOMPARE(contents->currentIndex().data().toString(), kTopics[0]);
}

void HelpWindowTest::theOwnersWindowIsReused()
{
    QMainWindow main;
    // The window is never shown here; showFor is expected to show it, as the final isVisible check
    // requires.
    HelpWindow *first = HelpWindow::showFor(&main);
    first->close();
    HelpWindow *second = HelpWindow::showFor(&main);
    // The same pointer after close, so closing must hide the window rather than delete it.
    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
}

void HelpWindowTest::everyTopicShowsItsPage()
{
    QMainWindow main;
    HelpWindow *help = HelpWindow::showFor(&main);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTreeView *contents = contentsOf(help);
    QCOMPARE(contents->model()->rowCount(), int(kTopics.size()));
    // A topic opens on a single click, its sub-topics on Enter.
    for (int row = kTopics.size() - 1; row >= 0; --row) {
        const QModelIndex index = contents->model()->index(row, 0);
        // visualRect is only meaningful for a row that is scrolled into view, and a click needs a
        // point inside it.
        contents->scrollTo(index);
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualRect(index).center());
        const QString text = pageOf(help)->toPlainText();
        QVERIFY2(text.startsWith(kTopics[row]), qPrintable(text.left(80)));
        // A topic opens its page at the top, with no fragment; a sub-topic opens the same page at
        // an anchor.
        QVERIFY(pageOf(help)->source().isLocalFile());
        QVERIFY(!pageOf(help)->source().hasFragment());
        for (int sub = 0; sub < contents->model()->rowCount(index); ++sub) {
            contents->setCurrentIndex(contents->model()->index(sub, 0, index));
            QTest::keyClick(contents, Qt::Key_Return);
            QVERIFY(pageOf(help)->source().hasFragment());
            QVERIFY(pageOf(help)->toPlainText().startsWith(kTopics[row]));
        }
    }
    QVERIFY(help->problem().isEmpty());
}

void HelpWindowTest::theKeyboardStartsInTheContents()
{
    QMainWindow main;
    main.show();
    HelpWindow *help = HelpWindow::showFor(&main);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // Polled, because focus reaches the tree only once the window has been activated.
    QTRY_COMPARE(QApplication::focusWidget(), contentsOf(help));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Two Downs from the first topic reach an entry whose target is index.html at the anchor
    // sample.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(pageOf(help)->source().fileName(), QStringLiteral("index.html"));
    QCOMPARE(pageOf(help)->source().fragment(), QStringLiteral("sample"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pageOf(help));
}

void HelpWindowTest::keyPageListsEveryKey()
{
    QMainWindow main;
    HelpWindow *help = HelpWindow::showFor(&main);
    help->showPage(QUrl(QStringLiteral("keys.html")));
    const QString text = pageOf(help)->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Keys and modifiers")));
    for (const KeyEntry &key : keyCodeDropDown) {
        // The code is written as 0x followed by two uppercase hex digits, so a code of 5 gives
        // 0x05.
        const QString code = QStringLiteral("0x")
            + QStringLiteral("%1").arg(key.code, 2, 16, QLatin1Char('0')).toUpper();
        const QString row = key.name.empty()
            ? code
            : code + u'\n' + QString::fromLatin1(key.name.data(), qsizetype(key.name.size()));
        // Newlines on both sides make the match a whole row, so 0x1 cannot match inside 0x1F. On
        // failure, the message shows 60 characters starting just before the code.
        QVERIFY2(text.contains(QStringLiteral("\n") + row + u'\n'),
                 qPrintable(row + u'|' + text.mid(text.indexOf(code) - 5, 60)));
    }
}

void HelpWindowTest::linksBetweenPagesAreFollowed()
{
    QMainWindow main;
    HelpWindow *help = HelpWindow::showFor(&main);
    QTextBrowser *page = pageOf(help);
    QVERIFY(page->toPlainText().startsWith(kTopics[0]));
    // Emitting the signal stands for a click on a link; both the page and the contents tree must
    // follow it.
    emit page->anchorClicked(QUrl(QStringLiteral("fileformat.html#example")));
    QCOMPARE(page->source().fileName(), QStringLiteral("fileformat.html"));
    QCOMPARE(page->source().fragment(), QStringLiteral("example"));
    QVERIFY(page->toPlainText().contains(QStringLiteral("3,0000013A,CQ TEST")));
    QCOMPARE(contentsOf(help)->currentIndex().data().toString(), QStringLiteral("Example"));
}

void HelpWindowTest::escapeClosesTheHelpWindowOnly()
{
    QMainWindow main;
    main.show();
    HelpWindow *help = HelpWindow::showFor(&main);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // From the contents and from the page alike.
    for (QWidget *focus :
         {static_cast<QWidget *>(contentsOf(help)), static_cast<QWidget *>(pageOf(help))}) {
        // Shown and activated again on each pass, because the previous Escape hid the window.
        help->show();
        QApplication::setActiveWindow(help);
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(main.isVisible());
    }
}

void HelpWindowTest::everyPageReadsInThePalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("alternate");
    QTest::addColumn<bool>("changedWhileOpen");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QColor(0xf7, 0xf7, 0xf7)
                           << false;
    QTest::newRow("dark") << QColor(0x2a, 0x2a, 0x2a) << QColor(0xe6, 0xe6, 0xe6)
                          << QColor(0x42, 0x42, 0x42) << false;
    QTest::newRow("dark, alternate base as light as the text")
        << QColor(0x1e, 0x1e, 0x1e) << QColor(Qt::white) << QColor(0xd0, 0xd0, 0xd0) << false;
    QTest::newRow("grey") << QColor(0xd4, 0xd0, 0xc8) << QColor(Qt::black)
                          << QColor(0xe0, 0xdc, 0xd4) << false;
    QTest::newRow("dark once the window is open")
        << QColor(0x2a, 0x2a, 0x2a) << QColor(0xe6, 0xe6, 0xe6) << QColor(0x42, 0x42, 0x42) << true;
}

void HelpWindowTest::everyPageReadsInThePalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, alternate);
    QFETCH(bool, changedWhileOpen);
    std::optional<ScopedPalette> palette;
    const auto setPalette = [&] {
        // Windows gives every palette, a dark contrast theme's too, a pure blue for links.
        palette.emplace(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> {
            {QPalette::Base, base},
            {QPalette::Text, text},
            {QPalette::AlternateBase, alternate},
            {QPalette::Link, QColor(Qt::blue)}});
    };

    if (!changedWhileOpen)
        setPalette();
    QMainWindow main;
    HelpWindow *help = HelpWindow::showFor(&main);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->showPage(QUrl(QStringLiteral("keys.html")));
    if (changedWhileOpen)
        setPalette();
    // Polled, because a palette change reaches the page's widgets through events.
    QTRY_COMPARE(pageOf(help)->palette().color(QPalette::Base), base);

    // keys.html first: with the palette changed while it is shown, it is not opened again.
    for (const QString &page :
         {QStringLiteral("keys.html"), QStringLiteral("index.html"),
          QStringLiteral("fileformat.html"), QStringLiteral("readback.html"),
          QStringLiteral("combinations.html"), QStringLiteral("shortcuts.html")}) {
        // With changedWhileOpen, keys.html is checked as it was before the palette changed, so it
        // must recolour itself without being loaded again.
        if (!changedWhileOpen || page != u"keys.html")
            help->showPage(QUrl(page));
        const QList<ShownText> shown = shownText(pageOf(help));
        QVERIFY(!shown.isEmpty());
        for (const ShownText &piece : shown) {
            // 4.5 to 1 is the lowest contrast allowed for any piece of text, links and table
            // headers included. The message names the page, the text and both colours.
            QVERIFY2(contrastRatio(piece.colour, piece.background) >= 4.5,
                     qPrintable(QStringLiteral("%1: \"%2\" %3 on %4")
                                    .arg(page, piece.text.left(40), piece.colour.name(),
                                         piece.background.name())));
        }
    }
    // Where they read well, the manual keeps its own colours: blue headings, tinted table headers.
    if (base == Qt::white) {
        // The loop left shortcuts.html on show, and its heading is Keyboard shortcuts.
        const QList<ShownText> shown = shownText(pageOf(help));
        const auto heading = std::find_if(shown.begin(), shown.end(), [](const ShownText &t) {
            return t.text == u"Keyboard shortcuts";
        });
        QVERIFY(heading != shown.end());
        QCOMPARE(heading->colour, QColor(0x1f, 0x4e, 0x79));
        help->showPage(QUrl(QStringLiteral("keys.html")));
        const QList<ShownText> keys = shownText(pageOf(help));
        const auto header = std::find_if(keys.begin(), keys.end(),
                                         [](const ShownText &t) { return t.text == u"Column"; });
        QVERIFY(header != keys.end());
        // The Column header of the key table keeps its tinted cell background on a white Base.
        QCOMPARE(header->background, QColor(0xdd, 0xe6, 0xf0));
    }
}

void HelpWindowTest::problemsShowOneSentence_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("contentsShown");
    QTest::newRow("manual missing")
        << QStringLiteral("none") << QStringLiteral("was not found") << false;
    QTest::newRow("contents not readable")
        << QStringLiteral("junk") << QStringLiteral("could not be read (line 1: ") << false;
    QTest::newRow("contents list nothing")
        << QStringLiteral("empty") << QStringLiteral("could not be read (it lists no pages)")
        << false;
    QTest::newRow("a page missing")
        << QStringLiteral("page gone") << QStringLiteral("editing.html\" was not found") << true;
}

void HelpWindowTest::problemsShowOneSentence()
{
    QFETCH(QString, setUp);
    QFETCH(QString, reason);
    QFETCH(bool, contentsShown);
    QTemporaryDir dir;
    const QString folder = dir.filePath(HelpWindow::manualFolderName());
    // For none, the folder is never created, so the manual is not found at all.
    if (setUp != u"none")
        QVERIFY(copyManual(folder));
    const QString contents = QDir(folder).filePath(HelpWindow::contentsPageName());
    if (setUp == u"junk" || setUp == u"empty") {
        // junk fills the contents page with 4096 bytes that are not a readable page. empty is a
        // well-formed page that links to no others.
        QVERIFY(writeFile(contents,
                          setUp == u"junk"
                              ? QByteArray(4096, '\x5a')
                              : QByteArray("<html><body><p>Nothing yet.</p></body></html>")));
    } else if (setUp == u"page gone") {
        QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("editing.html"))));
    }

    QMainWindow main;
    // Built directly on the given folder so it reads the spoilt copy; as a child of main it is
    // freed with main.
    auto *help = new HelpWindow(folder, &main);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // A missing page does not stop the window from opening; the problem only appears once that
    // page is asked for.
    if (setUp == u"page gone") {
        QVERIFY(help->problem().isEmpty());
        help->showPage(QUrl(QStringLiteral("editing.html#columns")));
    }
    const QString problem = help->problem();
    QVERIFY2(problem.startsWith(contentsShown ? QStringLiteral("The page cannot be shown: ")
                                              : QStringLiteral("The manual cannot be shown: ")),
             qPrintable(problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    // The problem sentence replaces the page, so the page's whole text is that single sentence.
    QCOMPARE(pageOf(help)->toPlainText(), problem);
    QCOMPARE(contentsOf(help) && contentsOf(help)->isVisible(), contentsShown);
    // After one missing page, the contents stay up and another page shows again, clearing the
    // problem.
    if (contentsShown) {
        // The other pages are still there.
        help->showPage(QUrl(QStringLiteral("keys.html")));
        QVERIFY(help->problem().isEmpty());
        QVERIFY(pageOf(help)->toPlainText().startsWith(QStringLiteral("Keys and modifiers")));
    }
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
