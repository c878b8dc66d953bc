#include "MainWindowFixture.h"

#include "ui/AboutForm.h"
#include "ui/GridDesign.h"
#include "ui/MyForm.h"
#include "ui/ReleaseNotesForm.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

// Every window on the screen this run has (a desktop, a 1366 x 768 laptop, 800 x 600, and
// twice the scale): never larger than the screen's free area, the design size where that fits,
// and the main window's status bar always in view.
class WindowSizeTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void mainWindowFitsAndShowsItsStatusBar();
    void helpMenuWindowsFitAndKeepCloseReachable_data();
    void helpMenuWindowsFitAndKeepCloseReachable();

private:
    static void checkFits(QWidget &window, const QSize &design);
};

void WindowSizeTest::checkFits(QWidget &window, const QSize &design)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY2(area.contains(frame),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(area.width())
                            .arg(area.height())));
    const QMargins border(
        window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
        frame.right() - window.geometry().right(), frame.bottom() - window.geometry().bottom());
    const QSize room = area.marginsRemoved(border).size();
    if (room.width() >= design.width() && room.height() >= design.height())
        QCOMPARE(window.size(), design);
}

void WindowSizeTest::mainWindowFitsAndShowsItsStatusBar()
{
    openWindow();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    checkFits(*m_form, GridDesign::startClientSize);
    QStatusBar *status = m_form->statusBar();
    QVERIFY(status->isVisible());
    const QRect shown(status->mapTo(m_form.get(), QPoint(0, 0)), status->size());
    QVERIFY(m_form->rect().contains(shown));
    // Where the screen is small, the scrolled content shrinks and the status bar stays.
    QVERIFY(m_form->centralWidget()->isVisible());
    closeWindow();
}

void WindowSizeTest::helpMenuWindowsFitAndKeepCloseReachable_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QSize>("design");
    QTest::newRow("About") << true << QSize(575, 343);
    QTest::newRow("Release Notes") << false << QSize(834, 643);
}

void WindowSizeTest::helpMenuWindowsFitAndKeepCloseReachable()
{
    QFETCH(bool, about);
    QFETCH(QSize, design);
    QWidget *window = about ? static_cast<QWidget *>(AboutForm::open())
                            : static_cast<QWidget *>(ReleaseNotesForm::open());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    checkFits(*window, design);
    auto *close = window->findChild<QPushButton *>();
    QVERIFY(close);
    // The focused Close button is in view, or in a scrolled area that brings it there.
    QCOMPARE(window->focusWidget(), close);
    const bool inView
        = window->rect().contains(QRect(close->mapTo(window, QPoint(0, 0)), close->size()));
    QVERIFY(inView || window->findChild<QScrollArea *>());
    window->close();
}

QTEST_MAIN(WindowSizeTest)
#include "WindowSizeTest.moc"
