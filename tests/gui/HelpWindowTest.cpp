#include "ui/HelpWindow.h"
#include "model/KeyTable.h"

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

using namespace OstrelMacroTextMessageUtility;

namespace {

QTextBrowser *pageOf(HelpWindow *window)
{
    return window->findChild<QTextBrowser *>(QStringLiteral("helpPage"));
}

QTreeView *contentsOf(HelpWindow *window)
{
    return window->findChild<QTreeView *>(QStringLiteral("helpContents"));
}

const QStringList kTopics {
    QStringLiteral("Getting started"),
    QStringLiteral("Editing macros and text messages"),
    QStringLiteral("Entries that will not read back"),
    QStringLiteral("Keys and modifiers"),
    QStringLiteral("The macro file format"),
    QStringLiteral("Setting a key by pressing it"),
    QStringLiteral("Printing a key card"),
    QStringLiteral("Opening a file by dropping it"),
    QStringLiteral("Copy and paste with spreadsheets"),
    QStringLiteral("Keyboard shortcuts"),
};

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOwnedByTheMainWindowWithItsContents();
    void theOwnersWindowIsReused();
    void everyTopicShowsItsPage();
    void keyPageListsEveryKey();
    void linksBetweenPagesAreFollowed();
    void problemsShowOneSentence_data();
    void problemsShowOneSentence();
};

void HelpWindowTest::opensOwnedByTheMainWindowWithItsContents()
{
    QMainWindow main;
    main.show();
    HelpWindow *help = HelpWindow::showFor(&main);
    QVERIFY(help);
    QVERIFY(help->problem().isEmpty());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(help->isWindow());
    QCOMPARE(help->parentWidget(), &main);
    QCOMPARE(help->windowTitle(), QStringLiteral("Ostrel Macro and Text Message Utility Help"));

    QTreeView *contents = contentsOf(help);
    QVERIFY(contents && contents->isVisible());
    QTRY_COMPARE(contents->model()->rowCount(), int(kTopics.size()));
    for (int row = 0; row < kTopics.size(); ++row)
        QCOMPARE(contents->model()->index(row, 0).data().toString(), kTopics[row]);
    // The first topic is shown at once.
    QTRY_VERIFY(pageOf(help)->toPlainText().startsWith(QStringLiteral("Getting started")));
    QCOMPARE(contents->currentIndex().data().toString(), kTopics[0]);
}

void HelpWindowTest::theOwnersWindowIsReused()
{
    QMainWindow main;
    HelpWindow *first = HelpWindow::showFor(&main);
    first->close();
    HelpWindow *second = HelpWindow::showFor(&main);
    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
}

void HelpWindowTest::everyTopicShowsItsPage()
{
    QMainWindow main;
    HelpWindow *help = HelpWindow::showFor(&main);
    QTreeView *contents = contentsOf(help);
    QTRY_COMPARE(contents->model()->rowCount(), int(kTopics.size()));
    for (int row = 0; row < kTopics.size(); ++row) {
        const QModelIndex index = contents->model()->index(row, 0);
        emit contents->activated(index);
        const QString text = pageOf(help)->toPlainText();
        QVERIFY2(text.startsWith(kTopics[row]), qPrintable(text.left(80)));
        QVERIFY(pageOf(help)->source().scheme() == u"qthelp");
        // Sub-topics lead into their page.
        for (int sub = 0; sub < contents->model()->rowCount(index); ++sub) {
            emit contents->activated(contents->model()->index(sub, 0, index));
            QVERIFY(pageOf(help)->source().hasFragment());
            QVERIFY(pageOf(help)->toPlainText().startsWith(kTopics[row]));
        }
    }
}

void HelpWindowTest::keyPageListsEveryKey()
{
    QMainWindow main;
    HelpWindow *help = HelpWindow::showFor(&main);
    QTRY_VERIFY(!pageOf(help)->source().isEmpty());
    help->showPage(pageOf(help)->source().resolved(QUrl(QStringLiteral("keys.html"))));
    const QString text = pageOf(help)->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Keys and modifiers")));
    for (const KeyEntry &key : keyCodeDropDown) {
        const QString code = QStringLiteral("0x")
            + QStringLiteral("%1").arg(key.code, 2, 16, QLatin1Char('0')).toUpper();
        const QString row = key.name.empty()
            ? code
            : code + u'\n' + QString::fromLatin1(key.name.data(), qsizetype(key.name.size()));
        QVERIFY2(text.contains(QStringLiteral("\n") + row + u'\n'),
                 qPrintable(row + u'|' + text.mid(text.indexOf(code) - 5, 60)));
    }
}

void HelpWindowTest::linksBetweenPagesAreFollowed()
{
    QMainWindow main;
    HelpWindow *help = HelpWindow::showFor(&main);
    QTextBrowser *page = pageOf(help);
    QTRY_VERIFY(page->toPlainText().startsWith(kTopics[0]));
    emit page->anchorClicked(QUrl(QStringLiteral("fileformat.html#example")));
    QCOMPARE(page->source().fileName(), QStringLiteral("fileformat.html"));
    QCOMPARE(page->source().fragment(), QStringLiteral("example"));
    QVERIFY(page->toPlainText().contains(QStringLiteral("3,0000013A,CQ TEST")));
    QCOMPARE(contentsOf(help)->currentIndex().data().toString(), QStringLiteral("Example"));
}

void HelpWindowTest::problemsShowOneSentence_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("contentsShown");
    QTest::newRow("missing") << QString() << QStringLiteral("was not found") << false;
    QTest::newRow("not a help file")
        << QStringLiteral("junk") << QStringLiteral("is damaged or holds no pages") << false;
    QTest::newRow("pages missing")
        << QStringLiteral("alone") << QStringLiteral("were not found") << false;
    QTest::newRow("pages damaged")
        << QStringLiteral("damaged") << QStringLiteral("could not be read from") << true;
}

void HelpWindowTest::problemsShowOneSentence()
{
    QFETCH(QString, setUp);
    QFETCH(QString, reason);
    QFETCH(bool, contentsShown);
    QTemporaryDir dir;
    const QString collection = dir.filePath(HelpWindow::collectionFileName());
    if (setUp == u"junk") {
        QFile file(collection);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    } else if (setUp == u"alone" || setUp == u"damaged") {
        QVERIFY(QFile::copy(HelpWindow::defaultCollectionFile(), collection));
    }
    if (setUp == u"damaged") {
        QFile pages(dir.filePath(QStringLiteral("OstrelMacroTextMessageUtility.qch")));
        QVERIFY(pages.open(QIODevice::WriteOnly));
        pages.write(QByteArray(4096, '\x5a'));
    }

    QMainWindow main;
    auto *help = new HelpWindow(collection, &main);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTRY_VERIFY(!help->problem().isEmpty()); // a damaged page shows once the contents are read
    const QString problem = help->problem();
    QVERIFY2(problem.startsWith(contentsShown ? QStringLiteral("The page cannot be shown: ")
                                              : QStringLiteral("The manual cannot be shown: ")),
             qPrintable(problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    QCOMPARE(pageOf(help)->toPlainText(), problem);
    QCOMPARE(contentsOf(help) && contentsOf(help)->isVisible(), contentsShown);
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
