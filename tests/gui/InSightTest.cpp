#include "GridCells.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"

#include "document/RecordTableModel.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace OstrelMacroTextMessageUtility;

namespace {

// What the user does, one step at a time.
enum class Step {
    Right,
    Down,
    Tab,
    Enter,
    CtrlHome,
    CtrlEnd,
    CtrlTab,
    TypeLabel, // a letter into the current cell
    TypeLongContent, // 93 letters, one by one
    NextProblem, // F8
    CancelSaveAs, // Save As, then Cancel in its read-back question
    Undo,
    Paste,
    Open,
    New,
    Click, // on the cell right of the current one, where the window shows it
    ScrollAway, // the window's own scroll bars to their far ends, as with the mouse
};

} // namespace

Q_DECLARE_METATYPE(Step)

// The cell the user works on is always in sight: after every move and command the current cell
// lies inside the window's scrolled view, clear of the frozen columns, and the "Number" and
// "Label" of its row are in view too. The window is smaller than its content both ways, as on a
// 1280 x 720 screen.
class InSightTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { closeWindow(); }
    void currentCellStaysInSight_data();
    void currentCellStaysInSight();
    void frozenColumnsShowTheRowsSelectionAndTint();
    void aCellInSightLeavesTheWindowWhereItIs();
    void sidewaysShowsWholeColumnsAndCaptions_data();
    void sidewaysShowsWholeColumnsAndCaptions();

private:
    // Why the window shows part of a column beside the frozen columns, or part of a caption;
    // empty when it shows none.
    QString partlyShown() const;
    QScrollArea *area() const { return qobject_cast<QScrollArea *>(m_form->centralWidget()); }
    // A cell's rectangle where the user sees it, in the scrolled area's view.
    QRect seen(RecordGridView *grid, const QModelIndex &index) const;
    void take(Step step);
    void verifyInSight(const QString &when);

    QTemporaryDir m_dir;
};

void InSightTest::init()
{
    openWindow();
    m_form->resize(994, 560);
    QVERIFY(showWindow());
}

QRect InSightTest::seen(RecordGridView *grid, const QModelIndex &index) const
{
    const QTableView *view = viewShowing(grid, index);
    const QRect cell = view->visualRect(index);
    return {view->viewport()->mapTo(area()->viewport(), cell.topLeft()), cell.size()};
}

void InSightTest::take(Step step)
{
    QWidget *focus = QApplication::focusWidget();
    switch (step) {
    case Step::Right:
        QTest::keyClick(focus, Qt::Key_Right);
        break;
    case Step::Down:
        QTest::keyClick(focus, Qt::Key_Down);
        break;
    case Step::Tab:
        QTest::keyClick(focus, Qt::Key_Tab);
        break;
    case Step::Enter:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case Step::CtrlHome:
        QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
        break;
    case Step::CtrlEnd:
        QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
        break;
    case Step::CtrlTab:
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Step::TypeLabel:
        QTest::keyClick(focus, Qt::Key_Q);
        break;
    case Step::TypeLongContent:
        // Each letter moves the caret: the window follows it along the wide cell.
        for (int letter = 0; letter < 93; ++letter) {
            QTest::keyClick(QApplication::focusWidget(), char('a' + letter % 26));
            if (letter % 10 == 9)
                verifyInSight(QStringLiteral("letter %1").arg(letter + 1));
        }
        break;
    case Step::NextProblem:
        QTest::keyClick(focus, Qt::Key_F8);
        break;
    case Step::CancelSaveAs:
        m_dialogs->saveAnywayAnswers = {false};
        action("saveToolStripMenuItem")->trigger();
        break;
    case Step::Undo:
        action("undoToolStripMenuItem")->trigger();
        break;
    case Step::Paste:
        QApplication::clipboard()->setText(QStringLiteral("one\ttrue\r\ntwo\tfalse"));
        action("pasteToolStripMenuItem")->trigger();
        break;
    case Step::Open: {
        // Text message 40 with a key and a content.
        const QString path = m_dir.filePath(QStringLiteral("opened.txt"));
        QVERIFY(writeFile(path, "90,0000013A,CQ TEST\r\n"));
        m_dialogs->openAnswers = {path};
        action("openToolStripMenuItem")->trigger();
        break;
    }
    case Step::New:
        action("newToolStripMenuItem")->trigger();
        break;
    case Step::Click: {
        RecordGridView *grid = gridOfFocus();
        const QModelIndex current = grid->currentIndex();
        const QModelIndex next = grid->model()->index(current.row(), current.column() + 1);
        const QRect shown = seen(grid, next).intersected(area()->viewport()->rect());
        QVERIFY2(!shown.isEmpty(), "the cell to click is out of view");
        QTableView *view = viewShowing(grid, next);
        // Beside a check box, which a click would tick instead; inside what is in view, even where
        // only a sliver of the cell shows at the window's edge.
        const QPoint spot(std::max(shown.left(), shown.right() - 2),
                          std::max(shown.top(), shown.bottom() - 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->viewport()->mapFrom(area()->viewport(), spot));
        QCOMPARE(grid->currentIndex(), next);
        break;
    }
    case Step::ScrollAway:
        for (QScrollBar *bar : {area()->horizontalScrollBar(), area()->verticalScrollBar()})
            bar->setValue(bar->maximum());
        break;
    }
}

void InSightTest::verifyInSight(const QString &when)
{
    RecordGridView *grid = gridOfFocus();
    QVERIFY2(grid, qPrintable(when));
    const QModelIndex current = grid->currentIndex();
    const QRect view = area()->viewport()->rect();
    const bool frozenCell = current.column() < RecordGridView::frozenColumnCount;
    // Where the cells of the other columns show: right of the frozen columns once they are laid
    // over the grid.
    QRect band = view;
    if (const QTableView *frozen = grid->frozenColumnsView(); frozen && !frozenCell) {
        const QRect covered(frozen->mapTo(area()->viewport(), QPoint(0, 0)), frozen->size());
        band.setLeft(std::max(band.left(), covered.right() + 1));
    }
    const QRect cell = seen(grid, current);
    const QString where = QStringLiteral("%1: row %2 column %3 at %4,%5 %6x%7 in %8,%9 %10x%11")
                              .arg(when)
                              .arg(current.row() + 1)
                              .arg(current.column())
                              .arg(cell.x())
                              .arg(cell.y())
                              .arg(cell.width())
                              .arg(cell.height())
                              .arg(band.x())
                              .arg(band.y())
                              .arg(band.width())
                              .arg(band.height());
    QVERIFY2(cell.top() >= band.top() && cell.bottom() <= band.bottom(), qPrintable(where));
    if (cell.width() <= band.width()) {
        QVERIFY2(band.contains(cell), qPrintable(where));
    } else if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        // Wider than the view: the caret shows.
        const QRect caret = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect shownCaret(editor->mapTo(area()->viewport(), caret.topLeft()), caret.size());
        QVERIFY2(band.contains(shownCaret), qPrintable(where));
    } else {
        // Wider than the view: its start shows.
        QCOMPARE(cell.left(), band.left());
    }
    // The row stays known: its "Number" and "Label" are in view.
    for (const Column column : {Column::Number, Column::Label}) {
        const QRect frozen = seen(grid, grid->model()->index(current.row(), int(column)));
        QVERIFY2(view.contains(frozen), qPrintable(where));
    }
}

void InSightTest::currentCellStaysInSight_data()
{
    QTest::addColumn<QList<Step>>("steps");
    // Content problems the document starts with: macro 30's and text message 45's contents have
    // no key, so Save As would lose them.
    QTest::addColumn<bool>("problems");
    using S = Step;
    QTest::newRow("long content typed")
        << QList<Step> {S::Right, S::Right, S::Right,           S::Right, S::Right,
                        S::Right, S::Right, S::TypeLongContent, S::Enter}
        << false;
    QTest::newRow("F8 to a content, then Ctrl+Home and typing")
        << QList<Step> {S::NextProblem, S::CtrlHome, S::Right, S::TypeLabel} << true;
    QTest::newRow("Cancel in the Save As question") << QList<Step> {S::CancelSaveAs} << true;
    QTest::newRow("Ctrl+End, Ctrl+Home") << QList<Step> {S::CtrlEnd, S::CtrlHome} << false;
    QTest::newRow("text messages below the window's edge")
        << QList<Step> {S::CtrlTab, S::Down, S::Down, S::Down, S::Down,  S::Down, S::Down,
                        S::Down,    S::Down, S::Down, S::Down, S::Enter, S::Enter}
        << false;
    QTest::newRow("Tab along a row and on to the next")
        << QList<Step> {S::CtrlEnd, S::CtrlHome, S::Tab, S::Tab, S::Tab, S::Tab,
                        S::Tab,     S::Tab,      S::Tab, S::Tab, S::Tab}
        << false;
    QTest::newRow("Undo of a change out of view")
        << QList<Step> {S::CtrlTab, S::CtrlEnd,    S::TypeLabel, S::Enter,
                        S::CtrlTab, S::ScrollAway, S::Undo}
        << false;
    QTest::newRow("Paste where the window was scrolled away")
        << QList<Step> {S::CtrlTab, S::Down, S::Down, S::Down,       S::Down,
                        S::Down,    S::Down, S::Down, S::Down,       S::Down,
                        S::Down,    S::Down, S::Down, S::ScrollAway, S::Paste}
        << false;
    QTest::newRow("Open") << QList<Step> {S::CtrlTab, S::Down, S::Down,       S::Down, S::Down,
                                          S::Down,    S::Down, S::Down,       S::Down, S::Down,
                                          S::Down,    S::Down, S::ScrollAway, S::Open}
                          << false;
    QTest::newRow("New") << QList<Step> {S::CtrlTab, S::CtrlEnd, S::New} << false;
    QTest::newRow("clicks along a row")
        << QList<Step> {S::Click, S::Click, S::Click, S::Click, S::Click, S::Click, S::Click}
        << false;
}

void InSightTest::currentCellStaysInSight()
{
    QFETCH(QList<Step>, steps);
    QFETCH(bool, problems);
    if (problems) {
        model(TableId::Macros)
            ->setData(model(TableId::Macros)->index(29, int(Column::Content)),
                      QStringLiteral("lost"));
        model(TableId::TextMessages)
            ->setData(model(TableId::TextMessages)->index(44, int(Column::Content)),
                      QStringLiteral("lost"));
    }
    verifyInSight(QStringLiteral("at start"));
    for (int step = 0; step < steps.size(); ++step) {
        take(steps[step]);
        if (steps[step] != Step::ScrollAway)
            verifyInSight(QStringLiteral("step %1").arg(step + 1));
    }
}

void InSightTest::frozenColumnsShowTheRowsSelectionAndTint()
{
    // Macro 30's content is lost on saving: its row is tinted, the frozen cells too.
    model(TableId::Macros)
        ->setData(model(TableId::Macros)->index(29, int(Column::Content)), QStringLiteral("lost"));
    take(Step::NextProblem);
    RecordGridView *macros = grid(TableId::Macros);
    QTableView *frozen = macros->frozenColumnsView();
    QVERIFY(frozen && frozen->isVisible());
    // Pinned at the window's left edge.
    QCOMPARE(frozen->mapTo(area()->viewport(), QPoint(0, 0)).x(), 0);
    // The colour a cell is drawn in (the style may shade a selection by a step or two).
    const auto shownIn = [frozen](const QModelIndex &index, const QColor &colour) {
        const QRect cell = frozen->visualRect(index);
        const QColor shown
            = frozen->viewport()->grab().toImage().pixelColor(cell.right() - 3, cell.center().y());
        return std::abs(shown.red() - colour.red()) <= 4
            && std::abs(shown.green() - colour.green()) <= 4
            && std::abs(shown.blue() - colour.blue()) <= 4;
    };
    const QModelIndex number = macros->model()->index(29, int(Column::Number));
    const QModelIndex label = macros->model()->index(29, int(Column::Label));
    QVERIFY(shownIn(number, number.data(Qt::BackgroundRole).value<QBrush>().color()));
    // Home and Right: the row's label is the current and selected cell, drawn so.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    take(Step::Right);
    QCOMPARE(macros->currentIndex(), label);
    QVERIFY(shownIn(label, frozen->palette().color(QPalette::Active, QPalette::Highlight)));
    verifyInSight(QStringLiteral("on the label"));
    // The entry is mended: the tint goes from the frozen cells too.
    model(TableId::Macros)
        ->setData(model(TableId::Macros)->index(29, int(Column::Content)), QString());
    QVERIFY(!number.data(Qt::BackgroundRole).isValid());
    QVERIFY(shownIn(number, frozen->palette().color(QPalette::Active, QPalette::Base)));
    // Back to the left, the frozen columns are where the grid has them.
    area()->horizontalScrollBar()->setValue(0);
    QCOMPARE(frozen->geometry().left(), macros->frozenLeft());
}

void InSightTest::aCellInSightLeavesTheWindowWhereItIs()
{
    // On macro 1's content, the window scrolled sideways to it.
    for (int move = 0; move < 7; ++move)
        take(Step::Right);
    const int across = area()->horizontalScrollBar()->value();
    const int down = area()->verticalScrollBar()->value();
    QVERIFY(across > 0);
    // Text message 1's label shows in the frozen columns: nothing needs to move.
    take(Step::CtrlTab);
    QCOMPARE(grid(TableId::TextMessages)->currentIndex().column(), int(Column::Label));
    QCOMPARE(area()->horizontalScrollBar()->value(), across);
    QCOMPARE(area()->verticalScrollBar()->value(), down);
    verifyInSight(QStringLiteral("after Ctrl+Tab"));
    // Tab after text message 50's content goes round to the macros, onto macro 1's label.
    take(Step::CtrlEnd);
    take(Step::Tab);
    QCOMPARE(gridOfFocus(), grid(TableId::Macros));
    QCOMPARE(grid(TableId::Macros)->currentIndex(), model(TableId::Macros)->index(0, 1));
    verifyInSight(QStringLiteral("after Tab from the last cell"));
}

QString InSightTest::partlyShown() const
{
    QWidget *view = area()->viewport();
    const QRect shown = view->rect();
    for (const char *name : {"macrosLabel", "textMessagesLabel"}) {
        auto *caption = m_form->findChild<QWidget *>(QString::fromLatin1(name));
        const QRect place(caption->mapTo(view, QPoint(0, 0)), caption->size());
        if (shown.intersects(place) && !shown.contains(place))
            return QStringLiteral("%1 is cut").arg(QString::fromLatin1(name));
    }
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        RecordGridView *view2 = grid(table);
        // Where the frozen columns, and whatever covers beside them, end in the window's view.
        const QWidget *frozen = view2->frozenColumnsView();
        const int edge = frozen && frozen->isVisible()
            ? frozen->mapTo(view, QPoint(frozen->width(), 0)).x()
            : view2->mapTo(view, QPoint(view2->frozenLeft() + view2->frozenWidth(), 0)).x();
        const int last = kColumnCount - 1;
        for (int column = RecordGridView::frozenColumnCount; column < last; ++column) {
            const int left = view2->viewport()
                                 ->mapTo(view, QPoint(view2->columnViewportPosition(column), 0))
                                 .x();
            const int right = left + view2->columnWidth(column);
            if (left < edge && edge < right && edge < shown.right())
                return QStringLiteral("%1 pixels of column %2 show beside the frozen columns")
                    .arg(right - edge)
                    .arg(column);
        }
    }
    return {};
}

void InSightTest::sidewaysShowsWholeColumnsAndCaptions_data()
{
    QTest::addColumn<int>("width"); // the window's
    QTest::newRow("design width") << 994;
    QTest::newRow("wide: the far end shows the content's end") << 1500;
    QTest::newRow("narrow") << 640;
}

// However the window scrolls sideways (the scroll bar's arrows, its page steps, its slider dragged
// pixel by pixel either way), the column beside the frozen ones is whole, or else the last one
// alone, and the captions are whole or out of view.
void InSightTest::sidewaysShowsWholeColumnsAndCaptions()
{
    QFETCH(int, width);
    m_form->resize(width, 560);
    QTRY_COMPARE(m_form->width(), width);
    QScrollBar *across = area()->horizontalScrollBar();
    QVERIFY(across->maximum() > 0);
    const auto check = [&](const QString &how) {
        const QString problem = partlyShown();
        QVERIFY2(
            problem.isEmpty(),
            qPrintable(QStringLiteral("%1 at %2: %3").arg(how).arg(across->value()).arg(problem)));
    };
    const std::pair<QAbstractSlider::SliderAction, QAbstractSlider::SliderAction> steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub},
        {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub},
    };
    for (const auto &[forth, back] : steps) {
        int guard = 0;
        while (across->value() < across->maximum() && ++guard < 200) {
            const int before = across->value();
            across->triggerAction(forth);
            QVERIFY2(across->value() > before, "a step forth must move the window");
            check(QStringLiteral("a step right"));
        }
        while (across->value() > 0 && ++guard < 400) {
            const int before = across->value();
            across->triggerAction(back);
            QVERIFY2(across->value() < before, "a step back must move the window");
            check(QStringLiteral("a step left"));
        }
    }
    for (int at = 0; at <= across->maximum(); at += 3) {
        across->setSliderPosition(at);
        check(QStringLiteral("dragged right"));
    }
    for (int at = across->maximum(); at >= 0; at -= 3) {
        across->setSliderPosition(at);
        check(QStringLiteral("dragged left"));
    }
}

QTEST_MAIN(InSightTest)
#include "InSightTest.moc"
