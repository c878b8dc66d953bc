#include "MainWindowFixture.h"

#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

// Every command is reached from the keyboard, under Fusion too, which leaves Alt to the program:
// Alt alone and F10 go into the menu bar, and every menu and item has a letter that picks it.
class MenuKeysTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyMenuAndItemHasItsOwnLetter();
    void altAloneGoesIntoTheMenuBar();
    void f10OpensTheFirstMenu();
    void altAndALetterOpenAMenuAndALetterPicksTheItem_data();
    void altAndALetterOpenAMenuAndALetterPicksTheItem();
    void theKeyboardComesBackFromTheMenuBar_data();
    void theKeyboardComesBackFromTheMenuBar();

private:
    QMenu *openMenu() const;
};

void MenuKeysTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void MenuKeysTest::init()
{
    openWindow();
    QVERIFY(showWindow());
    grid(TableId::Macros)->setFocus();
}

void MenuKeysTest::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    closeWindow();
}

QMenu *MenuKeysTest::openMenu() const
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void MenuKeysTest::everyMenuAndItemHasItsOwnLetter()
{
    QList<QAction *> menus = m_form->menuBar()->actions();
    QList<QList<QAction *>> groups {menus};
    for (QAction *menu : std::as_const(menus))
        groups.append(menu->menu()->actions());
    for (const QList<QAction *> &group : std::as_const(groups)) {
        QSet<QString> letters;
        for (QAction *action : group) {
            if (action->isSeparator())
                continue;
            const QString letter = QKeySequence::mnemonic(action->text()).toString();
            QVERIFY2(!letter.isEmpty(), qPrintable(action->text()));
            QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
            letters.insert(letter);
        }
    }
}

void MenuKeysTest::altAloneGoesIntoTheMenuBar()
{
    QMenuBar *bar = m_form->menuBar();
    RecordGridView *macros = grid(TableId::Macros);
    const auto underlined = [bar] {
        return bar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar) != 0;
    };
    // The captions read as designed until the keyboard goes into the bar.
    QVERIFY(!underlined());
    QTest::keyPress(macros, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(macros, Qt::Key_Alt, Qt::NoModifier);
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    QCOMPARE(QApplication::focusWidget(), bar);
    QVERIFY(underlined());
    // From there the arrows reach every menu.
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Down);
    QTRY_VERIFY(openMenu());
    QCOMPARE(openMenu()->objectName(), QStringLiteral("editToolStripMenuItem"));
    QTest::keyClick(openMenu(), Qt::Key_Escape);
}

void MenuKeysTest::f10OpensTheFirstMenu()
{
    QTest::keyClick(grid(TableId::TextMessages), Qt::Key_F10);
    QTRY_VERIFY(openMenu());
    QCOMPARE(openMenu()->objectName(), QStringLiteral("fileToolStripMenuItem"));
    // Right goes on to the next menu, as from any open menu.
    QTest::keyClick(openMenu(), Qt::Key_Right);
    QTRY_COMPARE(openMenu()->objectName(), QStringLiteral("editToolStripMenuItem"));
}

void MenuKeysTest::altAndALetterOpenAMenuAndALetterPicksTheItem_data()
{
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("itemKey");
    QTest::addColumn<QString>("item");
    QTest::newRow("Alt+E, N") << int(Qt::Key_E) << QStringLiteral("editToolStripMenuItem")
                              << int(Qt::Key_N) << QStringLiteral("nextProblemToolStripMenuItem");
    QTest::newRow("Alt+E, F") << int(Qt::Key_E) << QStringLiteral("editToolStripMenuItem")
                              << int(Qt::Key_F) << QStringLiteral("findToolStripMenuItem");
    QTest::newRow("Alt+E, C") << int(Qt::Key_E) << QStringLiteral("editToolStripMenuItem")
                              << int(Qt::Key_C) << QStringLiteral("copyToolStripMenuItem");
    QTest::newRow("Alt+F, N") << int(Qt::Key_F) << QStringLiteral("fileToolStripMenuItem")
                              << int(Qt::Key_N) << QStringLiteral("newToolStripMenuItem");
}

void MenuKeysTest::altAndALetterOpenAMenuAndALetterPicksTheItem()
{
    QFETCH(int, menuKey);
    QFETCH(QString, menu);
    QFETCH(int, itemKey);
    QFETCH(QString, item);
    QSignalSpy triggered(m_form->findChild<QAction *>(item), &QAction::triggered);
    QTest::keyClick(grid(TableId::Macros), Qt::Key(menuKey), Qt::AltModifier);
    QTRY_VERIFY(openMenu());
    QCOMPARE(openMenu()->objectName(), menu);
    QTest::keyClick(openMenu(), Qt::Key(itemKey));
    QTRY_COMPARE(triggered.count(), 1);
}

void MenuKeysTest::theKeyboardComesBackFromTheMenuBar_data()
{
    QTest::addColumn<bool>("altAlone"); // else F10 and Esc take the keyboard into the menu bar
    QTest::addColumn<bool>("command"); // Alt+E, C from there; else Esc leaves the menu bar
    QTest::newRow("F10, Esc, Esc") << false << false;
    QTest::newRow("F10, Esc, Alt+E, C") << false << true;
    QTest::newRow("Alt alone, Esc") << true << false;
    QTest::newRow("Alt alone, Alt+E, C") << true << true;
}

// Once the menu bar has the keyboard (Alt alone, or F10 and then Esc on the open menu, which
// leaves the bar with the menu marked), Esc or a command picked by its letters gives the keyboard
// back to the cell it came from.
void MenuKeysTest::theKeyboardComesBackFromTheMenuBar()
{
    QFETCH(bool, altAlone);
    QFETCH(bool, command);
    QMenuBar *bar = m_form->menuBar();
    RecordGridView *macros = grid(TableId::Macros);
    macros->setCurrentIndex(macros->model()->index(4, int(Column::Content)));
    const QModelIndex cell = macros->currentIndex();
    if (altAlone) {
        QTest::keyPress(macros, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(macros, Qt::Key_Alt, Qt::NoModifier);
    } else {
        QTest::keyClick(macros, Qt::Key_F10);
        QTRY_VERIFY(openMenu());
        QTest::keyClick(openMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!openMenu());
    }
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    if (command) {
        QSignalSpy copied(m_form->findChild<QAction *>(QStringLiteral("copyToolStripMenuItem")),
                          &QAction::triggered);
        QTest::keyClick(bar, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(openMenu());
        QTest::keyClick(openMenu(), Qt::Key_C);
        QTRY_COMPARE(copied.count(), 1);
    } else {
        QTest::keyClick(bar, Qt::Key_Escape);
    }
    QVERIFY(!openMenu());
    QCOMPARE(QApplication::focusWidget(), macros);
    QCOMPARE(macros->currentIndex(), cell);
    QVERIFY(!bar->activeAction());
}

QTEST_MAIN(MenuKeysTest)
#include "MenuKeysTest.moc"
