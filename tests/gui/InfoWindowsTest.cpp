// What the About and Release Notes windows share: each use opens a window of its own, a Close
// button closes only that window, focus starts on Close and Escape does nothing.
#include "OpenWindows.h"

#include "ui/desktop/FontScale.h"
#include "ui/help/AboutForm.h"
#include "ui/help/ReleaseNotesForm.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace OstrelMacroTextMessageUtility;

namespace {

enum class Kind { About, ReleaseNotes };

// Every test gets its windows through this helper, and the static open of each form is expected to
// hand back a new, shown window on each call.
QWidget *openWindow(Kind kind)
{
    if (kind == Kind::About)
        return AboutForm::open();
    return ReleaseNotesForm::open();
}

// Picks the button's object name by whether the window casts to AboutForm; any other window is
// searched for the Release Notes name, and a null result is possible, which the design test checks
// before use.
QPushButton *closeButtonOf(QWidget *window)
{
    return window->findChild<QPushButton *>(qobject_cast<AboutForm *>(window)
                                                ? QStringLiteral("AboutFormClose")
                                                : QStringLiteral("releaseNotesClose"));
}

QTextEdit *textOf(QWidget *window)
{
    return window->findChild<QTextEdit *>(qobject_cast<AboutForm *>(window)
                                              ? QStringLiteral("AboutTextBox")
                                              : QStringLiteral("releaseNotesRichTextBox"));
}

} // namespace

class InfoWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Windows opened by a test close here, so each test starts with none.
    void cleanup() { closeOpenWindows<AboutForm, ReleaseNotesForm>(); }
    void closeButtonFollowsTheDesign_data() { windowKinds(); }
    void closeButtonFollowsTheDesign();
    void hasNoTitleBarIcon_data() { windowKinds(); }
    void hasNoTitleBarIcon();
    void eachUseOpensAnIndependentWindow_data() { windowKinds(); }
    void eachUseOpensAnIndependentWindow();
    void focusIsOnClose_data() { windowKinds(); }
    void focusIsOnClose();
    void escapeDoesNotClose_data() { windowKinds(); }
    void escapeDoesNotClose();
    void closeClosesOnlyItsOwnWindow_data() { windowKinds(); }
    void closeClosesOnlyItsOwnWindow();

private:
    // Shared data rows for every test. Only the design test fetches closeGeometry; the others
    // fetch just kind.
    static void windowKinds();
};

void InfoWindowsTest::windowKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRect>("closeGeometry");
    // Close button rectangles at the design's font, before FontScale grows them.
    QTest::newRow("About") << Kind::About << QRect(420, 283, 112, 37);
    QTest::newRow("Release Notes") << Kind::ReleaseNotes << QRect(701, 590, 112, 37);
}

void InfoWindowsTest::closeButtonFollowsTheDesign()
{
    QFETCH(Kind, kind);
    QFETCH(QRect, closeGeometry);
    QWidget *window = openWindow(kind);
    QPushButton *close = closeButtonOf(window);
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    // The design's numbers, grown with a font larger than the design's (none on the test font).
    const FontScale scale = FontScale::ofApplication();
    QCOMPARE(close->geometry(), scale.rect(closeGeometry));
    QCOMPARE(close->font().family(), QStringLiteral("Microsoft Sans Serif"));
    QCOMPARE(close->font().pointSizeF(), scale.pointSize(10.2));
    // The button must not be the window's default button.
    QVERIFY(!close->isDefault());
}

void InfoWindowsTest::hasNoTitleBarIcon()
{
    QFETCH(Kind, kind);
    // The icon is drawn at 16 x 16 pixels; checking for a null image first keeps an empty icon
    // from passing with no pixels to test.
    const QImage icon = openWindow(kind)->windowIcon().pixmap(16, 16).toImage();
    QVERIFY(!icon.isNull());
    // Every pixel must be fully transparent, so the title bar shows a blank space where an icon
    // would be.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
}

void InfoWindowsTest::eachUseOpensAnIndependentWindow()
{
    QFETCH(Kind, kind);
    // A real main window on the stack stands in for the application, so the test can show that the
    // two info windows do not block it.
    QMainWindow main;
    auto *mainButton = new QPushButton(QStringLiteral("Main"), &main);
    main.setCentralWidget(mainButton);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QWidget *first = openWindow(kind);
    QWidget *second = openWindow(kind);
    QVERIFY(first != second);
    for (QWidget *window : {first, second}) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        // Parentless top-level windows. Together with the modal checks, this means neither window
        // ties itself to, or locks, another.
        QCOMPARE(window->parentWidget(), nullptr);
        QVERIFY(!window->isModal());
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The main window still takes input while both are open.
    QSignalSpy clicked(mainButton, &QPushButton::clicked);
    QTest::mouseClick(mainButton, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void InfoWindowsTest::focusIsOnClose()
{
    QFETCH(Kind, kind);
    QWidget *window = openWindow(kind);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), closeButtonOf(window));
}

void InfoWindowsTest::escapeDoesNotClose()
{
    QFETCH(Kind, kind);
    QWidget *window = openWindow(kind);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Escape is sent twice, first to the focused Close button and then to the text box, so neither
    // widget can close the window through its own key handling.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(textOf(window));
    QTest::keyClick(textOf(window), Qt::Key_Escape);
    QVERIFY(window->isVisible());
}

void InfoWindowsTest::closeClosesOnlyItsOwnWindow()
{
    QFETCH(Kind, kind);
    // QPointer clears itself when its widget is deleted, which lets the test see deletion and not
    // just hiding.
    QPointer<QWidget> first = openWindow(kind);
    QPointer<QWidget> second = openWindow(kind);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QTest::mouseClick(closeButtonOf(first), Qt::LeftButton);
    // QTRY_VERIFY keeps running the event loop until the condition holds, because the deletion can
    // happen on a later pass of the loop.
    QTRY_VERIFY(first.isNull()); // closed and deleted
    QVERIFY(second && second->isVisible());

    // Enter on the focused button presses it, as anywhere on the desktop.
    QVERIFY(QTest::qWaitForWindowActive(second));
    // This relies on focus starting on Close, as focusIsOnClose checks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(second.isNull());
}

// QTEST_MAIN creates the QApplication, then runs each slot and its data rows in declaration order,
// calling cleanup after each one.
QTEST_MAIN(InfoWindowsTest)
#include "InfoWindowsTest.moc"
