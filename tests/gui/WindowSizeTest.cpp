#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "ScopedFont.h"

#include "document/RecordTableModel.h"
#include "richtext/RtfFile.h"
#include "ui/MyForm.h"
#include "ui/capture/KeyCaptureDialog.h"
#include "ui/desktop/FontScale.h"
#include "ui/grid/GridDesign.h"
#include "ui/grid/RecordGridView.h"
#include "ui/help/AboutForm.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ReleaseNotesForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>
#include <optional>

using namespace OstrelMacroTextMessageUtility;

// Every window on the screen this run has (a desktop, a 1366 x 768 laptop, 800 x 600, and
// twice the scale), with the system font and with a 20 pt one: never larger than the screen's
// free area, the design size (grown with the font) where that fits, the main window's status bar
// and every question's buttons always in view, and no row or caption cut by a larger font.
class WindowSizeTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void mainWindowFitsAndShowsItsStatusBar_data() { fonts(); }
    void mainWindowFitsAndShowsItsStatusBar();
    void helpMenuWindowsFitAndKeepCloseReachable_data();
    void helpMenuWindowsFitAndKeepCloseReachable();
    void helpWindowFits_data() { fonts(); }
    void helpWindowFits();
    void questionsFitWithTheirButtons_data();
    void questionsFitWithTheirButtons();
    void setKeyByPressingFits_data() { fonts(); }
    void setKeyByPressingFits();
    void findBarFits_data() { fonts(); }
    void findBarFits();

private:
    // The system font (0) and a 20 pt one.
    static void fonts();
    static void checkFits(QWidget &window, const QSize &design);
    static QString describe(const QRect &frame, const QRect &area);
    // The point size of every piece of text that sets one, in order.
    static QList<double> pointSizes(const QTextDocument &document);
};

QList<double> WindowSizeTest::pointSizes(const QTextDocument &document)
{
    QList<double> sizes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            if (const double size = piece.fragment().charFormat().fontPointSize(); size > 0)
                sizes.append(size);
        }
    }
    return sizes;
}

void WindowSizeTest::fonts()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("system font") << 0;
    QTest::newRow("20 pt font") << 20;
}

QString WindowSizeTest::describe(const QRect &frame, const QRect &area)
{
    return QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

void WindowSizeTest::checkFits(QWidget &window, const QSize &design)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(describe(frame, area)));
    const QMargins border(
        window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
        frame.right() - window.geometry().right(), frame.bottom() - window.geometry().bottom());
    const QSize room = area.marginsRemoved(border).size();
    if (room.width() >= design.width() && room.height() >= design.height())
        QCOMPARE(window.size(), design);
}

void WindowSizeTest::mainWindowFitsAndShowsItsStatusBar()
{
    QFETCH(int, pointSize);
    const ScopedFont font(pointSize);
    const FontScale scale = FontScale::ofApplication();
    openWindow();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    checkFits(*m_form, scale.size(GridDesign::startClientSize));
    QStatusBar *status = m_form->statusBar();
    QVERIFY(status->isVisible());
    const QRect shown(status->mapTo(m_form.get(), QPoint(0, 0)), status->size());
    QVERIFY(m_form->rect().contains(shown));
    // Where the screen is small, the scrolled content shrinks and the status bar stays.
    QVERIFY(m_form->centralWidget()->isVisible());
    // The largest the window may get: the design's, grown with the font, within the screen.
    const QRect area = m_form->screen()->availableGeometry();
    const QSize largest = scale.size(GridDesign::maximumClientSize);
    const QSize maximum = m_form->maximumSize();
    QVERIFY(maximum.width() <= largest.width() && maximum.height() <= largest.height());
    QVERIFY(maximum.width() <= area.width() && maximum.height() <= area.height());
    // As far as the font and the screen (less a frame's borders) allow.
    QVERIFY(maximum.width() >= std::min(largest.width(), area.width() - 16));

    // Nothing is cut by the font: rows hold a line, headers and captions their text.
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        RecordGridView *view = grid(table);
        QVERIFY(view->rowHeight(0) >= view->fontMetrics().lineSpacing());
        QCOMPARE(view->rowHeight(0), scale.height(GridDesign::rowHeight));
        QHeaderView *header = view->horizontalHeader();
        QVERIFY(header->height() >= header->sizeHint().height());
        QCOMPARE(view->height(), scale.height(GridDesign::macrosGrid.height()));
        QVERIFY(view->width() >= view->fullWidth());
    }
    for (const char *name : {"macrosLabel", "textMessagesLabel"}) {
        auto *caption = m_form->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY(caption);
        QCOMPARE(caption->font().pointSizeF(), scale.pointSize(16));
        QVERIFY(caption->height() >= caption->sizeHint().height());
    }
    closeWindow();
}

void WindowSizeTest::helpMenuWindowsFitAndKeepCloseReachable_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<int>("pointSize");
    for (const int pointSize : {0, 20}) {
        const char *font = pointSize ? ", 20 pt font" : "";
        QTest::addRow("About%s", font) << true << QSize(575, 343) << pointSize;
        QTest::addRow("Release Notes%s", font) << false << QSize(834, 643) << pointSize;
    }
}

void WindowSizeTest::helpMenuWindowsFitAndKeepCloseReachable()
{
    QFETCH(bool, about);
    QFETCH(QSize, design);
    QFETCH(int, pointSize);
    const ScopedFont font(pointSize);
    const FontScale scale = FontScale::ofApplication();
    QWidget *window = about ? static_cast<QWidget *>(AboutForm::open())
                            : static_cast<QWidget *>(ReleaseNotesForm::open());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    checkFits(*window, scale.size(design));
    auto *close = window->findChild<QPushButton *>();
    QVERIFY(close);
    // The focused Close button is in view, or in a scrolled area that brings it there.
    QCOMPARE(window->focusWidget(), close);
    const auto shownIn = [window](QWidget *control) {
        return window->rect().contains(
            QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
    };
    QVERIFY(shownIn(close) || window->findChild<QScrollArea *>());
    // The text grows with the font: the About text's own size, every size the release notes
    // give their text.
    auto *text = window->findChild<QTextEdit *>();
    QVERIFY(text);
    if (!about) {
        // The release notes follow their window: no scrolled area around them, Close and the whole
        // text view in the window, the text's lines wrapped to the view, which scrolls only down.
        QVERIFY(!window->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly));
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("designArea")));
        QVERIFY(shownIn(close));
        QVERIFY(shownIn(text));
        QVERIFY(!QRect(text->mapTo(window, QPoint(0, 0)), text->size())
                     .intersects(QRect(close->mapTo(window, QPoint(0, 0)), close->size())));
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
        QVERIFY2(text->document()->size().width() <= text->viewport()->width() + 1,
                 qPrintable(QStringLiteral("text %1 wide in a view of %2")
                                .arg(text->document()->size().width())
                                .arg(text->viewport()->width())));
    }
    if (about) {
        QCOMPARE(text->font().pointSizeF(), scale.pointSize(10));
    } else {
        QTextDocument design;
        QVERIFY(readRtfFile(ReleaseNotesForm::fileName(), 1 << 22, design).isEmpty());
        const QList<double> designSizes = pointSizes(design);
        const QList<double> shownSizes = pointSizes(*text->document());
        QVERIFY(!designSizes.isEmpty());
        QCOMPARE(shownSizes.size(), designSizes.size());
        for (qsizetype piece = 0; piece < designSizes.size(); ++piece)
            QCOMPARE(shownSizes[piece], scale.pointSize(designSizes[piece]));
    }
    window->close();
}

void WindowSizeTest::helpWindowFits()
{
    QFETCH(int, pointSize);
    const ScopedFont font(pointSize);
    HelpWindow *window = HelpWindow::showFor(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const FontScale scale = FontScale::ofApplication();
    checkFits(*window, scale.size({1000, 700}));
    // The page's body text (10 pt in the manual's style sheet) grows with the font, as the
    // contents beside it do.
    auto *page = window->findChild<QTextBrowser *>(QStringLiteral("helpPage"));
    QVERIFY(page);
    bool found = false;
    for (QTextBlock block = page->document()->begin(); block.isValid() && !found;
         block = block.next()) {
        if (!block.text().startsWith(QLatin1String("The Ostrel Macro")))
            continue;
        found = true;
        // The style sheet says it to a hundredth of a point.
        QVERIFY(std::abs(block.charFormat().fontPointSize() - scale.pointSize(10)) < 0.01);
    }
    QVERIFY(found);
    window->close();
}

void WindowSizeTest::questionsFitWithTheirButtons_data()
{
    QTest::addColumn<bool>("readBack"); // else the Exit question
    QTest::addColumn<int>("pointSize");
    for (const int pointSize : {0, 20}) {
        const char *font = pointSize ? ", 20 pt font" : "";
        QTest::addRow("read-back question of 20 entries%s", font) << true << pointSize;
        QTest::addRow("Exit question%s", font) << false << pointSize;
    }
}

void WindowSizeTest::questionsFitWithTheirButtons()
{
    QFETCH(bool, readBack);
    QFETCH(int, pointSize);
    const ScopedFont font(pointSize);
    // The real questions, not scripted ones.
    MyForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Twenty macros with Alt and no key: Save As would lose each of them.
    auto *macros = qobject_cast<RecordTableModel *>(
        form.findChild<RecordGridView *>(QStringLiteral("macrosDataGridView"))->model());
    for (int row = 0; row < 20; ++row)
        macros->setData(macros->index(row, int(Column::Alt)), int(Qt::Checked), Qt::CheckStateRole);

    std::optional<QString> misfit;
    bool asked = false;
    answerNextModal<QMessageBox>([&](QMessageBox *box) {
        asked = true;
        const QRect area = box->screen()->availableGeometry();
        if (!area.contains(box->frameGeometry()))
            misfit = describe(box->frameGeometry(), area);
        for (QAbstractButton *button : box->buttons()) {
            if (!box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())))
                misfit = QStringLiteral("%1 is cut off").arg(button->text());
        }
        box->button(QMessageBox::Cancel)->click();
    });
    if (readBack)
        form.findChild<QAction *>(QStringLiteral("saveToolStripMenuItem"))->trigger();
    else
        form.close();
    QVERIFY(asked);
    QVERIFY2(!misfit, qPrintable(misfit.value_or(QString())));
}

void WindowSizeTest::setKeyByPressingFits()
{
    QFETCH(int, pointSize);
    const ScopedFont font(pointSize);
    KeyCaptureDialog dialog(QStringLiteral("Macro 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = dialog.screen()->availableGeometry();
    QVERIFY2(area.contains(dialog.frameGeometry()),
             qPrintable(describe(dialog.frameGeometry(), area)));
}

void WindowSizeTest::findBarFits()
{
    QFETCH(int, pointSize);
    const ScopedFont font(pointSize);
    openWindow();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    action("findToolStripMenuItem")->trigger();
    QWidget *field = QApplication::focusWidget();
    QVERIFY(field && field->objectName() == QStringLiteral("findField"));
    QTest::keyClicks(field, QStringLiteral("no such words in any entry"));
    QApplication::processEvents();
    QWidget *bar = m_form->findChild<QWidget *>(QStringLiteral("findBar"));
    QVERIFY(bar && bar->isVisible());
    // The bar, its field, buttons and answer lie whole inside the window, above the status bar,
    // and leave the grids room.
    // Once the window has laid out the bar at the height its answer needs.
    QTRY_VERIFY(QRect(bar->mapTo(m_form.get(), QPoint(0, 0)), bar->size()).bottom()
                < m_form->statusBar()->mapTo(m_form.get(), QPoint(0, 0)).y());
    const QRect inWindow(bar->mapTo(m_form.get(), QPoint(0, 0)), bar->size());
    QVERIFY2(m_form->rect().contains(inWindow), qPrintable(describe(inWindow, m_form->rect())));
    for (QWidget *part : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!part->isVisible())
            continue;
        QVERIFY2(bar->rect().contains(part->geometry()), qPrintable(part->objectName()));
        QVERIFY2(part->width() >= part->minimumSizeHint().width(), qPrintable(part->objectName()));
        if (auto *text = qobject_cast<QLabel *>(part); text && text->wordWrap())
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
    }
    QVERIFY(m_form->centralWidget()->height() >= 2 * grid(TableId::Macros)->rowHeight(0));
    closeWindow();
}

QTEST_MAIN(WindowSizeTest)
#include "WindowSizeTest.moc"
